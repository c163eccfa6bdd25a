#pragma once

#include <string>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Listener.h"

namespace Vantor {

/// A name to a chain of handlers that take an array of objects. Nothing in the board sends through it
/// any more; it stays for the scripts and old views that still register here.
class MessageManager {
 public:
  using Args = std::vector<platform::Boxed>;
  using Handler = platform::Listener<void(const Args&)>;

  /// Appends the handler to the name's chain; the same handler twice is called twice.
  static void AddEventHandler(const std::string& eventName, const Handler& handler);
  /// Removes the last occurrence of the handler; an emptied chain stays as an empty entry.
  static void RemoveEventHandler(const std::string& eventName, const Handler& handler);
  /// Calls the chain in the order added, as it stood when the raise began.
  static void RaiseEvent(const std::string& eventName, const Args& args);
  /// True while the name has an entry, also an emptied one.
  static bool HasEvent(const std::string& eventName);
  /// Removes every handler of the name. Throws for a name without an entry or with an emptied chain:
  /// callers ask HasEvent first.
  static void RemoveAllEventHandler(const std::string& eventName);
  /// Drops every chain and every name.
  static void ClearEventHandle();
};

}  // namespace Vantor
