/*
 * Moves a figure along a path found on the navigation mesh and passes view changes to the camera
 * controller. Update turns a new touch into a ray, the ray into a ground point and, through
 * WalkTo, that point into path_; the rest of Update then uses up path_ from next_ on. The walking
 * part needs no input, so a path set by calling WalkTo is followed as well.
 */
#include "scene_effects/KingdomWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputState.h"
#include "platform/physics/Raycast.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/PathFindingUtils.h"
#include "scene_effects/ShadowUtils.h"

namespace Vantor {

using platform::Vector3;

void KingdomWalker::Serialize(platform::FieldSet& fields) {
  fields.Field("speed", speed);
  fields.Field("reach", reach);
}

void KingdomWalker::Start() {
  if (CameraCtrl* ctrl = CameraCtrl::inst()) {
    ctrl->setTarget(&transform(), false, false);
    ctrl->setParamsImm();
  }
  if (ShadowUtils* shadows = ShadowUtils::getInstance()) shadows->simpleInit(6.0f, 15.0f);
}

// path_ is replaced only after a search succeeds, so a failed one leaves a walk in progress
// running.
bool KingdomWalker::WalkTo(Vector3 point) {
  auto found = PathFindingUtils::seekPath(transform().position(), point, platform::NavMesh::AllAreas, reach);
  if (!found || found->empty()) return false;
  path_ = std::move(*found);
  next_ = 0;
  return true;
}

void KingdomWalker::Pinch(float deltaPixels) {
  CameraCtrl* ctrl = CameraCtrl::inst();
  // A NaN would pass through the clamp and reach the camera's angle.
  if (ctrl == nullptr || !std::isfinite(deltaPixels)) return;
  // Spreading by 50 pixels asks for 5 degrees less; the clamp holds the target within the allowed
  // band.
  const float target = std::clamp(ctrl->fov - deltaPixels * kPinchDegreesPerPixel, CameraCtrl::cam_fov - kPinchFovRange,
                                  CameraCtrl::cam_fov + kPinchFovRange);
  ctrl->addFov(target - ctrl->fov, 8.0f);
}

void KingdomWalker::Update() {
  if (input != nullptr) {
    CameraCtrl* ctrl = CameraCtrl::inst();
    for (const platform::Touch& touch : input->touches()) {
      if (touch.phase != platform::TouchPhase::Began || CameraCtrl::mainCamera == nullptr) continue;
      const platform::Ray ray =
          platform::Physics::ScreenPointToRay(*CameraCtrl::mainCamera, Vector3(touch.position.x, touch.position.y, 0));
      platform::RaycastHit hit;
      // Shifting by -1 is undefined, so an unknown layer gives an empty mask instead.
      const int32_t ground = LayerType::SCENE >= 0 ? (1 << LayerType::SCENE) : 0;
      if (platform::Physics::Raycast(ray, hit, 500.0f, ground)) WalkTo(CameraCtrl::GroundPoint(hit.point));
    }
    if (ctrl != nullptr && input->GetKeyDown("X"))
      ctrl->startShake(CameraCtrl::hShake * 4.0f, CameraCtrl::rShake * 10.0f, 0.8f, false, 12.0f, 0.0f);
    if (ctrl != nullptr && input->GetKeyDown("F")) {
      wide_ = !wide_;
      if (wide_)
        ctrl->addFov(25.0f, 3.0f);
      else
        ctrl->restoreFov();
    }
  }
  if (next_ >= path_.size()) return;
  platform::Transform& self = transform();
  float step = speed * platform::Time::deltaTime();
  Vector3 at = self.position();
  // Distance left over at a corner carries on to the next: with a step of 2 and a corner 0.5 away,
  // 1.5 remains. Corners thus don't slow the figure.
  while (next_ < path_.size() && step > 0.0f) {
    const Vector3 goal = path_[next_];
    // The goal takes the figure's own height, so the walk is level and corner heights are ignored.
    const Vector3 flat(goal.x, at.y, goal.z);
    const float left = Vector3::Distance(at, flat);
    // Also takes a corner at distance 0, which keeps the division below from dividing by zero.
    if (left <= step) {
      at = flat;
      step -= left;
      ++next_;
    } else {
      at = at + (flat - at) * (step / left);
      step = 0.0f;
    }
  }
  self.set_position(at);
}

}  // namespace Vantor
