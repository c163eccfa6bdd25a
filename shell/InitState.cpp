/*
 * Runs the first start-up steps as one coroutine, each step leaning on the ones before it. The
 * configuration comes first, because it sets the game mode, the addresses and the global
 * preferences; the native bridge, the screen orientation, the shared services and the gem pool
 * follow, and the loading screen comes last. The steps pass results on through the static Global
 * fields, the service container and newDevice, which InitConfig sets and InitLoading reads.
 */
#include "shell/InitState.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "assets/Global.h"
#include "board/GemstonePool.h"
#include "foundation/DontDestory.h"
#include "foundation/LogDebugger.h"
#include "foundation/TimeManager.h"
#include "online/OnlineTexts.h"
#include "online/SdkServices.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Format.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/FrameworkNames.h"
#include "platform/framework/GlobalWindowManager.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "play/PlayServices.h"
#include "shell/AttributionSdkScript.h"
#include "shell/SceneService.h"
#include "shell/ShareDataService.h"
#include "shell/ShellTexts.h"
#include "shell/StartupManagerBase.h"
#include "shell/StartupSdk.h"

namespace Vantor {

namespace T = ShellTexts;
using platform::Format;
using platform::Log;

namespace {

// Puts the group name into the setting's pattern and reads that key, so one pattern serves both
// groups. A setting that is not there reads as empty text.
std::string Setting(std::string_view pattern, std::string_view group) {
  return StartupSdk::Current().GetConfigValue(Format(pattern, group), "");
}

}  // namespace

void InitState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  StartJob(EnterJob());
}

// An exception from a step ends the job there: when InitServices throws, neither the pool nor the
// loading screen is made.
platform::Coroutine InitState::EnterJob() {
  InitConfig();
  InitSDK();
  InitDevice();
  InitServices();
  GemstonePool::Init();
  platform::Coroutine loading = InitLoading();
  co_await std::move(loading);
}

void InitState::InitConfig() {
  StartupSdk& sdk = StartupSdk::Current();
  Log::Info(Format(T::PersistentPathLog, platform::Application::persistentDataPath()));
  Log::Info(Format(T::TemporaryPathLog, platform::Application::temporaryCachePath()));
  const std::string group = sdk.GetConfigValue(std::string(T::ConfigGroupKey), "");
  const std::string openLog = sdk.GetConfigValue(std::string(T::OpenLogKey), "");

  // Any group other than the develop one, a missing setting included, falls to the release branch
  // and the release keys.
  std::string_view keys = T::ReleaseGroup;
  if (group == T::DevelopGroup) {
    Global::gameMode = Global::GameMode::Debug;
    Log::SetErrorsOnly(false);
    Log::Info(T::DevelopModeLog);
    keys = T::DevelopGroup;
  } else {
    Global::gameMode = Global::GameMode::Release;
    Log::SetErrorsOnly(true);
    Log::Info(T::ReleaseModeLog);
    if (openLog == T::OpenLogOn) {
      // A release build with the log switch runs as Debug, on the release group's addresses.
      Global::gameMode = Global::GameMode::Debug;
      Log::SetErrorsOnly(false);
      Log::Info(T::ReleaseOpenLogModeLog);
    }
  }
  Global::gatewayUrl = Setting(T::GatewaySetting, keys);
  Global::websocketUrl = Setting(T::WebsocketSetting, keys);
  Global::logUrl = Setting(T::LogSetting, keys);
  Global::crash_report_android_appid = Setting(T::CrashReportAppIdSetting, keys);
  Global::remote_res_url = Setting(T::RemoteResSetting, keys);
  // Both switches are on only when the text equals SwitchOn exactly; any other value turns them
  // off.
  Global::AutoVideoMode = Setting(T::AutoVideoSetting, keys) == T::SwitchOn;
  Global::InitAds = Setting(T::InitAdsSetting, keys) == T::SwitchOn;

  // Has to come after the mode is final, since the log switch above can still turn Release into
  // Debug.
  LogDebugger::Instance().Init(Global::gameMode == Global::GameMode::Debug);

  // The global store is sealed under the key of its setting; the key is never in code.
  const std::string file = (std::filesystem::path(platform::Application::persistentDataPath()) /
                            std::string(OnlineTexts::PlayerPreferencesFile))
                               .string();
  const std::string key = sdk.GetConfigValue(platform::FrameworkNames::kPreferencesKeySetting, "");
  // The store must be installed before Global() is used below; SetGlobal takes over its ownership.
  platform::BinaryFilePreferences::SetGlobal(std::make_unique<platform::BinaryFilePreferences>(file, key));
  platform::BinaryFilePreferences& preferences = platform::BinaryFilePreferences::Global();

  // The stored id wins over the bridge's, so the id stays the same from one start to the next. The
  // bridge is asked only when none is stored, and the answer is saved at once; newDevice then
  // makes InitLoading send the first-open events too.
  std::string deviceId = preferences.GetString(T::DeviceUUIDPref);
  if (deviceId.empty()) {
    deviceId = sdk.GetDeviceUUID();
    preferences.SetString(T::DeviceUUIDPref, deviceId);
    preferences.Save();
    newDevice = true;
  }
  Log::Info(Format(T::DeviceUUIDLog, deviceId));
  Global::DeviceUUID = deviceId;
  // Looks at the final mode, so a release build running as Debug through the log switch keeps its
  // normal resource address even with the test preference set.
  if (Global::gameMode == Global::GameMode::Release && preferences.GetBool(T::TestResUpdatePref, false)) {
    Global::remote_res_url = sdk.GetConfigValue(std::string(T::RemoteResTestSetting), "");
    Log::Info(std::string(T::TestResUrlLog) + Global::remote_res_url);
  }
}

