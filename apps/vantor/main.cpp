// The game program. It runs a small demo through the engine (a board of pieces that drift each frame, a
// director that removes one every ten frames), checks the built-in levels, plays a built-in level headless
// and, with a display, plays it in a window.
//   --headless          no window
//   --frames N          frames of the drift demo
//   --data-dir DIR      moves the data folders
//   --level N           the built-in level to play (default 1; in a window, the player's saved level)
//   --seed S            fixes the level seed (default: the clock, as a played level)
//   --play-hints K      headless: makes K moves, each the first hint of a fresh search
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LevelCheckDemo.h"
#include "LevelPlayDemo.h"
#include "LevelWindow.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/ResourceModule.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/presenter/Presenter.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ColliderPicker.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/PresenterBridge.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace {

using namespace Vantor::platform;

struct Options {
  bool headless = false;
  int frames = -1;  // headless: 60; in a window: until it is closed
  std::string dataDir;
  Vantor::LevelPlayOptions level;
  bool levelGiven = false;
};

/// A whole decimal number within [min, max]; anything else is logged and leaves `value` as it was.
void ReadNumber(const char* option, const char* text, int32_t min, int32_t max, int32_t& value) {
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || number < min || number > max) {
    Log::Error(Format("{0}: '{1}' is not a number from {2} to {3}; keeping {4}", option, text, min, max, value));
    return;
  }
  value = static_cast<int32_t>(number);
}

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
    } else if (arg == "--level" && i + 1 < argc) {
      ReadNumber("--level", argv[++i], 1, 100000, options.level.level);
      options.levelGiven = true;
    } else if (arg == "--seed" && i + 1 < argc) {
      int32_t seed = options.level.seed.value_or(0);
      ReadNumber("--seed", argv[++i], INT32_MIN, INT32_MAX, seed);
      options.level.seed = seed;
    } else if (arg == "--play-hints" && i + 1 < argc) {
      ReadNumber("--play-hints", argv[++i], 0, 100000, options.level.playHints);
    }
  }
  if (options.frames < 0 && options.headless) options.frames = 60;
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

const char* kPieceTemplate = "Assets/GameResources/Demo/DemoPiece.prefab";

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (!options.dataDir.empty()) Application::SetDataRoot(options.dataDir);
  Random::InitState(20261231);
  ComponentRegistry::Register<DemoPiece>("DemoPiece");
  RegisterRenderComponents();
  SortingLayers::LoadFile(std::string(VANTOR_CONTENT_DIR) + "/sorting_layers.json");

  PresenterDef presenterDef;
  presenterDef.headless = options.headless;
  presenterDef.title = "Vantor";
  presenterDef.textureFolder = VANTOR_ART_DIR;
  std::unique_ptr<Presenter> presenter = CreatePresenter(presenterDef);
  const bool windowed = presenter->name() != "null";
  // Without a window the program has no one to close it: run the headless frame count.
  if (!windowed && options.frames < 0) options.frames = 60;
  // In a window the drift demo plays for three seconds, then level 1 until the window is closed.
  if (windowed && options.frames < 0) options.frames = 180;
  if (windowed) Screen::SetSize(presenter->width(), presenter->height());

  int alive = 0;
  int removed = 0;
  {
    Engine engine;
    InputState input;
    GestureRecognizer gestures;
    InstallPresenterInput(engine, *presenter, input);
    InstallInput(engine, input, gestures);
    int32_t presentHook = InstallPresenter(engine, *presenter);

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform().set_position({0.03f, 0.0f, -10.0f});  // centred on the 9 columns
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->set_orthographicSize(10.0f);
    ColliderPicker picker(camera);
    gestures.AddPicker(&picker);

    // A tap on a piece removes it.
    gestures.AddHandler([](const Gesture& gesture) {
      if (gesture.type != GestureType::Tap || !gesture.pick) return;
      Object* hit = Object::FindByInstanceID(gesture.pick->instanceId);
      auto* piece = dynamic_cast<SceneObject*>(hit);
      if (piece == nullptr) return;
      Log::Info(Format("frame {0}: {1} tapped away", Time::frameCount(), piece->name()));
      Destroy(piece);
    });

    const char* kGemArt[] = {"gems/red", "gems/green", "gems/blue", "gems/yellow", "gems/pink", "gems/purple"};
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (const char* art : kGemArt)
      sprites.push_back(
          Sprite::Create(Texture::Create(art, 128, 128), Rect(0, 0, 128, 128), {0.5f, 0.5f}, 128.0f, art));

    // The piece template comes from the packed built-in content, through the game's loading path.
    Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);
    Vantor::ResourceModule* resources = Vantor::ResourceModule::Instance();
    resources->Init(Vantor::Global::remote_res_url);
    auto started = resources->InitPackage("");
    while (!started.isDone()) engine.Step(1.0f / 60.0f);
    const Template* pieceTemplate = Vantor::GameResourceManager::instance()->LoadAsset<Template>(kPieceTemplate);
    if (pieceTemplate == nullptr) return 1;
    SceneObject* board = SceneObject::Create("Board");
    DemoDirector* director = board->AddComponent<DemoDirector>();
    std::vector<Ref<SceneObject>> pieces;
    for (int i = 0; i < 8; ++i) {
      SceneObject* piece = pieceTemplate->Instantiate(&board->transform());
      piece->set_name(Format("piece {0}", i));
      piece->transform().set_localPosition({static_cast<float>(i) * 1.22f - 4.85f, 5.0f, 0.0f});
      piece->GetComponent<DemoPiece>()->speed = 0.5f + 0.25f * static_cast<float>(i % 4);
      auto* renderer = piece->AddComponent<SpriteRenderer>();
      renderer->set_sprite(sprites[static_cast<size_t>(i) % sprites.size()].get());
      renderer->set_sortingLayerName("GemStone");
      piece->AddComponent<BoxCollider2D>()->set_size({1.0f, 1.0f});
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
    engine.RemoveHook(presentHook);
  }
  Log::Info(Format("demo finished after {0} frames: {1} pieces alive, {2} removed", options.frames, alive, removed));
  Vantor::RunLevelCheckDemo();
  Vantor::RunLevelPlayDemo(options.level);
  if (windowed && !Application::isQuitRequested())
    Vantor::RunLevelInWindow(*presenter, options.levelGiven ? options.level.level : 0, options.level.seed);
  // Pieces tapped away in a window count as neither alive nor removed by the director.
  return alive + removed <= 8 ? 0 : 1;
}
