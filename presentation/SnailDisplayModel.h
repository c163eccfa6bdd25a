#pragma once

#include <cstdint>
#include <string>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/tween/Fwd.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/CameraSwitch.h"

namespace Vantor {

/// The shell creature's view, as the shrewmouse shows it: a skeletal animation ("spineAnimation" of the
/// template's variables) that comes out at two lives and hides in its shell at one, falls in either look, and
/// when its piece is destroyed hops down and flies along a curve to the level's target counter. The idle
/// start is delayed by a draw from the level-seeded generator, so a level's random sequence differs with
/// views on and off. A template without variables shows no skeletal animation (and draws nothing).
class SnailDisplayModel final : public BaseDisplayModel {
 public:
  static constexpr float kRowFlyTime = 0.04f;
  static constexpr float kFlyTime = 0.2f;
  static constexpr float kGroupFlyTime = 0.033f;

  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnStartToFall() override;
  void OnStopToFall() override;
  void OnLifeChange(int32_t life);
  /// The hop down, then the flight to the target counter.
  void OnDisposeFly();
  /// The flight's length once it started (0 before).
  float FlyTime() const { return flyTime_; }
  float FlyElapsed() const { return flyElapsed_; }
  /// The animation last asked for on track 0 ("" without a skeletal animation).
  const std::string& ShownAnimation() const { return shownAnimation_; }

 private:
  void Play(const char* name, bool loop, const char* then = nullptr);
  void StartFlight();

  platform::Ref<platform::SkeletonAnimation> spine_;
  platform::Ref<CameraSwitch> cameraSwitch_;
  platform::SequencePtr hop_;
  std::string shownAnimation_;
  float flyTime_ = 0.0f;
  float flyElapsed_ = 0.0f;
  platform::Vector3 flyStart_, flyControl_, flyEnd_;
};

}  // namespace Vantor
