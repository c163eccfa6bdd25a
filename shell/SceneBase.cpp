/*
 * Supplies the steps that a scene change awaits one after another, and the host through which they
 * reach the engine. The scene service runs PreLoad, LoadScene, PreEnter and Enter in that order;
 * `isLoading` tells them whether the engine scene has to change, and without it they still log and
 * mark the scene as entered. The city scene wraps the base PreEnter and Enter, then polls for the
 * city root. The host is one shared object, and the steps test its functions for emptiness before
 * they call them.
 */
#include "shell/SceneBase.h"

#include <exception>
#include <utility>

#include "assets/GameResourceManager.h"
#include "foundation/TimeManager.h"
#include "online/LoginResponse.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "shell/CityManager.h"
#include "shell/SceneTexts.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace T = SceneTexts;
using platform::Format;
using platform::Log;

// Fills all six functions. The lambdas capture nothing and look up their targets when called, so a
// host can be built before the city root exists.
SceneHost SceneHost::Engine() {
  SceneHost host;
  host.activeSceneName = [] {
    platform::Scene active = platform::SceneManager::GetActiveScene();
    // An invalid scene gives "". The service compares this with the target's name, so a target
    // that has a name then counts as a real load.
    return active.IsValid() ? active.name() : std::string();
  };
  host.loadScene = [](const std::string& address) -> std::shared_ptr<platform::AsyncOperation> {
    return GameResourceManager::instance()->LoadScene(address, false);
  };
  host.postStageLog = [](int32_t stage, int32_t subIndex) { LoginProcedure::LoginTrace(stage, subIndex); };
  host.cityRootReady = [] { return CityManager::Instance() != nullptr; };
  host.initCityRoot = []() -> platform::Coroutine {
    // The root is looked up again when the routine runs; if there is none, the routine ends
    // without an error.
    platform::Ref<CityManager> root(CityManager::Instance());
    if (!root) co_return;
    platform::Task<void> init = root->Init();
    co_await init;
  };
  host.closeAllWindows = [](bool includeMainUI) { WindowsUtils::CloseAll(includeMainUI); };
  return host;
}

// Built by Engine() on the first call and kept for the program's life. Callers get a mutable
// reference, so a function they replace stays replaced until Reset.
SceneHost& SceneHost::Current() {
  static SceneHost host = Engine();
  return host;
}

// Assigns into the same object, so references taken earlier from Current() stay valid and see the
// restored functions.
void SceneHost::Reset() { Current() = Engine(); }

SceneBase::SceneBase(int32_t type, int32_t param) : type_(type) { (void)param; }

// The views point at constants and stay valid. SCENE_TYPE_NONE and unknown types give an empty
// view, which the loading steps report as an error.
std::string_view SceneBase::EngineSceneName(int32_t type) {
  switch (type) {
    case SCENE_TYPE_LOGIN: return T::LoginSceneName;
    case SCENE_TYPE_MAIN: return T::MainSceneName;
    case SCENE_TYPE_WORLD: return T::WorldSceneName;
    case SCENE_TYPE_INSTANCE: return T::InstanceSceneName;
    default: return {};
  }
}

// "CityScene" becomes "Assets/GameResources/Scenes/CityScene.scene".
std::string SceneBase::SceneAddress(std::string_view engineSceneName) {
  return std::string(T::SceneFolder) + std::string(engineSceneName) + std::string(T::SceneExtension);
}

std::string SceneBase::StepLine(std::string_view pattern) const { return Format(pattern, type_, sceneId_); }

platform::Coroutine SceneBase::PreLoad(bool isLoading) {
  Log::Info(StepLine(T::PreLoadLog));
  if (isLoading) UpdateProgress(0, 1.0f, std::string(T::PreparingText));
  co_await platform::NextFrame();
}

// A missing name, a load that did not start and a failed load are each logged, then fall through
// to the closing frame wait; none of them abandons the change.
platform::Coroutine SceneBase::LoadScene(bool isLoading) {
  Log::Info(StepLine(T::LoadSceneLog));
  if (isLoading) {
    const std::string name(GetEngineSceneName());
    if (name.empty()) {
      Log::Error(Format(T::NoEngineSceneError, sceneId_));
    } else {
      UpdateProgress(1, 0.5f, std::string(T::SwitchingText));
      const std::string address = SceneAddress(name);
      SceneHost& host = SceneHost::Current();
      // Calling an empty std::function would throw, so an unset loader is treated like a load that
      // could not start.
      std::shared_ptr<platform::AsyncOperation> handle = host.loadScene ? host.loadScene(address) : nullptr;
      if (handle == nullptr) {
        Log::Error(Format(T::LoadFailedError, address, "the load did not start"));
      } else {
        // The local `handle` keeps the operation alive while this coroutine is suspended;
        // `address` is likewise still there for the error text afterwards.
        const platform::AsyncOperation& operation = *handle;
        auto wait = platform::WaitFor(operation);
        co_await wait;
        // The change goes on either way; a failed load is at least told.
        if (operation.status() != platform::OperationStatus::Succeed)
          Log::Error(Format(T::LoadFailedError, address, operation.error()));
      }
    }
  }
  co_await platform::NextFrame();
}

