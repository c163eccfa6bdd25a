#pragma once

// The scene effects' classes for the scripts (the camera controller, the scrolling texture), joined to the
// shell's registration table through its binding hook. Call once at start-up, before the scripts start.

namespace Vantor {

void RegisterSceneEffectsScripts();

}  // namespace Vantor
