// The game program. Today it runs a small demo through the engine: a board of pieces that drift each
// frame, a director that removes one every ten frames, and a log of what happened.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LevelCheckDemo.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace {

using namespace Vantor::platform;

struct Options {
  bool headless = false;
  int frames = 60;
  std::string dataDir;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      options.frames = std::atoi(argv[++i]);
    } else if (arg == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
    }
  }
  if (options.frames < 0) options.frames = 0;
  return options;
}

/// A piece that drifts down the board at its speed.
class DemoPiece : public Component {
 public:
  float speed = 1.0f;
  void Serialize(FieldSet& fields) override { fields.Field("speed", speed); }

 protected:
  void Update() override { transform().Translate({0.0f, -speed * Time::deltaTime(), 0.0f}); }
};

/// Removes a random piece every ten frames.
class DemoDirector : public Component {
 public:
  int removed = 0;

 protected:
  void Start() override { StartCoroutine(*this, Announce()); }
  void Update() override {
    if (Time::frameCount() % 10 != 0) return;
    std::vector<DemoPiece*> pieces = sceneObject().GetComponentsInChildren<DemoPiece>();
    std::vector<DemoPiece*> standing;
    for (DemoPiece* p : pieces)
      if (!p->isDestroying()) standing.push_back(p);
    if (standing.empty()) return;
    DemoPiece* victim = standing[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(standing.size())))];
    Log::Info(Format("frame {0}: {1} removed at y {2:F2}", Time::frameCount(), victim->sceneObject().name(),
                     victim->transform().position().y));
    Destroy(&victim->sceneObject());
    ++removed;
  }

 private:
  Coroutine Announce() {
    co_await WaitForSeconds(0.5f);
    Log::Info(Format("half a second in: frame {0}, {1} pieces on the board", Time::frameCount(),
                     sceneObject().transform().childCount()));
  }
};

const char* kPieceTemplate = R"({"name": "piece", "components": [{"type": "DemoPiece", "fields": {"speed": 1.0}}]})";

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (!options.dataDir.empty()) Application::SetDataRoot(options.dataDir);
  Log::Info(options.headless ? "presenter: null (headless)" : "presenter: null (no window yet)");
  Random::InitState(20261231);
  ComponentRegistry::Register<DemoPiece>("DemoPiece");

  int alive = 0;
  int removed = 0;
  {
    Engine engine;
    std::unique_ptr<Template> pieceTemplate = Template::Parse(kPieceTemplate, "piece");
    SceneObject* board = SceneObject::Create("Board");
    DemoDirector* director = board->AddComponent<DemoDirector>();
    std::vector<Ref<SceneObject>> pieces;
    for (int i = 0; i < 8; ++i) {
      SceneObject* piece = pieceTemplate->Instantiate(&board->transform());
      piece->set_name(Format("piece {0}", i));
      piece->transform().set_localPosition({static_cast<float>(i) * 1.22f - 4.85f, 5.0f, 0.0f});
      piece->GetComponent<DemoPiece>()->speed = 0.5f + 0.25f * static_cast<float>(i % 4);
      pieces.emplace_back(piece);
    }

    if (options.headless) {
      for (int frame = 0; frame < options.frames; ++frame) engine.Step(1.0f / 60.0f);
    } else {
      Time::set_targetFrameRate(60);
      engine.RunRealTime(options.frames);
    }
    for (const auto& piece : pieces) alive += piece ? 1 : 0;
    removed = director->removed;
  }
  Log::Info(Format("demo finished after {0} frames: {1} pieces alive, {2} removed", options.frames, alive, removed));
  Vantor::RunLevelCheckDemo();
  return alive + removed == 8 ? 0 : 1;
}
