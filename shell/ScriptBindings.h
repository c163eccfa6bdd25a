#pragma once

// The shell's part of the scripts' registration table beyond the script services: the board and level, the
// services, the interface components, the effect behaviours and the foundation. Each file binds one family;
// LuaRuntime calls them after the older bindings, then the floors above through ScriptBindingHooks.

#include "platform/script/Fwd.h"

namespace Vantor {

void BindBoardScripts(platform::ScriptRegistry& registry);
void BindBoardSurfaceScripts(platform::ScriptRegistry& registry);
void BindServiceScripts(platform::ScriptRegistry& registry);
void BindComponentScripts(platform::ScriptRegistry& registry);

}  // namespace Vantor
