/*
 * Builds 4x4 float transforms, combines and inverts them, and applies them to points, directions
 * and four-part vectors. The factories fill the column-major array m either from zero or from
 * identity, so whether a factory must set the corner entry itself depends on which start it takes.
 * Results are returned by value; SetColumn and SetRow are the methods here that change a matrix in
 * place. Translate and TRS put the offset in m[12] to m[14], which MultiplyPoint and
 * MultiplyPoint3x4 add and MultiplyVector leaves out. Reading a rotation back goes through
 * Quaternion::LookRotation.
 */
#include "platform/core/Matrix4x4.h"

#include <cmath>

namespace Vantor::platform {

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 r;
  // r starts all zero; in column-major storage the diagonal lies five entries apart.
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r = identity();
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

// Expects a unit quaternion, since the length is not divided out. For 90 degrees about Z, z = w =
// 0.7071, so zz = wz = 1: column 0 becomes (0, 1, 0), and X turns onto Y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 r = identity();
  r(0, 0) = 1.0f - (yy + zz);
  r(1, 0) = xy + wz;
  r(2, 0) = xz - wy;
  r(0, 1) = xy - wz;
  r(1, 1) = 1.0f - (xx + zz);
  r(2, 1) = yz + wx;
  r(0, 2) = xz + wy;
  r(1, 2) = yz - wx;
  r(2, 2) = 1.0f - (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  // Starts from zero rather than identity, so m[15] has to be set below; without it the matrix
  // would drop any translation and give w = 0.
  Matrix4x4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  r.m[15] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  // Scaling the columns of the rotation equals multiplying by a scale matrix on the right, without
  // the cost of a full product. The position is written afterwards, so it is not scaled.
  for (int row = 0; row < 3; ++row) {
    r(row, 0) *= scale.x;
    r(row, 1) *= scale.y;
    r(row, 2) *= scale.z;
  }
  r.m[12] = position.x;
  r.m[13] = position.y;
  r.m[14] = position.z;
  return r;
}

// Maps the box linearly onto [-1, 1] on each axis; the two bounds of an axis must differ, as their
// difference is a divisor. With left 0 and right 10, the factor is 0.2 and the offset -1, so x = 5
// lands on 0.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  // fovDeg is the full vertical angle: the cotangent of its half scales y directly, and x is
  // divided by aspect (width over height) on top.
  float cot = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r(0, 0) = cot / aspect;
  r(1, 1) = cot;
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Makes w equal to -z, so the divide in MultiplyPoint shrinks distant points. With near 1 and
  // far 3, the depth entries are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
  r(3, 2) = -1.0f;
  return r;
}

// The index is not checked here or in the three accessors below: it must be 0 to 3. Column 3 holds
// the translation, with the corner entry as its w.
Vector4 Matrix4x4::GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
Vector4 Matrix4x4::GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
void Matrix4x4::SetColumn(int i, Vector4 v) {
  for (int row = 0; row < 4; ++row) (*this)(row, i) = v[row];
}
void Matrix4x4::SetRow(int i, Vector4 v) {
  for (int c = 0; c < 4; ++c) (*this)(i, c) = v[c];
}

