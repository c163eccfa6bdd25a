#pragma once

namespace Vantor {

/// Registers the scenery components by type name for templates: "EffectTimer", "CameraCtrl", "ShadowUtils",
/// "WaterReflect", "KingdomWalker", "SceneryTint", the post effects and their host, the effect behaviours,
/// the grass field and its push; and hands the camera controller's camera to the interface
/// helpers as their scene camera.
void RegisterSceneEffectComponents();

}  // namespace Vantor
