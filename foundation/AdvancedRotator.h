#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Turns its object (local rotation) towards target Euler angles at 360 degrees per second of scaled
/// frame time. Within 0.5 degrees of the target the turn ends: with the closing swing, the object sways
/// about the target three times, each sway smaller and slower, and the callback hears ROTATE_FINISH at
/// the start of the sway and SWING_FINISH when it has settled exactly on the target; without it the
/// callback hears SWING_FINISH at once. The sway turns about the object's own z axis, first on past the
/// target in the direction of the turn.
///
/// A start towards the target the object is already at, or already turning or swaying to, is ignored
/// (no callback): callers may repeat their aim every few frames without restarting the sway.
class AdvancedRotator : public platform::Component {
 public:
  static constexpr int32_t ROTATE_FINISH = 1;
  static constexpr int32_t SWING_FINISH = 2;
  /// Degrees per second.
  static constexpr float kRotateSpeed = 360.0f;
  /// Degrees from the target at which the turn counts as done.
  static constexpr float kArriveTolerance = 0.5f;
  static constexpr int32_t kSwingCount = 3;
  /// Sway sizes in degrees and their lengths in seconds, one per swing.
  static constexpr float kSwingAngles[kSwingCount] = {6.0f, 3.5f, 1.5f};
  static constexpr float kSwingTimes[kSwingCount] = {0.12f, 0.16f, 0.2f};

  /// Hears ROTATE_FINISH or SWING_FINISH.
  using Callback = std::function<void(int32_t code)>;

  static void Register();

  void StartRotate(platform::Vector3 targetAngles, bool swingStop, Callback callback);
  /// Stops turning and swaying where the object stands; no callback.
  void StopRotate();

  /// Turning or swaying.
  bool IsActive() const { return rotating_ || swinging_; }
  bool isRotating() const { return rotating_; }
  bool isSwinging() const { return swinging_; }
  platform::Vector3 targetAngles() const { return targetAngles_; }

 protected:
  void Update() override;

 private:
  void Report(int32_t code);
  void StepSwing(float dt);

  platform::Vector3 targetAngles_;
  platform::Quaternion target_ = platform::Quaternion::identity();
  bool swingStop_ = false;
  bool rotating_ = false;
  bool swinging_ = false;
  float swingDirection_ = 1.0f;
  int32_t swingIndex_ = 0;
  float swingTime_ = 0.0f;
  Callback callback_;
};

}  // namespace Vantor
