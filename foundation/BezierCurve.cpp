/*
 * Turns elapsed seconds into a share of the flight and evaluates the curve there; without a
 * positive total time GetPoint returns the end point.
 */
#include "foundation/BezierCurve.h"

#include "foundation/Bezier.h"
#include "platform/core/Mathf.h"

namespace Vantor {

using platform::Vector3;

float CurveShare(float t, float totalTime) {
  // Written as a negation so that a NaN time also yields 1.
  if (!(totalTime > 0.0f)) return 1.0f;
  return platform::Mathf::Clamp01(t / totalTime);
}

void BezierCurve::SetPoint(Vector3 start, Vector3 end, float totalTime) {
  Vector3 d = end - start;
  Vector3 middle = start + d * 0.5f;
  // From (0, 0) to (4, 0) the control point lands at (2, -1).
  SetPoint(start, end, middle + Vector3(d.y, -d.x, 0.0f) * kDefaultBend, totalTime);
}

void BezierCurve::SetPoint(Vector3 start, Vector3 end, Vector3 control, float totalTime) {
  start_ = start;
  end_ = end;
  control_ = control;
  totalTime_ = totalTime;
}

Vector3 BezierCurve::GetPoint(float t) const {
  return Bezier::BezierCurve3(start_, control_, end_, CurveShare(t, totalTime_));
}

}  // namespace Vantor
