#include "CityLevel.h"

#include <optional>
#include <string>
#include <utility>

#include "BoardCamera.h"
#include "CityScreenKeys.h"
#include "CityWindowKeys.h"
#include "LevelOverlay.h"
#include "assets/Const.h"
#include "assets/LevelManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "foundation/SystemUtils.h"
#include "online/KLumenSDK.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputState.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Raycast.h"
#include "platform/render/CameraRendering.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"
#include "autoplay/GameAutoRun.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "presentation/CameraSwitch.h"
#include "presentation/EffectsPool.h"
#include "presentation/PlainViews.h"
#include "presentation/Presentation.h"
#include "scene_effects/KingdomWalker.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/SceneEffectsModule.h"
#include "shell/AutoRunWindow.h"
#include "shell/ISceneService.h"
#include "shell/LevelEditorWindow.h"
#include "shell/LuaRuntime.h"
#include "shell/SceneBase.h"
#include "shell/WindowTexts.h"
#include "shell/WindowsUtils.h"
#include "ui/InputComponents.h"

namespace Vantor {
namespace {

/// A pop-up is open over the city: Escape is the back key then, not the way out.
bool PopupOpen() { return WindowsUtils::TopPopup() != nullptr; }

using namespace platform;
using GS = Const::GameState;

/// The time a butler gift takes to fly in.
constexpr float kGiftFlight = 0.3f;
constexpr const char* kInterfaceCamera = "Canvas - MasterCanvas/Camera";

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

bool Playing(GS state) { return state != GS::InMenu; }

ISceneService* Scenes() { return PlayServices::Resolve<ISceneService>(); }

}  // namespace

CityLevel::CityLevel(Engine& engine, InputState& input, GestureRecognizer& gestures, CityLevelDef def)
    : engine_(engine), input_(input), gestures_(gestures), def_(std::move(def)) {
  // The levels come from the content package through the loading facade.
  LevelManagerDef levelDef;
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  levels_ = std::make_unique<LevelManager>(levelDef);
  // The kingdom scene's layers, shaders and components, ready for when the city leads there.
  LayerMask::LoadFile(std::string(VANTOR_CONTENT_DIR) + "/layers.json");
  LayerType::Load();
  ShaderRegistry::LoadFile(std::string(VANTOR_CONTENT_DIR) + "/shaders.json");
  Physics::RegisterComponents();
  NavMeshSurface::RegisterComponents();
  RegisterSceneEffectComponents();
  KingdomWalker::input = &input_;
  InterfaceInput::input = &input_;
  LuaRuntime::set_chosenLevel(def_.level);

  entered_ = Messenger::Default().Subscribe(std::string(WindowTexts::EnterGameTopic), [this] { OnCityEntered(); });
  gestureHandler_ = gestures_.AddHandler([this](const Gesture& g) {
    if (inLevel_) ForwardToPiece(g);
    if (inKingdom_ && g.type == GestureType::Pinch) KingdomWalker::Pinch(g.deltaPinch);
  });
  update_ = ScopedHook(FramePhase::Update, [this] { Update(); });
}

CityLevel::~CityLevel() {
  update_.Reset();
  entered_ = platform::ScopedSubscription();
  gestures_.RemoveHandler(gestureHandler_);
  LeaveCity();
  if (renderHook_ >= 0) engine_.RemoveHook(renderHook_);
  KingdomWalker::input = nullptr;
  InterfaceInput::input = nullptr;
  LuaRuntime::set_chosenLevel(0);
  if (GemManager* manager = GemManager::Instance(); manager != nullptr && Playing(manager->NowGameState()))
    manager->exitGame(false);
  PlainViews::Enable(false);
}

void CityLevel::OnCityEntered() {
  if (renderHook_ >= 0) {
    engine_.RemoveHook(renderHook_);
    renderHook_ = -1;
  }
  inKingdom_ = false;
  camera_ = Ref<Camera>(Camera::main());
  if (!camera_) {
    Log::Error("city level: the city has no main camera; its levels cannot be shown");
    return;
  }
  cityCameraPosition_ = camera_->transform().position();
  cityCameraSize_ = camera_->orthographicSize();
  if (!viewsReady_) {
    // Every piece is drawn from its template: the views come up with the content's clips and effect pools,
    // and a piece whose kind binds no view of its own gets the plain one as the factory makes it.
    RegisterPresentation();
    LoadViewClips();
    EffectsPool::Init();
    viewsReady_ = true;
  }
  PlainViews::Enable(true);
  if (picker_) gestures_.RemovePicker(picker_.get());
  picker_ = std::make_unique<ColliderPicker>(camera_.get());
  gestures_.AddPicker(picker_.get());
  // Collected pieces fly from the board camera to the level window's targets under the interface camera.
  CameraSwitch::sceneCamera = camera_.get();
  SceneObject* interfaceCamera = SceneObject::Find(kInterfaceCamera);
  CameraSwitch::uiCamera = interfaceCamera ? interfaceCamera->GetComponent<Camera>() : nullptr;
  // Screen questions (which way a plane's spawn ring opens) are asked of the camera that shows the board.
  SystemUtils::set_worldToScreen([camera = camera_](Vector3 world) -> std::optional<Vector3> {
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
  });

  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) {
    Log::Error("city level: the city has no board; its levels cannot be played");
    return;
  }
  GemManager::touchInput = &gestures_;
  if (levelsStarted_ == 0)
    manager->SetFixedSeed(def_.seed);
  else
    SetNextSeed();
  manager->SetFixedButlerLevel(def_.butlerLevel);
  // The butler's gifts arrive as the scripts' flights would bring them: one every 0.3 s of level time.
  if (def_.butlerLevel)
    if (IGemServices* services = PlayServices::Resolve<IGemServices>())
      services->AddUseButlersGitMonitor([](const std::vector<Vector3>&, const std::vector<int32_t>& tiles) {
        GemManager* level = GemManager::Instance();
        if (level == nullptr) return;
        for (size_t i = 0; i < tiles.size(); ++i) {
          const int32_t tile = tiles[i];
          level->WaitTime(kGiftFlight * static_cast<float>(i + 1), [tile] {
            if (GemManager* now = GemManager::Instance()) now->addButlersGit(tile);
          });
        }
      });
  Log::Info("city level: the city's board is ready; Play starts the player's level, K opens the kingdom");
}

