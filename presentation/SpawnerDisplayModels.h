#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

// The views of the spawner and collector kinds: hit and finish looks played as states of the view's animator
// (or its key-frame animation), the mailbox's coins flying to the mail counter. A template without the
// animator, a state or a parameter shows nothing for that look.

/// What a thrower's view shows for its hits: the state by the thrower's hit count after the hit (1, 2, other).
struct SpawnerLooks {
  const char* hit1;
  const char* hit2;
  const char* hitOther;
  const char* sound;
  const char* finish;
  /// The state for a hit count.
  const char* HitState(int32_t hitCount) const { return hitCount == 1 ? hit1 : hitCount == 2 ? hit2 : hitOther; }
};

/// The shared part of the bell bag, wizard hat and seed box views.
class SpawnerDisplayModel : public BaseDisplayModel {
 public:
  explicit SpawnerDisplayModel(SpawnerLooks looks) : looks_(looks) {}
  void DoInit() override;
  /// The state last played ("" for none).
  const std::string& LastState() const { return lastState_; }
  platform::Animator* Animator() const { return hatAni.get(); }

 protected:
  void PlayState(const std::string& state);
  void OnHitCount(int32_t hitCount);

  SpawnerLooks looks_;
  platform::Ref<platform::Animator> hatAni;
  std::string lastState_;
};

class BellBagDisplayModel final : public SpawnerDisplayModel {
 public:
  static constexpr SpawnerLooks kLooks{"BellBagHit1Ani", "BellBagHit2Ani", "BellBagHit3Ani", "knockchinese",
                                       "BellBagFinishAni"};
  BellBagDisplayModel() : SpawnerDisplayModel(kLooks) {}
};

class WizardHatDisplayModel final : public SpawnerDisplayModel {
 public:
  static constexpr SpawnerLooks kLooks{"WizardHatItemHitAni", "WizardHatItemHit1Ani", "WizardHatItemHit2Ani", "hat",
                                       "WizardHatFlipAni"};
  WizardHatDisplayModel() : SpawnerDisplayModel(kLooks) {}
};

/// The seed box look for templates driven by named states: the hit payload picks the state.
class SeedBoxDisplayModel final : public SpawnerDisplayModel {
 public:
  static constexpr SpawnerLooks kLooks{"SeedBoxHit1Ani", "SeedBoxHit2Ani", "SeedBoxHit3Ani", "knockwood",
                                       "SeedBoxFinishAni"};
  SeedBoxDisplayModel() : SpawnerDisplayModel(kLooks) {}
  void DoInit() override;
};

/// The seed box's own view: the integer parameter "Trigger" of the animator the view's variables name.
class JamJarDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  platform::Animator* GetAnimator() const { return animator.get(); }
  /// The value last given to "Trigger" (-1 before any).
  int32_t LastTrigger() const { return lastTrigger_; }

 private:
  void SetTrigger(int32_t value);
  platform::Ref<platform::Animator> animator;
  int32_t lastTrigger_ = -1;
};

class CandyJarDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The claw crane: its key-frame animation on a hit; a life change above 0 would take one of the life nodes,
/// of which it has none.
class ClawCraneDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  const std::vector<platform::Ref<platform::SceneObject>>& LifeGo() const { return lifeGo; }

 private:
  platform::Ref<platform::ClipAnimation> nodeShakeAnimation;
  platform::Ref<platform::SpriteRenderer> spr;
  platform::Ref<platform::SpriteRenderer> icon;
  platform::Ref<platform::SceneObject> siblingNode;
  std::vector<platform::Ref<platform::SceneObject>> lifeGo;
};

/// The mailbox: its animator's "Trigger" (2 on a hit, 3 after it, 1 when closed) and a coin flying to the mail
/// counter on every hit.
class MailBoxDisplayModel final : public BaseDisplayModel {
 public:
  static constexpr float kCoinTime = 0.8f;

  void DoInit() override;
  void Clear() override;
  void OnHit();
  void OnLifeChange(int32_t life);
  /// A key-frame event of the view ("OnHitEnd", "OnHitBegin").
  void OnAnimationEvent(const std::string& name);
  bool IsClosed() const { return close; }
  bool InHitAnimation() const { return onHitAnimate; }
  int32_t LastTrigger() const { return lastTrigger_; }
  size_t CoinsInFlight() const { return coins.size(); }
  /// The Bezier curve height of a coin: -1 on the right half (x ≥ 0), +1 on the left.
  static float CurveHeight(float x) { return x >= 0.0f ? -1.0f : 1.0f; }

 private:
  void SetTrigger(int32_t value);
  void Sound(const char* clip);
  void LaunchCoin();
  void FlyCoin(platform::SceneObject* coin);
  void CoinLanded(platform::SceneObject* coin);

  platform::Ref<platform::SceneObject> flyItem;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Animator> animatorHelper;
  bool close = false;
  bool onHitAnimate = false;
  int32_t lastTrigger_ = -1;
  std::vector<platform::Ref<platform::SceneObject>> coins;
  std::shared_ptr<MailBoxDisplayModel*> alive_ = std::make_shared<MailBoxDisplayModel*>(this);  // waits hold it weakly
};

/// Registers the views above with ObstacleViews.
void RegisterSpawnerViews();

}  // namespace Vantor
