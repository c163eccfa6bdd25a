#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Vector.h"

namespace Vantor::platform {

/// What a pick found: the object hit (look it up with Object::FindByInstanceID) and the world point.
struct PickHit {
  int32_t instanceId = 0;
  Vector3 point;
};

/// Turns a screen point into the object under it. The cameras implement it over the 2D box colliders
/// they see; the gesture recogniser asks its pickers in the order they were added.
class IPicker {
 public:
  virtual ~IPicker() = default;
  /// The nearest hit under the screen point (pixels, y up), or none.
  virtual std::optional<PickHit> Pick(Vector2 screenPoint) const = 0;
};

}  // namespace Vantor::platform
