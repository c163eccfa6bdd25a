/*
 * Turns the board events of spawner and collector pieces into animator states, triggers, sounds
 * and effects. A view's DoInit runs the base setup, looks up its parts, then subscribes with
 * lambdas that receive the base type and cast it back to the concrete view. The mailbox is the one
 * whose work spans many frames: its hit animation reports its end through an animation event, and
 * its coins appear, fly and land through callbacks that hold the view weakly. RegisterSpawnerViews
 * has to run before a view is looked up by its key.
 */
#include "presentation/SpawnerDisplayModels.h"

#include <memory>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "foundation/TweenUtils.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/SpawnerItemModels.h"
#include "obstacles/SpawnerTexts.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "presentation/CameraSwitch.h"
#include "presentation/GemBrokeEffectBase.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using E = GemstoneEventType;
using GT = Const::GemstoneType;

namespace {

constexpr const char* kTrigger = "Trigger";
constexpr float kEffectZ = -0.1f;

// A negative index means layer 0 has no such state; an absent animator or controller counts the
// same.
bool HasState(const platform::Animator* animator, const std::string& state) {
  return animator != nullptr && animator->hasController() && animator->controller()->FindState(0, state) >= 0;
}

/// Sets the animator's integer "Trigger", first back to 0; nothing when the animator has no such parameter.
void SetTriggerOn(platform::Animator* animator, int32_t value) {
  if (animator == nullptr || !animator->HasParameter(kTrigger)) return;
  // Going through 0 makes a repeated value a fresh write: a second 2 in a row is set as 0, then 2.
  animator->SetInteger(kTrigger, 0);
  animator->SetInteger(kTrigger, value);
}

void PlayClip(const std::string& clip) { SoundFxManager::Instance().PlaySound(clip, false); }

template <typename T>
T* Variable(SceneObject* view, std::string_view key) {
  const auto* variables = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  return variables != nullptr ? variables->Get<T>(key) : nullptr;
}

// Drops z because the effect's depth is handed over separately as kEffectZ. The owner is
// dereferenced, so the caller checks it first.
Vector3 LocalAt(const Gemstone* owner) {
  const Vector3 at = owner->transform().localPosition();
  return {at.x, at.y, 0.0f};
}

}  // namespace

// ---- the throwers ----

void SpawnerDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  if (SceneObject* view = gemstoneObj.get()) hatAni = view->GetComponent<platform::Animator>();
  Listen(E::BeHit, [](BaseDisplayModel& view) {
    auto& self = static_cast<SpawnerDisplayModel&>(view);
    // This event brings no count, so it is read from the owner's model. An owner of another kind
    // gives 0, which HitState maps to the hitOther look.
    const auto* spawner = dynamic_cast<SpawnerItemModel*>(self.owner);
    self.OnHitCount(spawner != nullptr ? spawner->HitCount() : 0);
  });
  Listen(E::SpawnFinish, [](BaseDisplayModel& view) {
    auto& self = static_cast<SpawnerDisplayModel&>(view);
    self.PlayState(self.looks_.finish);
  });
}

void SpawnerDisplayModel::OnHitCount(int32_t hitCount) {
  PlayState(looks_.HitState(hitCount));
  PlayClip(looks_.sound);
}

void SpawnerDisplayModel::PlayState(const std::string& state) {
  // Stored before the check, so LastState also reports a state the animator could not show.
  lastState_ = state;
  platform::Animator* animator = hatAni.get();
  if (HasState(animator, state)) animator->Play(state, 0, 0.0f);
}

