#pragma once

#include <string>

namespace Vantor {

/// The online settings, read by key through the native bridge (on the desktop: its settings file). The
/// group "application.config-group" chooses "develop" or "release"; per group the gateway address, the log
/// collector address and the gateway's 16-character key. None of them lives in code, and the key is never
/// logged.
class OnlineSettings {
 public:
  OnlineSettings() = delete;

  /// "develop" when the group setting says so, else "release".
  static std::string Group();
  /// "application.<group>.gateway_key"; "" when not set.
  static std::string GatewayKey();
  /// Sets Global::gatewayUrl and Global::logUrl from "application.<group>.gateway" and ".log".
  static void ApplyAddresses();
};

}  // namespace Vantor
