/*
 * Turns an object towards a target rotation frame by frame and can close with a shrinking sway.
 * StartRotate sets the aim; Update then either steps the turn or hands the frame to StepSwing, and
 * the two activity flags are never set together. Report runs after the state is updated, so a
 * callback may start or stop a turn.
 */
#include "foundation/AdvancedRotator.h"

#include <cmath>
#include <utility>

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Mathf;
using platform::Quaternion;
using platform::Vector3;

void AdvancedRotator::Register() { platform::ComponentRegistry::Register<AdvancedRotator>("AdvancedRotator"); }

void AdvancedRotator::StartRotate(Vector3 targetAngles, bool swingStop, Callback callback) {
  Quaternion target = Quaternion::Euler(targetAngles);
  if (IsActive()) {
    // An ignored start also drops its callback and swingStop; the running turn keeps its own.
    if (Quaternion::Angle(target, target_) <= kArriveTolerance) return;
  } else if (Quaternion::Angle(transform().localRotation(), target) <= kArriveTolerance) {
    return;
  }
  float turn = Mathf::DeltaAngle(transform().localEulerAngles().z, targetAngles.z);
  // Only z decides the side: from 350 to 10 degrees DeltaAngle gives +20, so the first sway is
  // positive.
  swingDirection_ = turn < 0.0f ? -1.0f : 1.0f;
  targetAngles_ = targetAngles;
  target_ = target;
  swingStop_ = swingStop;
  callback_ = std::move(callback);
  rotating_ = true;
  swinging_ = false;
}

void AdvancedRotator::StopRotate() {
  rotating_ = false;
  swinging_ = false;
}

void AdvancedRotator::Update() {
  float dt = platform::Time::deltaTime();
  if (swinging_) {
    StepSwing(dt);
    return;
  }
  if (!rotating_) return;
  platform::Transform& t = transform();
  t.set_localRotation(Quaternion::RotateTowards(t.localRotation(), target_, kRotateSpeed * dt));
  if (Quaternion::Angle(t.localRotation(), target_) > kArriveTolerance) return;
  rotating_ = false;
  if (swingStop_) {
    swinging_ = true;
    swingIndex_ = 0;
    swingTime_ = 0.0f;
    Report(ROTATE_FINISH);
  } else {
    Report(SWING_FINISH);
  }
}

void AdvancedRotator::StepSwing(float dt) {
  swingTime_ += dt;
  // Leftover time carries on, so a long frame skips swings: 0.3 s uses up 0.12 and 0.16 and lands
  // 0.02 s into the third.
  while (swingIndex_ < kSwingCount && swingTime_ >= kSwingTimes[swingIndex_]) {
    swingTime_ -= kSwingTimes[swingIndex_];
    ++swingIndex_;
  }
  platform::Transform& t = transform();
  if (swingIndex_ >= kSwingCount) {
    t.set_localRotation(target_);
    swinging_ = false;
    Report(SWING_FINISH);
    return;
  }
  float side = swingIndex_ % 2 == 0 ? swingDirection_ : -swingDirection_;
  // Half a sine wave per swing starts and ends on the target, so swings join without a jump; the
  // first peaks at 6 degrees after 0.06 s.
  float sway = side * kSwingAngles[swingIndex_] * std::sin(Mathf::PI * swingTime_ / kSwingTimes[swingIndex_]);
  t.set_localRotation(target_ * Quaternion::Euler(0.0f, 0.0f, sway));
}

void AdvancedRotator::Report(int32_t code) {
  // A copy: the callback may start the next turn and replace itself.
  Callback callback = callback_;
  if (callback) callback(code);
}

}  // namespace Vantor
