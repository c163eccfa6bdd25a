#pragma once

// Turns C++ callables into functions that scripts call. A thunk reads its arguments from the Lua stack
// (argument errors name the function and the position), calls, and pushes the result.
//
// Arguments: a parameter of a bound class taken by reference reads the object in place (null: a
// NullReferenceError); by value it reads a copy. Results: a bound class returned by value goes to the script
// as a copy; returned by reference, an engine object or a class that cannot be copied goes by pointer, any
// other class as a copy (return a pointer to hand a script a borrowed object).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/script/ScriptCallbacks.h"
#include "platform/script/ScriptNames.h"

namespace Vantor::platform {

/// One C++ entry point reachable from scripts.
class ScriptThunk {
 public:
  explicit ScriptThunk(std::string name) : name_(std::move(name)) {}
  virtual ~ScriptThunk() = default;
  ScriptThunk(const ScriptThunk&) = delete;
  ScriptThunk& operator=(const ScriptThunk&) = delete;

  /// Reads the arguments on L's stack, calls, pushes the results and gives their count. May throw.
  virtual int Call(lua_State* L) const = 0;
  /// The script name, "Class.member" for members.
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

/// A function written against the Lua stack itself, for arguments of several kinds. It reads with
/// ScriptTraits, may throw like any bound function, and gives the number of results it pushed.
struct ScriptStackFunction {
  std::function<int(lua_State*)> body;
};

namespace script_detail {

/// Runs the thunk with the stack as it is; a C++ exception becomes a script error after the C++ frames
/// have unwound.
int CallThunk(lua_State* L, const ScriptThunk& thunk);
/// Pushes a closure that calls the thunk (the thunk must outlive the state's use of it).
void PushThunk(lua_State* L, const ScriptThunk& thunk);

std::string BadArgument(int position, const std::string& function, const char* why);
std::string BadSelf(const std::string& function, const char* why);

template <typename... A>
struct TypeList {};

/// Result and parameter types of a callable; kMember for member function pointers (self comes first).
template <typename F, typename = void>
struct Callable {
  using Op = Callable<decltype(&F::operator())>;
  using Result = typename Op::Result;
  using Args = typename Op::Args;
  static constexpr bool kMember = false;
};
template <typename R, typename... A>
struct Callable<R (*)(A...)> {
  using Result = R;
  using Args = TypeList<A...>;
  static constexpr bool kMember = false;
};
template <typename R, typename... A>
struct Callable<R (*)(A...) noexcept> : Callable<R (*)(A...)> {};
template <typename R, typename C, typename... A>
struct Callable<R (C::*)(A...)> {
  using Result = R;
  using Args = TypeList<A...>;
  using Owner = C;
  static constexpr bool kMember = true;
};
template <typename R, typename C, typename... A>
struct Callable<R (C::*)(A...) const> : Callable<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct Callable<R (C::*)(A...) noexcept> : Callable<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct Callable<R (C::*)(A...) const noexcept> : Callable<R (C::*)(A...)> {};

/// How one parameter is read and handed over.
template <typename A>
struct Arg {
  using Raw = std::remove_cvref_t<A>;
  static constexpr bool kByPointer = std::is_reference_v<A> && ScriptTraits<Raw>::kBound;
  using Storage = std::conditional_t<kByPointer, Raw*, Raw>;

  static Storage Read(lua_State* L, int idx, int position, const std::string& function) {
    try {
      if constexpr (kByPointer) {
        Raw* p = ScriptTraits<Raw*>::Read(L, idx);
        if (p == nullptr) {
          if (lua_isnoneornil(L, idx)) ThrowTypeError(L, idx, ExpectedName(FindClass(L, TypeSlot<Raw>()), typeid(Raw)));
          throw NullReferenceError();
        }
        return p;
      } else {
        return ScriptTraits<Raw>::Read(L, idx);
      }
    } catch (const ScriptTypeError& error) {
      throw ScriptError(BadArgument(position, function, error.what()));
    }
  }
  static decltype(auto) Pass(Storage& value) {
    if constexpr (kByPointer)
      return static_cast<A>(*value);
    else if constexpr (std::is_lvalue_reference_v<A>)
      return static_cast<Storage&>(value);
    else
      return std::move(value);
  }
};

template <typename R, typename V>
void PushResult(lua_State* L, V&& value) {
  using Raw = std::remove_cvref_t<R>;
  if constexpr (std::is_lvalue_reference_v<R> && ScriptTraits<Raw>::kBound &&
                (std::is_base_of_v<Object, Raw> || !std::is_copy_constructible_v<Raw>))
    ScriptTraits<Raw*>::Push(L, const_cast<Raw*>(&value));
  else
    ScriptTraits<Raw>::Push(L, value);
}

template <typename R, typename... A, typename F, size_t... I>
int CallWith(lua_State* L, int first, const std::string& function, F&& f, TypeList<A...>, std::index_sequence<I...>) {
  std::tuple<typename Arg<A>::Storage...> values{
      Arg<A>::Read(L, first + static_cast<int>(I), static_cast<int>(I) + 1, function)...};
  (void)L;
  (void)first;
  if constexpr (std::is_void_v<R>) {
    f(Arg<A>::Pass(std::get<I>(values))...);
    return 0;
  } else {
    PushResult<R>(L, f(Arg<A>::Pass(std::get<I>(values))...));
    return 1;
  }
}

template <typename R, typename Args, typename F>
int CallList(lua_State* L, int first, const std::string& function, F&& f) {
  return [&]<typename... A>(TypeList<A...> list) {
    return CallWith<R>(L, first, function, std::forward<F>(f), list, std::index_sequence_for<A...>{});
  }(Args{});
}

/// `self` of a member call, at index 1.
template <typename T>
T* ReadSelf(lua_State* L, const std::string& function) {
  T* self = nullptr;
  try {
    self = ScriptTraits<T*>::Read(L, 1);
  } catch (const ScriptTypeError& error) {
    throw ScriptError(BadSelf(function, error.what()));
  }
  if (self == nullptr) {
    if (lua_isnoneornil(L, 1)) throw ScriptError(BadSelf(function, "no object; call it with ':'"));
    throw NullReferenceError();
  }
  return self;
}

/// A free callable (function pointer, lambda); its parameters start at stack index 1.
template <typename F>
class FunctionThunk final : public ScriptThunk {
 public:
  FunctionThunk(std::string name, F f) : ScriptThunk(std::move(name)), f_(std::move(f)) {}
  int Call(lua_State* L) const override {
    using Sig = Callable<F>;
    return CallList<typename Sig::Result, typename Sig::Args>(L, 1, name(), f_);
  }

