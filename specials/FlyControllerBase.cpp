/*
 * Steps a flying item along a Bezier curve towards a piece or a fixed point, and bends that curve
 * when the target moves. A subclass sets targetPos and calls BeginCurve; from then on Update
 * advances the time, follows the target piece and reports either the step or the arrival. The
 * state goes from None through an optional TakeOff to Flying, Landing and Landed.
 * currentTargetFlyTime restarts with each new curve, while flyTime adds up plain frame time across
 * bends.
 */
#include "specials/FlyControllerBase.h"

#include <algorithm>
#include <cmath>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/Bezier.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Vector3;

namespace {

// Two points closer than this (squared) are the same point.
constexpr float kSamePointSqr = 1e-10f;
// Seconds of a bent curve per board unit.
constexpr float kBendTimeRate = 0.1f / MathUtils::kCellSize;
// The shape of a new flight's curve.
constexpr float kMaxCentreShare = 0.6f;
constexpr float kControlDistanceShare = 0.6f;
constexpr float kCentreDrop = 0.1f;
// Control points of a short flight are left where they fall.
constexpr float kMinClampDistance = 0.1f;
// The control point stays within these bounds around the board.
constexpr float kMinControlX = -5.46f;
constexpr float kMinControlY = -7.58f;
constexpr float kHalfCell = 0.61f;
constexpr float kRowsMargin = 0.5f;
// A bent curve's control points lie this share of the remaining distance out.
constexpr float kBendControlShare = 0.8f;

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0.0f}; }

// Moves p along the line from c so that its coordinate `axis` becomes `bound`; the other coordinate follows.
Vector3 ClampAlongLine(Vector3 c, Vector3 p, int axis, float bound) {
  // p and c must differ on this axis, which the callers check first. With c.x = -2, p.x = -6 and a
  // bound of -5.46 the share is -3.46 / -4 = 0.865, so p keeps its direction from c and only comes
  // nearer.
  const float share = (bound - c[axis]) / (p[axis] - c[axis]);
  return c + (p - c) * share;
}

}  // namespace

FlyControllerBase::FlyControllerBase(float mini, float max, float distanceTimeRate)
    : miniFlyTime(mini), maxFlyTime(max), distanceTimeRate_(distanceTimeRate) {}

void FlyControllerBase::InitDefaultFlyParam() {
  // Parameters set earlier are kept, and afterwards flyParam surely holds a value, which
  // BeginCurve relies on.
  if (!flyParam) flyParam = FlyParam{};
}

const FlyControllerBase::FlyParam& FlyControllerBase::GetFlyParam() const {
  static const FlyParam kNone{};
  return flyParam ? *flyParam : kNone;
}

float FlyControllerBase::PlannedTime(float distance) const {
  return std::min(maxFlyTime, miniFlyTime + distance * distanceTimeRate_);
}

bool FlyControllerBase::IsReachTarget() const {
  // Both points are flattened because z carries the flight height, which would otherwise count as
  // distance.
  return Vector3::Distance(Flat(currentPos), Flat(targetPos)) < kReachDistance;
}

// Coinciding control points stand for a curve with a single control point. A bend places two
// separate ones, which normally makes the rest of the flight cubic.
bool FlyControllerBase::IsQuadratic() const { return (controlPos1 - controlPos2).sqrMagnitude() < kSamePointSqr; }

void FlyControllerBase::ChangeTarget(Gemstone* piece) {
  if (piece == nullptr) return;
  targetInstanceId = piece->InstanceId();
  OnTargetPosChange(piece->transform().localPosition());
  // Counted even when only the end point moved, so that Update also applies the catch-up speed
  // then.
  ++changeTargetCount;
}

