#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"

namespace Vantor::platform {

struct ScriptCore;
class ServiceContainer;

/// Gives the bytes of a module, or nothing when it has no such module. It may rename `modulePath`, which
/// then names the chunk ("@" + path) in errors and tracebacks.
using ScriptLoader = std::function<std::optional<std::string>(std::string& modulePath)>;

struct ScriptStateDef {
  /// The classes and enums installed in the state; null: the platform's own types alone.
  const ScriptRegistry* registry = nullptr;
  /// Reachable from scripts as the global "Services" when set; must outlive the state.
  ServiceContainer* services = nullptr;
};

/// One Lua 5.4 state with our bindings installed.
///
/// - Every call into scripts is protected. A script error is logged at the error level as "LUA▲▲▲" + the
///   error and its traceback, the caller gets a failed result, and the frame goes on. `print` writes info
///   lines with the same prefix.
/// - `require` finds modules through the loaders added here (after package.preload), in the order added.
///   Scripts are text: precompiled chunks are refused (by `load` too), and nothing is loaded from the file
///   system or as a native library; dofile, loadfile, os.exit, os.execute and io.popen are absent.
/// - Reset closes the state and opens a new one: every reference taken before is dead, loaders and
///   functions set with SetFunction are dropped, subscriptions made by scripts end. Reset and the
///   destructor must not run from inside a script call (Reset refuses it).
/// Single-threaded, like the rest of the engine.
class ScriptState {
 public:
  explicit ScriptState(ScriptStateDef def = {});
  ~ScriptState();
  ScriptState(const ScriptState&) = delete;
  ScriptState& operator=(const ScriptState&) = delete;

  /// Closes and reopens the state. False (logged) when called from inside a script call.
  bool Reset();

  /// Adds a module loader, asked after the loaders added before it.
  void AddLoader(ScriptLoader loader);

  /// Compiles a chunk under `chunkName` (Lua's rules: "=name" and "@file" show as they are, any other name
  /// as [string "name"]). With `env`, the chunk's globals are that table's. A syntax error is logged.
  ScriptResult<ScriptFunction> Load(std::string_view code, std::string_view chunkName, const ScriptTable& env = {});
  /// Compiles and runs a chunk; gives every value it returns.
  ScriptResult<ScriptValues> DoString(std::string_view code, std::string_view chunkName = "chunk",
                                      const ScriptTable& env = {});
  /// `require(module)`.
  ScriptResult<ScriptValue> Require(std::string_view module);

  /// The global table.
  ScriptTable Globals() const;
  ScriptTable NewTable();
  /// A new table whose misses fall through to the globals (metatable __index = the global table); a chunk
  /// run in it writes its globals there and leaves the real ones alone.
  ScriptTable NewEnvironment();

  template <typename T>
  T GetGlobal(std::string_view name) const {
    return Globals().Get<T>(name);
  }
  template <typename V>
  bool SetGlobal(std::string_view name, const V& value) {
    return Globals().Set(name, value);
  }
  /// A global function calling f (a free callable); gone after a reset.
  template <typename F>
  void SetFunction(std::string_view name, F f) {
    SetThunk(name, script_detail::MakeFunction(std::string(name), std::move(f)));
  }

  /// The raw state for bindings that need the C API; null never (a state is always open).
  lua_State* lua() const;
  /// Grows by one at each open; references remember the one they were taken in.
  uint64_t generation() const;
  const ScriptRegistry& registry() const;
  /// Runs a full garbage collection (tests use it to show what scripts still hold).
  void CollectGarbage();

 private:
  void Open();
  void Close();
  void SetThunk(std::string_view name, std::unique_ptr<ScriptThunk> thunk);

  std::shared_ptr<ScriptCore> core_;
};

}  // namespace Vantor::platform
