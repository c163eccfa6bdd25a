#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Listener.h"
#include "platform/core/SmallBlocks.h"

namespace Vantor {

namespace gemstone_event_detail {
// What a sent value travels as: a text literal is a text, everything else its own decayed type.
template <typename T>
struct Payload {
  using type = std::decay_t<T>;
};
template <>
struct Payload<const char*> {
  using type = std::string;
};
template <>
struct Payload<char*> {
  using type = std::string;
};
template <>
struct Payload<std::string_view> {
  using type = std::string;
};
template <typename T>
using PayloadOf = typename Payload<std::decay_t<T>>::type;
}  // namespace gemstone_event_detail

/// A piece's own event bus, keyed by event name (GemstoneEventType). The first listener of a name fixes the
/// name's payload shape (none, one or two values, by exact type) for the life of the bus: a listener or a raise
/// of another shape is dropped without a message, as is a raise of a name nobody listens to. Listeners run in
/// the order added; a raise in progress keeps the list it started with. A listener is removed by identity
/// (object and member function, or its key), so keep the key of a lambda that must be removed later.
///
/// Payload values are passed by value: listen with `Listener<void(int)>`, `Listener<void(std::string)>`,
/// `Listener<void(Ref<Gemstone>, float)>`. A text literal raised travels as `std::string`.
class GemstoneEvent : public platform::SmallBlockAllocated {
 public:
  GemstoneEvent() = default;
  GemstoneEvent(const GemstoneEvent&) = delete;
  GemstoneEvent& operator=(const GemstoneEvent&) = delete;

  template <typename... Args>
  void AddEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener) {
    CheckShape<Args...>();
    EventBase* event = FindBase(name);
    if (event == nullptr) {
      auto made = std::make_unique<TypedEvent<Args...>>();
      event = made.get();
      if (headCount_ < kHead) {
        // Written in its place; a slot past the count is still empty, and stays so if the name's copy fails.
        Entry& entry = head_[headCount_];
        entry.name.assign(name);
        entry.event = std::move(made);
        ++headCount_;
      } else {
        eventDict.push_back(Entry{std::string(name), std::move(made)});
      }
    }
    if (auto* typed = AsTyped<Args...>(event)) typed->handlers.Add(listener);
  }

  /// Removes the last added listener equal to `listener`; nothing when the name has another shape.
  template <typename... Args>
  void RemoveEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener) {
    CheckShape<Args...>();
    if (auto* typed = Find<Args...>(name)) typed->handlers.Remove(listener);
  }

  /// Raises `name` with the given values (none, one or two); reaches the listeners only when the name's
  /// shape is exactly the values' types.
  template <typename... Values>
  void Invoke(std::string_view name, const Values&... values) {
    RaiseAs<gemstone_event_detail::PayloadOf<Values>...>(name, values...);
  }

  /// True when a listener of this shape could be added under `name` (the name is new or has this shape).
  template <typename... Args>
  bool AcceptsShape(std::string_view name) const {
    const EventBase* event = FindBase(name);
    return event == nullptr || AsTyped<Args...>(const_cast<EventBase*>(event)) != nullptr;
  }

 private:
  struct EventBase : platform::SmallBlockAllocated {
    virtual ~EventBase() = default;
  };
  template <typename... Args>
  struct TypedEvent final : EventBase {
    platform::Delegate<void(Args...)> handlers;
  };

  struct Entry {
    std::string name;
    std::unique_ptr<EventBase> event;
  };

  template <typename... Args>
  static constexpr void CheckShape() {
    static_assert(sizeof...(Args) <= 2, "a piece event carries at most two values");
    static_assert((!std::is_reference_v<Args> && ...), "piece event values are passed by value");
    static_assert((!std::is_const_v<Args> && ...), "piece event values are passed by value");
  }

  EventBase* FindBase(std::string_view name) const {
    for (size_t i = 0; i < headCount_; ++i)
      if (head_[i].name == name) return head_[i].event.get();
    for (const Entry& entry : eventDict)
      if (entry.name == name) return entry.event.get();
    return nullptr;
  }

  // The typed event of this shape, or null for another shape. The typed events are final: the exact type
  // answers as the cast would, without its walk.
  template <typename... Args>
  static TypedEvent<Args...>* AsTyped(EventBase* event) {
    if (event == nullptr) return nullptr;
    auto* typed = typeid(*event) == typeid(TypedEvent<Args...>) ? static_cast<TypedEvent<Args...>*>(event) : nullptr;
    assert(typed == dynamic_cast<TypedEvent<Args...>*>(event));
    return typed;
  }

  template <typename... Args>
  TypedEvent<Args...>* Find(std::string_view name) const {
    return AsTyped<Args...>(FindBase(name));
  }

  template <typename... Args, typename... Values>
  void RaiseAs(std::string_view name, const Values&... values) {
    CheckShape<Args...>();
    // The delegate call holds its own list, so a listener may drop this piece's bus while it runs.
    if (auto* typed = Find<Args...>(name)) typed->handlers.Invoke(Args(values)...);
  }

  // Event name -> the one typed event (listener list of one payload shape) stored under it. A piece hears a
  // few names, so they are found by a walk, in the order first listened to; never iterated otherwise. The
  // first names sit in the bus itself, later ones in the list.
  static constexpr size_t kHead = 2;
  std::array<Entry, kHead> head_;
  size_t headCount_ = 0;
  std::vector<Entry> eventDict;
};

}  // namespace Vantor