void FlyControllerBase::BeginCurve(Vector3 start, Vector3 control1, Vector3 control2) {
  startPos = start;
  currentPos = start;
  controlPos1 = control1;
  controlPos2 = control2;
  currentTargetFlyTime = 0.0f;
  // targetPos must be set before this call, because the planned time is measured to it.
  flyTotalTime = PlannedTime(Vector3::Distance(start, targetPos));
  InitDefaultFlyParam();
  flyState = flyParam->TakeOffTime > 0.0f ? PlaneFlyState::TakeOff : PlaneFlyState::Flying;
}

Vector3 FlyControllerBase::ComputeControlPoint(Vector3 start, Vector3 target) {
  const float k = RandomUtils::Range(0.0f, kMaxCentreShare);
  const Vector3 v = Flat(target - start);
  const Vector3 dir = v.normalized();
  const Vector3 centre{start.x + k * v.x, start.y + k * v.y, start.z - kCentreDrop};
  const float d = kControlDistanceShare * Vector3::Distance(start, target);
  const float angle = RandomUtils::Range(0, 10) > 4 ? 90.0f : -90.0f;
  // With start (0, 0), target (0, 5) and k = 0.4 the centre is (0, 2) and d is 3, so before
  // clamping the point is (3, 2) or (-3, 2), depending on the side drawn.
  Vector3 p = MathUtils::RotateRound(centre - dir * d, centre, {0.0f, 0.0f, 1.0f}, angle);
  if (d > kMinClampDistance) {
    const float maxX = static_cast<float>(CellGridManager::columnNum - 1) * MathUtils::kCellSize +
                       MathUtils::kBoardOriginX + kHalfCell;
    const float maxY =
        (static_cast<float>(CellGridManager::rowNum) + kRowsMargin) * MathUtils::kCellSize + MathUtils::kBoardOriginY;
    if (p.x != centre.x) {
      if (p.x < kMinControlX) p = ClampAlongLine(centre, p, 0, kMinControlX);
      if (p.x > maxX) p = ClampAlongLine(centre, p, 0, maxX);
    }
    // This pass also pulls the point towards the centre, so the x bounds just applied still hold
    // as long as the centre lies inside them.
    if (p.y != centre.y) {
      if (p.y < kMinControlY) p = ClampAlongLine(centre, p, 1, kMinControlY);
      if (p.y > maxY) p = ClampAlongLine(centre, p, 1, maxY);
    }
  }
  return p;
}

void FlyControllerBase::Update(float dt) {
  if (flyState == PlaneFlyState::None) return;
  // Flights to a bare position carry the id -1 and skip the lookup; their end point moves only on
  // request.
  if (targetInstanceId > 0) {
    // A target that has left the board keeps the place where it was last seen.
    if (Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId)) {
      const Vector3 seen = target->transform().localPosition();
      if ((seen - targetPos).sqrMagnitude() >= kSamePointSqr) OnTargetPosChange(seen);
    }
  }
  // Only the time on the curve is doubled, not flyTime. With steps of 0.02 the curve time reads
  // 0.04, 0.08, 0.12, and from there on it runs at normal speed.
  const bool catchUp = changeTargetCount > 0 && currentTargetFlyTime < kCatchUpTime;
  currentTargetFlyTime += catchUp ? 2.0f * dt : dt;
  flyTime += dt;

  const float t = currentTargetFlyTime;
  const float total = flyTotalTime;
  // A curve without planned time (a bend onto the item's own place late in a flight) is already done.
  float totalShare = 1.0f;
  // The cap holds the item at the end point once the time is used up. A curve planned for 0.3
  // seconds waits there until flyTime reaches 0.4 and landing is allowed.
  if (total > 0.0f) totalShare = std::min(MathUtils::EaseInSine(0.0f, total, t, total), total) / total;

  const FlyParam& param = GetFlyParam();
  if (flyState == PlaneFlyState::TakeOff && t >= param.TakeOffTime) flyState = PlaneFlyState::Flying;

  Vector3 point = IsQuadratic() ? Bezier::BezierCurve3(startPos, controlPos1, targetPos, totalShare)
                                : Bezier::BezierCurve4(startPos, controlPos1, controlPos2, targetPos, totalShare);
  // Measured before point.z is replaced by the flight height, so it depends on the curve's own z.
  const float distance = Vector3::Distance(point, targetPos);
  float stateShare = totalShare;
  float z = kGroundZ - param.PositionMaxZ;
  if (flyState == PlaneFlyState::TakeOff) {
    stateShare = t / param.TakeOffTime;
    z = kGroundZ - stateShare * param.PositionMaxZ;
  } else if (flyState == PlaneFlyState::Landing ||
             (flyState == PlaneFlyState::Flying && param.LandingDistance > 0.0f && distance <= param.LandingDistance &&
              flyTime >= kMinFlyTimeBeforeLanding)) {
    // Once set, Landing stays until arrival, even if the target moves out of the landing distance
    // again.
    flyState = PlaneFlyState::Landing;
    stateShare = 1.0f - distance / param.LandingDistance;
    z = kGroundZ - param.PositionMaxZ * stateShare;
  }
  point.z = z;
  currentPos = point;

  // Arrival counts only while landing, so a flight needs a LandingDistance above 0 to finish.
  // Landing and arrival can fall in the same step.
  if (IsReachTarget() && flyState == PlaneFlyState::Landing) {
    OnArrive();
    OnFinishEvent.Invoke();
    // Written after the handlers return: they still see Landing, and the controller must outlive
    // them.
    flyState = PlaneFlyState::Landed;
    return;
  }
  OnRunningEvent.Invoke(flyState, currentPos, totalShare, stateShare);
}

