#pragma once

// How C++ values cross to scripts and back. ScriptTraits<T>::Push puts a value on the Lua stack;
// ScriptTraits<T>::Read takes one off (throwing ScriptTypeError when it is of another kind).
//
//   bool            boolean; nil reads as false
//   integers        Lua integers; a float reads truncated toward zero, one outside the type's range is refused
//   float, double   Lua numbers
//   std::string     UTF-8 bytes as they are; a number reads as its text, nil as ""
//   enums           their number
//   std::optional   nil is the empty optional
//   std::vector     an array table from index 1
//   classes         userdata of a class bound in the registry: engine Objects by weak Ref (a destroyed one
//                   reads as nil), other classes by pointer (borrowed) or by value (a copy owned by the script);
//                   a service from a container by a handle finding it again at each use (gone: a script error)

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/script/LuaApi.h"

namespace Vantor::platform {

struct ScriptClassInfo;

/// A script value is not of the kind a conversion needs ("number expected, got string").
class ScriptTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A binding failed in a way the calling script sees as its error (a bad argument, an unbound type).
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace script_detail {

int NextTypeSlot();
/// A small number per C++ type, so a registry finds a class through a flat array.
template <typename T>
int TypeSlot() {
  static const int slot = NextTypeSlot();
  return slot;
}

/// The class bound for the type in the registry of L's state; throws ScriptError when none is.
const ScriptClassInfo& ClassOf(lua_State* L, int slot, const std::type_info& type);
/// The same, or null.
const ScriptClassInfo* FindClass(lua_State* L, int slot);
const std::string& ClassName(const ScriptClassInfo& cls);
/// The class's script name, or the C++ name of a type that is not bound.
std::string ExpectedName(const ScriptClassInfo* cls, const std::type_info& type);

enum class BoxKind : uint8_t { Object = 0, Pointer = 1, Value = 2, Service = 3 };

struct BoxView {
  BoxKind kind = BoxKind::Pointer;
  const ScriptClassInfo* cls = nullptr;
  void* pointer = nullptr;   // Pointer and Value boxes; a Service box's service as registered now (null: gone)
  Object* object = nullptr;  // Object boxes; null once destroyed
};

/// Reads one of our userdata boxes at idx; false for any other value.
bool ReadBox(lua_State* L, int idx, BoxView* out);
/// The box's pointer as a pointer of `wanted` (walking up the bases); null when it is not of that class.
void* Upcast(const BoxView& box, const ScriptClassInfo& wanted);
/// An Object box of the object's most derived bound class (at least cls, when given); the same userdata
/// each time. Throws ScriptError when neither its class nor `type` is bound.
void PushObject(lua_State* L, Object* object, const ScriptClassInfo* cls, const std::type_info& type);
/// A box borrowing a plain object: the C++ side keeps it alive while scripts may reach it.
void PushPointer(lua_State* L, void* pointer, const ScriptClassInfo& cls);
/// A box holding a copy of *value; cls must be copyable.
void PushValue(lua_State* L, const void* value, const ScriptClassInfo& cls);

/// "number", "no value", or the bound class of a box.
std::string TypeNameAt(lua_State* L, int idx);
[[noreturn]] void ThrowTypeError(lua_State* L, int idx, std::string_view expected);
/// A ScriptError: the service behind the handle is no longer registered.
[[noreturn]] void ThrowServiceGone(const BoxView& box);

template <typename T>
T ReadInteger(lua_State* L, int idx) {
  if (lua_type(L, idx) != LUA_TNUMBER) ThrowTypeError(L, idx, "integer");
  int64_t value = 0;
  if (lua_isinteger(L, idx)) {
    value = lua_tointeger(L, idx);
  } else {
    const double d = lua_tonumber(L, idx);
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) throw ScriptTypeError("number out of range");
    value = Mathf::TruncToLong(d);
  }
  if (!std::in_range<T>(value)) throw ScriptTypeError("number out of range");
  return static_cast<T>(value);
}

}  // namespace script_detail

/// Classes bound through the registry, pushed and read by value (a copy).
template <typename T, typename Enable = void>
struct ScriptTraits {
  static_assert(std::is_class_v<T>, "no script conversion for this type");
  static constexpr bool kBound = true;

  static void Push(lua_State* L, const T& value) {
    static_assert(!std::is_base_of_v<Object, T>, "engine objects go to scripts by pointer or Ref");
    script_detail::PushValue(L, &value, Class(L));
  }
  static T Read(lua_State* L, int idx);
  static const ScriptClassInfo& Class(lua_State* L) {
    return script_detail::ClassOf(L, script_detail::TypeSlot<T>(), typeid(T));
  }
};

/// Pointers to bound classes: engine Objects through a weak Ref, others borrowed. nil reads as null.
template <typename T>
struct ScriptTraits<T*, std::enable_if_t<std::is_class_v<T>>> {
  using U = std::remove_const_t<T>;
  static constexpr bool kBound = false;

