#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

/// The view of a rocket (horizontal or vertical): its birth animation, whose end plays once (at its own
/// loop's end while the rocket stands, or at its first landing), the shadow hidden while it falls and shown
/// after the birth's end, and the firing: eight short vibrations and the launch sound. A view whose template
/// has no birth animation ends its birth at once.
class RocketDisplayModel : public BaseDisplayModel {
 public:
  /// Seconds after the birth's end before the shadow shows.
  static constexpr float kShadowDelay = 0.833f;
  static constexpr int32_t kFireVibrations = 8;
  static constexpr float kFireVibrationInterval = 0.02f;

  void DoInit() override;
  void OnStopToFall() override;
  void OnStartToFall() override;
  /// The birth's loop ended while the rocket was not falling.
  void PlayInitAniNotFall();
  void OnTakeEffect();

  bool InitAnimationFinish() const { return initAnimationFinish; }
  platform::SceneObject* Shadow() const { return shadow.get(); }

 private:
  void ShowShadow(bool on);

  bool initAnimationFinish = false;
  platform::Ref<platform::Animator> rocketAni;
  platform::Ref<platform::SceneObject> shadow;
};

}  // namespace Vantor
