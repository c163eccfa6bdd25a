/*
 * Integrates the move frame by frame: MoveTo stores the move and sets moving_, and Advance steps
 * it until arrival clears the flag.
 */
#include "board/AccelerateMover.h"

#include <utility>

#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Vector3;

void AccelerateMover::Register() { platform::ComponentRegistry::Register<AccelerateMover>("AccelerateMover"); }

void AccelerateMover::MoveTo(Vector3 startVelocity, Vector3 acceleration, Vector3 target, float tolerance,
                             std::function<void()> onArrive) {
  velocity_ = startVelocity;
  acceleration_ = acceleration;
  target_ = target;
  tolerance_ = tolerance;
  onArrive_ = std::move(onArrive);
  moving_ = true;
}

void AccelerateMover::Update() { Advance(platform::Time::deltaTime()); }

void AccelerateMover::Advance(float deltaTime) {
  if (!moving_) return;
  platform::Transform& node = transform();
  const Vector3 from = node.localPosition();
  velocity_ += acceleration_ * deltaTime;
  Vector3 to = from + velocity_ * deltaTime;
  const Vector3 ahead = target_ - from;
  // Passed the target: the step goes at least as far as the target along the way to it.
  const bool passed = Vector3::Dot(to - from, ahead) >= ahead.sqrMagnitude() && ahead.sqrMagnitude() > 0.0f;
  // With the target 1 unit ahead, a step of 1.5 gives a dot product of 1.5 >= 1 and counts as
  // passed, so a long frame cannot overshoot.
  if (passed || Vector3::Distance(to, target_) <= tolerance_) {
    node.set_localPosition(target_);
    moving_ = false;
    // Taken out before the call, because the callback may start a new move or destroy this object;
    // no member may be touched after it.
    auto arrive = std::move(onArrive_);
    onArrive_ = nullptr;
    if (arrive) arrive();
    return;
  }
  node.set_localPosition(to);
}

}  // namespace Vantor
