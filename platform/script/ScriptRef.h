#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/script/ScriptTraits.h"

namespace Vantor::platform {

struct ScriptCore;
class ScriptFunction;

/// What a protected script call gave: ok, or the error the script raised with the traceback where it did.
template <typename R>
struct ScriptResult {
  bool ok = false;
  std::string error;
  std::string traceback;
  R value{};
  explicit operator bool() const { return ok; }
};

template <>
struct ScriptResult<void> {
  bool ok = false;
  std::string error;
  std::string traceback;
  explicit operator bool() const { return ok; }
};

/// A kept reference to a script value (an entry in the state's registry). Copies take their own entry;
/// the entry is released with the last handle. A reference taken before its state was reset or closed is
/// dead: it reads as nil and releases nothing.
class ScriptRef {
 public:
  ScriptRef() = default;
  ScriptRef(const ScriptRef& other);
  ScriptRef(ScriptRef&& other) noexcept;
  ScriptRef& operator=(const ScriptRef& other);
  ScriptRef& operator=(ScriptRef&& other) noexcept;
  ~ScriptRef();

  /// False for nil and once the state it came from was reset or closed.
  bool IsAlive() const;
  bool IsNil() const { return !IsAlive(); }
  /// Taken from a state that has been reset or closed since (an empty reference is not dead).
  bool IsDead() const { return core_ != nullptr && !IsAlive(); }
  /// The Lua type (LUA_TTABLE, LUA_TFUNCTION...), LUA_TNIL when not alive.
  int type() const { return IsAlive() ? type_ : LUA_TNIL; }
  /// Pushes the value on L (nil when dead, or when L belongs to another state).
  void PushOnto(lua_State* L) const;
  /// Alive, and taken from the state that L belongs to.
  bool BelongsTo(lua_State* L) const;
  /// The same script value in the same state.
  bool operator==(const ScriptRef& other) const;

 protected:
  /// Takes a reference to the value at idx; nil gives the empty reference.
  ScriptRef(lua_State* L, int idx);
  /// The stack of the live state (the thread running a bound function, else the main one); null when dead.
  lua_State* Stack() const;
  void Release();

  friend struct ScriptCoreAccess;
  std::shared_ptr<ScriptCore> core_;
  uint64_t generation_ = 0;
  int ref_ = LUA_NOREF;
  int type_ = LUA_TNIL;
};

/// Any script value.
class ScriptValue : public ScriptRef {
 public:
  ScriptValue() = default;
  static ScriptValue FromStack(lua_State* L, int idx) { return ScriptValue(L, idx); }

  /// The value as T; empty when it is of another kind or no longer alive.
  template <typename T>
  std::optional<T> To() const;

 private:
  ScriptValue(lua_State* L, int idx) : ScriptRef(L, idx) {}
};

using ScriptValues = std::vector<ScriptValue>;
/// A table key as C++ sees it: an integer or a string (keys of other kinds are not listed).
using ScriptKey = std::variant<int64_t, std::string>;

namespace script_detail {
struct KeyView {
  bool integer = false;
  int64_t number = 0;
  std::string_view text;
};
template <typename K>
KeyView MakeKey(const K& key) {
  if constexpr (std::is_integral_v<K>)
    return KeyView{true, static_cast<int64_t>(key), {}};
  else
    return KeyView{false, 0, std::string_view(key)};
}
void LogBadField(KeyView key, std::string_view why);
void LogFailure(std::string_view error, std::string_view traceback);
}  // namespace script_detail

/// A kept reference to a script table. Reads and writes honour the table's metatable (__index and
/// __newindex), inside a protected call; a failure there is logged and reads as nil.
class ScriptTable : public ScriptRef {
 public:
  ScriptTable() = default;
  /// The table at idx; any other value gives the empty table reference.
  static ScriptTable FromStack(lua_State* L, int idx);

  /// t[key] as T; T{} when it is nil, and (with an error logged) when it is of another kind.
  template <typename T, typename K>
  T Get(const K& key) const {
    return Read<T>(script_detail::MakeKey(key), true).value_or(T{});
  }
  /// t[key] as T; empty when nil or of another kind, nothing logged.
  template <typename T, typename K>
  std::optional<T> TryGet(const K& key) const {
    return Read<T>(script_detail::MakeKey(key), false);
  }
  /// t[key] = value (nullptr writes nil). False when dead or when the write failed (logged).
  template <typename K, typename V>
  bool Set(const K& key, const V& value) const;
  template <typename K>
  bool Has(const K& key) const {
    return TryGet<ScriptValue>(key).has_value();
  }

  /// The raw length (the border of the array part, as the # operator gives without __len).
  int64_t Length() const;
  /// The integer and string keys: integers ascending, then strings in byte order.
  std::vector<ScriptKey> Keys() const;

 private:
  explicit ScriptTable(lua_State* L, int idx) : ScriptRef(L, idx) {}
  /// Pushes t[key] and returns the state; null (nothing pushed) when dead or when the read failed.
  lua_State* PushField(script_detail::KeyView key) const;
  /// With t, key and value pushed above `base`, does the write; leaves the stack at base.
  bool FinishSet(lua_State* L, int base) const;
  static void PushKey(lua_State* L, script_detail::KeyView key);

