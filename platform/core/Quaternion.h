#pragma once

#include <cmath>

#include "platform/core/Vector.h"

namespace Vantor::platform {

/// A rotation. Euler angles are in degrees and apply Z first, then X, then Y (about the parent's axes),
/// the convention of the phone engine the game was made for. Rotations are left-handed: a positive angle
/// about an axis turns clockwise when looking along that axis (90 degrees about up turns forward to right).
struct Quaternion {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  /// From Euler angles in degrees (Z, then X, then Y).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  /// Euler angles in degrees, each in [0, 360); at the poles (X = 90 or 270) Z is 0.
  Vector3 eulerAngles() const;
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  /// The rotation that turns forward to look along `forward` with `up` as near up as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// The angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Inverse(Quaternion q);
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  /// Equal when they describe (nearly) the same rotation.
  bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 0.999999f; }
  bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace Vantor::platform
