/*
 * Gives callers one static front for the platform SDKs and passes each call straight on, keeping
 * no state of its own. Analytics, attribution, crash reports and device queries go to the
 * KLumenSDK instance, while the forced update and the safe area go to LuaCallSDK.
 */
#include "online/SdkServices.h"

#include "online/KLumenSDK.h"
#include "online/LuaCallSDK.h"

namespace Vantor {
namespace {

// Fetches the instance anew for each call and dereferences it at once, so the SDK object has to
// exist before any method that uses it is called.
kLumenSDK::KLumenSDK& Sdk() { return *kLumenSDK::KLumenSDK::Instance(); }

}  // namespace

void SdkServices::LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
  Sdk().LogAnalyticsRechargeSDKEvent(key, price, currency);
}

void SdkServices::LogAnalyticsSDKEvent(const std::string& key, const std::string& value) {
  Sdk().LogAnalyticsSDKEvent(key, value);
}

void SdkServices::LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
  Sdk().LogAttributionRechargeSDKEvent(key, price, currency);
}

void SdkServices::LogAttributionSDKEvent(const std::string& key) { Sdk().LogAttributionSDKEvent(key); }
int32_t SdkServices::GetAppChannel() { return Sdk().GetAppChannel(); }
std::string SdkServices::GetDeviceInfo() { return Sdk().GetDeviceInfo(); }
void SdkServices::CrashReportSetUserSceneTag(int32_t tagNum) { Sdk().CrashReportSetUserSceneTag(tagNum); }

void SdkServices::CrashReportPutUserData(const std::string& key, const std::string& value) {
  Sdk().CrashReportPutUserData(key, value);
}

DeviceContext SdkServices::GetDeviceContext() { return Sdk().GetDeviceContext(); }
// This call and the next bypass Sdk(), so they do not need the KLumenSDK instance here.
void SdkServices::AppForceUpdate() { LuaCallSDK::AppForceUpdate(); }
platform::Rect SdkServices::GetScreenSafeArea() { return LuaCallSDK::GetScreenSafeArea(); }

}  // namespace Vantor
