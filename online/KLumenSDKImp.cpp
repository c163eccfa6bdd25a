/*
 * Turns typed calls into calls of named native methods: arguments are boxed in a fixed order and
 * go through NativeCallAndroid, while ads and attribution events go straight to the platform
 * backend. Rewarded ads depend on init(): its callback builds the component held in rewardAds_,
 * and until then showing an ad does nothing and none counts as available. The ad unit id is read
 * from that component, so the readiness test and the show call use the same id.
 */
#include "online/KLumenSDKImp.h"

#include <memory>

#include "online/AdMediationAdScript.h"
#include "online/NativeCallAndroid.h"
#include "online/SdkTexts.h"
#include "platform/core/Format.h"
#include "platform/native/NativeBackend.h"
#include "platform/native/NativeNames.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::kLumenSDK {
namespace {

namespace N = platform::NativeNames;
using platform::Boxed;

// Starts as null, which is the state exists() tests. Being local to the function, it is built on
// the first call, so the order in which other globals are initialised does not matter.
std::unique_ptr<KLumenSDKImp>& slot() {
  static std::unique_ptr<KLumenSDKImp> instance;
  return instance;
}

NativeCallAndroid& Native() { return NativeCallAndroid::getInstance(); }

std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

KLumenSDKImp& KLumenSDKImp::getInstance() {
  auto& instance = slot();
  // The constructor is private, so std::make_unique could not call it; `new` inside a member can.
  if (!instance) instance.reset(new KLumenSDKImp());
  return *instance;
}

bool KLumenSDKImp::exists() { return slot() != nullptr; }

// The default is used twice: the native side gets it, and it is applied again here when the answer
// is empty. GetConfigValue below lacks the second step and returns an empty answer as it is.
std::string KLumenSDKImp::Setting(std::string_view key, std::string_view defaultValue) {
  std::string value = Native().CallString(N::kGetConfigValue, {Boxed(Text(key)), Boxed(Text(defaultValue))});
  return value.empty() ? Text(defaultValue) : value;
}

void KLumenSDKImp::init() {
  // The key is handed over, never logged.
  platform::NativeBridge::backend().ads().Initialize(Setting(SdkTexts::AdSdkKeySetting), [] {
    // Asked first because getInstance() would otherwise create a fresh object just to receive this
    // report.
    if (KLumenSDKImp::exists()) KLumenSDKImp::getInstance().OnAdsInitialised();
  });
}

void KLumenSDKImp::OnAdsInitialised() {
  if (rewardAds_) return;
  platform::SceneObject* holder = platform::SceneObject::Create(Text(SdkTexts::AdObjectName));
  // The holder has to survive scene changes, since the component behind rewardAds_ lives and dies
  // with it.
  platform::DontDestroyOnLoad(holder);
  AdMediationAdScript* ads = holder->AddComponent<AdMediationAdScript>();
  // Stored before loading begins, so code that runs during InitializeRewardedAds already finds the
  // component through rewardAds().
  rewardAds_ = ads;
  ads->InitializeRewardedAds();
}

std::string KLumenSDKImp::GetDeviceInfo() { return Native().CallString(N::kGetDeviceInfo); }
std::string KLumenSDKImp::GetLanguageCode() { return Native().CallString(N::kGetLanguageCode); }
std::string KLumenSDKImp::GetCountryCode() { return Native().CallString(N::kGetContryCode); }
std::string KLumenSDKImp::GetDeviceUUID() { return Native().CallString(N::kGetDeviceUUID); }
int32_t KLumenSDKImp::GetBuildCode() { return Native().CallInt(N::kGetBuildCode); }

std::string KLumenSDKImp::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  return Native().CallString(N::kGetConfigValue, {Boxed(key), Boxed(defaultValue)});
}

void KLumenSDKImp::PostEventToSdk(const std::string& eventKey, const std::string& param) {
  Native().Call(N::kPostEventToSdk, {Boxed(eventKey), Boxed(param)});
}

void KLumenSDKImp::LogAnalyticsSDKEvent(const std::string& key, const std::string& value) {
  Native().Call(N::kLogAnalyticsSDKEvent, {Boxed(key), Boxed(value)});
}

void KLumenSDKImp::LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
  Native().Call(N::kLogAnalyticsRechargeSDKEvent, {Boxed(key), Boxed(price), Boxed(currency)});
}

void KLumenSDKImp::LogAttributionSDKEvent(const std::string& key) {
  platform::NativeBridge::backend().TrackAttributionEvent(key, {{key, Text(SdkTexts::AttributionOn)}});
}

// The event name is fixed here, so the caller's key survives only as a flag among the values. The
// price is not converted: 5 is reported as 5 dollars whatever currency came with it.
void KLumenSDKImp::LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string&) {
  platform::NativeBridge::backend().TrackAttributionEvent(
      Text(SdkTexts::AttributionPurchase),
      {{Text(SdkTexts::AttributionCurrency), Text(SdkTexts::AttributionCurrencyUsd)},
       {Text(SdkTexts::AttributionRevenue), platform::FloatToString(price)},
       {key, Text(SdkTexts::AttributionOn)}});
}

void KLumenSDKImp::CrashReportSetUserSceneTag(int32_t tagNum) {
  Native().Call(N::kCrashReportSetUserSceneTag, {Boxed(tagNum)});
}

void KLumenSDKImp::CrashReportPutUserData(const std::string& key, const std::string& value) {
  Native().Call(N::kCrashReportPutUserData, {Boxed(key), Boxed(value)});
}

// Name goes before user id. Both are text, so swapping them would still compile.
void KLumenSDKImp::ShowHelpDesk(const std::string& name, const std::string& userId, const std::string& json) {
  Native().Call(N::kShowFAQs, {Boxed(name), Boxed(userId), Boxed(json)});
}

void KLumenSDKImp::SignInGoogleAccount() { Native().Call(N::kSignInGoogleAccount); }
void KLumenSDKImp::FinishShowLogo() { Native().Call(N::kFinishShowLogo); }
void KLumenSDKImp::OpenRate() { Native().Call(N::kOpenRate); }
void KLumenSDKImp::OpenUrl(const std::string& url) { Native().OpenUrl(url); }

void KLumenSDKImp::ShowRewardAd(const std::string& adKey) {
  AdMediationAdScript* ads = rewardAds_.get();
  if (ads == nullptr) return;
  auto& network = platform::NativeBridge::backend().ads();
  if (!network.IsReady(ads->adUnitId)) return;
  // Set before Show, so the key is in place for whatever the ad reports from then on. When no ad
  // is ready, the returns above leave the previous key untouched.
  ads->adKey = adKey;
  network.Show(ads->adUnitId);
}

bool KLumenSDKImp::IsRewardAdAvailable() {
  AdMediationAdScript* ads = rewardAds_.get();
  // The null test must come first, because the unit id is read through the pointer.
  return ads != nullptr && platform::NativeBridge::backend().ads().IsReady(ads->adUnitId);
}

void KLumenSDKImp::UpdateRoleInfo(const std::string&, int32_t, std::string_view) {}

}  // namespace Vantor::kLumenSDK
