#pragma once

#include <cstdint>
#include <string>

#include "board/GemstoneComponent.h"
#include "board/ItemAnimator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/tween/Fwd.h"

namespace Vantor {

/// The shared view part of a component-built piece (on its main cell, with views on): it hands the
/// piece's display events to the action player of its view (ItemAnimator), shakes on hits when the kind
/// asks, places break effects, hides the view at pre-destroy (when the kind asks) and squashes the piece
/// when it lands, unless the action player has its own "StopFall" look.
class CommonDisplayComponent : public GemstoneComponent {
 public:
  CommonDisplayComponent() : GemstoneComponent("CommonDisplayComponent") {}
  ~CommonDisplayComponent() override;

  bool DisposeHideGemstone() const { return _disposeHideGemstone; }
  void set_DisposeHideGemstone(bool value) { _disposeHideGemstone = value; }
  bool HitShakeEnable() const { return _hitShakeEnable; }
  void set_HitShakeEnable(bool value) { _hitShakeEnable = value; }

  void OnAttach() override;
  void OnDetach() override;

  void HandleLifeChange(int32_t life);
  void HandleLoopHit(int32_t count);
  void HandlePlayBrokeEffect(std::string name);
  void HandleDestroy();
  void HandleStartFall();
  void HandleStopToFall();
  void HandleDisplayEvent(std::string name);
  void HandleDisplayForceEvent(std::string name);
  void HandleStopDisplayEventAction();
  void HandleBeHit();

  /// The squash of a landing after a fall of that many seconds: r = min(fall / (16 frames), 1), a lift of
  /// 0.04 r and the scale (1 + 0.1 r, 1 - 0.1 r, 1).
  static float SquashRatio(float fallSeconds);

  ItemAnimator* itemAnimator() const { return _itemAnimator.get(); }
  const platform::TweenPtr& ReachTween() const { return reachTween; }

  /// Makes "CommonDisplayComponent" known to the entity assembly table (settings "DisposeHideGemstone" and
  /// "HitShakeEnable"). Idempotent.
  static void Register();

 private:
  void PlayShakeAnimation();
  platform::SceneObject* Seat() const;

  platform::Ref<ItemAnimator> _itemAnimator;
  platform::TweenPtr reachTween;
  platform::TweenPtr fallScaleTween;
  platform::TweenPtr fallMoveTween;
  platform::Ref<platform::ClipAnimation> _itemAnimation;
  bool _disposeHideGemstone = true;
  bool _hitShakeEnable = false;
};

}  // namespace Vantor
