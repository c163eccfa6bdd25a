#include "scene_effects/SceneEffectsModule.h"

#include "platform/scene/ComponentRegistry.h"
#include "scene_effects/EffectTimer.h"

namespace Vantor {

void RegisterSceneEffectComponents() { platform::ComponentRegistry::Register<EffectTimer>(EffectTimer::kTypeName); }

}  // namespace Vantor
