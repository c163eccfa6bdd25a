#include "LevelWindow.h"

#include <filesystem>
#include <string>
#include <vector>

#include "BoardCamera.h"
#include "LevelOverlay.h"
#include "QuitSignals.h"
#include "assets/ConfigText.h"
#include "assets/Const.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "assets/ResourceModule.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "foundation/TimeManager.h"
#include "online/NativeWindowSession.h"
#include "online/OnlineSession.h"
#include "online/PlayerSession.h"
#include "online/UserDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/presenter/Presenter.h"
#include "platform/render/Camera.h"
#include "platform/render/ColliderPicker.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/PresenterBridge.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InterfaceSystem.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "presentation/CameraSwitch.h"
#include "presentation/EffectsPool.h"
#include "presentation/PlainViews.h"
#include "presentation/Presentation.h"

namespace Vantor {
namespace {

using namespace platform;

/// The time a butler gift takes to fly in.
constexpr float kGiftFlight = 0.3f;

Gemstone* PieceOf(const Gesture& gesture) {
  if (!gesture.pick) return nullptr;
  auto* hit = dynamic_cast<SceneObject*>(Object::FindByInstanceID(gesture.pick->instanceId));
  if (hit == nullptr) return nullptr;
  if (auto* piece = hit->GetComponent<Gemstone>()) return piece;
  return hit->GetComponentInParent<Gemstone>();
}

/// A touch on a piece reaches it as on the phone: the piece measures its own swipe from the drag.
void ForwardToPiece(const Gesture& g) {
  Gemstone* piece = PieceOf(g);
  if (piece == nullptr) return;
  switch (g.type) {
    case GestureType::DragStart:
      piece->OnTouchStart(g);
      piece->OnDrag(g);
      break;
    case GestureType::Drag: piece->OnDrag(g); break;
    case GestureType::DragEnd: piece->OnTouchEnd(g); break;
    case GestureType::Tap:
      piece->OnTouchStart(g);
      piece->OnTouchEnd(g);
      break;
    case GestureType::Swipe: break;
    default: break;  // the two-finger and bare-touch kinds do not reach pieces
  }
}

/// The seed of the next play: a fixed seed counts on, the clock seeds otherwise; never the last one again
/// (a restart within the same second of the clock).
int32_t NextSeed(int32_t last, bool fixed) {
  const auto following = static_cast<int32_t>(static_cast<uint32_t>(last) + 1u);
  if (fixed) return following;
  const auto clock = static_cast<int32_t>(TimeManager::GetCurrentClientTimestamp() / 1000);
  return clock != last ? clock : following;
}

}  // namespace

int RunLevelInWindow(Presenter& presenter, const LevelWindowDef& def) {
  DataManager& tables = DataManager::Instance();
  if (!tables.Init(FolderTextSource(std::filesystem::path(VANTOR_CONTENT_DIR) / "tables")))
    Log::Warning("level window: the configuration tables did not all load");
  LevelManagerDef levelDef;
  levelDef.loadAsset = LevelFolderAssetSource(VANTOR_BUILTIN_LEVEL_DIR);
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  LevelManager levels(levelDef);

  Engine engine;
  InputState input;
  GestureRecognizer gestures;
  ScopedHook quitCheck = QuitCheckHook();
  InstallPresenterInput(engine, presenter, input);
  InstallInput(engine, input, gestures);
  RegisterInterfaceComponents();
  InterfaceSystem interface(input);
  int32_t presentHook = InstallPresenter(engine, presenter);
  // The gateway and log collector of the settings; each level's end posts its "LevelResult" record.
  OnlineSession online(engine, VANTOR_DESKTOP_SETTINGS);
  // The player's data: the saved level is played unless one was asked for; a win moves it on, a loss takes a life.
  PlayerSession player;
  const int32_t level = def.level > 0 ? def.level : player.service().GetLevel();
  if (player.service().GetLife() <= 0) {
    Log::Warning(
        Format("level window: no lives left; the next one comes in {0} s", player.service().GetLastLifeTime()));
    engine.RemoveHook(presentHook);
    return 1;
  }
  // Ads, notices and the other native calls, with the ad panel and notice toasts drawn over the board.
  NativeWindowSession native(input);

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographicSize(7.0f);
  ColliderPicker picker(camera);
  gestures.AddPicker(&picker);
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();

  // The labels hear the level as the scripts will; the banner's click asks for the level again.
  bool playAgain = false;
  LevelOverlay overlay([&playAgain] { playAgain = true; });
  gestures.AddHandler([&overlay](const Gesture& g) {
    if (!overlay.bannerShown()) ForwardToPiece(g);
  });

  // Piece templates come from the packed built-in content.
  Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);
  ResourceModule* resources = ResourceModule::Instance();
  resources->Init(Global::remote_res_url);
  auto started = resources->InitPackage("");
  for (int i = 0; i < 600 && !started.isDone() && !QuitRequested(); ++i) engine.Step(1.0f / 60.0f);

