#pragma once

#include "foundation/ICurve.h"

namespace Vantor {

/// A quadratic Bézier flight from a start point to an end point over a total time.
class BezierCurve : public ICurve {
 public:
  /// How far the default control point stands to the side of the chord, as a share of its length.
  static constexpr float kDefaultBend = 0.25f;

  /// A gentle arc: the control point stands at the middle of the chord, set off to its right-hand side
  /// (d.y, -d.x) by a quarter of its length, d = end - start.
  void SetPoint(platform::Vector3 start, platform::Vector3 end, float totalTime);
  /// The curve through an explicit control point.
  void SetPoint(platform::Vector3 start, platform::Vector3 end, platform::Vector3 control, float totalTime);

  platform::Vector3 GetPoint(float t) const override;
  float GetTotalTime() const override { return totalTime_; }

  platform::Vector3 start() const { return start_; }
  platform::Vector3 end() const { return end_; }
  platform::Vector3 control() const { return control_; }

 private:
  platform::Vector3 start_;
  platform::Vector3 end_;
  platform::Vector3 control_;
  float totalTime_ = 0.0f;
};

/// The share of the flight `t` seconds in (1 at and past the end, and for a flight without time).
float CurveShare(float t, float totalTime);

}  // namespace Vantor
