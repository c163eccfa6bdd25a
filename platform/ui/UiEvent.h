#pragma once

#include <cstddef>
#include <utility>

#include "platform/core/Delegate.h"

namespace Vantor::platform {

/// The listener list of a widget event (a button's click, a slider's value), wired at run time:
///
///     button->onClick().RemoveAllListeners();
///     button->onClick().AddListener(Listener<void()>(this, &StartupManager::OnOk));
///
/// Listeners run in the order added, on the list as it stood when the call began. A throwing listener stops
/// the call and the exception goes to the caller; the event system logs it and goes on with the next event.
template <typename... Args>
class UiEvent {
 public:
  using ListenerType = Listener<void(Args...)>;

  void AddListener(ListenerType listener) { delegate_.Add(std::move(listener)); }
  /// Removes every listener equal to this one.
  void RemoveListener(const ListenerType& listener) {
    while (delegate_.Remove(listener)) {
    }
  }
  void RemoveAllListeners() { delegate_.Clear(); }
  size_t listenerCount() const { return delegate_.Count(); }

  void Invoke(Args... args) const { delegate_.Invoke(args...); }

 private:
  Delegate<void(Args...)> delegate_;
};

}  // namespace Vantor::platform