void SeedBoxDisplayModel::DoInit() {
  // Goes straight to the base: SpawnerDisplayModel::DoInit would add a second SpawnFinish listener
  // and a BeHit listener that asks the owner for the count, while here the event carries it.
  BaseDisplayModel::DoInit();
  if (SceneObject* view = gemstoneObj.get()) hatAni = view->GetComponent<platform::Animator>();
  Listen<int32_t>(E::BeHit, [](BaseDisplayModel& view, int32_t count) {
    static_cast<SeedBoxDisplayModel&>(view).OnHitCount(count);
  });
  Listen(E::SpawnFinish, [](BaseDisplayModel& view) {
    auto& self = static_cast<SeedBoxDisplayModel&>(view);
    self.PlayState(self.looks_.finish);
  });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    if (life == 0)
      if (SceneObject* shown = static_cast<SeedBoxDisplayModel&>(view).gemstoneObj.get()) shown->SetActive(false);
  });
}

// ---- the seed box's jam jar ----

void JamJarDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  animator = Variable<platform::Animator>(gemstoneObj.get(), "animator");
  Listen<int32_t>(E::BeHit, [](BaseDisplayModel& view, int32_t count) {
    // A count of 0 is sent as 3, since 0 is the value SetTriggerOn resets to; counts 1 and 2 pass
    // unchanged, and 4 marks the finish.
    static_cast<JamJarDisplayModel&>(view).SetTrigger(count == 0 ? 3 : count);
  });
  Listen(E::SpawnFinish, [](BaseDisplayModel& view) { static_cast<JamJarDisplayModel&>(view).SetTrigger(4); });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    if (life == 0)
      if (SceneObject* shown = static_cast<JamJarDisplayModel&>(view).gemstoneObj.get()) shown->SetActive(false);
  });
}

void JamJarDisplayModel::SetTrigger(int32_t value) {
  lastTrigger_ = value;
  SetTriggerOn(animator.get(), value);
}

// ---- candy jar ----

void CandyJarDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen(E::BeHit, [](BaseDisplayModel& view) {
    if (platform::ClipAnimation* clips = view.GetAni()) clips->Play();
    PlayClip("knockchinese");
  });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<CandyJarDisplayModel&>(view).OnLifeChange(life);
  });
}

void CandyJarDisplayModel::OnLifeChange(int32_t life) {
  if (life != 0 || owner == nullptr) return;
  // The owner's local position is measured in its parent's space, so the effect must hang under
  // that same parent to appear on the jar.
  GemBrokeEffectBase::CreateEffect("CandyJarBrokeEffect", owner->transform().parent(), LocalAt(owner), kEffectZ);
  PlayClip("cupbroken");
}

// ---- claw crane ----

void ClawCraneDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  if (SceneObject* view = gemstoneObj.get()) nodeShakeAnimation = view->GetComponent<platform::ClipAnimation>();
  lifeGo.clear();
  Listen(E::BeHit, [](BaseDisplayModel& view) {
    auto& self = static_cast<ClawCraneDisplayModel&>(view);
    if (platform::ClipAnimation* clips = self.nodeShakeAnimation.get()) clips->Play();
  });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<ClawCraneDisplayModel&>(view).OnLifeChange(life);
  });
}

void ClawCraneDisplayModel::OnLifeChange(int32_t life) {
  // Life 0 leaves before the draw and so takes no number from the level's sequence.
  if (life <= 0) return;
  // The draw is made even though nothing fills the list, so a level's seeded sequence is the same with views
  // on and off only where it always was: the draw belongs to the view.
  const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(lifeGo.size()));
  // With an empty list the size is 0, so whatever index the draw gives fails this test.
  if (index < 0 || index >= static_cast<int32_t>(lifeGo.size())) return;
  SceneObject* node = lifeGo[static_cast<size_t>(index)].get();
  PlayAnimatorAni("DropLampHitAni");
  if (node != nullptr && owner != nullptr) {
    owner->PlayEffect("CellarItemBrokeEffect0", node->transform().localPosition(), &node->transform());
    node->SetActive(false);
  }
  lifeGo.erase(lifeGo.begin() + index);
}

// ---- mailbox ----

void MailBoxDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  SceneObject* view = gemstoneObj.get();
  flyItem = Variable<SceneObject>(view, "flyItem");
  animator = Variable<platform::Animator>(view, "animator");
  animatorHelper = Variable<platform::Animator>(view, "animatorHelper");
  // Without a separate helper, the key-frame events are taken from the main animator.
  if (!animatorHelper) animatorHelper = animator;
  if (platform::Animator* helper = animatorHelper.get()) {
    // The handler sits on the animator and may be called after this view is gone; the weak link
    // has then expired and the event is dropped, where a captured this would dangle.
    std::weak_ptr<MailBoxDisplayModel*> alive = alive_;
    helper->events().SetHandler("OnAniEvent", [alive](const platform::AnimationEvent& event) {
      if (auto self = alive.lock()) (*self)->OnAnimationEvent(event.stringParameter);
    });
  }
  Listen(E::BeHit, [](BaseDisplayModel& self) { static_cast<MailBoxDisplayModel&>(self).OnHit(); });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& self, int32_t life) {
    static_cast<MailBoxDisplayModel&>(self).OnLifeChange(life);
  });
}

void MailBoxDisplayModel::Sound(const char* clip) { PlayClip(clip); }

void MailBoxDisplayModel::SetTrigger(int32_t value) {
  lastTrigger_ = value;
  SetTriggerOn(animator.get(), value);
}

void MailBoxDisplayModel::OnHit() {
  // A hit during a running hit animation does not restart it or its sound, yet still sends a coin:
  // three quick hits give one trigger 2 and three launches.
  if (!onHitAnimate) {
    SetTrigger(2);
    Sound("ATMjihuo");
    onHitAnimate = true;
  }
  LaunchCoin();
}

void MailBoxDisplayModel::OnLifeChange(int32_t life) {
  if (life != 0) return;
  // Set before the early return, because OnAnimationEvent reads it at OnHitEnd to choose between
  // trigger 1 and trigger 3.
  close = true;
  if (onHitAnimate) return;  // it switches off when the hit animation ends
  SetTrigger(1);
  Sound("ATMoff");
}

void MailBoxDisplayModel::OnAnimationEvent(const std::string& name) {
  if (name != "OnHitEnd") return;  // "OnHitBegin" needs nothing
  onHitAnimate = false;
  if (close) {
    SetTrigger(1);
    Sound("ATMoff");
  } else {
    SetTrigger(3);
  }
}

// Copies the template item under the owner's parent. A copy with an animator waits for its
// OnAppearEnd event before flying; one without flies at once.
void MailBoxDisplayModel::LaunchCoin() {
  SceneObject* original = flyItem.get();
  if (original == nullptr || owner == nullptr) return;
  SceneObject* coin = platform::Instantiate(*original, owner->transform().parent(), false);
  if (coin == nullptr) return;
  // Set after parenting, so the coin starts where the template item stands, whatever the new
  // parent's transform is.
  coin->transform().set_position(original->transform().position());
  coin->transform().set_localScale(Vector3::one());
  coin->SetActive(true);
  coins.emplace_back(coin);
  platform::Animator* relay = coin->GetComponent<platform::Animator>();
  if (relay == nullptr) {
    FlyCoin(coin);
    return;
  }
  const platform::Ref<SceneObject> held(coin);
  std::weak_ptr<MailBoxDisplayModel*> alive = alive_;
  relay->events().SetHandler("OnAniEvent", [alive, held](const platform::AnimationEvent& event) {
    if (event.stringParameter != "OnAppearEnd") return;
    auto self = alive.lock();
    // View and coin can both vanish while the appearance plays, and again during the extra frame,
    // hence the repeated tests. The frame's delay keeps FlyCoin from disabling the animator inside
    // that animator's own event.
    if (!self || held.get() == nullptr || (*self)->GetOwner() == nullptr) return;
    (*self)->GetOwner()->WaitNextFrame([alive, held] {
      if (auto now = alive.lock(); now && held.get() != nullptr)
        (*now)->FlyCoin(held.get());
    });
  });
}

