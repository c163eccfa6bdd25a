#pragma once

namespace Vantor {
namespace platform {
class ScriptRegistry;
}

/// Binds LuaUtils, the city root and background, the player's level and lives ("PlayerData") and the few
/// interface helpers the built-in windows use ("ViewHelper": the text and the click of a child by path).
void BindLuaUtilsScripts(platform::ScriptRegistry& registry);

}  // namespace Vantor
