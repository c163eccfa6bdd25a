#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/EffectLoaderBase.h"
#include "specials/IPlaneFlyController.h"

namespace Vantor {

/// The flight looks both plane views share: how far the seat grows in each phase and how the plane banks.
class PlaneLooks {
 public:
  PlaneLooks() = delete;

  /// The seat's scale: it grows by `scaleValue` over the take-off, stays grown while flying and shrinks back
  /// over the landing (never above the grown size); 1 outside a flight.
  static float SeatScale(PlaneFlyState state, float statePercent, float scaleValue);
  /// The bank after a step of `dx` along x: it decays near the end of the flight (the last `endRotateTime`
  /// seconds), follows the step after the first `startRotateTime` seconds, clamped to [-10, 15] degrees, and
  /// stays as it was before that.
  static float Tilt(float angle, float dx, float elapsed, float totalTime, float startRotateTime,
                    float endRotateTime);
};

/// What both plane views share: they follow the flight of their piece's controller (hooked once per
/// controller), the take-off, every step and the arrival.
class PlaneDisplayBase : public BaseDisplayModel {
 public:
  static constexpr float startRotateTime = 0.2f;
  static constexpr float endRotateTime = 0.1f;

  /// The take-off (once per flight); `showEffect` adds the take-off effect.
  virtual void onFlyStart(bool showEffect) = 0;
  /// One flight step: the piece at `position`, the seat scaled for the phase.
  virtual void OnFlying(const IPlaneFlyController& controller, platform::Vector3 position, float totalPercent,
                        float statePercent) = 0;
  virtual void onFlyComplete() = 0;

  bool IsFlying() const { return isFlying; }
  float NewAngleZ() const { return newAngleZ; }

 protected:
  /// Hooks the piece's flight controller, once per controller.
  void HookFlight();
  /// The take-off's shared looks: effect, propeller sound, one vibration pop.
  void TakeOffLooks(bool showEffect);
  /// The arrival's shared looks.
  void ArrivalLooks();
  /// Seat scaled for the phase, bank worked out from the step, piece placed.
  void FollowFlight(const IPlaneFlyController& controller, platform::Vector3 position, float statePercent,
                    float scaleValue);

  const void* hookedController = nullptr;
  bool isFlying = false;
  float newAngleZ = 0.0f;
  // The piece's x at the previous flight step (the model may have placed the piece already).
  float previousX = 0.0f;
  bool hasPreviousX = false;
};

/// The plane's view (the plane item model's own): a skeletal player from the view object's variables
/// ("skeleton", with the hit effect's loader "EffectLoader_hit") that plays its birth, stands in a loop, plays
/// "idle" after five idle seconds, lands with "xiajiang" and takes off with "qifei_01" then "qifei_02". It
/// follows the plane's flight: the piece goes where the flight is, the seat grows and shrinks with it.
class FlyThiefDisplayModel : public PlaneDisplayBase {
 public:
  static constexpr float kIdleDelay = 5.0f;
  static constexpr float scaleValue = 0.2f;

  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnStopToFall() override;

  void onFlyStart(bool showEffect) override;
  void OnFlying(const IPlaneFlyController& controller, platform::Vector3 position, float totalPercent,
                float statePercent) override;
  void onFlyComplete() override;
  /// The take-off sound, one of two variants drawn from the level generator.
  void OnPlaneFlyStart(bool showEffect);
  void OnPlaneStartHit();
  void OnPlanePlaneCrossDamage();

  /// The take-off sound's clip for a draw of the level generator.
  static std::string TakeOffSound();

  bool PlayingInitAnim() const { return playingInitAnim; }
  float IdleTime() const { return idleTime; }
  const std::string& LastSound() const { return lastSound; }
  platform::SkeletonAnimation* Skeleton() const { return planeAni.get(); }

 private:
  /// Loops "idle_loop" (or "qifei_02" after the take-off) when a one-off animation ends.
  void OnAnimationComplete(const std::string& name);
  void PlayOnce(const char* name);

  platform::Ref<platform::SkeletonAnimation> planeAni;
  platform::Ref<EffectLoaderBase> hitEffect;
  bool playingInitAnim = false;
  float idleTime = 0.0f;
  std::string lastSound;
};

/// The older plane view built on an animator (child "animation", banking node "animation/all", shadow
/// "shadow"): it loops its birth until it stands, lands with one of two endings, banks with the flight and its
/// shadow moves out with the plane's height.
class PlantDisplayModel : public PlaneDisplayBase {
 public:
  static constexpr float scaleValue = 0.4f;

  /// The shadow's place for a plane at height z: (k, -k, 0.01), k growing with |z| up to 0.65.
  static platform::Vector3 ShadowPosition(float z);

  void DoInit() override;
  void OnStopToFall() override;
  void updateShadowPosition(float posZ) override;
  void onFlyStart(bool showEffect) override;
  void OnFlying(const IPlaneFlyController& controller, platform::Vector3 position, float totalPercent,
                float statePercent) override;
  void onFlyComplete() override;
  /// The birth's loop ended: its ending plays once, unless the plane falls or flies.
  void OnBirthLoopEnd();

  bool InitAnimationFinish() const { return initAnimationFinish; }
  platform::Transform* ShadowTransform() const { return shadowTransform.get(); }
  platform::Transform* ItemTransform() const { return itemTransform.get(); }

 private:
  platform::Ref<platform::Animator> planeAni;
  bool initAnimationFinish = false;
  platform::Ref<platform::Transform> shadowTransform;
  platform::Ref<platform::Transform> itemTransform;
};

}  // namespace Vantor