  template <typename T>
  std::optional<T> Read(script_detail::KeyView key, bool log) const;
};

namespace script_detail {
/// One protected call under way: the message handler sits at base + 1, the function above it.
struct CallFrame {
  lua_State* L = nullptr;
  ScriptCore* core = nullptr;
  int base = 0;
};
bool BeginCall(const ScriptRef& function, CallFrame* frame, std::string* error);
bool RunCall(CallFrame& frame, int nargs, int nresults, std::string* error, std::string* traceback);
void EndCall(CallFrame& frame);
}  // namespace script_detail

/// A kept reference to a script function. Every call is protected: a script error never escapes as a C++
/// exception; it comes back as a failed ScriptResult with its message and traceback.
class ScriptFunction : public ScriptRef {
 public:
  ScriptFunction() = default;
  /// The function at idx; any other value gives the empty function reference.
  static ScriptFunction FromStack(lua_State* L, int idx);

  /// Calls the function; a failure is logged ("LUA▲▲▲" + error and traceback) and reported in the result.
  /// R is void, a convertible type (the first result), or ScriptValues (every result).
  template <typename R = void, typename... A>
  ScriptResult<R> Call(const A&... args) const {
    return Invoke<R>(true, args...);
  }
  /// The same without the log line, for callers that word their own.
  template <typename R = void, typename... A>
  ScriptResult<R> TryCall(const A&... args) const {
    return Invoke<R>(false, args...);
  }

  /// The function object's address in its state; equal for references to the same function.
  const void* Identity() const { return identity_; }
  uint64_t generation() const { return generation_; }

 private:
  explicit ScriptFunction(lua_State* L, int idx);
  template <typename R, typename... A>
  ScriptResult<R> Invoke(bool log, const A&... args) const;

  const void* identity_ = nullptr;
};

template <typename T>
std::optional<T> ScriptValue::To() const {
  lua_State* L = Stack();
  if (L == nullptr) return std::nullopt;
  PushOnto(L);
  std::optional<T> out;
  try {
    out = ScriptTraits<T>::Read(L, -1);
  } catch (const std::exception&) {
  }
  lua_pop(L, 1);
  return out;
}

template <typename T>
std::optional<T> ScriptTable::Read(script_detail::KeyView key, bool log) const {
  lua_State* L = PushField(key);
  if (L == nullptr) return std::nullopt;
  std::optional<T> out;
  if (!lua_isnil(L, -1)) {
    try {
      out = ScriptTraits<T>::Read(L, -1);
    } catch (const std::exception& error) {
      if (log) script_detail::LogBadField(key, error.what());
    }
  }
  lua_pop(L, 1);
  return out;
}

template <typename K, typename V>
bool ScriptTable::Set(const K& key, const V& value) const {
  lua_State* L = Stack();
  if (L == nullptr) return false;
  const int base = lua_gettop(L);
  try {
    PushOnto(L);
    PushKey(L, script_detail::MakeKey(key));
    script_detail::PushAny(L, value);
  } catch (const std::exception& error) {
    lua_settop(L, base);
    script_detail::LogBadField(script_detail::MakeKey(key), error.what());
    return false;
  }
  return FinishSet(L, base);
}

template <typename R, typename... A>
ScriptResult<R> ScriptFunction::Invoke(bool log, const A&... args) const {
  ScriptResult<R> result;
  script_detail::CallFrame frame;
  if (script_detail::BeginCall(*this, &frame, &result.error)) {
    try {
      (script_detail::PushAny(frame.L, args), ...);
      constexpr int kResults = std::is_void_v<R> ? 0 : (std::is_same_v<R, ScriptValues> ? LUA_MULTRET : 1);
      if (script_detail::RunCall(frame, static_cast<int>(sizeof...(A)), kResults, &result.error, &result.traceback)) {
        if constexpr (std::is_same_v<R, ScriptValues>) {
          for (int i = frame.base + 2; i <= lua_gettop(frame.L); ++i)
            result.value.push_back(ScriptValue::FromStack(frame.L, i));
        } else if constexpr (!std::is_void_v<R>) {
          try {
            result.value = ScriptTraits<R>::Read(frame.L, frame.base + 2);
          } catch (const std::exception& error) {
            throw ScriptError(std::string("the script returned ") + error.what());
          }
        }
        result.ok = true;
      }
    } catch (const std::exception& error) {
      result.error = error.what();
    }
    script_detail::EndCall(frame);
  }
  if (!result.ok && log) script_detail::LogFailure(result.error, result.traceback);
  return result;
}

template <>
struct ScriptTraits<ScriptValue> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const ScriptValue& value) { value.PushOnto(L); }
  static ScriptValue Read(lua_State* L, int idx) { return ScriptValue::FromStack(L, idx); }
};

template <>
struct ScriptTraits<ScriptTable> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const ScriptTable& table) { table.PushOnto(L); }
  static ScriptTable Read(lua_State* L, int idx) {
    if (!lua_isnoneornil(L, idx) && lua_type(L, idx) != LUA_TTABLE) script_detail::ThrowTypeError(L, idx, "table");
    return ScriptTable::FromStack(L, idx);
  }
};

template <>
struct ScriptTraits<ScriptFunction> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const ScriptFunction& function) { function.PushOnto(L); }
  static ScriptFunction Read(lua_State* L, int idx) {
    if (!lua_isnoneornil(L, idx) && lua_type(L, idx) != LUA_TFUNCTION)
      script_detail::ThrowTypeError(L, idx, "function");
    return ScriptFunction::FromStack(L, idx);
  }
};

}  // namespace Vantor::platform
