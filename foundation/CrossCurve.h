#pragma once

#include "foundation/ICurve.h"

namespace Vantor {

/// A flight from a start point through a middle point to an end point over a total time: the quadratic
/// Bézier curve that passes the middle point at half time, so several flyers sent through one middle
/// point cross there.
class CrossCurve : public ICurve {
 public:
  void SetPoint(platform::Vector3 start, platform::Vector3 middle, platform::Vector3 end, float totalTime);

  platform::Vector3 GetPoint(float t) const override;
  float GetTotalTime() const override { return totalTime_; }

  platform::Vector3 middle() const { return middle_; }

 private:
  platform::Vector3 start_;
  platform::Vector3 middle_;
  platform::Vector3 end_;
  platform::Vector3 control_;
  float totalTime_ = 0.0f;
};

}  // namespace Vantor
