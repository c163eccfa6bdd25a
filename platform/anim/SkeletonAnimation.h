#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/SkeletonAnimationState.h"

namespace Vantor::platform {

/// The skeletal-animation player component: a SkeletonAnimationState stepped each frame with the frame
/// time times `timeScale`. Templates name the skeleton data ("skeletonData", looked up in the
/// AnimationLibrary when the component wakes) and may name an animation that starts on track 0.
class SkeletonAnimation : public AnimatedComponent {
 public:
  std::string skeletonDataName;
  /// Played on track 0 when the component starts (empty: nothing).
  std::string animationName;
  bool loop = false;
  float timeScale = 1.0f;

  SkeletonAnimationState& state() { return state_; }
  const SkeletonAnimationState& state() const { return state_; }
  void set_skeletonData(std::shared_ptr<const SkeletonData> data) { state_.set_data(std::move(data)); }
  const std::shared_ptr<const SkeletonData>& skeletonData() const { return state_.data(); }

  void Serialize(FieldSet& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void StepAnimation(float dt) override { state_.Update(dt * timeScale); }

 private:
  SkeletonAnimationState state_;
};

}  // namespace Vantor::platform
