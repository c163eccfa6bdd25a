#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Delegate.h"
#include "platform/framework/ReferencePool.h"

namespace Vantor::Event {

/// An event record handed to handlers; taken from and given back to the reference pool.
class BaseEventArgs : public platform::EventArgs, public platform::IReference {
 public:
  /// The event's name.
  std::string EventId;

  /// Resets the record when it goes back to the pool.
  void Clear() override = 0;

  /// A T from the reference pool (recycled or new) with its EventId set to `id`.
  template <typename T>
  static std::unique_ptr<T> GetEventArgs(std::string_view id) {
    static_assert(std::is_base_of_v<BaseEventArgs, T>, "event records derive from BaseEventArgs");
    std::unique_ptr<T> args = platform::ReferencePool::Acquire<T>();
    args->EventId = std::string(id);
    return args;
  }
};

/// The record for events that carry nothing but their name.
class DefaultEventArgs : public BaseEventArgs {
 public:
  void Clear() override {}
  static std::unique_ptr<DefaultEventArgs> GetEvent(std::string_view id) { return GetEventArgs<DefaultEventArgs>(id); }
};

}  // namespace Vantor::Event
