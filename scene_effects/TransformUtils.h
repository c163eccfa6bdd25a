#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace Vantor {

namespace platform {
class Transform;
}

/// Turns about an axis, signed angles on the ground and the path of a transform below another.
class TransformUtils {
 public:
  TransformUtils() = delete;

  /// `source` turned by `angle` degrees about `axis`. A turn of magnitude exactly 180 gives (−x, y, −z)
  /// whatever the axis, and 0 gives the source back, both exactly.
  static platform::Vector3 rotateByAngle(float angle, platform::Vector3 source, platform::Vector3 axis);
  /// The signed yaw in degrees from world forward to `dir` flattened to the ground: positive when
  /// dir.x > 0, otherwise negative; 0 when either is too short.
  static float getAngleFromToAxixsY(platform::Vector3 dir);
  /// `source` turned about up by the signed yaw of `baseDir`; the zero vector for a zero `baseDir`.
  static platform::Vector3 rotateAxixsY(platform::Vector3 baseDir, platform::Vector3 source);
  /// The signed angle in degrees from world up to `dir` flattened to the x-y plane, positive when dir.x > 0.
  static float getAngleFromToAxixsZ(platform::Vector3 dir);
  /// The names from `b`'s child down to `a`, joined by "/"; "" when either is missing, they are the same,
  /// or `b` is not above `a`.
  static std::string GetRelativePath(const platform::Transform* a, const platform::Transform* b);
};

}  // namespace Vantor