void CityLevel::LeaveCity() {
  GemManager::touchInput = nullptr;
  if (picker_) {
    gestures_.RemovePicker(picker_.get());
    picker_.reset();
  }
  CameraSwitch::sceneCamera = nullptr;
  CameraSwitch::uiCamera = nullptr;
  SystemUtils::set_worldToScreen(nullptr);
  camera_ = {};
  inLevel_ = false;
}

void CityLevel::Update() {
  if (inKingdom_) {
    if (input_.GetKeyDown("Escape")) {
      ISceneService* scenes = Scenes();
      if (scenes != nullptr && scenes->LoadScene(SceneBase::SCENE_TYPE_MAIN, 0)) {
        Log::Info("city level: back from the kingdom to the city");
        inKingdom_ = false;
      }
    }
    return;
  }
  if (InputCtrl::Instance == nullptr) {
    // The scene-wide key watcher; its Escape closes the top pop-up when one is open.
    SceneObject* watcher = SceneObject::Create("InputCtrl");
    DontDestroyOnLoad(watcher);
    watcher->AddComponent<InputCtrl>()->RegisterKeyUp([](KeyCode key) {
      if (key == KeyCode::Escape && WindowsUtils::CloseTopPopup()) Log::Info("city level: Escape closed the top window");
    });
  }
  if (input_.GetKeyDown("Escape") && !PopupOpen()) {
    Log::Info("city level: Escape ends the game");
    Application::Quit();
  }
  GemManager* manager = GemManager::Instance();
  const bool playing = manager != nullptr && Playing(manager->NowGameState());
  if (playing && !inLevel_) OnLevelStarted();
  if (!playing && inLevel_) OnLevelLeft();
  LevelEditorWindow::HandleKeys(input_, inLevel_);
  if (inLevel_) {
    // Keys 1 to 4 arm a tool for the next tap; 0 disarms.
    for (int32_t tool = 1; tool <= 4; ++tool)
      if (input_.GetKeyDown(std::to_string(tool))) manager->readySkill(tool, {0.0f, 0.0f}, true);
    if (input_.GetKeyDown("0")) manager->CancelSkill();
    // A hands the level to the automatic player, on screen; its window shows the player's state texts, and
    // its end closes the window and brings the city back.
    if (input_.GetKeyDown("A"))
      if (GameAutoRun& autoRun = InstallGameAutoRun(); !autoRun.IsAutoEnable()) {
        const int32_t level = manager->CurrentLv();
        autoRun.Init(*manager);
        autoRun.SetLoopCount(1);
        autoRun.SetAutoRunLevel(level, false);
        AutoRunWindow::Open(Format("Auto run: level {0}", level));
      }
    if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) Frame();
    return;
  }
  if (CityWindowKeys(input_)) return;
  // Stand-ins for the city's ad and notice buttons: R shows a rewarded ad once one is loaded, N asks for a
  // notice in three seconds.
  if (input_.GetKeyDown("R")) {
    kLumenSDK::KLumenSDK* sdk = kLumenSDK::KLumenSDK::Instance();
    if (!sdk->IsRewardAdAvailable()) Log::Info("native: no rewarded ad is loaded yet");
    sdk->ShowRewardAd("desktop_reward");
  }
  if (input_.GetKeyDown("N"))
    kLumenSDK::KLumenSDK::Instance()->RequestTimerNotice("1", "Vantor", "Your lives are full again", 3);
  HandleCityScreenKeys(input_);
  if (input_.GetKeyDown("K") && camera_) {
    ISceneService* scenes = Scenes();
    if (scenes == nullptr) return;
    LeaveCity();
    // The kingdom's scenery renders through its cameras.
    renderHook_ = InstallCameraRendering(engine_);
    if (scenes->LoadScene(SceneBase::SCENE_TYPE_WORLD, 0)) {
      inKingdom_ = true;
      Log::Info(
          "kingdom: click the ground to walk there or walk with W, A, S, D; X shakes the camera, F widens the view; "
          "Space drops a ripple; Escape leaves");
    }
  }
}

