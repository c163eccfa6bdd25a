/*
 * Root component of the city scene: it sets up touch input when it wakes, then Init brings the
 * city up step by step. Init opens the tips and HUD windows in turn, closes the loading screen,
 * prepares the board manager and announces that the game is entered. The camera and screen helpers
 * at the end do not depend on that sequence.
 */
#include "shell/CityManager.h"

#include <stdexcept>
#include <utility>

#include "assets/GameResourceManager.h"
#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/GlobalWindowManager.h"
#include "platform/framework/Messenger.h"
#include "platform/input/TouchGestures.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Raycast.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "play/GemManager.h"
#include "shell/SceneBase.h"
#include "shell/StartupManagerBase.h"
#include "shell/StartupSdk.h"
#include "shell/WindowTexts.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace pf = platform;
namespace T = WindowTexts;
using pf::Format;
using pf::Log;

namespace {

pf::Ref<CityManager>& Root() {
  static pf::Ref<CityManager> root;
  return root;
}

void PostStage(int32_t subIndex) {
  // The stage hook is optional; without one, stages are dropped silently.
  if (SceneHost& host = SceneHost::Current(); host.postStageLog) host.postStageLog(T::EnterCitySceneStage, subIndex);
}

}  // namespace

void CityManager::Register() { pf::ComponentRegistry::Register<CityManager>(kTypeName); }

CityManager* CityManager::Instance() { return Root().get(); }
void CityManager::set_Instance(CityManager* root) { Root() = pf::Ref<CityManager>(root); }

void CityManager::Awake() {
  // Registered before the check below, which throws and so skips the gesture setup when no window
  // manager exists.
  set_Instance(this);
  if (pf::GlobalWindowManager::Find() == nullptr) throw std::runtime_error(std::string(T::NoGlobalWindowManager));
  initGestureInput();
  pf::TouchGestures::options().multiTouchEnabled = true;
}

void CityManager::OnDestroy() {
  // Compares first, so a root that has registered since is not cleared by the end of an older one.
  if (Root().get() == this) Root() = {};
}

void CityManager::initGestureInput() {
  pf::TouchGestures::RemoveCamera(0);
  pf::TouchGestureOptions& options = pf::TouchGestures::options();
  options.enable2DCollider = true;
  options.enableUIDetection = true;
  options.swipeTolerance = 0.85f;
  options.stationaryTolerance = 5.0f;
  options.longTapTime = 0.2f;
  options.enableTwoFingerGestures = true;
  options.enableMouseSimulation = true;
}

pf::WindowContainer* CityManager::WinContainer() const {
  // The cast relies on winContainer_ holding the main container, which is what RunInit stores
  // there.
  return static_cast<pf::WindowContainer*>(winContainer_.get());
}

pf::Task<void> CityManager::Init() { return RunInit(pf::Ref<CityManager>(this)); }

// Takes the root as a Ref by value: the coroutine frame keeps its own copy, so it can be tested
// after the waits. Stage 0 is posted at the start, 1 once the windows are up and 2 at the end; a
// root lost in between stops after 0.
pf::Task<void> CityManager::RunInit(pf::Ref<CityManager> self) {
  Log::Info(T::CityInitLog);
  PostStage(0);
  WindowsUtils::initMainContainer();
  pf::Task<void> tips = WindowsUtils::ShowTipsUI(std::string(T::UiPrefabPath) + std::string(T::TipsWindow));
  // The HUD is not requested until the tips window's task has finished.
  co_await tips;
  pf::Task<void> hud = WindowsUtils::ShowMainUI(std::string(T::UiPrefabPath2) + std::string(T::CityHudWindow));
  co_await hud;
  // The root may go with its scene while the windows load; what is left is its own business no more.
  if (!self) co_return;
  self->winContainer_ = pf::Ref<pf::Component>(WindowsUtils::mainContainer());
  PostStage(1);

  // The loading-end events are sent only if there was a loading screen to finish.
  if (FinishLoadingScreen()) {
    StartupSdk::Current().LogAttributionSDKEvent(std::string(T::LoadingEndEvent));
    StartupSdk::Current().LogAnalyticsSDKEvent(std::string(T::LoadingEndEvent), std::string(T::LoadingEndValue));
  }

  if (pf::Transform* child = self->transform().Find(T::GemManagerChild)) {
    pf::SceneObject& holder = child->sceneObject();
    // An existing manager is kept with its templates, so running Init again adds no second one.
    if (holder.GetComponent<GemManager>() == nullptr) {
      auto* manager = holder.AddComponent<GemManager>();
      GameResourceManager* facade = GameResourceManager::instance();
      manager->bgObj = facade->LoadAsset<pf::Template>(std::string(T::BoardBgTemplate));
      manager->gemstone = facade->LoadAsset<pf::Template>(std::string(T::BoardGemstoneTemplate));
      manager->hintItem = facade->LoadAsset<pf::Template>(std::string(T::BoardHintTemplate));
    }
  }

  // Published after the windows and the board manager are set up, so that listeners find them in
  // place.
  pf::Messenger::Default().Publish(std::string(T::EnterGameTopic), std::string());
  pf::Time::set_targetFrameRate(T::CityFrameRate);
  PostStage(2);
  Log::Info(Format(T::CityInitFinishLog, TimeManager::GetCurrentClientTimestamp()));
}

bool CityManager::FinishLoadingScreen() {
  StartupManagerBase* screen = StartupManagerBase::Instance();
  if (screen == nullptr) return false;
  screen->setTargetCamera();
  // The progress target is set to full before the screen is told to finish.
  screen->set_AutoTargetValue(1.0f);
  screen->finishLoading();
  return true;
}

void CityManager::AddCameraCullingMaskLayer(pf::Camera* camera, const std::string& layerName) {
  if (camera == nullptr) return;
  // Sets one bit and keeps the rest: mask 0101 with layer 3 becomes 1101, and a layer already
  // present changes nothing.
  camera->set_cullingMask(camera->cullingMask() | pf::LayerMask::Bit(pf::LayerMask::NameToLayer(layerName)));
}

void CityManager::SubCameraCullingMaskLayer(pf::Camera* camera, const std::string& layerName) {
  if (camera == nullptr) return;
  // The reverse: 1101 without layer 3 becomes 0101.
  camera->set_cullingMask(camera->cullingMask() & ~pf::LayerMask::Bit(pf::LayerMask::NameToLayer(layerName)));
}

pf::Camera* CityManager::GetUICamera() {
  pf::SceneObject* tagged = pf::SceneObject::FindWithTag(T::UICameraTag);
  return tagged ? tagged->GetComponent<pf::Camera>() : nullptr;
}

pf::Camera* CityManager::GetMainCamera() { return pf::Camera::main(); }

// Both arguments are screen coordinates; z is passed as the screen's y. The result is the first
// hit on the default raycast layers at any distance. The zero vector stands for no main camera or
// no hit, so it cannot be told from a hit at the origin.
pf::Vector3 CityManager::ScreenPosToSceenPos(float x, float z) {
  pf::Camera* camera = pf::Camera::main();
  if (camera == nullptr) return pf::Vector3::zero();
  const pf::Ray ray = pf::Physics::ScreenPointToRay(*camera, {x, z, 0.0f});
  pf::RaycastHit hit;
  if (pf::Physics::Raycast(ray, hit, pf::Physics::kInfinity, pf::LayerMask::kDefaultRaycastLayers)) return hit.point;
  return pf::Vector3::zero();
}

}  // namespace Vantor
