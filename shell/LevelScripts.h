#pragma once

namespace Vantor {
namespace platform {
class ScriptRegistry;
}

/// Binds the level editor bridge and the level data and board hooks the scripts call.
void BindLevelScripts(platform::ScriptRegistry& registry);

}  // namespace Vantor
