#pragma once

#include <string>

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

/// The plane's view (the plane item model's own): a skeletal player from the view object's variables
/// ("skeleton", with the hit effect's loader "EffectLoader_hit") that plays its birth, stands in a loop, plays
/// "idle" after five idle seconds, lands with "xiajiang" and takes off with "qifei_01" then "qifei_02". It
/// follows the plane's flight: the piece goes where the flight is, the seat grows and shrinks with it.
class FlyThiefDisplayModel : public BaseDisplayModel {
 public:
  static constexpr float kIdleDelay = 5.0f;
  static constexpr float scaleValue = 0.2f;
  static constexpr float startRotateTime = 0.2f;
  static constexpr float endRotateTime = 0.1f;

  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnStopToFall() override;

  /// The take-off (once per flight); `showEffect` adds the take-off effect.
  void onFlyStart(bool showEffect);
  /// One flight step: the piece at `position`, the seat scaled for the phase.
  void OnFlying(const IPlaneFlyController& controller, platform::Vector3 position, float totalPercent,
                float statePercent);
  void onFlyComplete();
  /// The take-off sound, one of two variants drawn from the level generator.
  void OnPlaneFlyStart(bool showEffect);
  void OnPlaneStartHit();
  void OnPlanePlaneCrossDamage();

  /// The take-off sound's clip for a draw of the level generator.
  static std::string TakeOffSound();

  bool IsFlying() const { return isFlying; }
  bool PlayingInitAnim() const { return playingInitAnim; }
  float IdleTime() const { return idleTime; }
  float NewAngleZ() const { return newAngleZ; }
  const std::string& LastSound() const { return lastSound; }
  platform::SkeletonAnimation* Skeleton() const { return planeAni.get(); }

 private:
  /// Loops "idle_loop" (or "qifei_02" after the take-off) when a one-off animation ends.
  void OnAnimationComplete(const std::string& name);
  void PlayOnce(const char* name);
  /// Hooks the piece's flight controller, once per controller.
  void HookFlight();

  platform::Ref<platform::SkeletonAnimation> planeAni;
  platform::Ref<EffectLoaderBase> hitEffect;
  const void* hookedController = nullptr;
  bool isFlying = false;
  bool playingInitAnim = false;
  float newAngleZ = 0.0f;
  // The piece's x at the previous flight step (the model may have placed the piece already).
  float previousX = 0.0f;
  bool hasPreviousX = false;
  float idleTime = 0.0f;
  std::string lastSound;
};

}  // namespace Vantor
