#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Vantor::platform {

namespace boxed_detail {
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsFunction : std::false_type {};
template <typename T>
struct IsFunction<std::function<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace boxed_detail

/// Types that play the part of references: an empty Boxed becomes their empty value (null pointer,
/// empty Ref, "" for text, an empty list). Every other type needs a value: unboxing an empty Boxed
/// to it throws NullReferenceError.
template <typename T>
inline constexpr bool kBoxedNullable =
    std::is_pointer_v<T> || std::is_null_pointer_v<T> || boxed_detail::IsRef<T>::value ||
    boxed_detail::IsShared<T>::value || boxed_detail::IsOptional<T>::value || boxed_detail::IsVector<T>::value ||
    std::is_same_v<T, std::string> || boxed_detail::IsFunction<T>::value;

/// Readable name of a type for messages: "int", "float", "string", or the demangled C++ name.
std::string TypeDisplayName(const std::type_info& type);

/// The full text of a cast failure as logs print it: kind and message (our stack text is empty).
std::string CastErrorText(const CastError& error);

/// An untyped value: a type tag and the value, or empty (a null reference).
///  - Unbox<T>() converts as a cast of an untyped reference does: the exact type; a pointer or Ref to an
///    object whose real type is T or derives from it; an empty value to a reference-like T as its empty
///    value. Anything else throws CastError; an empty value for a value type throws NullReferenceError.
///  - Convert<T>() also widens numbers (int to long, float or double; float to double; ...).
class Boxed {
 public:
  Boxed() = default;
  Boxed(std::nullptr_t) {}  // NOLINT

  template <typename T>
  requires(!std::is_same_v<std::decay_t<T>, Boxed> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
      Boxed(T&& value) {  // NOLINT: boxing is implicit, as for an object parameter
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
      if (value != nullptr) Store(std::string(value));
    } else if constexpr (std::is_same_v<V, std::string_view>) {
      Store(std::string(value));
    } else if constexpr (std::is_pointer_v<V>) {
      if (value != nullptr) Store<V>(value);
    } else if constexpr (boxed_detail::IsRef<V>::value) {
      if (value) Store<V>(std::forward<T>(value));
    } else {
      Store<V>(std::forward<T>(value));
    }
  }

  bool IsNull() const { return !value_.has_value(); }
  /// The stored type; typeid(void) when empty.
  const std::type_info& type() const { return value_.type(); }
  template <typename T>
  bool Is() const {
    return value_.type() == typeid(T);
  }
  /// Name of the stored type for messages ("null" when empty).
  std::string TypeName() const { return IsNull() ? "null" : TypeDisplayName(value_.type()); }

  template <typename T>
  T Unbox() const {
    return Cast<T>(false);
  }
  template <typename T>
  T Convert() const {
    return Cast<T>(true);
  }

 private:
  struct Number {
    enum class Kind : int32_t { Signed = 0, Unsigned = 1, Floating = 2 } kind;
    size_t size;
    int64_t i;
    uint64_t u;
    double d;
  };

  // What the stored type can become besides itself.
  struct Traits {
    Object* (*asObject)(const std::any&) = nullptr;   // pointer or Ref to an engine Object
    void (*throwPointer)(const std::any&) = nullptr;  // pointer to a class: thrown to find its bases
    bool (*asNumber)(const std::any&, Number&) = nullptr;
  };