 private:
  F f_;
};

/// A member function pointer called on `self` (a T) at index 1; its parameters follow.
template <typename T, typename M>
class MethodThunk final : public ScriptThunk {
 public:
  MethodThunk(std::string name, M m) : ScriptThunk(std::move(name)), m_(m) {}
  int Call(lua_State* L) const override {
    using Sig = Callable<M>;
    T* self = ReadSelf<T>(L, name());
    return CallList<typename Sig::Result, typename Sig::Args>(L, 2, name(), [&](auto&&... args) -> decltype(auto) {
      return (self->*m_)(std::forward<decltype(args)>(args)...);
    });
  }

 private:
  M m_;
};

/// A data member read (self at 1) or written (self at 1, value at 2).
template <typename T, typename M, bool Write>
class FieldThunk final : public ScriptThunk {
 public:
  FieldThunk(std::string name, M m) : ScriptThunk(std::move(name)), m_(m) {}
  int Call(lua_State* L) const override {
    T* self = ReadSelf<T>(L, name());
    using Field = std::remove_reference_t<decltype(self->*m_)>;
    if constexpr (Write) {
      self->*m_ = Arg<Field>::Read(L, 2, 1, name());
      return 0;
    } else {
      PushResult<const Field&>(L, self->*m_);
      return 1;
    }
  }

 private:
  M m_;
};

/// A static variable read (nothing on the stack) or written (the value at 1).
template <typename V, bool Write>
class VariableThunk final : public ScriptThunk {
 public:
  VariableThunk(std::string name, V* variable) : ScriptThunk(std::move(name)), variable_(variable) {}
  int Call(lua_State* L) const override {
    if constexpr (Write) {
      *variable_ = Arg<V>::Read(L, 1, 1, name());
      return 0;
    } else {
      PushResult<const V&>(L, *variable_);
      return 1;
    }
  }

 private:
  V* variable_;
};

class StackThunk final : public ScriptThunk {
 public:
  StackThunk(std::string name, ScriptStackFunction f) : ScriptThunk(std::move(name)), f_(std::move(f)) {}
  int Call(lua_State* L) const override { return f_.body(L); }

 private:
  ScriptStackFunction f_;
};

/// A thunk for a member of T: member function pointers take self; any other callable takes it explicitly.
template <typename T, typename F>
std::unique_ptr<ScriptThunk> MakeMember(std::string name, F f) {
  if constexpr (std::is_same_v<F, ScriptStackFunction>)
    return std::make_unique<StackThunk>(std::move(name), std::move(f));
  else if constexpr (std::is_member_function_pointer_v<F>)
    return std::make_unique<MethodThunk<T, F>>(std::move(name), f);
  else if constexpr (std::is_member_object_pointer_v<F>)
    return std::make_unique<FieldThunk<T, F, false>>(std::move(name), f);
  else
    return std::make_unique<FunctionThunk<F>>(std::move(name), std::move(f));
}

template <typename F>
std::unique_ptr<ScriptThunk> MakeFunction(std::string name, F f) {
  if constexpr (std::is_same_v<F, ScriptStackFunction>)
    return std::make_unique<StackThunk>(std::move(name), std::move(f));
  else
    return std::make_unique<FunctionThunk<F>>(std::move(name), std::move(f));
}

/// Pushes a script function that owns the thunk: the thunk goes when the script lets the function go.
void PushOwnedThunk(lua_State* L, std::unique_ptr<ScriptThunk> thunk);

}  // namespace script_detail

template <typename R, typename... A>
void ScriptTraits<std::function<R(A...)>>::Push(lua_State* L, const std::function<R(A...)>& function) {
  if (!function) return lua_pushnil(L);
  if (const auto* own = function.template target<script_detail::ScriptCallback<R, A...>>()) {
    // The script's own function again; one from a state reset since reads as nil.
    if (own->function.BelongsTo(L) || !own->function.IsAlive()) return own->function.PushOnto(L);
  }
  script_detail::PushOwnedThunk(
      L, std::make_unique<script_detail::FunctionThunk<std::function<R(A...)>>>(ScriptNames::kCallbackName, function));
}

}  // namespace Vantor::platform
