#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "online/AdMediationAdScript.h"
#include "platform/core/Ref.h"

namespace Vantor::kLumenSDK {

/// Below the facade: starts the ad network, sends attribution events itself, and forwards the rest to the
/// named native methods (NativeCallAndroid). A plain singleton made on first use.
class KLumenSDKImp {
 public:
  static constexpr std::string_view ENTER_SERVER = "enterServer";
  static constexpr std::string_view CREATE_ROLE = "createRole";
  static constexpr std::string_view LEVEL_UP = "levelup";

  static KLumenSDKImp& getInstance();
  /// Whether getInstance has made it.
  static bool exists();

  /// A setting of the build through the native bridge; `defaultValue` when it is not set or empty.
  static std::string Setting(std::string_view key, std::string_view defaultValue = {});

  /// Starts the ad network with the build's key; once it reports that it has started, a persistent scene
  /// object gets the rewarded-ad component, which loads its first ad. A second call keeps the one component.
  void init();

  std::string GetDeviceInfo();
  std::string GetLanguageCode();
  std::string GetCountryCode();
  std::string GetDeviceUUID();
  int32_t GetBuildCode();
  std::string GetConfigValue(const std::string& key, const std::string& defaultValue);

  void PostEventToSdk(const std::string& eventKey, const std::string& param);
  void LogAnalyticsSDKEvent(const std::string& key, const std::string& value);
  void LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency);
  /// The attribution event named `key` with the values {key: "1"}.
  void LogAttributionSDKEvent(const std::string& key);
  /// The attribution event "af_purchase" with {"af_currency": "USD", "af_revenue": price, key: "1"}: the
  /// revenue is always counted in dollars, the currency argument is not used.
  void LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency);
  void CrashReportSetUserSceneTag(int32_t tagNum);
  void CrashReportPutUserData(const std::string& key, const std::string& value);
  void ShowHelpDesk(const std::string& name, const std::string& userId, const std::string& json);
  void SignInGoogleAccount();
  void FinishShowLogo();
  void OpenRate();
  void OpenUrl(const std::string& url);

  /// Shows a rewarded ad when one is loaded, keeping `adKey` for the reward notice; otherwise nothing
  /// happens and nothing is reported.
  void ShowRewardAd(const std::string& adKey);
  /// Whether an ad is loaded; false until the ad network has started.
  bool IsRewardAdAvailable();

  /// The role update: nothing on this platform.
  void UpdateRoleInfo(const std::string& gameRoleInfo, int32_t isCreate, std::string_view option);

  /// The rewarded-ad component, once the ad network has started (null before).
  AdMediationAdScript* rewardAds() const { return rewardAds_.get(); }

 private:
  KLumenSDKImp() = default;
  void OnAdsInitialised();

  platform::Ref<AdMediationAdScript> rewardAds_;
};

}  // namespace Vantor::kLumenSDK
