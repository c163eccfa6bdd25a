#pragma once

// Script functions as our callbacks. A Listener made from a script function is keyed by that function, so
// the same script function given twice makes equal listeners (a delegate finds it again to remove it).
// Its failures are logged by the call and never reach the delegate; once its state has been reset or
// closed it does nothing, as a listener on a destroyed object does.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Delegate.h"
#include "platform/core/Listener.h"
#include "platform/script/ScriptRef.h"

namespace Vantor::platform {

namespace script_detail {

std::string ListenerName(const ScriptFunction& function);

/// The C++ face of a script function. A named type, so that handing it back to scripts gives them their own
/// function again rather than a wrapper around it.
template <typename R, typename... A>
struct ScriptCallback {
  ScriptFunction function;

  R operator()(A... args) const {
    if constexpr (std::is_void_v<R>) {
      if (function.IsAlive()) function.template Call<void>(args...);
    } else {
      if (!function.IsAlive()) return R{};
      return function.template Call<R>(args...).value;
    }
  }
};

template <typename R, typename... A>
std::function<R(A...)> MakeCallback(ScriptFunction function) {
  return ScriptCallback<R, A...>{std::move(function)};
}

template <typename Signature>
struct ListenerMaker;
template <typename R, typename... A>
struct ListenerMaker<R(A...)> {
  static Listener<R(A...)> Make(ScriptFunction function) {
    if (!function.IsAlive()) return {};
    ListenerKey key(function.Identity(), ListenerName(function));
    return Listener<R(A...)>(std::move(key), MakeCallback<R, A...>(std::move(function)));
  }
};

}  // namespace script_detail

/// A listener that calls the script function; empty for an empty or dead function.
template <typename Signature>
Listener<Signature> ScriptListener(ScriptFunction function) {
  return script_detail::ListenerMaker<Signature>::Make(std::move(function));
}

template <typename R, typename... A>
struct ScriptTraits<Listener<R(A...)>> {
  static constexpr bool kBound = false;
  static Listener<R(A...)> Read(lua_State* L, int idx) {
    return ScriptListener<R(A...)>(ScriptTraits<ScriptFunction>::Read(L, idx));
  }
};

/// A plain std::function (the per-frame callbacks, for one, or a component's replaceable callback) from a
/// script function; nil gives an empty one. Pushed, an empty one is nil, one made from a script function of
/// this state is that function, and any other becomes a script function owning a copy of it.
template <typename R, typename... A>
struct ScriptTraits<std::function<R(A...)>> {
  static constexpr bool kBound = false;
  static void Push(lua_State* L, const std::function<R(A...)>& function);  // with the binder's thunks
  static std::function<R(A...)> Read(lua_State* L, int idx) {
    ScriptFunction function = ScriptTraits<ScriptFunction>::Read(L, idx);
    if (!function.IsAlive()) return {};
    return script_detail::MakeCallback<R, A...>(std::move(function));
  }
};

}  // namespace Vantor::platform
