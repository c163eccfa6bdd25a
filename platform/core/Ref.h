#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"

namespace Vantor::platform {

/// A weak handle to an engine object. Reads as null once the object is destroyed;
/// dereferencing a null Ref throws NullReferenceError. Keep the Ref, not the pointer.
template <typename T>
class Ref {
  static_assert(std::is_base_of_v<Object, T> || std::is_same_v<Object, T>, "Ref<T> needs an Object");

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit like a managed reference
    if (object != nullptr) {
      handle_ = object->handle();
      pointer_ = object;
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : handle_(other.handle_), pointer_(other.pointer_) {}

  /// The object, or null when empty or destroyed.
  T* get() const { return handle_ && handle_->object ? pointer_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &deref(); }
  T& operator*() const { return deref(); }

  /// Dynamic cast of the handle; null when the object is gone or of another type.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void reset() {
    handle_.reset();
    pointer_ = nullptr;
  }

  /// Two Refs are equal when they name the same object, or both read as null (as managed references compare).
  template <typename U>
  bool operator==(const Ref<U>& other) const {
    const Object* a = get();
    const Object* b = other.get();
    return a == b;
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* object) const { return get() == object; }

 private:
  template <typename U>
  friend class Ref;

  T& deref() const {
    T* object = get();
    if (object == nullptr) throw NullReferenceError();
    return *object;
  }

  std::shared_ptr<ObjectHandle> handle_;
  T* pointer_ = nullptr;
};

}  // namespace Vantor::platform
