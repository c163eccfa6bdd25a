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

template <typename R, typename... A>
std::function<R(A...)> MakeCallback(ScriptFunction function) {
  return [function = std::move(function)](A... args) -> R {
    if constexpr (std::is_void_v<R>) {
      if (function.IsAlive()) function.template Call<void>(args...);
    } else {
      if (!function.IsAlive()) return R{};
      return function.template Call<R>(args...).value;
    }
  };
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

/// A plain std::function (the per-frame callbacks, for one) from a script function; nil gives an empty one.
template <typename R, typename... A>
struct ScriptTraits<std::function<R(A...)>> {
  static constexpr bool kBound = false;
  static std::function<R(A...)> Read(lua_State* L, int idx) {
    ScriptFunction function = ScriptTraits<ScriptFunction>::Read(L, idx);
    if (!function.IsAlive()) return {};
    return script_detail::MakeCallback<R, A...>(std::move(function));
  }
};

}  // namespace Vantor::platform
