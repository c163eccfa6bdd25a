/*
 * Describes the camera controller and the scrolling texture to the script registry: each entry
 * pairs a name that scripts use with a C++ member. Control runs in two steps. The public function
 * only passes the binder's address to the shell's hook list, and the classes come into being when
 * that hook calls the binder with a registry.
 */
#include "scene_effects/SceneEffectsScripts.h"

#include "platform/script/ScriptRegistry.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/EffectTools.h"
#include "shell/ScriptBindingHooks.h"

namespace Vantor {

namespace pf = platform;

namespace {

// The strings are the interface that scripts are written against, so a C++ member can be renamed
// freely but its string, "detatch" included, has to stay. Members are passed by plain address,
// which works while each name has a single meaning: a second overload of, say, setTarget would
// make &C::setTarget ambiguous and need a cast. The properties "inst" and "mainCamera" go through
// lambdas because they are computed at each read; the latter turns the stored reference into a
// pointer, null when there is no camera.
void BindSceneEffectsScripts(pf::ScriptRegistry& registry) {
  using C = CameraCtrl;
  registry.Class<CameraCtrl>("CameraCtrl")
      .Base<pf::Component>()
      // Made on the main camera on first ask, when there is one.
      .StaticProperty("inst", [] { return C::inst(); })
      .Static("HasInScene", &C::HasInScene)
      .StaticProperty("cam_fov", &C::cam_fov)
      .StaticProperty("cam_max_dis", &C::cam_max_dis)
      .StaticProperty("cam_min_dis", &C::cam_min_dis)
      .StaticProperty("cam_dis_set", &C::cam_dis_set)
      .StaticProperty("cam_hor_angle", &C::cam_hor_angle)
      .StaticProperty("cam_angle", &C::cam_angle)
      .StaticProperty("cam_mov_damp", &C::cam_mov_damp)
      .StaticProperty("cam_far_plane", &C::cam_far_plane)
      .StaticProperty("vShake", &C::vShake)
      .StaticProperty("hShake", &C::hShake)
      .StaticProperty("rShake", &C::rShake)
      .StaticProperty("mainCamera", [] { return C::mainCamera.get(); })
      .Static("setOverlayCamera", &C::setOverlayCamera)
      .Static("setDepthBuffer", &C::setDepthBuffer)
      .Static("fixDirByCam", &C::fixDirByCam)
      .Static("GroundPoint", &C::GroundPoint)
      .Property("targetOffset", &C::targetOffset)
      .Property("movementAxisDamping", &C::movementAxisDamping)
      .Property("distanceDamping", &C::distanceDamping)
      .Property("rotateHDamping", &C::rotateHDamping)
      .Property("rotateVDamping", &C::rotateVDamping)
      .Property("offsetDamping", &C::offsetDamping)
      .Property("fovDamping", &C::fovDamping)
      .Property("distance", &C::distance)
      .Property("angle", &C::angle)
      .Property("horAngle", &C::horAngle)
      .Property("fov", &C::fov)
      .Property("renderOverlay", &C::renderOverlay)
      .Property("orthographicSize", &C::orthographicSize)
      .Method("setParamsImm", &C::setParamsImm)
      .Method("setClip", &C::setClip)
      .Method("setLayerMask", &C::setLayerMask)
      .Method("setTarget", &C::setTarget)
      .Method("focusPos", &C::focusPos)
      .Method("attachToAnim", &C::attachToAnim)
      .Method("detatch", &C::detatch)
      .Method("getAxisPos", &C::getAxisPos)
      .Method("updateTargetOffsetByWorldPosition", &C::updateTargetOffsetByWorldPosition)
      .Method("restoreFov", &C::restoreFov)
      .Method("addFov", &C::addFov)
      .Method("restoreDis", &C::restoreDis)
      .Method("restoreAngle", &C::restoreAngle)
      .Method("restoreOffset", &C::restoreOffset)
      .Method("restoreDamping", &C::restoreDamping)
      .Method("setSmoothLockTo", &C::setSmoothLockTo)
      .Method("endSmoothLockTo", &C::endSmoothLockTo)
      .Method("setOrthographicSize", &C::setOrthographicSize)
      .Method("startShake", &C::startShake)
      .Method("endShake", &C::endShake)
      .Method("setReflectCull", &C::setReflectCull);

  // Of the effect behaviours, EffectUV alone is bound here. Its method names differ in case,
  // "Stop" but "restart", and scripts must write them just so.
  registry.Class<EffectUV>("EffectUV")
      .Base<pf::Component>()
      .Property("scrollStartX", &EffectUV::scrollStartX)
      .Property("scrollStartY", &EffectUV::scrollStartY)
      .Property("scrollSpeedX", &EffectUV::scrollSpeedX)
      .Property("scrollSpeedY", &EffectUV::scrollSpeedY)
      .Property("scroll", &EffectUV::scroll)
      .Method("Stop", &EffectUV::Stop)
      .Method("restart", &EffectUV::restart);
}

}  // namespace

// Binds nothing by itself, as there is no registry at this point. A call made after the hooks have
// run comes too late for that registry.
void RegisterSceneEffectsScripts() { ScriptBindingHooks::Add(&BindSceneEffectsScripts); }

}  // namespace Vantor
