/*
 * Flies an object along a Bezier curve towards a gemstone, with flight timing and state kept by
 * the base class. A flight between two pieces computes one control point, sets the flight
 * parameters and passes on to the overload that records the target and begins the curve. Overloads
 * aimed at a bare position just log an error. The remaining methods are arc length mathematics for
 * a quadratic curve.
 */
#include "specials/BezierFlyController.h"

#include <cmath>

#include "board/Gemstone.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Vector3;

namespace {

constexpr float kDistanceTimeRate = 0.1f / MathUtils::kCellSize;
constexpr float kLandingDistance = 1.22f;
constexpr float kMinMaxZ = 0.15f;
constexpr float kMaxMaxZ = 0.5f;
// Newton steps of invertL stop once two steps are this close.
constexpr float kInvertPrecision = 0.000001f;
// A bound on Newton steps, so a speed of 0 or a curve without solution never loops for good.
constexpr int32_t kMaxInvertSteps = 64;

}  // namespace

BezierFlyController::BezierFlyController() : FlyControllerBase(kMiniFlyTime, kMaxFlyTime, kDistanceTimeRate) {}

void BezierFlyController::DoFly(Gemstone* source, Gemstone* target, float /*takeOffTime*/) {
  if (source == nullptr || target == nullptr) return;
  const Vector3 start = source->transform().localPosition();
  const Vector3 control = ComputeControlPoint(start, target->transform().localPosition());
  // The parameters are set before the curve begins. The same control point is then passed twice,
  // which makes the curve quadratic.
  SetFlyParam({kTakeOffTime, kLandingDistance, RandomUtils::Range(kMinMaxZ, kMaxMaxZ)});
  DoFly(start, target, control, control);
}

void BezierFlyController::DoFly(Gemstone* /*source*/, Vector3 /*target*/, float /*takeOffTime*/) {
  platform::Log::Error(SpecialsTexts::BezierFlyToPositionError);
}

void BezierFlyController::ChangeTarget(Vector3 /*position*/) {
  platform::Log::Error(SpecialsTexts::BezierFlyToPositionError);
}

void BezierFlyController::DoFly(Vector3 start, Gemstone* target, Vector3 control1, Vector3 control2) {
  if (target == nullptr) return;
  // BeginCurve takes no target, so position and instance id are stored first.
  targetPos = target->transform().localPosition();
  targetInstanceId = target->InstanceId();
  BeginCurve(start, control1, control2);
}

void BezierFlyController::DoFly(Vector3 /*start*/, Vector3 /*target*/, Vector3 /*control1*/, Vector3 /*control2*/) {
  platform::Log::Error(SpecialsTexts::BezierFlyToPositionError);
}

float BezierFlyController::getParamS(float t) const { return std::sqrt(paramC + paramA * t * t + paramB * t); }

// Closed form of the integral of getParamS from 0 to t. paramA must be above 0, since it is a
// divisor. With A = 1, B = 0, C = 1 and t = 1 the result is about 1.148.
float BezierFlyController::getLength(float t) const {
  const float a = paramA;
  const float b = paramB;
  const float c = paramC;
  const float s = getParamS(t);
  const float sa = std::sqrt(a);
  const float sc = std::sqrt(c);
  const float first = 2.0f * sa * (2.0f * a * t * s + b * (s - sc));
  const float second =
      (b * b - 4.0f * a * c) * (std::log(b + 2.0f * sa * sc) - std::log(2.0f * a * t + b + 2.0f * sa * s));
  return (first + second) / (8.0f * std::pow(a, 1.5f));
}

float BezierFlyController::invertL(float t, float l) const {
  float current = t;
  for (int32_t i = 0; i < kMaxInvertSteps; ++i) {
    const float next = current - (getLength(current) - l) / getParamS(current);
    // A speed of 0 or an undefined length gives infinity or NaN; the last finite value is returned
    // instead.
    if (!std::isfinite(next)) return current;
    if (std::fabs(next - current) < kInvertPrecision) return next;
    current = next;
  }
  return current;
}

// Reads controlPos1 alone and returns z as 0. With x values 0, 2 and 4 for start, control and
// target, t = 0.5 gives 0 + 1 + 1 = 2.
Vector3 BezierFlyController::calculateBezierPointForQuadratic(float t) const {
  const float u = 1.0f - t;
  return {u * u * startPos.x + 2.0f * t * u * controlPos1.x + t * t * targetPos.x,
          u * u * startPos.y + 2.0f * t * u * controlPos1.y + t * t * targetPos.y, 0.0f};
}

}  // namespace Vantor
