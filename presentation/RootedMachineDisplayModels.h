#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Fwd.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

/// The filled length of a machine's ice bar and its run-down after lost lives, apart from any node.
struct IceBar {
  /// The bar's fill for `lives` cells on a bar sprite `spriteLength` pixels long: the length lives × 1.22 −
  /// 0.15 board units against the sprite's 0.855 × length / 100, within 0..1; −1 for a sprite of no length.
  static float FillValue(float lives, float spriteLength);

  /// A lost life: true when it starts a run-down (the effect and the sound play then); a life lost while one
  /// runs extends it by one more segment time.
  bool OnLifeChange(int32_t life);
  /// One frame: the lives the bar is drawn for (the remaining run-down plus `life`).
  float Step(float dt, int32_t life);

  float segmentTime = 0.3f;
  bool playTween = false;
  /// Lives still being run down.
  float playTweenLife = 0.0f;
};

/// The view of a refrigerator or a window shades root: the frame node of the machine's direction and its ice
/// bar, whose fill follows the root's life, shrinking by one cell over the segment time for each life lost.
class RootedMachineDisplayModel : public BaseDisplayModel {
 public:
  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
  /// "PreDestroy".
  void OnPreDestroy();
  /// The material fill and the shift of the bar along its axis.
  void UpdateIceFill(float value);
  /// The bar's current fill, −1 without a bar.
  float Fill() const { return fill_; }
  const IceBar& Bar() const { return bar_; }
  /// Shakes the direction node's frame and its head for 0.7 s.
  void PlayMainFrameShake();

 protected:
  virtual bool IsRefrigerator() const = 0;
  /// The bar sprite's length in pixels for the direction.
  float SpriteLength() const;
  void initMainShow();
  void ShakeBar(float dt);

  platform::Ref<platform::SceneObject> curNode;
  platform::Ref<platform::SceneObject> iceNode;
  platform::Ref<platform::SpriteRenderer> iceSpriteRenderer;
  platform::Vector3 iceTransPosition;
  platform::Vector3 iceLocalEulerAngles;
  int32_t direction_ = 4;
  IceBar bar_;
  float fill_ = -1.0f;
  float shakeTime_ = -1.0f;  // below 0: no shake
  std::string lifeChangeEffect_;
  platform::TweenPtr mainFrameShakeTween, headShakeTween;
};

class RefriMachineDisplayModel final : public RootedMachineDisplayModel {
 protected:
  bool IsRefrigerator() const override { return true; }
};

class WindowShadesDisplayModel final : public RootedMachineDisplayModel {
 protected:
  bool IsRefrigerator() const override { return false; }
};

/// Registers both views with the obstacle kinds.
void RegisterRootedMachineViews();

}  // namespace Vantor
