#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vantor {

/// What the start-up asks of the native SDK bridge: configuration values, device facts, the start of the
/// bridge, and the events at the end of the logo. The default forwards to the SDK facade (LuaCallSDK,
/// KLumenSDK, LuaSDKListener); tests put a recorder in its place with Install.
/// One instance for the process, main thread only.
class StartupSdk {
 public:
  virtual ~StartupSdk() = default;

  /// The configured value of `key`, else `defaultValue`.
  virtual std::string GetConfigValue(const std::string& key, const std::string& defaultValue);
  virtual std::string GetDeviceUUID();
  /// The application's build code.
  virtual int32_t GetBuildCode();
  /// The device's language code ("en", "zh-CN", ...).
  virtual std::string GetLanguageCode();
  /// Whether the device can reach a network at all.
  virtual bool HasNetwork();
  /// Starts the native bridge; a failure throws.
  virtual void Init();
  /// Makes the listener that hears the native side's callbacks.
  virtual void InitListener();
  virtual void LogAttributionSDKEvent(const std::string& key);
  virtual void LogAnalyticsSDKEvent(const std::string& key, const std::string& value);
  /// The native logo screen ends.
  virtual void FinishShowLogo();

  /// The bridge in use (the default one until Install).
  static StartupSdk& Current();
  /// Puts `sdk` in use and hands back the one it replaces; null brings the default back.
  static std::unique_ptr<StartupSdk> Install(std::unique_ptr<StartupSdk> sdk);
};

}  // namespace Vantor
