#include "scene_effects/SceneEffectsModule.h"

#include "platform/scene/ComponentRegistry.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/EffectTimer.h"
#include "scene_effects/KingdomWalker.h"
#include "scene_effects/SceneryTint.h"
#include "scene_effects/ShadowUtils.h"
#include "scene_effects/WaterReflect.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

void RegisterSceneEffectComponents() {
  platform::ComponentRegistry::Register<EffectTimer>(EffectTimer::kTypeName);
  platform::ComponentRegistry::Register<CameraCtrl>(CameraCtrl::kTypeName);
  platform::ComponentRegistry::Register<ShadowUtils>(ShadowUtils::kTypeName);
  platform::ComponentRegistry::Register<WaterReflect>(WaterReflect::kTypeName);
  platform::ComponentRegistry::Register<KingdomWalker>(KingdomWalker::kTypeName);
  platform::ComponentRegistry::Register<SceneryTint>(SceneryTint::kTypeName);
  // The interface helpers place tips over the 3D scene through the camera controller's camera.
  InterfaceUtils::SetSceneCameraSource([] { return CameraCtrl::mainCamera.get(); });
}

}  // namespace Vantor
