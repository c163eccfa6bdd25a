/*
 * Ties each component type to the string that templates name it by, then gives the interface
 * helpers a way to reach the scene camera. It is one start-up function with no state of its own;
 * both results are kept by ComponentRegistry and InterfaceUtils. A template can only name these
 * components once the function has run, so it has to come before the first template that uses them
 * is loaded.
 */
#include "scene_effects/SceneEffectsModule.h"

#include "platform/scene/ComponentRegistry.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/EffectTimer.h"
#include "scene_effects/EffectTools.h"
#include "scene_effects/InteractGrassUtils.h"
#include "scene_effects/KingdomWalker.h"
#include "scene_effects/PostFXEffects.h"
#include "scene_effects/SceneBehaviours.h"
#include "scene_effects/SceneEffectsHost.h"
#include "scene_effects/SceneryTint.h"
#include "scene_effects/ShadowUtils.h"
#include "scene_effects/WaterReflect.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

// The camera is handed over as a function, not as a pointer: the lambda captures nothing and reads
// CameraCtrl::mainCamera again at each call. The helpers thus get the camera that is current when
// they ask, even if it was set or replaced after registration, and must be ready for null while
// there is none.
void RegisterSceneEffectComponents() {
  platform::ComponentRegistry::Register<EffectTimer>(EffectTimer::kTypeName);
  platform::ComponentRegistry::Register<CameraCtrl>(CameraCtrl::kTypeName);
  platform::ComponentRegistry::Register<ShadowUtils>(ShadowUtils::kTypeName);
  platform::ComponentRegistry::Register<WaterReflect>(WaterReflect::kTypeName);
  platform::ComponentRegistry::Register<KingdomWalker>(KingdomWalker::kTypeName);
  platform::ComponentRegistry::Register<SceneryTint>(SceneryTint::kTypeName);
  using platform::ComponentRegistry;
  // These names are written out here, so renaming a class leaves its registered name as it was.
  // Changing the string itself cuts off the templates that use it.
  ComponentRegistry::Register<PostFXUtils>("PostFXUtils");
  ComponentRegistry::Register<PostFXBloom>("PostFXBloom");
  ComponentRegistry::Register<PostFXCA>("PostFXCA");
  ComponentRegistry::Register<PostFXDOF>("PostFXDOF");
  ComponentRegistry::Register<PostFXRadialBlur>("PostFXRadialBlur");
  ComponentRegistry::Register<PostFXShaft>("PostFXShaft");
  ComponentRegistry::Register<PostFXSampleScreen>("PostFXSampleScreen");
  ComponentRegistry::Register<PostFXHost>(PostFXHost::kTypeName);
  ComponentRegistry::Register<EffectDelay>("EffectDelay");
  ComponentRegistry::Register<EffectDetailCtrl>("EffectDetailCtrl");
  ComponentRegistry::Register<EffectGenRipple>("EffectGenRipple");
  ComponentRegistry::Register<EffectImageUV>("EffectImageUV");
  ComponentRegistry::Register<EffectLink>("EffectLink");
  ComponentRegistry::Register<EffectMateriaCtrl>("EffectMateriaCtrl");
  ComponentRegistry::Register<EffectMountTool>("EffectMountTool");
  ComponentRegistry::Register<EffectMove>("EffectMove");
  ComponentRegistry::Register<EffectParticleCtrl>("EffectParticleCtrl");
  ComponentRegistry::Register<EffectPost>("EffectPost");
  ComponentRegistry::Register<EffectRotation>("EffectRotation");
  ComponentRegistry::Register<EffectTS>("EffectTS");
  ComponentRegistry::Register<EffectUV>("EffectUV");
  ComponentRegistry::Register<AnimationTool>("AnimationTool");
  ComponentRegistry::Register<HideOcclusion>("HideOcclusion");
  ComponentRegistry::Register<LODHelper>("LODHelper");
  ComponentRegistry::Register<Wiggle>("Wiggle");
  ComponentRegistry::Register<CruiseTool>("CruiseTool");
  ComponentRegistry::Register<TimeTool>("TimeTool");
  // GrassPush finds this component by type when it starts, so a scene needs both for the grass to
  // be pushed.
  ComponentRegistry::Register<InteractGrassUtils>("InteractGrassUtils");
  ComponentRegistry::Register<GrassPush>(GrassPush::kTypeName);
  // The interface helpers place tips over the 3D scene through the camera controller's camera.
  InterfaceUtils::SetSceneCameraSource([] { return CameraCtrl::mainCamera.get(); });
}

}  // namespace Vantor
