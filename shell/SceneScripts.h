#pragma once

namespace Vantor {
namespace platform {
class ScriptRegistry;
}

/// Binds the scene, animation, camera, blur and bundle helpers of LuaUtils and the engine classes they take.
void BindSceneScripts(platform::ScriptRegistry& registry);

}  // namespace Vantor
