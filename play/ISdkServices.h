#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Rect.h"

namespace Vantor {

/// The device facts the native bridge reads once at start-up.
struct DeviceContext {
  std::string AppVersion;
  int32_t AppBuild = 0;
  std::string Language;
  std::string Country;
};

/// The native SDK service, in slot order. Each slot's default does nothing and answers the empty value, so a
/// stand-in overrides only what it uses; the bridge's own service overrides every slot.
class ISdkServices {
 public:
  virtual ~ISdkServices() = default;

  virtual void LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
    (void)key, (void)price, (void)currency;
  }
  virtual void LogAnalyticsSDKEvent(const std::string& key, const std::string& value) { (void)key, (void)value; }
  virtual void LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
    (void)key, (void)price, (void)currency;
  }
  virtual void LogAttributionSDKEvent(const std::string& key) { (void)key; }
  virtual int32_t GetAppChannel() { return 0; }
  virtual std::string GetDeviceInfo() { return {}; }
  virtual void CrashReportSetUserSceneTag(int32_t tagNum) { (void)tagNum; }
  virtual void CrashReportPutUserData(const std::string& key, const std::string& value) { (void)key, (void)value; }
  virtual DeviceContext GetDeviceContext() { return {}; }
  /// Opens the store page of a newer build, when one is configured.
  virtual void AppForceUpdate() {}
  /// The screen's safe area in pixels.
  virtual platform::Rect GetScreenSafeArea() = 0;
};

}  // namespace Vantor
