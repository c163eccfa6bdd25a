#include "foundation/CrossCurve.h"

#include "foundation/Bezier.h"
#include "foundation/BezierCurve.h"

namespace Vantor {

using platform::Vector3;

void CrossCurve::SetPoint(Vector3 start, Vector3 middle, Vector3 end, float totalTime) {
  start_ = start;
  middle_ = middle;
  end_ = end;
  // B(0.5) = (start + 2 control + end) / 4 = middle.
  control_ = middle * 2.0f - (start + end) * 0.5f;
  totalTime_ = totalTime;
}

Vector3 CrossCurve::GetPoint(float t) const {
  float share = CurveShare(t, totalTime_);
  if (share == 0.5f) return middle_;
  return Bezier::BezierCurve3(start_, control_, end_, share);
}

}  // namespace Vantor
