/*
 * Moves a box-shaped walker through the enabled box colliders by clipping its motion one axis at a
 * time. Each axis starts from the position the axes before it reached, so a blocked axis does not
 * stop the others. The flags and the grounded state describe only the latest move, and the
 * transform is written once at the end.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Raycast.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

float& At(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Whether two boxes overlap on the two axes other than `axis` (touching faces do not).
bool OverlapAcross(const Bounds& a, const Bounds& b, int axis) {
  for (int i = 0; i < 3; ++i) {
    if (i == axis) continue;
    // Strict comparisons let a walker whose feet rest at y = 0 on a floor with its top at 0 slide
    // sideways without the floor counting as a wall.
    if (!(At(a.min(), i) < At(b.max(), i)) || !(At(a.max(), i) > At(b.min(), i))) return false;
  }
  return true;
}

}  // namespace

Bounds CharacterController::worldBounds() const {
  return Bounds(transform().position() + center, Vector3(radius * 2.0f, height, radius * 2.0f));
}

int32_t CharacterController::Move(Vector3 motion) {
  flags_ = 0;
  grounded_ = false;
  Vector3 position = transform().position();
  constexpr int kOrder[3] = {0, 2, 1};  // sideways first, then up or down
  for (int axis : kOrder) {
    // A NaN or infinite component is dropped for its axis alone; the other axes still move.
    float step = At(motion, axis);
    if (step == 0.0f || !std::isfinite(step)) continue;
    const Bounds self(position + center, Vector3(radius * 2.0f, height, radius * 2.0f));
    bool blocked = false;
    for (const BoxCollider* box : Physics::boxColliders()) {
      if (&box->sceneObject() == &sceneObject()) continue;
      const Bounds other = box->worldBounds();
      if (!OverlapAcross(self, other, axis)) continue;
      // The gap to the face ahead; a box already overlapped along this axis is not ahead.
      const float gap =
          step > 0.0f ? At(other.min(), axis) - At(self.max(), axis) : At(self.min(), axis) - At(other.max(), axis);
      // A gap of 0 still blocks: feet on the floor with a step of -0.1 give a step of 0 and set
      // Below. Comparing with the already shortened step leaves the nearest face in charge,
      // whatever the order of the boxes.
      if (gap < 0.0f || gap >= std::fabs(step)) continue;
      step = step > 0.0f ? gap : -gap;
      blocked = true;
    }
    At(position, axis) += step;
    if (!blocked) continue;
    // The direction is read from the requested motion, since the step may have been cut to zero by
    // now.
    if (axis != 1)
      flags_ |= int32_t(CollisionFlags::Sides);
    else if (At(motion, 1) < 0.0f)
      flags_ |= int32_t(CollisionFlags::Below);
    else
      flags_ |= int32_t(CollisionFlags::Above);
  }
  // A move without a downward part leaves this false, even on a floor.
  grounded_ = (flags_ & int32_t(CollisionFlags::Below)) != 0;
  transform().set_position(position);
  return flags_;
}

void CharacterController::Serialize(FieldSet& fields) {
  fields.Field("radius", radius);
  fields.Field("height", height);
  fields.Field("center", center);
}

}  // namespace Vantor::platform
