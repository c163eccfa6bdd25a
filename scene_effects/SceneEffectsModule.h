#pragma once

namespace Vantor {

/// Registers the scenery components by type name for templates: "EffectTimer", "CameraCtrl", "ShadowUtils",
/// "WaterReflect", "KingdomWalker", "SceneryTint".
void RegisterSceneEffectComponents();

}  // namespace Vantor
