/*
 * Passes the start-up's questions and events on to the SDK classes; only the network answer is
 * decided here. Callers reach it through Current() and virtual methods, so Install can change the
 * behaviour without touching them.
 */
#include "shell/StartupSdk.h"

#include <utility>

#include "online/KLumenSDK.h"
#include "online/LuaCallSDK.h"
#include "online/LuaSDKListener.h"

namespace Vantor {
namespace {

std::unique_ptr<StartupSdk>& slot() {
  static std::unique_ptr<StartupSdk> installed;
  return installed;
}

kLumenSDK::KLumenSDK& Bridge() { return *kLumenSDK::KLumenSDK::Instance(); }

}  // namespace

std::string StartupSdk::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  return LuaCallSDK::GetConfigValue(key, defaultValue);
}

std::string StartupSdk::GetDeviceUUID() { return LuaCallSDK::GetDeviceUUID(); }

int32_t StartupSdk::GetBuildCode() { return LuaCallSDK::GetBuildCode(); }

std::string StartupSdk::GetLanguageCode() { return Bridge().GetLanguageCode(); }

// A desktop always counts as connected: an unreachable content server shows itself when it is asked.
bool StartupSdk::HasNetwork() { return true; }

void StartupSdk::Init() { Bridge().init(); }

void StartupSdk::InitListener() { LuaSDKListener::Init(); }

void StartupSdk::LogAttributionSDKEvent(const std::string& key) { LuaCallSDK::LogAttributionSDKEvent(key); }

void StartupSdk::LogAnalyticsSDKEvent(const std::string& key, const std::string& value) {
  LuaCallSDK::LogAnalyticsSDKEvent(key, value);
}

void StartupSdk::FinishShowLogo() { LuaCallSDK::FinishShowLogo(); }

StartupSdk& StartupSdk::Current() {
  std::unique_ptr<StartupSdk>& installed = slot();
  // Made on demand, both at first use and after Install was given null.
  if (!installed) installed = std::make_unique<StartupSdk>();
  return *installed;
}

// The caller owns the returned bridge, and references taken from Current() earlier still point to
// it. The result is null when none had been made yet; installing that null again restores the
// default.
std::unique_ptr<StartupSdk> StartupSdk::Install(std::unique_ptr<StartupSdk> sdk) {
  return std::exchange(slot(), std::move(sdk));
}

}  // namespace Vantor
