#pragma once

// The start-up on the packed built-in content and its built-in resources, headless, with a recording
// stand-in for the native bridge. The content root defaults to the build's own (file://<builtin>/remote);
// tests point it elsewhere through sdk_->config.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "foundation/GameStateMachineMgr.h"
#include "foundation/LogDebugger.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Log.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/FrameworkNames.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "online/LoginRequest.h"
#include "online/NetEventManager.h"
#include "play/ISdkServices.h"
#include "play/IUserDataService.h"
#include "play/IShareDataService.h"
#include "play/PlayServices.h"
#include "shell/Launcher.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaScriptManager.h"
#include "shell/StartupLocalizationManager.h"
#include "shell/StartupManagerBase.h"
#include "shell/StartupSdk.h"
#include "support/SceneFixture.h"

namespace Vantor::test {

inline std::filesystem::path BinaryDir() {
  const char* dir = std::getenv("VANTOR_BINARY_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}
inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("VANTOR_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}
inline std::filesystem::path BuiltinDir() { return BinaryDir() / "builtin"; }

/// The native bridge as a test sees it: settings from a map, a fixed device, and every event written to the
/// log as "sdk: <event>" (so that its place among the start-up's own log lines shows).
class RecordingSdk : public StartupSdk {
 public:
  std::map<std::string, std::string> config;
  std::string deviceId = "device-1";
  int32_t buildCode = 1;
  std::string language = "en";
  bool network = true;
  std::string initFailure;  // Init throws this when set
  std::vector<std::string> events;

  std::string GetConfigValue(const std::string& key, const std::string& defaultValue) override {
    auto found = config.find(key);
    return found == config.end() ? defaultValue : found->second;
  }
  std::string GetDeviceUUID() override { return deviceId; }
  int32_t GetBuildCode() override { return buildCode; }
  std::string GetLanguageCode() override { return language; }
  bool HasNetwork() override { return network; }
  void Init() override {
    if (!initFailure.empty()) throw std::runtime_error(initFailure);
  }
  void LogAttributionSDKEvent(const std::string& key) override { Record("attribution " + key); }
  void LogAnalyticsSDKEvent(const std::string& key, const std::string& value) override {
    Record("analytics " + key + "=" + value);
  }
  void FinishShowLogo() override { Record("logo end"); }

 private:
  void Record(const std::string& event) {
    events.push_back(event);
    platform::Log::Info("sdk: " + event);
  }
};

class ShellTest : public platform::SceneTest {
 protected:
  static constexpr const char* kPreferencesKey = "00112233445566778899aabbccddeeff";

  ShellTest() {
    platform::Application::set_streamingAssetsPath(BuiltinDir().string());
    RegisterShellComponents();
    auto sdk = std::make_unique<RecordingSdk>();
    sdk_ = sdk.get();
    StartupSdk::Install(std::move(sdk));
    sdk_->config["application.config-group"] = "develop";
    sdk_->config["application.develop.remote_res_url"] = "file://" + (BuiltinDir() / "remote").string();
    sdk_->config[platform::FrameworkNames::kPreferencesKeySetting] = kPreferencesKey;
  }
  ~ShellTest() override {
    engine_.reset();
    ForgetRun();
    StartupSdk::Install(nullptr);
    platform::Application::set_streamingAssetsPath("");
  }

  /// Forgets what a run leaves in the process, as a new start of the program would.
  static void ForgetRun() {
    platform::AssetSystem::Destroy();
    platform::BuiltinResources::UnloadAll();
    PlayServices::Container().Unregister<IUserDataService>();
    PlayServices::Container().Unregister<ISdkServices>();
    PlayServices::Container().Unregister<IShareDataService>();
    LuaRuntime::Dispose();
    LuaScriptManager::GetInstance().Unload();
    NetEventManager::ClearEventHandle();
    LoginRequest::Reset();
    Global::LoginSuccess = false;
    platform::BinaryFilePreferences::SetGlobal(nullptr);
    StartupLocalizationManager::Dispose();
    LogDebugger::Dispose();
    platform::Prefs::Close();
    platform::Log::SetErrorsOnly(false);
    Global::gameMode = Global::GameMode::None;
    Global::remote_res_url.clear();
    Global::DeviceUUID.clear();
  }

  /// The first scene as the program loads it: the interface camera, the event system, the window
  /// framework's root and the Launcher, which starts the chain at once.
  void LoadLauncherScene() {
    auto scene = platform::BuiltinResources::LoadScene("Scenes/Launcher");
    ASSERT_TRUE(scene.has_value());
    platform::SceneManager::LoadSceneFromDocument(*scene);
  }

  /// Steps frames of 1/60 s until `done` holds; false after 20 s of game time or 10 s of real time.
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int frame = 0; frame < 1200 && !done(); ++frame) {
      if (std::chrono::steady_clock::now() > deadline) break;
      Step();
    }
    return done();
  }

  static std::string CurrentStateKey() {
    GameStateMachineMgr* host = GameStateMachineMgr::Existing();
    GameState* state = host ? host->CurrentState() : nullptr;
    return state ? state->StateKey : std::string();
  }
  bool RunUntilState(const std::string& key) {
    return StepUntil([&] { return CurrentStateKey() == key; });
  }

  static StartupManagerBase* Screen() { return StartupManagerBase::Instance(); }
  static bool BoxShown() {
    StartupManagerBase* screen = Screen();
    return screen && screen->messageBoxGo && screen->messageBoxGo->activeInHierarchy();
  }
  /// The text of a text object below the screen ("" when there is none).
  static std::string TextAt(const std::string& path) {
    StartupManagerBase* screen = Screen();
    platform::Transform* found = screen ? screen->transform().Find(path) : nullptr;
    auto* text = found ? found->sceneObject().GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : std::string();
  }
  /// Presses a button of the box ("okBtn" or "cancelBtn") as a click does.
  static void Press(const std::string& button) {
    StartupManagerBase* screen = Screen();
    ASSERT_NE(screen, nullptr);
    platform::Transform* found = screen->messageBoxGo->transform().Find("content/Btn/" + button);
    ASSERT_NE(found, nullptr);
    found->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  }

  /// The log lines, in order, that contain `part`.
  std::vector<std::string> Lines(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& entry : log_.entries())
      if (entry.text.find(part) != std::string::npos) out.push_back(entry.text);
    return out;
  }
  /// Where the first log line holding `part` stands among all lines; -1 when none does.
  int IndexOf(const std::string& part) const {
    const auto& entries = log_.entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].text.find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  /// The error lines less those of the login on its way to local mode: a test run has no gateway key and no
  /// log collector address, so the login fails at once and its trace records go nowhere.
  std::vector<std::string> ErrorsBesidesTheLogin() const {
    static const std::vector<std::string> kLoginRoad{
        "HttpManager: an unqueued request has no address",
        "AESCryto: the gateway key is not 16 characters",
        "HttpClient: the body of \"login\" cannot be enciphered",
        "onLoginError httpStatus:0 serverCode:-1 errorMsg:the body cannot be enciphered",
    };
    std::vector<std::string> out;
    for (const std::string& line : log_.Texts(platform::LogType::Error))
      if (std::find(kLoginRoad.begin(), kLoginRoad.end(), line) == kLoginRoad.end()) out.push_back(line);
    return out;
  }

  RecordingSdk* sdk_ = nullptr;
};

}  // namespace Vantor::test
