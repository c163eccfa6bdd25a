#pragma once

#include <array>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {

/// A 4x4 matrix stored column by column (m[column * 4 + row]); vectors are columns, so M * v transforms v
/// and A * B applies B first.
struct Matrix4x4 {
  std::array<float, 16> m{};

  /// Entry at (row, column).
  float& operator()(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
  float operator()(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

  static Matrix4x4 identity();
  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  /// Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  /// Projection to clip space with depth in [-1, 1] (camera looking down -Z in view space).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);

  Vector4 GetColumn(int i) const;
  Vector4 GetRow(int i) const;
  void SetColumn(int i, Vector4 v);
  void SetRow(int i, Vector4 v);
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  float determinant() const;
  /// The inverse; the zero matrix when the matrix is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const { return *this == identity(); }
  /// The rotation of a matrix made by TRS (its scale divided out).
  Quaternion rotation() const;
  /// The length of each basis column.
  Vector3 lossyScale() const;

  /// Full transform with the divide by w (for projections).
  Vector3 MultiplyPoint(Vector3 p) const;
  /// Affine transform of a point (ignores the bottom row); faster than MultiplyPoint.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  /// Transform of a direction (no translation).
  Vector3 MultiplyVector(Vector3 v) const;

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  bool operator==(const Matrix4x4& o) const = default;
};

}  // namespace Vantor::platform