// Expands along the top two rows: s0 to s5 are their 2x2 determinants over the column pairs, c0 to
// c5 those of the bottom two rows. Each s is multiplied by the c of the two columns it leaves out,
// so s0 (columns 0 and 1) meets c5 (columns 2 and 3).
float Matrix4x4::determinant() const {
  const auto& a = m;
  float s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[9] - a[8] * a[1], s2 = a[0] * a[13] - a[12] * a[1];
  float s3 = a[4] * a[9] - a[8] * a[5], s4 = a[4] * a[13] - a[12] * a[5], s5 = a[8] * a[13] - a[12] * a[9];
  float c5 = a[10] * a[15] - a[14] * a[11], c4 = a[6] * a[15] - a[14] * a[7], c3 = a[6] * a[11] - a[10] * a[7];
  float c2 = a[2] * a[15] - a[14] * a[3], c1 = a[2] * a[11] - a[10] * a[3], c0 = a[2] * a[7] - a[6] * a[3];
  return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactors by 2x2 sub-determinants of the column pairs (a[col*4+row]).
  const auto& a = m;
  float s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[9] - a[8] * a[1], s2 = a[0] * a[13] - a[12] * a[1];
  float s3 = a[4] * a[9] - a[8] * a[5], s4 = a[4] * a[13] - a[12] * a[5], s5 = a[8] * a[13] - a[12] * a[9];
  float c5 = a[10] * a[15] - a[14] * a[11], c4 = a[6] * a[15] - a[14] * a[7], c3 = a[6] * a[11] - a[10] * a[7];
  float c2 = a[2] * a[15] - a[14] * a[3], c1 = a[2] * a[11] - a[10] * a[3], c0 = a[2] * a[7] - a[6] * a[3];
  float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // The test is for exact zero, so a nearly singular matrix is still inverted. NaN compares
  // unequal to zero, which is why the finite check is needed too.
  if (det == 0.0f || !std::isfinite(det)) return zero();
  float inv = 1.0f / det;
  // Treat the storage as the transposed row-major matrix: b = A^T, so (A^-1)^T = (A^T)^-1 comes out in place.
  Matrix4x4 r;
  auto& b = r.m;
  // Four lines at a time give one row of the inverse, as b[0], b[4], b[8] and b[12] are row 0. For
  // Scale(2, 4, 5), s0 = 8, c5 = 5 and det = 40, so b[0] = 4 * 5 / 40 = 0.5.
  b[0] = (a[5] * c5 - a[9] * c4 + a[13] * c3) * inv;
  b[4] = (-a[4] * c5 + a[8] * c4 - a[12] * c3) * inv;
  b[8] = (a[7] * s5 - a[11] * s4 + a[15] * s3) * inv;
  b[12] = (-a[6] * s5 + a[10] * s4 - a[14] * s3) * inv;
  b[1] = (-a[1] * c5 + a[9] * c2 - a[13] * c1) * inv;
  b[5] = (a[0] * c5 - a[8] * c2 + a[12] * c1) * inv;
  b[9] = (-a[3] * s5 + a[11] * s2 - a[15] * s1) * inv;
  b[13] = (a[2] * s5 - a[10] * s2 + a[14] * s1) * inv;
  b[2] = (a[1] * c4 - a[5] * c2 + a[13] * c0) * inv;
  b[6] = (-a[0] * c4 + a[4] * c2 - a[12] * c0) * inv;
  b[10] = (a[3] * s4 - a[7] * s2 + a[15] * s0) * inv;
  b[14] = (-a[2] * s4 + a[6] * s2 - a[14] * s0) * inv;
  b[3] = (-a[1] * c3 + a[5] * c1 - a[9] * c0) * inv;
  b[7] = (a[0] * c3 - a[4] * c1 + a[8] * c0) * inv;
  b[11] = (-a[3] * s3 + a[7] * s1 - a[11] * s0) * inv;
  b[15] = (a[2] * s3 - a[6] * s1 + a[10] * s0) * inv;
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r(row, c) = (*this)(c, row);
  return r;
}

// Lengths carry no sign, so a scale of (-2, 1, 1) reads back as (2, 1, 1).
Vector3 Matrix4x4::lossyScale() const {
  return {Vector3((*this)(0, 0), (*this)(1, 0), (*this)(2, 0)).magnitude(),
          Vector3((*this)(0, 1), (*this)(1, 1), (*this)(2, 1)).magnitude(),
          Vector3((*this)(0, 2), (*this)(1, 2), (*this)(2, 2)).magnitude()};
}

// LookRotation normalizes the Z and Y columns, which removes their scale. The X column is not
// read, so a mirrored X axis does not show in the result.
Quaternion Matrix4x4::rotation() const {
  Vector3 forward((*this)(0, 2), (*this)(1, 2), (*this)(2, 2));
  Vector3 up((*this)(0, 1), (*this)(1, 1), (*this)(2, 1));
  return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& a = *this;
  float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
  float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
  float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
  float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
  // A point with w = 0 has no finite image; its undivided coordinates are returned instead of
  // infinities or NaN.
  if (w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

// Agrees with MultiplyPoint while the bottom row is (0, 0, 0, 1), as Translate, Rotate, Scale, TRS
// and Ortho leave it. With a Perspective matrix the divide would be missing.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so a unit direction may come back with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // The product is gathered in a separate matrix, so both operands stay intact while they are
  // read, even when they are the same object.
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
      r(row, c) = sum;
    }
  return r;
}

// Keeps w as computed; a caller that projects with this has to divide by it.
Vector4 Matrix4x4::operator*(Vector4 v) const {
  Vector4 r;
  for (int row = 0; row < 4; ++row)
    r[row] = (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
  return r;
}

}  // namespace Vantor::platform