platform::Coroutine SceneBase::LoadSceneDrama(bool isLoading) {
  if (isLoading) {
    const std::string name(GetEngineSceneName());
    if (name.empty()) {
      Log::Error(Format(T::NoEngineSceneError, sceneId_));
    } else {
      // "KingdomScene" gives "external_res/dramas/KingdomScene_DramaCtrl". Unlike LoadScene, a
      // null handle or a missing template is passed over without a log line.
      const std::string address = std::string(T::DramaFolder) + name + std::string(T::DramaSuffix);
      std::shared_ptr<platform::AssetHandle> handle =
          GameResourceManager::instance()->LoadAssetAsync<platform::Template>(address);
      if (handle != nullptr) {
        const platform::AssetHandle& operation = *handle;
        auto wait = platform::WaitFor(operation);
        co_await wait;
        if (const auto* drama = operation.GetAssetObject<platform::Template>()) drama->Instantiate();
      }
    }
  }
  co_await platform::NextFrame();
}

platform::Coroutine SceneBase::PreEnter(bool isLoading) {
  Log::Info(StepLine(T::PreEnterLog));
  if (isLoading) UpdateProgress(2, 1.0f, std::string(T::EnteringText));
  co_await platform::NextFrame();
}

platform::Coroutine SceneBase::Enter(bool isLoading) {
  Log::Info(StepLine(T::EnterLog));
  // Set before the frame wait. For the city scene it is therefore already true while Enter waits
  // for the root, and stays true if that wait gives up.
  isLoaded_ = true;
  if (isLoading) UpdateProgress(3, 1.0f, std::string(T::EnteringText));
  co_await platform::NextFrame();
}

// Memory goes with its owners here; there is nothing left over to collect when a scene is left.
void SceneBase::PreDispose() {}

void SceneBase::UpdateProgress(int32_t step, float v, const std::string& msg) { (void)step, (void)v, (void)msg; }

platform::Coroutine SceneLogin::PreEnter(bool isLoading) {
  platform::Coroutine base = SceneBase::PreEnter(isLoading);
  co_await std::move(base);
}

platform::Coroutine SceneMain::PreEnter(bool isLoading) {
  SceneHost& host = SceneHost::Current();
  if (host.postStageLog) host.postStageLog(kLoadCityStage, 1);
  Log::Info(T::MainPreEnterLog);
  platform::Coroutine base = SceneBase::PreEnter(isLoading);
  co_await std::move(base);
  Log::Info(T::MainPreEnterFinishLog);
}

namespace {

// The city root's initialisation runs on its own; a failure is told, not lost.
platform::Coroutine RunCityInit(platform::Coroutine init) {
  try {
    co_await std::move(init);
  } catch (const std::exception& error) {
    Log::Error(Format(T::CityInitFailedError, error.what()));
  } catch (...) {
    Log::Error(Format(T::CityInitFailedError, "unknown error"));
  }
}

}  // namespace

platform::Coroutine SceneMain::Enter(bool isLoading) {
  Log::Info(T::MainEnterLog);
  SceneHost& host = SceneHost::Current();
  if (host.postStageLog) host.postStageLog(kLoadCityStage, 2);
  platform::Coroutine base = SceneBase::Enter(isLoading);
  co_await std::move(base);
  // Taken after the base step, whose frame does not count towards the limit. With a start of 100.0
  // the loop goes on at 109.9 and gives up at 110.0.
  const double start = platform::Time::unscaledTimeAsDouble();
  // Readiness is tested before the clock, so a root that appears just as the limit passes is still
  // accepted. An unset `cityRootReady` counts as not ready.
  while (!(host.cityRootReady && host.cityRootReady())) {
    if (platform::Time::unscaledTimeAsDouble() - start >= kCityRootWait) {
      Log::Error(Format(T::CityRootMissingError, kCityRootWait));
      // The service reads this flag after Enter and then skips the entered event, but still ends
      // the change so that queued ones can run.
      Abandon();
      co_return;
    }
    co_await platform::NextFrame();
  }
  // Started as a separate job and not awaited, so the scene change can finish before the city root
  // has finished its initialisation.
  if (host.initCityRoot) TimeManager::startCoroutine(RunCityInit(host.initCityRoot()));
  co_await platform::NextFrame();
  Log::Info(T::MainEnterFinishLog);
}

void SceneMain::PreDispose() {
  // All windows, the main and tips windows too; nothing to close until the window stack is there.
  if (SceneHost& host = SceneHost::Current(); host.closeAllWindows) host.closeAllWindows(true);
  SceneBase::PreDispose();
}

}  // namespace Vantor