void CityLevel::OnLevelStarted() {
  GemManager* manager = GemManager::Instance();
  inLevel_ = true;
  ++levelsStarted_;
  lastSeed_ = manager->GetGemResult().RandomSeed;
  if (!def_.boosters.empty()) manager->setBoosters(def_.boosters);
  Frame();
  Log::Info(Format("city level: level {0}, seed {1}, {2} moves: drag a gem onto a neighbour to swap",
                   manager->CurrentLv(), *lastSeed_, manager->MoveNum()));
}

void CityLevel::OnLevelLeft() {
  inLevel_ = false;
  if (camera_) {
    camera_->set_orthographicSize(cityCameraSize_);
    camera_->transform().set_position(cityCameraPosition_);
  }
  SetNextSeed();
}

void CityLevel::SetNextSeed() {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  // A fixed seed counts on from the last play; otherwise the clock seeds each play.
  if (def_.seed && lastSeed_)
    manager->SetFixedSeed(static_cast<int32_t>(static_cast<uint32_t>(*lastSeed_) + 1u));
  else
    manager->SetFixedSeed(std::nullopt);
}

void CityLevel::Frame() {
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
  GemManager* manager = GemManager::Instance();
  if (!camera_ || manager == nullptr || manager->gemController() == nullptr) return;
  FrameBoard(*camera_, *manager->gemController(), LevelOverlay::kTopHeight);
}

}  // namespace Vantor
