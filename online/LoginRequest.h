#pragma once

#include <cstdint>
#include <string>

#include "platform/data/Fwd.h"

namespace Vantor {

/// Sends the login: one message "login", never batched, to the gateway address + "login", carrying the
/// login object. The request time (server time in ms) is kept for the start-up's time-out.
class LoginRequest {
 public:
  LoginRequest() = delete;

  /// Logs the device id, clears Global::LoginSuccess and queues the login.
  static void RequestLogin();
  /// "uuid" (the device id), "channel" (the application's channel), and, when the native device
  /// information is a JSON object, its "app_build" (a number or a text, as it stands) and the whole object as
  /// "device_info". Device information that does not parse is logged and left out.
  static platform::OrderedJson LoginObject(const std::string& deviceInfo);
  /// The application's channel from the native layer ("native.channel", "desktop" by default).
  static std::string AppChannel();

  static int64_t GetRequestLoginTimestamp() { return requestTimestamp_; }
  static void Reset() { requestTimestamp_ = 0; }
  /// Marks a request as sent at `serverTimeMs` without sending one (tests of what waits for the answer).
  static void MarkSent(int64_t serverTimeMs) { requestTimestamp_ = serverTimeMs; }

 private:
  static inline int64_t requestTimestamp_ = 0;
};

}  // namespace Vantor