void MailBoxDisplayModel::FlyCoin(SceneObject* coin) {
  if (coin == nullptr) return;
  // An animator left running could overwrite the position and scale set below.
  if (auto* coinAnimator = coin->GetComponent<platform::Animator>()) coinAnimator->set_enabled(false);
  Vector3 from = coin->transform().position();
  // With both cameras the start is converted for the UI camera and the coin leaves the board's
  // hierarchy, so no parent transform shifts it. Otherwise it stays under its parent and flies
  // from its scene position.
  if (CameraSwitch::sceneCamera && CameraSwitch::uiCamera) {
    from = CameraSwitch::GetUIWorldPos(from);
    coin->transform().SetParent(nullptr, false);
    coin->transform().set_position(from);
  }
  if (Transform* tail = coin->transform().Find("tail")) tail->sceneObject().SetActive(true);
  coin->transform().set_localScale({0.5f, 0.5f, 0.5f});
  auto* services = PlayServices::Resolve<IGemServices>();
  // Without the services the target is the start point, and the coin still goes through the
  // landing steps.
  const Vector3 to = services != nullptr ? services->GetGameTarget(static_cast<int32_t>(GT::Mail)) : from;
  // The bend follows the x after conversion: a start at 1.5 gives -1, one at -1.5 gives 1.
  platform::TweenPtr move = TweenUtils::DoBezierMove(coin->transform(), from, to, CurveHeight(from.x), kCoinTime, 0.4f);
  if (move) move->SetEase(platform::Ease::InCubic);
  const platform::Ref<SceneObject> held(coin);
  std::weak_ptr<MailBoxDisplayModel*> alive = alive_;
  TweenUtils::SetCompleteAction(move, [alive, held] {
    if (auto self = alive.lock()) (*self)->CoinLanded(held.get());
  });
  // No tween means no completion callback; without this the coin would stay in the list and on
  // screen.
  if (!move) CoinLanded(coin);
}

void MailBoxDisplayModel::CoinLanded(SceneObject* coin) {
  // Entries whose coin is already gone are swept out too. This runs before Destroy, while the
  // pointer comparison still has a live object.
  std::erase_if(coins, [coin](const platform::Ref<SceneObject>& held) { return held.get() == nullptr || held.get() == coin; });
  if (coin != nullptr) platform::Destroy(coin);
  if (auto* services = PlayServices::Resolve<IGemServices>()) services->PlayTargetEffect(static_cast<int32_t>(GT::Mail));
  Sound("ATMdianqian");
}

void MailBoxDisplayModel::Clear() {
  // Coins in flight may have been detached to the scene root, so removing the owner's hierarchy
  // would not take them along.
  for (const platform::Ref<SceneObject>& held : coins)
    if (SceneObject* coin = held.get()) platform::Destroy(coin);
  coins.clear();
  BaseDisplayModel::Clear();
}

// ---- registration ----

void RegisterSpawnerViews() {
  namespace T = SpawnerTexts;
  // The T names are lookup keys spelled like the classes; the lambda builds a new view per call.
  ObstacleViews::Register(T::BellBagDisplayModel, [] { return std::make_unique<BellBagDisplayModel>(); });
  ObstacleViews::Register(T::WizardHatDisplayModel, [] { return std::make_unique<WizardHatDisplayModel>(); });
  ObstacleViews::Register(T::SeedBoxDisplayModel, [] { return std::make_unique<SeedBoxDisplayModel>(); });
  ObstacleViews::Register(T::JamJarDisplayModel, [] { return std::make_unique<JamJarDisplayModel>(); });
  ObstacleViews::Register(T::CandyJarDisplayModel, [] { return std::make_unique<CandyJarDisplayModel>(); });
  ObstacleViews::Register(T::ClawCraneDisplayModel, [] { return std::make_unique<ClawCraneDisplayModel>(); });
  ObstacleViews::Register(T::MailBoxDisplayModel, [] { return std::make_unique<MailBoxDisplayModel>(); });
}

}  // namespace Vantor
