/*
 * Builds each settings key from the chosen group and reads it through the native bridge, anew at
 * every call.
 */
#include "online/OnlineSettings.h"

#include "assets/Global.h"
#include "online/OnlineTexts.h"
#include "platform/core/Format.h"
#include "platform/native/NativeSdk.h"

namespace Vantor {
namespace {

namespace T = OnlineTexts;

// For the group "release", "application.{0}.log" becomes "application.release.log"; the "" is the
// value to fall back on.
std::string GroupValue(std::string_view pattern) {
  return platform::NativeSdk::GetConfigValue(platform::Format(pattern, OnlineSettings::Group()), "");
}

}  // namespace

std::string OnlineSettings::Group() {
  const std::string group = platform::NativeSdk::GetConfigValue(T::ConfigGroupKey, "");
  // Only the exact text "develop" selects that group; "Develop" or an unset key gives "release".
  return std::string(group == T::DevelopGroup ? T::DevelopGroup : T::ReleaseGroup);
}

std::string OnlineSettings::GatewayKey() { return GroupValue(T::GatewayKeySetting); }

void OnlineSettings::ApplyAddresses() {
  Global::gatewayUrl = GroupValue(T::GatewaySetting);
  Global::logUrl = GroupValue(T::LogSetting);
}

}  // namespace Vantor
