/*
 * Evaluates quadratic and cubic curves by weighting the points directly; t is not clamped, so
 * values outside 0 to 1 extrapolate.
 */
#include "foundation/Bezier.h"

namespace Vantor {

using platform::Vector3;

namespace {
Vector3 Direction(Vector3 v) {
  float length = v.magnitude();
  // Dividing by a length near zero would give huge or NaN components, as at t = 0 when p0 and p1
  // coincide.
  return length > Bezier::kMinTangentLength ? v / length : Vector3::zero();
}
}  // namespace

Vector3 Bezier::BezierCurve3(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  float u = 1.0f - t;
  // The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
  return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

Vector3 Bezier::BezierCurve4(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

Vector3 Bezier::BezierTangent3(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  float u = 1.0f - t;
  return Direction((p1 - p0) * (2.0f * u) + (p2 - p1) * (2.0f * t));
}

Vector3 Bezier::BezierTangent4(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float u = 1.0f - t;
  return Direction((p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t));
}

}  // namespace Vantor
