#pragma once

namespace Vantor {

/// Registers the scenery components by type name for templates: "EffectTimer", "CameraCtrl", "ShadowUtils",
/// "WaterReflect", "KingdomWalker", "SceneryTint"; and hands the camera controller's camera to the interface
/// helpers as their scene camera.
void RegisterSceneEffectComponents();

}  // namespace Vantor
