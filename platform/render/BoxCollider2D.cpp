/*
 * Tests points against a rotated, scaled rectangle and reports its world extent. A point is first
 * brought into the box's local units, so the test itself is a plain comparison with half the size.
 */
#include "platform/render/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  Vector3 position = t.position();
  // Into the object's plane: undo the position and rotation, then the scale.
  Vector3 local = Quaternion::Inverse(t.rotation()) * Vector3(world.x - position.x, world.y - position.y, 0.0f);
  // The division relies on the zero-scale return above. With scale 2, offset 1 and size 1, a local
  // x of 3 gives 3 / 2 - 1 = 0.5, exactly on the edge and so inside.
  float x = local.x / scale.x - offset_.x, y = local.y / scale.y - offset_.y;
  return std::fabs(x) <= std::fabs(size_.x) * 0.5f && std::fabs(y) <= std::fabs(size_.y) * 0.5f;
}

Bounds BoxCollider2D::bounds() const {
  return TransformBounds(transform(), Bounds(Vector3(offset_.x, offset_.y, 0.0f), Vector3(size_.x, size_.y, 0.0f)));
}

void BoxCollider2D::Serialize(FieldSet& fields) {
  fields.Field("offset", offset_);
  fields.Field("size", size_);
  fields.Field("isTrigger", isTrigger_);
}

}  // namespace Vantor::platform
