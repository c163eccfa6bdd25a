#pragma once

#include <string>
#include <string_view>

#include "online/NetResult.h"
#include "platform/core/Listener.h"

namespace Vantor {

/// The handlers of server results, by message id. Handlers of one id run in the order added; a delivery
/// works on the list it started with. A handler that throws is logged at the exception level and the other
/// handlers still run, so one faulty screen cannot swallow the results meant for the rest.
/// Process-wide and main thread only, like the rest of the client.
class NetEventManager {
 public:
  using Handler = platform::Listener<void(const std::string& id, const NetResult& result)>;

  NetEventManager() = delete;

  /// Adds a handler (the same one twice runs twice); logs "==Add Net Event Msg" and the id.
  static void AddEventHandler(const std::string& id, Handler handler);
  /// Removes the last added handler equal to `handler`; false when the id has none.
  static bool RemoveEventHandler(const std::string& id, const Handler& handler);
  static bool HasEvent(std::string_view id);
  static void RemoveAllEventHandler(std::string_view id);
  /// Forgets every handler of every id.
  static void ClearEventHandle();
  /// Calls the id's handlers with the result; nothing when it has none.
  static void RaiseEvent(const std::string& id, const NetResult& result);
};

}  // namespace Vantor
