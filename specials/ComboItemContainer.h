#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/GemstoneRef.h"
#include "foundation/TimeTaskManager.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "play/IComboItemContainer.h"
#include "specials/BezierFlyController.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/ITargetScanner.h"

namespace Vantor {

class Gemstone;

/// Holds the show of a combination while it runs: registered once with the board controller, which steps it
/// each level frame and counts the level busy while it lives; it keeps its own timers on frame time and
/// unregisters and destroys its scene object when the show ends. The light spheres start one for their pair
/// effect; a holder without pieces ends by itself after 5.5 s when its show never does.
///
/// Two further set-ups no flow starts yet: the carrier flight (a plane carries a rocket or a bomb along a
/// curve to a target it re-chooses while flying and sets the payload off where it lands) and the
/// bomb-and-rocket animation.
///
/// The scene owns the container (a component of the effect's object); keep a Ref, not the pointer.
class ComboItemContainer : public platform::Component, public IComboItemContainer {
 public:
  static constexpr int32_t kTileRocketV = 20;
  static constexpr int32_t kTileRocketH = 30;
  static constexpr int32_t kTileBomb = 40;
  /// The bomb-and-rocket animation ends by itself after this long when its "End" event never comes.
  static constexpr float kBombRocketFallback = 0.32f;
  /// A holder without pieces ends after this long.
  static constexpr float kHolderLifeTime = 5.5f;
  // The board's shake when the pair effect says so.
  static constexpr float kShakeMultiple = 2.2f;
  static constexpr int32_t kShakeNum = 18;
  static constexpr float kShakeInterval = 0.033f;

  /// The pair effect of two light spheres of one kind: freezes both cells for `freezeTime`; with the board
  /// shown, hides both pieces and plays the effect between them, held by a registered container. None when
  /// the board is hidden or the effect cannot be made. `diposeTime` is not used.
  static ComboItemContainer* InitLightSphereLightSphere(Gemstone* gem1, Gemstone* gem2, float freezeTime,
                                                        float diposeTime);

  /// Registers with the board controller and takes the next id; a second call (or one after Dispose) logs a
  /// warning and changes nothing.
  void init();
  /// A timer of `time` seconds of frame time; none without callback.
  std::shared_ptr<TimeTask> WaitTime(float time, std::function<void()> callback);
  void UpdateFrame(float deltaTime) override;
  /// Once: drops the timers, unregisters and destroys the scene object (at the end of the frame).
  void Dispose();

  // ---- the carrier flight ----
  /// A new container under gem1's parent at `position`, set up as the carrier of gem1 (the plane) and gem2.
  static ComboItemContainer* CreateCarrier(Gemstone* gem1, Gemstone* gem2, platform::Vector3 position);
  /// The carrier set-up: the animation template, both pieces on its roots, the jelly, the payload tile, the
  /// flight, the scan input, the aim component; then registration.
  void Init(Gemstone* gem1, Gemstone* gem2, platform::Vector3 position);
  /// Starts the flight to the piece and aims at it; nothing for none.
  void FlyToTarget(Gemstone* target);
  /// Re-chooses the target while flying: a better column, row or 5 x 5 square by the board target table.
  void CheckTarget();
  /// The aim by the payload: the target's column, row, or the 5 x 5 square around it.
  void UpdateTargetComponent(Gemstone* target);
  int32_t MaxTargetCount() const { return maxTargetCount; }
  void set_MaxTargetCount(int32_t value) { maxTargetCount = value; }
  platform::Component* targetComponent() const override;
  BezierFlyController* FlyController() const { return flyController.get(); }
  platform::Vector2Int TargetPosIndex() const { return targetPosIndex; }
  int32_t TileId() const { return tileId; }
  bool HasJelly() const { return hasJelly; }

  // ---- the bomb-and-rocket animation ----
  static ComboItemContainer* GetBombAndRocketAni(Gemstone* gem1, Gemstone* gem2);
  void InitBombAndRocket(Gemstone* gem1, Gemstone* gem2);
  /// Raised when the bomb-and-rocket animation ends.
  platform::Delegate<void()> OnAnimationEnd;
  /// The animation's events by name: "End" ends the bomb-and-rocket animation.
  void onAnimationEvent(const std::string& msg);
  void onLightLightTrigger(bool destroy);
  void SetAnimationSpeed(float speed);

  bool isDispose() const { return isDispose_; }
  int32_t id() const { return id_; }
  Gemstone* gemstone1() const { return gemstone1_.get(); }
  Gemstone* gemstone2() const { return gemstone2_.get(); }
  const std::vector<std::shared_ptr<TimeTask>>& TimeTasks() const { return timeTasks; }
  static int32_t currentId() { return currentId_; }

 private:
  void UpdateTimeTask(float deltaTime);
  void OnFlyStep(PlaneFlyState state, platform::Vector3 position, float totalShare, float stateShare);
  void OnLanding();
  void EndBombRocketAnimation();
  // The animation object's two roots and animation, found by their node names.
  void FindRoots(platform::Transform& animationRoot);

  platform::Ref<platform::Transform> comboAnimate;
  platform::Ref<platform::Transform> gemstone1Root;
  platform::Ref<platform::Transform> gemstone2Root;
  platform::Ref<platform::ClipAnimation> itemAnimation;
  int32_t tileId = 0;
  platform::Vector2Int targetPosIndex{-1, -1};
  std::unique_ptr<BezierFlyController> flyController;
  std::optional<ScanInput> scanInput;
  std::shared_ptr<TimeTask> bombRocketTimer;
  int32_t maxTargetCount = 0;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent_;
  bool hasJelly = false;

  GemstoneRef gemstone1_;
  GemstoneRef gemstone2_;
  bool isDispose_ = false;
  static inline int32_t currentId_ = 0;
  int32_t id_ = -1;
  std::vector<std::shared_ptr<TimeTask>> timeTasks;
};

}  // namespace Vantor