  // Every piece is drawn from its template: the views come up with the content's clips and effect pools,
  // and a piece whose kind binds no view of its own gets the plain one as the factory makes it.
  RegisterPresentation();
  LoadViewClips();
  EffectsPool::Init();
  PlainViews::Enable(true);
  // Collected gems fly from the board camera onto the labels' icons under the interface camera.
  CameraSwitch::sceneCamera = camera;
  CameraSwitch::uiCamera = overlay.interfaceCamera();

  SceneObject* root = SceneObject::Create("GemManager");
  GemManager* manager = root->AddComponent<GemManager>();
  GemManager::touchInput = &gestures;
  // The butler's gifts arrive as the scripts' flights would bring them: one every 0.3 s of level time.
  if (def.butlerLevel)
    if (IGemServices* services = PlayServices::Resolve<IGemServices>())
      services->AddUseButlersGitMonitor([manager](const std::vector<Vector3>&, const std::vector<int32_t>& tiles) {
        for (size_t i = 0; i < tiles.size(); ++i) {
          const int32_t tile = tiles[i];
          manager->WaitTime(kGiftFlight * static_cast<float>(i + 1), [manager, tile] { manager->addButlersGit(tile); });
        }
      });
  auto release = [&] {
    GemManager::touchInput = nullptr;
    manager->exitGame(false);
    PlainViews::Enable(false);
    CameraSwitch::sceneCamera = nullptr;
    CameraSwitch::uiCamera = nullptr;
    engine.RemoveHook(presentHook);
    DestroyImmediate(root);
    CellGridManager::ClearGemstone();
  };

  // One play of the level: the board is built, framed where it comes to rest, and slides in.
  int32_t screenWidth = 0, screenHeight = 0;
  auto play = [&](std::optional<int32_t> seed) {
    overlay.StartLevel(level);
    manager->SetFixedSeed(seed);
    manager->SetFixedButlerLevel(def.butlerLevel);
    manager->selectGame(level, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
    if (manager->NowGameState() != Const::GameState::IsGameing) return false;
    if (!def.boosters.empty()) manager->setBoosters(def.boosters);
    manager->CheckEnterScene();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    FrameBoard(*camera, *manager->gemController(), LevelOverlay::kTopHeight);
    Log::Info(
        Format("level window: level {0}, seed {1}, {2} moves, {3} lives: drag a gem onto a neighbour to swap; "
               "close the window or press Escape to end",
               level, manager->GetGemResult().RandomSeed, manager->MoveNum(), player.service().GetLife()));
    return true;
  };
  if (QuitRequested()) {
    release();
    return 0;
  }
  if (!play(def.seed)) {
    Log::Error(Format("level window: level {0} could not be started", level));
    release();
    return 1;
  }

  // Once a frame, after the pieces' updates: the keys, a play again the banner asked for, a new window size.
  bool kingdomAsked = false;
  ScopedHook control(FramePhase::Update, [&] {
    if (input.GetKeyDown("Escape")) Application::Quit();
    // Stands in for the city's button to the kingdom scene until the city has one.
    if (input.GetKeyDown("K")) {
      kingdomAsked = true;
      Application::Quit();
    }
    // Keys 1 to 4 arm a tool for the next tap (its button stands at the bottom left); 0 disarms.
    for (int32_t tool = 1; tool <= 4; ++tool)
      if (input.GetKeyDown(std::to_string(tool))) manager->readySkill(tool, {0.0f, 0.0f}, true);
    if (input.GetKeyDown("0")) manager->CancelSkill();
    if (overlay.bannerShown() && (input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter"))) playAgain = true;
    if (playAgain) {
      playAgain = false;
      if (player.service().GetLife() <= 0) {
        // A level needs a life: the banner stays and says when the next one comes.
        overlay.set_bannerHint(
            Format("No lives left: the next one comes in {0} s\nEscape quits", player.service().GetLastLifeTime()));
      } else {
        const int32_t last = manager->GetGemResult().RandomSeed;
        manager->exitGame(false);
        if (!play(NextSeed(last, def.seed.has_value()))) {
          Log::Error(Format("level window: level {0} could not be started again", level));
          Application::Quit();
        }
      }
    }
    if (Screen::width() != screenWidth || Screen::height() != screenHeight) {
      screenWidth = Screen::width();
      screenHeight = Screen::height();
      FrameBoard(*camera, *manager->gemController(), LevelOverlay::kTopHeight);
    }
  });

  Time::set_targetFrameRate(60);
  engine.RunRealTime();
  control.Reset();
  release();
  if (kingdomAsked) {
    Application::ResetQuitRequest();
    if (!QuitRequested()) return kLevelWindowToKingdom;
  }
  return 0;
}

}  // namespace Vantor
