/*
 * Makes, blends and applies rotations held as quaternions, with angles in degrees at the interface
 * and radians inside. Angle, the blends and the vector product expect unit quaternions; most
 * builders here end in Normalize or give unit length by construction. Degenerate input such as a
 * zero axis or zero quaternion falls back to identity instead of dividing by zero. RotateTowards
 * builds on Angle and SlerpUnclamped, and LookRotation on FromToRotation when its two directions
 * are parallel.
 */
#include "platform/core/Quaternion.h"

#include <cmath>

namespace Vantor::platform {
namespace {

// Brings an angle into [0, 360): fmod keeps the sign, so -30 becomes 330. The last check is needed
// because a tiny negative such as -0.000001 plus 360 rounds to 360 itself.
float WrapDegrees(float deg) {
  float wrapped = std::fmod(deg, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
  Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
  Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
  Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
  // The rightmost factor acts first: Z, then X, then Y. eulerAngles relies on this same order.
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = Normalize(*this);
  // Rotation matrix entries of R = Ry * Rx * Rz.
  float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  float m20 = 2.0f * (q.x * q.z - q.w * q.y);
  // This is the sine of the X angle. Rounding can push it slightly past 1, where asin would give
  // NaN.
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  // Within about 0.06 degrees of straight up or down, the arguments of both atan2 calls shrink
  // towards zero and no longer fix Y and Z.
  if (std::fabs(sx) < 0.9999995f) {
    ex = std::asin(sx);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // At a pole Y and Z turn about the same axis: put it all on Y.
    ex = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  // The axis may have any nonzero length.
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);  // up parallel to forward
  // Recomputed from f and r, so up only has to point roughly the right way and the three axes
  // still come out at right angles.
  Vector3 u = Vector3::Cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // The branches choose a component that is large enough to divide by, keeping s at about 2 or
  // more. Identity has trace 3, so s = 4 and w = 1; a half turn about X has trace -1, so the next
  // branch gives s = 4, x = 1 and w = 0.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Normalize(q);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  if (d <= -1.0f + 1e-6f) {
    // Opposite vectors: turn half a circle about any axis at right angles to them.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // The first cross product vanishes when a lies along X; Y is then at right angles to it.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin and d is cos, and (sin, 1 + cos) is proportional to the sine
  // and cosine of the half angle. At 90 degrees both are 1, normalized to 0.7071. For opposite
  // vectors both would be 0, hence the branch above.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign is dropped. The dot product is the cosine of half
  // the angle, which is why the result is doubled.
  float d = std::fabs(Dot(a, b));
  // Differences below about 0.16 degrees read as 0, which makes RotateTowards snap to its target.
  if (d > 0.999999f) return 0.0f;
  return std::acos(Mathf::Min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float sq = Dot(q, q);
  if (sq == 0.0f) return identity();
  // Dividing by the squared length gives a true inverse for quaternions that are not of unit
  // length too.
  return {-q.x / sq, -q.y / sq, -q.z / sq, q.w / sq};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = std::sqrt(Dot(q, q));
  // Epsilon is the smallest positive float, so in effect this catches a length of zero.
  if (m < Mathf::Epsilon) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but takes the shorter way round; d must change sign with it to
  // stay the cosine between the two.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Close together, sin(theta) nears zero as a divisor, and rounding may lift d above 1, outside
  // the range of acos. A straight blend is near enough there.
  if (d > 0.9995f) {
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

// Blends along a straight line and normalizes: it follows the same arc as Slerp without the
// trigonometry, but not at an even turning speed.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // For rotations 90 degrees apart and a step of 30, t is 1/3. Min stops at the target; there is
  // no lower bound, so a negative step turns away from it.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// Applies the same 3x3 entries as Matrix4x4::Rotate without building a matrix; the two must stay
// in step.
Vector3 Quaternion::operator*(Vector3 v) const {
  float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
  float xx = x * x2, yy = y * y2, zz = z * z2;
  float xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

}  // namespace Vantor::platform
