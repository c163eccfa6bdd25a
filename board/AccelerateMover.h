#pragma once

#include <functional>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Moves its object in a straight line that speeds up: each frame the velocity grows by the acceleration and
/// the object moves by the velocity, in its parent's space, until it is within the tolerance of the target
/// or has passed it. Then it stops at the target and calls the arrival callback once. Templates name it
/// "AccelerateMover".
class AccelerateMover : public platform::Component {
 public:
  static void Register();

  /// Starts a move (replacing one under way). The callback may destroy the object.
  void MoveTo(platform::Vector3 startVelocity, platform::Vector3 acceleration, platform::Vector3 target,
              float tolerance, std::function<void()> onArrive);
  bool moving() const { return moving_; }
  platform::Vector3 velocity() const { return velocity_; }

  /// One step of `deltaTime` seconds; the engine's update calls it with the frame time.
  void Advance(float deltaTime);

 protected:
  void Update() override;

 private:
  platform::Vector3 velocity_;
  platform::Vector3 acceleration_;
  platform::Vector3 target_;
  float tolerance_ = 0.0f;
  bool moving_ = false;
  std::function<void()> onArrive_;
};

}  // namespace Vantor
