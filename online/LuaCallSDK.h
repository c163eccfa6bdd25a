#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Rect.h"

namespace Vantor::platform {
class ScriptRegistry;
}

namespace Vantor {

/// The native SDK as the scripts call it: static entry points that forward to the bridge (KLumenSDK), plus
/// the few that decide something of their own, below.
class LuaCallSDK {
 public:
  LuaCallSDK() = delete;

  static void Init();
  static float GetBottomHeight();
  static void FinishShowLogo();
  static void SignInGoogleAccount();
  static void RequestTimerNotice(const std::string& id, const std::string& title, const std::string& text,
                                 int64_t seconds);
  static void LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency);
  static void LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency);
  static void LogAnalyticsSDKEvent(const std::string& key, const std::string& value);
  static void LogAttributionSDKEvent(const std::string& key);
  static void ShowRewardAd(const std::string& adKey);
  static std::string GetDeviceUUID();
  static int32_t GetBuildCode();
  static void CrashReportSetUserSceneTag(int32_t tagNum);
  static void CrashReportPutUserData(const std::string& key, const std::string& value);
  static void EnterGame(const std::string& info);
  static void UpdateRole(const std::string& info);
  static void ExitGame();
  static std::string GetConfigValue(const std::string& key, const std::string& defaultValue);

  /// The help desk with the player's user name and id (IUserDataService); nothing while either is empty.
  static void ShowHelpDesk(const std::string& json);
  static int32_t GetAppBuildVersion();
  /// Opens a web address with the platform's opener, which takes http(s) addresses only.
  static void OpenUrl(const std::string& url);
  /// Opens the configuration value "UpdateAppUrl" when it is set.
  static void AppForceUpdate();
  static bool IsTest() { return true; }
  /// The screen's safe area; (0, 0, screen width, screen height) when it cannot be read. With the test switch
  /// Global::TestSafeArea in the editor mode, the screen less a strip of height × 30 / 1800 at the top.
  static platform::Rect GetScreenSafeArea();

  /// Makes LuaCallSDK (and Rect, when nothing bound it yet) reachable from the scripts.
  static void BindScript(platform::ScriptRegistry& registry);
};

}  // namespace Vantor
