#pragma once

#include <cstdint>
#include <string>

#include "play/ISdkServices.h"

namespace Vantor {

/// The native SDK service that the shell registers for the board and the scripts' services: every slot
/// forwards to the bridge (KLumenSDK), the last two as LuaCallSDK does.
class SdkServices final : public ISdkServices {
 public:
  void LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency) override;
  void LogAnalyticsSDKEvent(const std::string& key, const std::string& value) override;
  void LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency) override;
  void LogAttributionSDKEvent(const std::string& key) override;
  int32_t GetAppChannel() override;
  std::string GetDeviceInfo() override;
  void CrashReportSetUserSceneTag(int32_t tagNum) override;
  void CrashReportPutUserData(const std::string& key, const std::string& value) override;
  DeviceContext GetDeviceContext() override;
  void AppForceUpdate() override;
  platform::Rect GetScreenSafeArea() override;
};

}  // namespace Vantor
