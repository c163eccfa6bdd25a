#pragma once

#include <optional>
#include <string>

#include "online/NetResult.h"
#include "online/UserBaseData.h"
#include "platform/data/Fwd.h"

namespace Vantor {

/// Reads the answers to "login" and "reload" ("echo_reload") and hands the server's player data to the
/// player data service (IUserDataService::InitBaseData). The answer is outside input: one whose core is
/// missing or whose members have the wrong kind ("level" as text, "items" that are no list of id and count)
/// is logged and leaves the local player data untouched.
class LoginResponse {
 public:
  LoginResponse() = delete;

  /// True when `data` is an object holding "id" and "level".
  static bool CheckLoginRespone(const platform::OrderedJson& data);
  /// A login answer: on success the player is logged in (data mode Net), the server's data merged and the
  /// login trace "success" sent; false, with the trace "no response data" or "core data missing", otherwise.
  static bool ParseLoginRespone(const NetResult& result);
  /// A reload answer: merged, then the data is read-only and "ReloadUserBaseData" is published; an answer
  /// without a token is logged and dropped.
  static void ParseReloadResponse(const NetResult& result);
  /// The server's player data, or nothing with the reason in `error`. Optional members are read when present.
  static std::optional<UserBaseData> ParseUserDataBase(const platform::OrderedJson& data, std::string* error);
  /// The last login data, as compact JSON.
  static const std::string& GetResultData() { return resultData_; }

 private:
  static inline std::string resultData_;
};

/// The login trace records of the log collector.
class LoginProcedure {
 public:
  LoginProcedure() = delete;
  static void LoginTrace(int32_t stage, int32_t subIndex);
  static void LoginResult(int32_t httpCode, int32_t serverCode, const std::string& msg);
};

}  // namespace Vantor
