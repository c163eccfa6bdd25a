/*
 * Runs a small scene through the engine, from loading and input to coroutines and destruction, and
 * turns the outcome into an exit code. RunDriftDemo wires the presenter and input hooks, steps the
 * engine until the resource package is ready and puts eight copies of a template under one board
 * object. From then on the components do the work: a DemoPiece moves itself, while the
 * DemoDirector on the board picks its victims from the board's children. Taps remove pieces by a
 * separate path that the director does not count.
 */
#include "DriftDemo.h"

#include <memory>
#include <vector>

#include "QuitSignals.h"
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
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Vantor {
namespace {

using namespace platform;

/// A piece that drifts down the board at its speed.
class DemoPiece : public Component {
 public:
  float speed = 1.0f;
  void Serialize(FieldSet& fields) override { fields.Field("speed", speed); }

 protected:
  // Scaling by the frame's time keeps the fall independent of the frame rate: at speed 0.5 and
  // steps of 1/60 s a piece sinks 0.5 units in 60 frames.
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
    // A piece already marked for destruction, by a tap for instance, may still be among the
    // children; picking it would count a piece that is going anyway.
    std::vector<DemoPiece*> standing;
    for (DemoPiece* p : pieces)
      if (!p->isDestroying()) standing.push_back(p);
    if (standing.empty()) return;
    // Range has to leave out its upper bound here: with 3 pieces standing the index is 0, 1 or 2.
    DemoPiece* victim = standing[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(standing.size())))];
    Log::Info(Format("frame {0}: {1} removed at y {2:F2}", Time::frameCount(), victim->sceneObject().name(),
                     victim->transform().position().y));
    Destroy(&victim->sceneObject());
    ++removed;
  }

 private:
  Coroutine Announce() {
    // At 1/60 s a step this is about 30 frames, so roughly three pieces have been removed by then.
    co_await WaitForSeconds(0.5f);
    Log::Info(Format("half a second in: frame {0}, {1} pieces on the board", Time::frameCount(),
                     sceneObject().transform().childCount()));
  }
};

const char* kPieceTemplate = "Assets/GameResources/Demo/DemoPiece.prefab";

}  // namespace

int RunDriftDemo(Presenter& presenter, int32_t frames) {
  // Comes before the template is loaded, so that its component can be made by name; the set-up
  // loop relies on each copy having a DemoPiece.
  ComponentRegistry::Register<DemoPiece>("DemoPiece");
  const bool windowed = presenter.name() != "null";
  int alive = 0;
  int removed = 0;
  int32_t ran = 0;
  {
    Engine engine;
    InputState input;
    GestureRecognizer gestures;
    ScopedHook quitCheck = QuitCheckHook();
    InstallPresenterInput(engine, presenter, input);
    InstallInput(engine, input, gestures);
    int32_t presentHook = InstallPresenter(engine, presenter);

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
      // The cast gives null both for a null hit and for an object that is not a scene object, so
      // one check covers the two.
      auto* piece = dynamic_cast<SceneObject*>(hit);
      if (piece == nullptr) return;
      Log::Info(Format("frame {0}: {1} tapped away", Time::frameCount(), piece->name()));
      Destroy(piece);
    });

    const char* kGemArt[] = {"gems/red", "gems/green", "gems/blue", "gems/yellow", "gems/pink", "gems/purple"};
    // Owns the sprites for the whole run; the renderers are handed bare pointers into it.
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (const char* art : kGemArt)
      sprites.push_back(
          Sprite::Create(Texture::Create(art, 128, 128), Rect(0, 0, 128, 128), {0.5f, 0.5f}, 128.0f, art));

    // The piece template comes from the packed built-in content, through the game's loading path.
    Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);
    ResourceModule* resources = ResourceModule::Instance();
    resources->Init(Global::remote_res_url);
    auto started = resources->InitPackage("");
    while (!started.isDone() && !QuitRequested()) engine.Step(1.0f / 60.0f);
    const Template* pieceTemplate = GameResourceManager::instance()->LoadAsset<Template>(kPieceTemplate);
    // A quit during loading can also leave the template null, which is no failure and returns 0.
    // The present hook is a plain id, not a scoped one, so this early way out removes it too.
    if (pieceTemplate == nullptr) {
      engine.RemoveHook(presentHook);
      return QuitRequested() ? 0 : 1;
    }
    SceneObject* board = SceneObject::Create("Board");
    DemoDirector* director = board->AddComponent<DemoDirector>();
    std::vector<Ref<SceneObject>> pieces;
    for (int i = 0; i < 8; ++i) {
      SceneObject* piece = pieceTemplate->Instantiate(&board->transform());
      piece->set_name(Format("piece {0}", i));
      // Columns are 1.22 apart from x -4.85, so piece 7 stands at 3.69. Of nine such columns the
      // middle one, number 4, lies at 0.03, which is the camera's x.
      piece->transform().set_localPosition({static_cast<float>(i) * 1.22f - 4.85f, 5.0f, 0.0f});
      // Replaces the speed from the template: pieces 0 to 3 get 0.5, 0.75, 1.0 and 1.25, and
      // pieces 4 to 7 repeat them.
      piece->GetComponent<DemoPiece>()->speed = 0.5f + 0.25f * static_cast<float>(i % 4);
      auto* renderer = piece->AddComponent<SpriteRenderer>();
      renderer->set_sprite(sprites[static_cast<size_t>(i) % sprites.size()].get());
      renderer->set_sortingLayerName("GemStone");
      piece->AddComponent<BoxCollider2D>()->set_size({1.0f, 1.0f});
      pieces.emplace_back(piece);
    }

    if (windowed) {
      Time::set_targetFrameRate(60);
      ran = engine.RunRealTime(frames);
    } else {
      for (; ran < frames && !QuitRequested(); ++ran) engine.Step(1.0f / 60.0f);
    }
    // A Ref tests false once its object is destroyed, so this counts the survivors. Both counts
    // are taken inside the block, while the engine and its scene still exist.
    for (const auto& piece : pieces) alive += piece ? 1 : 0;
    removed = director->removed;
    engine.RemoveHook(presentHook);
  }
  Log::Info(Format("demo finished after {0} frames: {1} pieces alive, {2} removed", ran, alive, removed));
  // Pieces tapped away in a window count as neither alive nor removed by the director.
  return alive + removed <= 8 ? 0 : 1;
}

}  // namespace Vantor
