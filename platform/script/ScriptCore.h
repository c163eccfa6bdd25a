#pragma once

// The shared heart of one script state, reached from its lua_State through the state's extra space.
// Internal to platform/script: game code talks to ScriptState and the reference types.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/Messenger.h"
#include "platform/script/LuaApi.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptState.h"

namespace Vantor::platform {

class ScriptRegistry;
class ScriptThunk;
class ServiceContainer;

/// Owned by its ScriptState; kept alive by every reference taken from it, so that they can tell it closed.
struct ScriptCore : std::enable_shared_from_this<ScriptCore> {
  lua_State* L = nullptr;        // the main thread; null once closed
  lua_State* running = nullptr;  // the thread whose bound function is running now, if any
  uint64_t generation = 0;       // grows at each open: references of an older one are dead
  const ScriptRegistry* registry = nullptr;
  ServiceContainer* services = nullptr;
  std::vector<ScriptLoader> loaders;
  std::vector<std::unique_ptr<ScriptThunk>> thunks;  // functions handed to this state alone
  std::vector<Subscription> subscriptions;           // made by scripts; ended when the state closes
  int callDepth = 0;

  lua_State* Stack() const { return running != nullptr ? running : L; }
};

ScriptCore* CoreOf(lua_State* L);

namespace script_detail {
/// The error on top of the stack as text (an error object that is not a string gives its type).
std::string ErrorText(lua_State* L);
/// An error line from scripts: "LUA▲▲▲" + text.
void LogScriptError(std::string_view text);
}  // namespace script_detail

/// Installs every class and enum of the registry in a freshly opened state.
void InstallRegistry(lua_State* L, const ScriptRegistry& registry);

/// Reaches the core behind a reference (for the bindings of this folder).
struct ScriptCoreAccess {
  static ScriptCore* Of(const ScriptRef& ref) { return ref.IsAlive() ? ref.core_.get() : nullptr; }
};

}  // namespace Vantor::platform