void FlyControllerBase::OnTargetPosChange(Vector3 position) {
  // The positions are equal right after BeginCurve or a bend, before the next step. The distance
  // is taken from the latest target, so a slow drift in small moves shifts the end point without
  // bending.
  if (currentPos == startPos || Vector3::Distance(position, targetPos) < kBendDistance) {
    targetPos = position;
    return;
  }
  const float u = flyTotalTime > 0.0f ? currentTargetFlyTime / flyTotalTime : 1.0f;
  // Has to be read before the start, control and target points below are overwritten, as it
  // belongs to the old curve.
  const Vector3 tangent = IsQuadratic() ? Bezier::BezierTangent3(startPos, controlPos1, targetPos, u)
                                        : Bezier::BezierTangent4(startPos, controlPos1, controlPos2, targetPos, u);
  const Vector3 toTarget = position - currentPos;
  const float a = MathUtils::GetAngle360(toTarget, tangent);
  float turn;
  if (a > 90.0f && a <= 180.0f) {
    turn = 90.0f;
  } else if (a > 180.0f && a < 270.0f) {
    turn = 270.0f;
  } else {
    // The two sides mirror each other: a = 30 gives 150 and a = 330 gives 210. At a = 0 the turn
    // is 180, so w points from the target straight back to the item and the curve runs straight.
    turn = (a < 180.0f ? 180.0f : 540.0f) - a;
  }
  const Vector3 w = MathUtils::RotateRound(Flat(toTarget), Vector3::zero(), {0.0f, 0.0f, -1.0f}, turn);
  const float length = kBendControlShare * Vector3::Distance(currentPos, position);
  // Leaving along the old tangent avoids a kink where the new curve takes over.
  controlPos1 = currentPos + tangent * length;
  controlPos2 = position + w.normalized() * length;
  targetPos = position;
  startPos = currentPos;
  currentTargetFlyTime = 0.0f;
  float planned = Vector3::Distance(startPos, position) * kBendTimeRate;
  // Tops the flight up to its minimum time. With a minimum of 0.3, a bend at flyTime 0.1 over five
  // cells plans 0.5 + 0.2 = 0.7 seconds.
  if (flyTime <= miniFlyTime) planned += miniFlyTime - flyTime;
  flyTotalTime = std::min(maxFlyTime, planned);
  ++changeTargetCount;
}

}  // namespace Vantor
