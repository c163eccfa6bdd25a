#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Vantor::platform {

namespace detail {
struct MessengerChannel;
struct MessengerSlot;
}  // namespace detail

/// One subscription to a messenger channel. Copies name the same subscription. Dispose is idempotent and
/// safe at any time, from inside a handler too, and after the messenger is gone. Letting the handle go does
/// not end the subscription; hold a ScopedSubscription for that.
class Subscription {
 public:
  Subscription() = default;

  /// Ends the subscription: its handler is never called again, not even later in a delivery under way.
  void Dispose();
  /// False once disposed, once its owner is destroyed, or once the messenger is gone.
  bool IsActive() const;

 private:
  friend class Messenger;
  explicit Subscription(std::weak_ptr<detail::MessengerSlot> slot) : slot_(std::move(slot)) {}

  std::weak_ptr<detail::MessengerSlot> slot_;
};

/// A subscription that disposes itself when it goes out of scope: keep it as a member of the object whose
/// handler it holds, so the handler cannot outlive that object.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription subscription) : subscription_(std::move(subscription)) {}  // NOLINT
  ~ScopedSubscription() { subscription_.Dispose(); }
  ScopedSubscription(ScopedSubscription&& other) noexcept : subscription_(std::exchange(other.subscription_, {})) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      subscription_.Dispose();
      subscription_ = std::exchange(other.subscription_, {});
    }
    return *this;
  }
  ScopedSubscription& operator=(Subscription subscription) {
    subscription_.Dispose();
    subscription_ = std::move(subscription);
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;

  void Dispose() { subscription_.Dispose(); }
  bool IsActive() const { return subscription_.IsActive(); }
  /// Hands the subscription back without ending it.
  Subscription Release() { return std::exchange(subscription_, {}); }

 private:
  Subscription subscription_;
};

/// Publish and subscribe on named channels, one thread, synchronous.
///
/// - A payload may be of any type; a typed handler is called only for payloads of exactly its type. A payload
///   of another type is logged as an error and that handler skipped; a handler without a parameter hears every
///   publish on its channel, with or without a payload.
/// - Handlers run in subscription order, inside the Publish call.
/// - A handler that throws is logged at the exception level; the other handlers still run.
/// - A delivery works on the list of subscriptions it started with: a handler subscribed during a delivery is
///   first called by the next Publish; one disposed during a delivery is not called if it had not run yet.
/// - A subscription with an owner ends when the owner is destroyed: it is dropped, never called, at the next
///   delivery that reaches it.
class Messenger {
 public:
  Messenger();
  ~Messenger();
  Messenger(const Messenger&) = delete;
  Messenger& operator=(const Messenger&) = delete;

  /// The messenger shared by the game and its scripts.
  static Messenger& Default();

  /// Subscribes a handler taking a payload of type T (by value or const reference).
  template <typename T, typename F>
  Subscription Subscribe(const std::string& channel, F&& handler) {
    return Add(channel, TypedSlot<T>(std::forward<F>(handler)), nullptr, false);
  }
  /// As above, ending with owner; an owner that already reads as null gives an ended subscription.
  template <typename T, typename F>
  Subscription Subscribe(const std::string& channel, Ref<Object> owner, F&& handler) {
    return Add(channel, TypedSlot<T>(std::forward<F>(handler)), std::move(owner), true);
  }
  /// Subscribes a handler that ignores the payload and hears every publish on the channel.
  Subscription Subscribe(const std::string& channel, std::function<void()> handler);
  Subscription Subscribe(const std::string& channel, Ref<Object> owner, std::function<void()> handler);

  /// Delivers payload to the channel's handlers before returning. Text (a literal, a string_view) travels as
  /// std::string.
  template <typename T>
  void Publish(const std::string& channel, const T& payload) {
    using Payload = std::decay_t<T>;
    if constexpr (std::is_same_v<Payload, const char*> || std::is_same_v<Payload, char*> ||
                  std::is_same_v<Payload, std::string_view>) {
      const std::string text(payload);
      Deliver(channel, typeid(std::string), &text);
    } else {
      Deliver(channel, typeid(Payload), &payload);
    }
  }
  /// Delivers a publish without a payload; only handlers without a parameter take it.
  void Publish(const std::string& channel);

  /// The live subscriptions of a channel (owner-bound ones whose owner died are not counted).
  int32_t Count(const std::string& channel) const;

 private:
  struct Core;
  struct SlotInit {
    std::type_index type = typeid(void);
    bool anyPayload = false;
    std::function<void(const void*)> call;
  };

  template <typename T, typename F>
  static SlotInit TypedSlot(F&& handler) {
    static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "Subscribe<T> takes the plain payload type");
    SlotInit init;
    init.type = typeid(T);
    init.call = [h = std::function<void(const T&)>(std::forward<F>(handler))](const void* payload) {
      h(*static_cast<const T*>(payload));
    };
    return init;
  }

  static SlotInit AnySlot(std::function<void()> handler);
  Subscription Add(const std::string& channel, SlotInit init, Ref<Object> owner, bool hasOwner);
  void Deliver(const std::string& channel, std::type_index type, const void* payload);

  std::shared_ptr<Core> core_;
};

}  // namespace Vantor::platform
