#pragma once

#include "platform/core/Vector.h"

namespace Vantor {

/// Points and directions of quadratic (three points) and cubic (four points) Bézier curves.
class Bezier {
 public:
  /// Directions shorter than this count as no direction (the zero vector).
  static constexpr float kMinTangentLength = 0.00001f;

  /// (1 - t)² p0 + 2t(1 - t) p1 + t² p2.
  static platform::Vector3 BezierCurve3(platform::Vector3 p0, platform::Vector3 p1, platform::Vector3 p2, float t);
  /// (1 - t)³ p0 + 3t(1 - t)² p1 + 3t²(1 - t) p2 + t³ p3.
  static platform::Vector3 BezierCurve4(platform::Vector3 p0, platform::Vector3 p1, platform::Vector3 p2,
                                        platform::Vector3 p3, float t);
  /// The curve's derivative at t, normalised; the zero vector when it is (nearly) zero.
  static platform::Vector3 BezierTangent3(platform::Vector3 p0, platform::Vector3 p1, platform::Vector3 p2, float t);
  static platform::Vector3 BezierTangent4(platform::Vector3 p0, platform::Vector3 p1, platform::Vector3 p2,
                                          platform::Vector3 p3, float t);
};

}  // namespace Vantor
