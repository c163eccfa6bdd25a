#pragma once

#include <cstdint>

namespace Vantor::platform {

class Engine;

/// Renders every enabled camera once per frame, by depth, at the start of the Present phase (before the
/// presenter draws): each render is recorded and runs the render callbacks (Camera::Render). Cameras that
/// are disabled render only by hand. Remove the hook with Engine::RemoveHook(key).
int32_t InstallCameraRendering(Engine& engine);

}  // namespace Vantor::platform
