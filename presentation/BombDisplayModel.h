#pragma once

#include <cstdint>
#include <functional>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/EffectLoaderBase.h"

namespace Vantor {

/// What both bomb views share: the shadow that follows the bomb's height, and the firing looks (the lone
/// bomb's blast, the build-up and blast of two bombs) with their vibrations and board shakes.
class BombLooks {
 public:
  BombLooks() = delete;

  static constexpr int32_t kLoneVibrations = 4;
  static constexpr int32_t kPairVibrations = 6;
  static constexpr float kBlastVibrationInterval = 0.015f;
  /// Seconds between the build-up's vibrations.
  static constexpr float kBuildUpVibrationInterval = 0.1f;
  /// Seconds after a lone bomb's blast before the board shakes.
  static constexpr float kLoneShakeDelay = 0.1f;

  /// The board shake the bombs ask for; null asks the board controller. Tests record it here.
  static inline std::function<void(float multiple, int32_t shakeNum, float shakeInterval)> screenShaker;

  /// The shadow's place for a bomb at height z: (k, -k, 0.01) with k growing with |z|, unclamped.
  static platform::Vector3 ShadowPosition(float z);
  /// The lone bomb fires: sound, four short vibrations, the blast effect at the piece and, a little later,
  /// the board shake.
  static void LoneBlast(BaseDisplayModel& view);
  /// The build-up of two bombs lasting `time` seconds: one vibration each tenth of a second.
  static void BuildUp(float time);
  /// Two bombs blast: six short vibrations, a strong board shake and the blast effect at the piece.
  static void PairBlast(BaseDisplayModel& view);
  /// The bomb-and-rocket start: sound and four short vibrations.
  static void RocketStart();
  static void ShakeScreen(float multiple, int32_t shakeNum, float shakeInterval);
};

/// The bomb's view built on an animator ("BombAni/animation"): its birth clip and loop, whose end plays once
/// (at the loop's end while the bomb stands, or at its first landing), the shadow hidden while it falls, and
/// the firing looks. The bomb item model starts its bomb-and-rocket look directly.
class BombDisplayModel : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnStopToFall() override;
  void OnStartToFall() override;
  void updateShadowPosition(float posZ) override;
  void onBombRocketStart() override;

  /// The birth's loop ended while the bomb was not falling.
  void PlayInitAniNotFall();
  void onBombTakeEffect();
  void onBombBombStart(float time);
  void onBombBombTakeEffect();

  bool InitAnimationFinish() const { return initAnimationFinish; }
  platform::SceneObject* Shadow() const { return shadow.get(); }

 private:
  void ShowShadow(bool on);

  bool initAnimationFinish = false;
  platform::Ref<platform::Animator> bombAni;
  platform::Ref<platform::Transform> shadowTransform;
  platform::Ref<platform::ClipAnimation> bornScaleAnimation;
  platform::Ref<platform::SceneObject> shadow;
};

/// The bomb's view built on a skeletal player, the one the bomb item model makes: its parts come from the
/// view object's variables ("skeleton", "shadow", "EffectLoader_bombBomb", "EffectLoader_bombRocket"). It
/// plays its entrance once, then stands in a loop with its shadow shown; a view without a skeletal player
/// stands at once.
class BombSkeletonDisplayModel : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnStopToFall() override;
  void OnStartToFall() override;
  void updateShadowPosition(float posZ) override;

  void PlayInitAniNotFall();
  void onBombTakeEffect();
  void onBombBombStart(float time);
  void onBombBombTakeEffect();
  void onBombRocketTrigger();

  bool InitAnimationFinish() const { return initAnimationFinish; }
  platform::Transform* ShadowTransform() const { return _shadowTransform.get(); }
  platform::SkeletonAnimation* Skeleton() const { return _skeleton.get(); }

 private:
  /// The entrance is over: stand, shadow shown (unless the bomb is already gone).
  void OnEntranceComplete();
  void ShowShadow(bool on);
  /// The skeleton's mesh moves in front of the board's pieces.
  void MeshToFront();

  bool initAnimationFinish = false;
  bool entrancePlaying = false;
  platform::Ref<platform::SkeletonAnimation> _skeleton;
  platform::Ref<platform::Transform> _shadowTransform;
  platform::Ref<EffectLoaderBase> _effectLoader_bombBomb;
  platform::Ref<EffectLoaderBase> _effectLoader_bombRocket;
};

}  // namespace Vantor
