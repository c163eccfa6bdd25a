#pragma once

namespace Vantor {

/// Registers the scenery components by type name for templates: "EffectTimer".
void RegisterSceneEffectComponents();

}  // namespace Vantor
