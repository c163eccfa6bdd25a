/*
 * Supplies small value types for positions, directions and integer cells, with their arithmetic
 * written inline. Most operations return a new value; the compound assignments, Normalize and the
 * non-const index operator change the object in place. The float types share their patterns:
 * normalized falls back to zero for tiny lengths, Lerp limits t and hands on to LerpUnclamped, and
 * equality goes through operator- and sqrMagnitude. Vector2 and Vector3 convert to each other
 * implicitly, which ties their order of definition together.
 */
#pragma once

// The engine's vector types. The world is left-handed with Y up: +X right, +Y up, +Z forward (into the screen).
// Equality of float vectors is approximate (squared distance below 1e-10), as game code compares positions.

#include <cmath>
#include <cstdint>

#include "platform/core/Mathf.h"

namespace Vantor::platform {

// Declared early because Vector2 has a constructor taking a Vector3; its body must wait until
// Vector3 is complete.
struct Vector3;

struct Vector2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Being implicit, this lets a Vector3 go wherever a Vector2 is expected, and z is lost without
  // any sign at the call.
  constexpr Vector2(const Vector3& v);  // NOLINT: drops z, as the game's math library converts

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// The unit vector, or zero when the length is 1e-5 or less.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  // Index 0 is x and every other index is y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Does not limit t: from 2 to 10, t = 0.25 gives 4 and t = 1.5 runs past the end to 14.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    float dx = target.x - current.x, dy = target.y - current.y;
    float sq = dx * dx + dy * dy;
    // Returns the target itself, not a computed point, so repeated steps end exactly on it. The
    // zero test also prevents a division by zero below. The sign test matters because squaring
    // hides it: a maxDelta of -10 would otherwise count as a reach of 10, whereas a negative step
    // is meant to reach the last line and move away from the target.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float d = std::sqrt(sq);
    // From (0, 0) towards (3, 4) with maxDelta 2: the distance is 5, so the result is (1.2, 1.6).
    return {current.x + dx / d * maxDelta, current.y + dy / d * maxDelta};
  }
  /// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  /// Angle in degrees, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // This is the z part of the cross product. From (1, 0) to (0, 1) it is 1, so the angle is +90;
    // swapping the arguments gives -90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
  }
  // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // The normal must have unit length. Direction (1, -1) on normal (0, 1) has dot -1, so f is 2 and
  // the result is (1, 1).
  static Vector2 Reflect(Vector2 direction, Vector2 normal) {
    float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y};
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares spares the square root for vectors already short enough, which come back
    // unchanged.
    if (sq > maxLength * maxLength) {
      float m = std::sqrt(sq);
      return {v.x / m * maxLength, v.y / m * maxLength};
    }
    return v;
  }

  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  // Multiplies part by part like Scale; use Dot for the scalar product.
  Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }
  // Points closer than about 1e-5 count as equal. This is not transitive: with steps of 0.8e-5
  // along x, a equals b and b equals c, but a and c differ. Do not base hashing or strict ordering
  // on it. A vector holding NaN is unequal even to itself.
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(Vector2 o) const { return !(*this == o); }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // The counterpart of Vector2's converting constructor; a Vector2 turned into a Vector3 and back
  // is unchanged.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: z becomes 0

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// The unit vector, or zero when the length is 1e-5 or less.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  // Index 0 is x, 1 is y, and every other index is z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters, since swapping a and b negates the result. Right (1, 0, 0) crossed with up
  // (0, 1, 0) gives forward (0, 0, 1).
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
    float sq = dx * dx + dy * dy + dz * dz;
    // The same early return as in Vector2: it lands exactly on the target, avoids dividing by a
    // zero distance, and leaves negative steps to the code below.
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float d = std::sqrt(sq);
    return {current.x + dx / d * maxDelta, current.y + dy / d * maxDelta, current.z + dz / d * maxDelta};
  }
  /// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Keeps rounding errors from taking acos outside its domain, as in the Vector2 form.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  /// Angle in degrees around an axis; its sign follows the axis (left-handed: clockwise seen along the axis).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    Vector3 c = Cross(from, to);
    // Only the sign of this dot product is used, so the axis need not have unit length. From
    // forward to right about up, the cross product is (0, 1, 0) and the dot is 1, giving +90.
    float sign = Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
    return angle * sign;
  }
  static Vector3 Project(Vector3 v, Vector3 normal) {
    float sq = Dot(normal, normal);
    // A normal this short has no usable direction, and dividing by its squared length would blow
    // up.
    if (sq < Mathf::Epsilon) return zero();
    float d = Dot(v, normal);
    // Dividing by the squared length means the normal need not be a unit vector. For v (3, 4, 0)
    // and normal (2, 0, 0), d is 6 and sq is 4, so x is 2 * 6 / 4 = 3.
    return {normal.x * d / sq, normal.y * d / sq, normal.z * d / sq};
  }
  // Removes the part of v along the normal. When Project returns zero for a tiny normal, v comes
  // back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    Vector3 p = Project(v, planeNormal);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  static Vector3 Reflect(Vector3 direction, Vector3 normal) {
    // Unlike Project, this does not divide by the normal's length, so the normal must be a unit
    // vector. Direction (0, -1, 0) on (0, 1, 0) gives y = 1, but on (0, 2, 0) it gives 7.
    float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
      float m = std::sqrt(sq);
      return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
    }
    return v;
  }

  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  // The same tolerance as Vector2, with the z difference counted in the squared distance.
  bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(Vector3 o) const { return !(*this == o); }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

// Defined here because it reads v.x and v.y, which needs the full Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

struct Vector4 {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT: w becomes 0
  // Explicit, so dropping w has to be written out, unlike the silent step from Vector3 to Vector2.
  explicit constexpr operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    float m = magnitude();
    // The length includes w, so the x, y, z part alone is shorter than 1 whenever w is not zero.
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : zero();
  }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }

  Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  Vector4 operator-() const { return {-x, -y, -z, -w}; }
  Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
  bool operator!=(Vector4 o) const { return !(*this == o); }
};
inline Vector4 operator*(float s, Vector4 v) { return v * s; }

// Whole-number coordinates; equality is exact here, unlike the float vectors.
struct Vector2Int {
  int32_t x = 0, y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  // Explicit because a float holds whole numbers exactly only up to 16777216; larger parts may be
  // rounded.
  explicit constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // Computed in 32 bits, so x * x + y * y must not exceed 2147483647; parts up to 32767 each way
  // fit. magnitude and Distance rely on the same limit.
  int32_t sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
  /// Rounds each part half to even.
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  constexpr Vector2Int operator*(int32_t s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Vantor::platform
