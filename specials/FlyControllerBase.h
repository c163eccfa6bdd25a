#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Delegate.h"
#include "platform/core/Vector.h"
#include "specials/IPlaneFlyController.h"

namespace Vantor {

/// What the two flight controllers share: the step along the current curve (time, eased share, height, landing
/// and arrival), the bend of the curve when the target moves in mid-flight, and the curve computed for a new
/// flight. The controllers differ in their bounds of the planned time, their take-off and their sound.
///
/// Heights: z of the current position is the flight height, from -0.4 at the board up to -0.4 - PositionMaxZ
/// (more negative is higher). Plain object, owned by the flying item, stepped with its frame time.
class FlyControllerBase : public IPlaneFlyController {
 public:
  struct FlyParam {
    float TakeOffTime = 0.0f;
    /// Board units from the target at which the landing starts.
    float LandingDistance = 0.0f;
    float PositionMaxZ = 0.0f;
  };

  /// The height of a piece resting on the board.
  static constexpr float kGroundZ = -0.4f;
  /// Landing never starts earlier in a flight.
  static constexpr float kMinFlyTimeBeforeLanding = 0.4f;
  /// The flight has arrived within this distance of the target in the board plane.
  static constexpr float kReachDistance = 0.1f;
  /// A new target this close to the old one only moves the end point.
  static constexpr float kBendDistance = 1.0f;
  /// After a target change the new curve runs at double speed until this much time on it.
  static constexpr float kCatchUpTime = 0.1f;

  /// (state, current position, total share, state share) on every step that does not end the flight.
  platform::Delegate<void(PlaneFlyState, platform::Vector3, float, float)> OnRunningEvent;
  /// Once, at arrival.
  platform::Delegate<void()> OnFinishEvent;

  FlyControllerBase(float miniFlyTime, float maxFlyTime, float distanceTimeRate);
  ~FlyControllerBase() override = default;

  void ChangeTarget(Gemstone* piece) override;
  bool IsFlying() const override { return flyState != PlaneFlyState::None; }
  void Update(float dt) override;
  bool CanChangeTarget() const override { return flyState != PlaneFlyState::Landing; }
  int32_t GetTargetInstanceId() const override { return targetInstanceId; }
  PlaneFlyState GetState() const override { return flyState; }

  void SetFlyParam(const FlyParam& param) { flyParam = param; }
  /// Parameters with every field 0 when none are set.
  void InitDefaultFlyParam();
  bool HasFlyParam() const { return flyParam.has_value(); }
  const FlyParam& GetFlyParam() const;
  /// The current position is within 0.1 of the target in the board plane.
  bool IsReachTarget() const;
  bool IsLanding() const { return flyState == PlaneFlyState::Landing; }
  /// Moves the end point, or bends the curve from where the item is when the new target is far enough.
  void OnTargetPosChange(platform::Vector3 position);

  int32_t TargetInstanceId() const { return targetInstanceId; }
  float CurrentTargetFlyTime() const { return currentTargetFlyTime; }
  float FlyTotalTime() const { return flyTotalTime; }
  float FlyTime() const { return flyTime; }
  int32_t ChangeTargetCount() const { return changeTargetCount; }
  float MiniFlyTime() const { return miniFlyTime; }
  float MaxFlyTime() const { return maxFlyTime; }
  platform::Vector3 StartPos() const { return startPos; }
  platform::Vector3 TargetPos() const { return targetPos; }
  platform::Vector3 ControlPos1() const { return controlPos1; }
  platform::Vector3 ControlPos2() const { return controlPos2; }
  platform::Vector3 CurrentPos() const { return currentPos; }

  /// The control point of a new flight from start to target: off the line at right angles, at 0.6 of the
  /// distance from a centre drawn along the line, held near the board. Draws the centre and the side from the
  /// global random source.
  static platform::Vector3 ComputeControlPoint(platform::Vector3 start, platform::Vector3 target);
  /// The planned time of a new flight over the distance.
  float PlannedTime(float distance) const;

 protected:
  /// Starts the current curve from start through the control points to targetPos.
  void BeginCurve(platform::Vector3 start, platform::Vector3 control1, platform::Vector3 control2);
  /// Called at arrival, before the finish event.
  virtual void OnArrive() {}

  PlaneFlyState flyState = PlaneFlyState::None;
  std::optional<FlyParam> flyParam;
  platform::Vector3 startPos;
  platform::Vector3 targetPos;
  platform::Vector3 controlPos1;
  platform::Vector3 controlPos2;
  platform::Vector3 currentPos;
  int32_t targetInstanceId = 0;
  float currentTargetFlyTime = 0.0f;
  float flyTime = 0.0f;
  float flyTotalTime = 0.0f;
  int32_t changeTargetCount = 0;
  float miniFlyTime;
  float maxFlyTime;

 private:
  bool IsQuadratic() const;
  // Seconds of planned flight per board unit of a new flight.
  float distanceTimeRate_;
};

}  // namespace Vantor
