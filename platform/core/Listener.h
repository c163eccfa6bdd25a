#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/core/SmallBlocks.h"

namespace Vantor::platform {

/// Names a listener built from a callable, so that the same listener can be found again later
/// ("the same operation on the same object"). Two keys are equal when target and name are equal.
struct ListenerKey {
  const void* target = nullptr;
  std::string name;

  ListenerKey() = default;
  ListenerKey(const char* keyName) : name(keyName ? keyName : "") {}  // NOLINT: keys read like names
  ListenerKey(std::string keyName) : name(std::move(keyName)) {}      // NOLINT
  ListenerKey(const void* keyTarget, std::string keyName) : target(keyTarget), name(std::move(keyName)) {}

  bool operator==(const ListenerKey&) const = default;
};

template <typename Signature>
class Listener;

/// A callback with an identity, so lists can refuse and remove listeners by equality.
///  - object + member function: equal when both the object and the member function are equal;
///  - free function: equal when the function is the same;
///  - callable + ListenerKey: equal when the keys are equal;
///  - callable alone: equal only to copies of itself (keep the Listener to remove it later).
/// Copies are cheap (one shared, immutable callable), so a list may copy a listener before calling it.
/// A listener on an engine Object does nothing once that object is destroyed.
template <typename R, typename... Args>
class Listener<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  /// The empty listener (a null delegate): calling it throws NullReferenceError.
  Listener() = default;
  Listener(std::nullptr_t) {}  // NOLINT

  /// The member function `method` called on `target`. The target must outlive the listener,
  /// unless it is an engine Object: then a call after its destroy is skipped.
  template <typename C, typename Method>
  requires std::is_member_function_pointer_v<Method> Listener(C* target, Method method) {
    if (target == nullptr) throw ArgumentError("Listener target is null.");
    Identity id;
    id.kind = Kind::Method;
    id.target = MostDerived(target);
    StoreBytes(id, method);
    // Target and method sit in the listener's one block beside the call, which reaches them through one
    // pointer: the call needs no block of its own.
    auto made = std::allocate_shared<Bound<C, Method>>(SmallBlockAllocator<Bound<C, Method>>());
    made->target = target;
    made->method = method;
    if constexpr (std::is_base_of_v<Object, C>) made->handle = target->handle();
    const Bound<C, Method>* bound = made.get();
    if constexpr (std::is_base_of_v<Object, C>) {
      made->fn = [bound](Args... args) -> R {
        if (bound->handle->object == nullptr) {
          if constexpr (std::is_void_v<R>)
            return;
          else
            return R{};
        }
        return std::invoke(bound->method, bound->target, std::forward<Args>(args)...);
      };
    } else {
      made->fn = [bound](Args... args) -> R {
        return std::invoke(bound->method, bound->target, std::forward<Args>(args)...);
      };
    }
    made->id = std::move(id);
    impl_ = std::move(made);
  }

  /// A free (or static member) function; equal to any listener of the same function.
  Listener(R (*function)(Args...)) {  // NOLINT
    if (function == nullptr) return;
    Identity id;
    id.kind = Kind::Method;
    StoreBytes(id, function);
    impl_ = MakeImpl(Function(function), std::move(id));
  }

  /// A callable with an explicit key; equal to every listener with an equal key.
  template <typename F>
  requires std::is_invocable_r_v<R, F&, Args...> Listener(ListenerKey key, F&& callable) {
    Identity id;
    id.kind = Kind::Keyed;
    id.key = std::move(key);
    impl_ = MakeImpl(Function(std::forward<F>(callable)), std::move(id));
  }

  /// A callable without a key: equal only to copies of this listener.
  template <typename F>
  requires(!std::is_same_v<std::decay_t<F>, Listener> && !std::is_pointer_v<std::decay_t<F>> &&
           !std::is_function_v<std::remove_reference_t<F>> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
           std::is_invocable_r_v<R, F&, Args...>) Listener(F&& callable) {  // NOLINT: lambdas convert like delegates
    Identity id;
    id.kind = Kind::Anonymous;
    impl_ = MakeImpl(Function(std::forward<F>(callable)), std::move(id));
  }

  explicit operator bool() const { return impl_ != nullptr; }
  bool empty() const { return impl_ == nullptr; }

  R operator()(Args... args) const {
    if (!impl_) throw NullReferenceError();
    return impl_->fn(std::forward<Args>(args)...);
  }

  /// Equal when both are empty, or both name the same operation (see the class comment).
  bool operator==(const Listener& other) const {
    if (impl_ == other.impl_) return true;
    if (!impl_ || !other.impl_) return false;
    const Identity& a = impl_->id;
    const Identity& b = other.impl_->id;
    if (a.kind != b.kind) return false;
    switch (a.kind) {
      case Kind::Anonymous: return false;  // different impl: different lambda instances
      case Kind::Keyed: return a.key == b.key;
      case Kind::Method: return a.target == b.target && *a.methodType == *b.methodType && a.method == b.method;
    }
    return false;
  }

 private:
  enum class Kind : int32_t { Anonymous = 0, Method = 1, Keyed = 2 };
  static constexpr size_t kMethodBytes = 2 * sizeof(void*);

  struct Identity {
    Kind kind = Kind::Anonymous;
    const void* target = nullptr;
    const std::type_info* methodType = &typeid(void);
    std::array<unsigned char, kMethodBytes> method{};
    ListenerKey key;
  };

  struct Impl {
    Function fn;
    Identity id;
  };

  // A member function listener: what its call reads, kept with it.
  struct NoHandle {};
  template <typename C, typename Method>
  struct Bound : Impl {
    C* target = nullptr;
    Method method{};
    // The object's handle (its memory outlives the object while anything holds it): a call reads whether
    // the object still lives without a lock.
    std::conditional_t<std::is_base_of_v<Object, C>, std::shared_ptr<ObjectHandle>, NoHandle> handle;
  };

  // Listeners are made and dropped with the pieces that hold them: their blocks come from the small-block lists.
  static std::shared_ptr<const Impl> MakeImpl(Function fn, Identity id) {
    return std::allocate_shared<const Impl>(SmallBlockAllocator<Impl>(), Impl{std::move(fn), std::move(id)});
  }

  template <typename P>
  static void StoreBytes(Identity& id, P pointer) {
    static_assert(sizeof(P) <= kMethodBytes, "member function pointer wider than expected");
    std::memcpy(id.method.data(), &pointer, sizeof(P));
    id.methodType = &typeid(P);
  }

  // The same object reached through different bases must compare equal.
  template <typename C>
  static const void* MostDerived(C* target) {
    if constexpr (std::is_polymorphic_v<C>)
      return dynamic_cast<const void*>(target);
    else
      return static_cast<const void*>(target);
  }

  std::shared_ptr<const Impl> impl_;
};

}  // namespace Vantor::platform