  template <typename V>
  static const Traits* TraitsOf() {
    static const Traits traits = [] {
      Traits t;
      if constexpr (std::is_pointer_v<V> && std::is_class_v<std::remove_pointer_t<V>>) {
        using C = std::remove_cv_t<std::remove_pointer_t<V>>;
        if constexpr (std::is_base_of_v<Object, C> && !std::is_const_v<std::remove_pointer_t<V>>)
          t.asObject = [](const std::any& a) -> Object* { return std::any_cast<V>(a); };
        t.throwPointer = [](const std::any& a) { throw std::any_cast<V>(a); };
      } else if constexpr (boxed_detail::IsRef<V>::value) {
        t.asObject = [](const std::any& a) -> Object* {
          const auto& ref = std::any_cast<const V&>(a);
          return ref.get();
        };
      } else if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        t.asNumber = [](const std::any& a, Number& n) {
          V v = std::any_cast<V>(a);
          n.size = sizeof(V);
          if constexpr (std::is_floating_point_v<V>) {
            n.kind = Number::Kind::Floating;
            n.d = static_cast<double>(v);
          } else if constexpr (std::is_signed_v<V>) {
            n.kind = Number::Kind::Signed;
            n.i = static_cast<int64_t>(v);
          } else {
            n.kind = Number::Kind::Unsigned;
            n.u = static_cast<uint64_t>(v);
          }
          return true;
        };
      }
      return t;
    }();
    return &traits;
  }

  template <typename V, typename T>
  void Store(T&& value) {
    value_ = V(std::forward<T>(value));
    traits_ = TraitsOf<V>();
  }
  void Store(std::string text) {
    value_ = std::move(text);
    traits_ = TraitsOf<std::string>();
  }

  // The implicit widenings of numbers: every integer to a floating type, a float to a wider float,
  // an integer to a wider integer that keeps its sign (an unsigned one also to a wider signed one).
  template <typename T>
  static bool Widen(const Number& n, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
      if (n.kind == Number::Kind::Floating) {
        if (sizeof(T) <= n.size) return false;
        out = static_cast<T>(n.d);
      } else if (n.kind == Number::Kind::Signed) {
        out = static_cast<T>(n.i);
      } else {
        out = static_cast<T>(n.u);
      }
      return true;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      if (n.kind == Number::Kind::Floating) return false;
      if constexpr (std::is_signed_v<T>) {
        if (n.kind == Number::Kind::Signed && sizeof(T) > n.size)
          out = static_cast<T>(n.i);
        else if (n.kind == Number::Kind::Unsigned && sizeof(T) > n.size)
          out = static_cast<T>(n.u);
        else
          return false;
      } else {
        if (n.kind != Number::Kind::Unsigned || sizeof(T) <= n.size) return false;
        out = static_cast<T>(n.u);
      }
      return true;
    } else {
      return false;
    }
  }

  [[noreturn]] void ThrowCast(const std::type_info& target) const;

  template <typename T>
  T Cast([[maybe_unused]] bool widen) const {
    if constexpr (std::is_same_v<T, Boxed>) {
      return *this;
    } else {
      if (!value_.has_value()) {
        if constexpr (kBoxedNullable<T>)
          return T{};
        else
          throw NullReferenceError();
      }
      if (value_.type() == typeid(T)) return std::any_cast<const T&>(value_);
      if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
        using C = std::remove_pointer_t<T>;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<C>>) {
          if (traits_->asObject) {
            Object* object = traits_->asObject(value_);
            if (object == nullptr) return nullptr;  // a destroyed object reads as null
            if (T p = dynamic_cast<T>(object)) return p;
          }
        }
        if (traits_->throwPointer) {
          try {
            traits_->throwPointer(value_);
          } catch (T p) {
            return p;
          } catch (...) {
          }
        }
      } else if constexpr (boxed_detail::IsRef<T>::value) {
        using C = std::remove_pointer_t<decltype(std::declval<T>().get())>;
        if (traits_->asObject) {
          Object* object = traits_->asObject(value_);
          if (object == nullptr) return T{};
          if (C* p = dynamic_cast<C*>(object)) return T(p);
        }
      } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (widen && traits_->asNumber) {
          Number n{};
          traits_->asNumber(value_, n);
          T out{};
          if (Widen(n, out)) return out;
        }
      }
      ThrowCast(typeid(T));
    }
  }

  std::any value_;
  const Traits* traits_ = nullptr;
};

}  // namespace Vantor::platform
