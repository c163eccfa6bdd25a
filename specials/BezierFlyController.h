#pragma once

#include "specials/FlyControllerBase.h"

namespace Vantor {

/// Flies the combination container to a piece along the computed curve at once (or along control points its
/// owner gives). Flights to a position are not supported: they log an error and leave the controller as it was.
class BezierFlyController : public FlyControllerBase {
 public:
  static constexpr float kMiniFlyTime = 0.7f;
  static constexpr float kMaxFlyTime = 4.0f;
  static constexpr float kTakeOffTime = 0.264f;

  BezierFlyController();

  /// The computed curve from the source to the target; the take-off time is not used.
  void DoFly(Gemstone* source, Gemstone* target, float takeOffTime) override;
  void DoFly(Gemstone* source, platform::Vector3 target, float takeOffTime) override;
  void ChangeTarget(Gemstone* piece) override { FlyControllerBase::ChangeTarget(piece); }
  void ChangeTarget(platform::Vector3 position) override;
  /// From start to the piece through the control points (equal points make the curve quadratic).
  void DoFly(platform::Vector3 start, Gemstone* target, platform::Vector3 control1, platform::Vector3 control2);
  void DoFly(platform::Vector3 start, platform::Vector3 target, platform::Vector3 control1, platform::Vector3 control2);

  // Arc length of a quadratic curve whose speed is sqrt(C + A t^2 + B t); no flight uses them.
  float paramA = 0.0f;
  float paramB = 0.0f;
  float paramC = 0.0f;
  float getParamS(float t) const;
  float getLength(float t) const;
  /// The t at which the arc length is l, by Newton steps from t.
  float invertL(float t, float l) const;
  platform::Vector3 calculateBezierPointForQuadratic(float t) const;
};

}  // namespace Vantor