  static void Push(lua_State* L, T* pointer) {
    if (pointer == nullptr) return lua_pushnil(L);
    U* p = const_cast<U*>(pointer);
    if constexpr (std::is_base_of_v<Object, U>) {
      // An engine object is known by its most derived bound class; its static type need not be bound.
      script_detail::PushObject(L, static_cast<Object*>(p), script_detail::FindClass(L, script_detail::TypeSlot<U>()),
                                typeid(U));
    } else {
      script_detail::PushPointer(L, static_cast<void*>(p), ScriptTraits<U>::Class(L));
    }
  }
  static T* Read(lua_State* L, int idx) {
    if (lua_isnoneornil(L, idx)) return nullptr;
    const ScriptClassInfo* cls = script_detail::FindClass(L, script_detail::TypeSlot<U>());
    script_detail::BoxView box;
    if (script_detail::ReadBox(L, idx, &box)) {
      if (box.kind == script_detail::BoxKind::Object) {
        if (box.object == nullptr) return nullptr;  // destroyed: reads as nil
        if constexpr (std::is_polymorphic_v<U>) {
          if (auto* p = dynamic_cast<U*>(box.object)) return p;
        }
      } else if (box.kind == script_detail::BoxKind::Service && box.pointer == nullptr) {
        script_detail::ThrowServiceGone(box);
      } else if (cls != nullptr) {
        if (void* p = script_detail::Upcast(box, *cls)) return static_cast<U*>(p);
      }
    }
    script_detail::ThrowTypeError(L, idx, script_detail::ExpectedName(cls, typeid(U)));
  }
};

template <typename T, typename Enable>
T ScriptTraits<T, Enable>::Read(lua_State* L, int idx) {
  T* p = ScriptTraits<T*>::Read(L, idx);
  if (p == nullptr) script_detail::ThrowTypeError(L, idx, script_detail::ClassName(Class(L)));
  return *p;
}

template <typename T>
struct ScriptTraits<Ref<T>> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const Ref<T>& ref) { ScriptTraits<T*>::Push(L, ref.get()); }
  static Ref<T> Read(lua_State* L, int idx) { return Ref<T>(ScriptTraits<T*>::Read(L, idx)); }
};

template <>
struct ScriptTraits<bool> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, bool value) { lua_pushboolean(L, value ? 1 : 0); }
  static bool Read(lua_State* L, int idx) {
    if (lua_isnoneornil(L, idx)) return false;
    if (lua_type(L, idx) != LUA_TBOOLEAN) script_detail::ThrowTypeError(L, idx, "boolean");
    return lua_toboolean(L, idx) != 0;
  }
};

template <typename T>
struct ScriptTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, T value) { lua_pushinteger(L, static_cast<lua_Integer>(value)); }
  static T Read(lua_State* L, int idx) { return script_detail::ReadInteger<T>(L, idx); }
};

template <typename T>
struct ScriptTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, T value) { lua_pushnumber(L, static_cast<lua_Number>(value)); }
  static T Read(lua_State* L, int idx) {
    if (lua_type(L, idx) != LUA_TNUMBER) script_detail::ThrowTypeError(L, idx, "number");
    return static_cast<T>(lua_tonumber(L, idx));
  }
};

template <typename E>
struct ScriptTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr bool kBound = false;
  using Underlying = std::underlying_type_t<E>;
  static void Push(lua_State* L, E value) {
    lua_pushinteger(L, static_cast<lua_Integer>(static_cast<Underlying>(value)));
  }
  static E Read(lua_State* L, int idx) { return static_cast<E>(script_detail::ReadInteger<Underlying>(L, idx)); }
};

template <>
struct ScriptTraits<std::string> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const std::string& value) { lua_pushlstring(L, value.data(), value.size()); }
  static std::string Read(lua_State* L, int idx);
};

template <>
struct ScriptTraits<std::string_view> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, std::string_view value) { lua_pushlstring(L, value.data(), value.size()); }
};

template <>
struct ScriptTraits<const char*> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const char* value) { value ? (void)lua_pushstring(L, value) : lua_pushnil(L); }
};

template <>
struct ScriptTraits<std::nullptr_t> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

template <typename T>
struct ScriptTraits<std::optional<T>> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const std::optional<T>& value) {
    if (value)
      ScriptTraits<T>::Push(L, *value);
    else
      lua_pushnil(L);
  }
  static std::optional<T> Read(lua_State* L, int idx) {
    if (lua_isnoneornil(L, idx)) return std::nullopt;
    return ScriptTraits<T>::Read(L, idx);
  }
};

template <typename T>
struct ScriptTraits<std::vector<T>> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const std::vector<T>& values) {
    lua_createtable(L, static_cast<int>(values.size()), 0);
    lua_Integer index = 1;
    for (const T& value : values) {
      ScriptTraits<T>::Push(L, value);
      lua_rawseti(L, -2, index++);
    }
  }
  static std::vector<T> Read(lua_State* L, int idx) {
    if (lua_isnoneornil(L, idx)) return {};
    if (lua_type(L, idx) != LUA_TTABLE) script_detail::ThrowTypeError(L, idx, "table");
    idx = lua_absindex(L, idx);
    std::vector<T> out;
    const auto count = static_cast<lua_Integer>(lua_rawlen(L, idx));
    out.reserve(static_cast<size_t>(count));
    for (lua_Integer i = 1; i <= count; ++i) {
      lua_rawgeti(L, idx, i);
      try {
        out.push_back(ScriptTraits<T>::Read(L, -1));
      } catch (...) {
        lua_pop(L, 1);
        throw;
      }
      lua_pop(L, 1);
    }
    return out;
  }
};

namespace script_detail {

/// Pushes any C++ value: a bound class that cannot be copied (an engine object, a service) goes by pointer.
template <typename V>
void PushAny(lua_State* L, const V& value) {
  using Raw = std::remove_cv_t<std::decay_t<V>>;
  if constexpr (std::is_array_v<V>) {
    ScriptTraits<const char*>::Push(L, value);
  } else if constexpr (ScriptTraits<Raw>::kBound &&
                       (std::is_base_of_v<Object, Raw> || !std::is_copy_constructible_v<Raw>)) {
    ScriptTraits<Raw*>::Push(L, const_cast<Raw*>(&value));
  } else {
    ScriptTraits<Raw>::Push(L, value);
  }
}

}  // namespace script_detail

}  // namespace Vantor::platform
