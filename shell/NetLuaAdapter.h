#pragma once

#include <string>

#include "online/NetResult.h"
#include "platform/data/Fwd.h"

namespace Vantor {

/// The scripts' road to the game server: they register message ids, send messages, and hear each result
/// through the global function NetEventBridge.handleNetEvent(id, answer).
class NetLuaAdapter {
 public:
  NetLuaAdapter() = delete;

  /// Adds one more handler for the id: registered twice, each result of it is delivered twice.
  static void registerNetEvent(const std::string& cmd);
  /// Queues the game message (the parameter as text); the result comes back through the handlers.
  static void SendNetMsg(const std::string& cmd, const std::string& param);
  /// Hands one result to the scripts as a fresh table ("id", "responseCode", "serverCode", "resultData",
  /// "errorMsg" on failure, "isSuccess"). Without a runtime, a result or NetEventBridge: nothing; without its
  /// handleNetEvent: dropped silently. A script error is logged as two error lines and goes no further.
  static void netEventDelegate(const std::string& cmd, const NetResult* result);
  /// "" for null; a string as it stands; anything else as JSON text.
  static std::string getResultData(const platform::OrderedJson& token);
};

}  // namespace Vantor
