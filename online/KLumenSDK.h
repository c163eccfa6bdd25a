#pragma once

#include <cstdint>
#include <string>

#include "foundation/SceneSingleton.h"
#include "platform/framework/Messenger.h"
#include "play/ISdkServices.h"

namespace Vantor::kLumenSDK {

/// The native SDK bridge as the rest of the game calls it: device facts, configuration values, analytics,
/// attribution and crash-report calls, the help desk, sign-in, rewarded ads and timed notices, forwarded
/// through KLumenSDKImp to the native backend. It also reports the player's play time to the game server:
/// the start of each foreground period and the moment of each pause after login are kept in the global
/// preference store as "ForegroundTime" and "BackgroundTime" (client milliseconds), a pause sends the period
/// at once, and a
/// login sends a period that a previous run left behind. A report that went out is cleared only when no
/// newer pause has replaced its end.
/// A scene singleton made by the start-up; it lives for the whole run.
class KLumenSDK : public SceneSingleton<KLumenSDK> {
 public:
  /// Starts the ad network and the notices, then reads the device facts from "GetDeviceInfo" ("app_build"
  /// as a number or a text, "app_version") and the language and country codes, and copies the build into
  /// Global::AppBuild. An empty answer stops there; an unreadable one keeps what was read before the fault.
  void init();

  const DeviceContext& GetDeviceContext() const { return deviceContext; }
  /// The device information; asked of the native side until it answers something.
  std::string GetDeviceInfo();
  std::string GetLanguageCode();
  std::string GetCountryCode();
  std::string GetDeviceUUID();
  int32_t GetBuildCode();
  std::string GetConfigValue(const std::string& key, const std::string& defaultValue);
  std::string getConfigValue(const std::string& key);
  void PostEventToSdk(const std::string& eventKey, const std::string& param);
  void LogAnalyticsSDKEvent(const std::string& key, const std::string& value);
  void LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency);
  void LogAttributionSDKEvent(const std::string& key);
  void LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency);
  void CrashReportSetUserSceneTag(int32_t tagNum);
  void CrashReportPutUserData(const std::string& key, const std::string& value);
  void ShowHelpDesk(const std::string& name, const std::string& userId, const std::string& json);
  void SignInGoogleAccount();
  void FinishShowLogo();
  void OpenRate();
  void ShowRewardAd(const std::string& adKey);
  bool IsRewardAdAvailable();
  /// A timed notice (NoticeAnSDK::SendAnNotice).
  void RequestTimerNotice(const std::string& id, const std::string& title, const std::string& text, int64_t seconds);
  void createRole(const std::string& gameRoleInfo);
  void enterGame(const std::string& gameRoleInfo);
  void updateRole(const std::string& gameRoleInfo);
  /// Nothing on this platform.
  void exitGame() {}
  void OpenUrl(const std::string&) {}
  float GetBottomHeight() const { return 0.0f; }
  int32_t GetAppChannel() const { return 0; }

  /// Reports one play period to the game server ("sync_user_play_time"); once it went out, the two
  /// preferences are cleared if "BackgroundTime" still holds `end`.
  void SendPlayTime(int64_t start, int64_t end);

  DeviceContext deviceContext;
  std::string deviceInfo;
  std::string authData;
  bool loginSuccess = false;

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnLoginSuccess();
  void ReadDeviceInfo(const std::string& info);

  platform::ScopedSubscription loginSubscription_;
  bool subscribed_ = false;
};

}  // namespace Vantor::kLumenSDK
