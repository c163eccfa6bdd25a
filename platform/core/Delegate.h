#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Listener.h"

namespace Vantor::platform {

/// Plain base of event-argument records handed to event handlers.
class EventArgs {
 public:
  virtual ~EventArgs() = default;
};

template <typename Signature>
class Delegate;

/// A multicast callback: listeners run in the order added; the same listener added twice runs twice.
/// A call in progress keeps the list it started with (adding or removing from inside a handler takes
/// effect at the next call). A handler that throws stops the call and the exception reaches the caller.
template <typename... Args>
class Delegate<void(Args...)> {
 public:
  using ListenerType = Listener<void(Args...)>;

  Delegate() = default;

  /// Appends a listener; an empty listener is ignored.
  void Add(ListenerType listener) {
    if (!listener) return;
    // A list held by nobody else (no call in progress, no copy of this delegate) grows in place.
    if (list_ && list_.use_count() == 1) {
      Owned().push_back(std::move(listener));
      return;
    }
    auto next =
        list_ ? std::make_shared<std::vector<ListenerType>>(*list_) : std::make_shared<std::vector<ListenerType>>();
    next->push_back(std::move(listener));
    list_ = std::move(next);
  }

  /// Removes the last added listener equal to `listener` (one occurrence); false when none is equal.
  bool Remove(const ListenerType& listener) {
    if (!list_ || !listener) return false;
    for (size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == listener) {
        if (list_.use_count() == 1) {
          std::vector<ListenerType>& own = Owned();
          own.erase(own.begin() + static_cast<std::ptrdiff_t>(i));
          if (own.empty()) list_ = nullptr;
          return true;
        }
        auto next = std::make_shared<std::vector<ListenerType>>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        list_ = next->empty() ? nullptr : std::move(next);
        return true;
      }
    }
    return false;
  }

  Delegate& operator+=(ListenerType listener) {
    Add(std::move(listener));
    return *this;
  }
  Delegate& operator-=(const ListenerType& listener) {
    Remove(listener);
    return *this;
  }

  void Clear() { list_.reset(); }
  bool empty() const { return !list_ || list_->empty(); }
  explicit operator bool() const { return !empty(); }
  size_t Count() const { return list_ ? list_->size() : 0; }
  bool Contains(const ListenerType& listener) const {
    if (!list_) return false;
    for (const auto& l : *list_)
      if (l == listener) return true;
    return false;
  }

  /// Calls every listener in the order added, on the list as it stood when the call began.
  void Invoke(Args... args) const {
    auto snapshot = list_;  // shared, not copied: no allocation per call
    if (!snapshot) return;
    for (const auto& listener : *snapshot) listener(args...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  // The list this delegate alone holds; it was made as a modifiable vector and is shared only as const.
  std::vector<ListenerType>& Owned() { return const_cast<std::vector<ListenerType>&>(*list_); }

  std::shared_ptr<const std::vector<ListenerType>> list_;
};

}  // namespace Vantor::platform
