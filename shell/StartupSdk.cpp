#include "shell/StartupSdk.h"

#include <utility>

#include "platform/core/Boxed.h"
#include "platform/native/NativeNames.h"
#include "platform/native/NativeSdk.h"

namespace Vantor {
namespace {

std::unique_ptr<StartupSdk>& slot() {
  static std::unique_ptr<StartupSdk> installed;
  return installed;
}

}  // namespace

std::string StartupSdk::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  return platform::NativeSdk::GetConfigValue(key, defaultValue);
}

std::string StartupSdk::GetDeviceUUID() { return platform::NativeSdk::GetDeviceUUID(); }

int32_t StartupSdk::GetBuildCode() { return platform::NativeSdk::GetBuildCode(); }

std::string StartupSdk::GetLanguageCode() { return platform::NativeSdk::GetLanguageCode(); }

// A desktop always counts as connected: an unreachable content server shows itself when it is asked.
bool StartupSdk::HasNetwork() { return true; }

void StartupSdk::Init() {}

void StartupSdk::InitListener() {}

void StartupSdk::LogAttributionSDKEvent(const std::string& key) {
  platform::NativeSdk::RecordEvent("LogAttributionSDKEvent", {key});
}

void StartupSdk::LogAnalyticsSDKEvent(const std::string& key, const std::string& value) {
  platform::NativeSdk::Call(platform::NativeNames::kLogAnalyticsSDKEvent, {platform::Boxed(key), platform::Boxed(value)});
}

void StartupSdk::FinishShowLogo() { platform::NativeSdk::Call(platform::NativeNames::kFinishShowLogo); }

StartupSdk& StartupSdk::Current() {
  std::unique_ptr<StartupSdk>& installed = slot();
  if (!installed) installed = std::make_unique<StartupSdk>();
  return *installed;
}

std::unique_ptr<StartupSdk> StartupSdk::Install(std::unique_ptr<StartupSdk> sdk) {
  return std::exchange(slot(), std::move(sdk));
}

}  // namespace Vantor