void InitState::InitSDK() {
  StartupSdk& sdk = StartupSdk::Current();
  // The attribution fields are filled right after the component is added, before the bridge is
  // started below.
  platform::SceneObject* holder = platform::SceneObject::Create("AttributionSdk");
  auto* attribution = holder->AddComponent<AttributionSdkScript>();
  attribution->isDebug = false;
  attribution->getConversionData = true;
  attribution->devKey = sdk.GetConfigValue(std::string(T::AttributionDevKeySetting), "");
  attribution->appID = "";
  attribution->deviceId = sdk.GetDeviceUUID();
  holder->AddComponent<DontDestory>();

  Log::Info(T::SdkInitLog);
  // A standard exception from the bridge is logged and goes no further, so the listener is set up
  // and the start-up continues even after a failed start.
  try {
    sdk.Init();
  } catch (const std::exception& error) {
    Log::Error(Format(T::SdkInitFailed, std::string(error.what())));
  }
  sdk.InitListener();
}

void InitState::InitDevice() { platform::Screen::set_orientation(platform::ScreenOrientation::Portrait); }

void InitState::InitServices() {
  TimeManager::initMgr();
  // The check stands before the container is touched, so when it throws, container is still null
  // and none of the three services is registered.
  if (platform::GlobalWindowManager::Find() == nullptr) throw std::runtime_error(std::string(T::NoGlobalWindowManager));
  container = &PlayServices::Container();
  // Each service is registered under its interface, the type by which other code resolves it;
  // InGameState, for one, asks for ISceneService and ISdkServices this way.
  container->Register<ISceneService>(std::make_shared<SceneService>());
  container->Register<ISdkServices>(std::make_shared<SdkServices>());
  container->Register<IShareDataService>(std::make_shared<ShareDataService>());
}

platform::Coroutine InitState::InitLoading() {
  // A screen that already exists is renewed in place; only without one is a new one made from the
  // built-in template and kept across scene loads.
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) {
    screen->newLoading();
  } else {
    const platform::Template* loading = platform::BuiltinResources::LoadTemplate(T::LoadingResource);
    if (loading == nullptr)
      throw std::runtime_error(
          Format("The loading screen {0} is not among the built-in resources", T::LoadingResource));
    platform::SceneObject* screenObject = loading->Instantiate();
    platform::DontDestroyOnLoad(screenObject);
    screenObject->SetActive(true);  // its start renews the screen and moves on to "Patch"
  }
  // The flag is copied into the callback, which therefore does not need this state to be alive
  // when the delay is over.
  const bool firstStart = newDevice;
  // Only schedules the call: the coroutine goes on without waiting for the 0.8 delay, so the job
  // normally ends before the logo does. The first-open events go out ahead of the loading-start
  // events, and the logo is finished last.
  TimeManager::delayCall(
      0.8f, TimeManager::CallBack(platform::ListenerKey("InitState.logo"), [firstStart](const TimerDatas&) {
        StartupSdk& sdk = StartupSdk::Current();
        const std::string on(T::EventValueOn);
        if (firstStart) {
          sdk.LogAttributionSDKEvent(std::string(T::OpenOnceEvent));
          sdk.LogAnalyticsSDKEvent(std::string(T::OpenOnceEvent), on);
        }
        sdk.LogAttributionSDKEvent(std::string(T::LoadingStartEvent));
        sdk.LogAnalyticsSDKEvent(std::string(T::LoadingStartEvent), on);
        sdk.FinishShowLogo();
      }));
  co_await platform::NextFrame();
}

}  // namespace Vantor
