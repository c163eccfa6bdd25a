/*
 * Runs a rocket's birth animation, shadow, vibration and launch sound. The birth can end in two
 * ways, through the animator's loop-end event while the rocket stands or through a landing, and
 * whichever comes first clears initAnimationFinish so that the other does nothing. Callbacks that
 * may come later hold a reference to the piece and look its view up again rather than keeping a
 * pointer to the view.
 */
#include "presentation/RocketDisplayModel.h"

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/scene/Transform.h"

namespace Vantor {

namespace {

constexpr const char* kAnimationNode = "RockectAni/animation";
constexpr const char* kShadowNode = "RockectAni/animation/shadow";
constexpr const char* kBirthTrigger = "StartRock";
constexpr const char* kBirthEnd = "huojian_animation1_end";
constexpr const char* kLoopEndEvent = "RocketItemH.LoopEnd";
constexpr const char* kFireSound = "rocket_use_sound";

}  // namespace

void RocketDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  platform::Transform* animation = ViewChild(kAnimationNode);
  rocketAni = animation != nullptr ? animation->sceneObject().GetComponent<platform::Animator>() : nullptr;
  platform::Transform* shadowNode = ViewChild(kShadowNode);
  shadow = shadowNode != nullptr ? &shadowNode->sceneObject() : nullptr;
  if (platform::Animator* animator = rocketAni.get()) {
    // Not every animator has to carry the trigger, so it is looked for first.
    if (animator->HasParameter(kBirthTrigger)) animator->SetTrigger(kBirthTrigger);
    // The view is fetched when the event arrives: if the piece is gone or now has another view,
    // the handler does nothing or addresses the current one.
    animator->events().SetHandler(kLoopEndEvent, [piece = platform::Ref<Gemstone>(owner)](const platform::AnimationEvent&) {
      Gemstone* rocket = piece.get();
      if (auto* view = rocket != nullptr ? dynamic_cast<RocketDisplayModel*>(rocket->DisplayModel()) : nullptr)
        view->PlayInitAniNotFall();
    });
  }
  ShowShadow(false);
  // Despite its name, true means that the birth has still to be ended. It must be set before the
  // call at the end of DoInit, which would otherwise return at once.
  initAnimationFinish = true;
  Listen(GemstoneEventType::RocketTrigger, [](BaseDisplayModel& view) {
    static_cast<RocketDisplayModel&>(view).OnTakeEffect();
  });
  // A view without a birth animation has no loop end to wait for: its birth is over at once (a falling
  // rocket ends it at its landing).
  if (!rocketAni) PlayInitAniNotFall();
}

void RocketDisplayModel::ShowShadow(bool on) {
  if (platform::SceneObject* node = shadow.get()) node->SetActive(on);
}

void RocketDisplayModel::PlayInitAniNotFall() {
  // While the rocket falls, the flag stays true, which leaves the ending to OnStopToFall.
  if (!initAnimationFinish || owner == nullptr || owner->isFallIn()) return;
  initAnimationFinish = false;
  if (platform::Animator* animator = rocketAni.get()) animator->Play(kBirthEnd);
  const platform::Ref<Gemstone> piece(owner);
  // The delay counts from the start of the end clip, and the shadow appears only if the piece
  // still has a rocket view by then.
  owner->WaitTime(kShadowDelay, [piece] {
    Gemstone* rocket = piece.get();
    if (auto* view = rocket != nullptr ? dynamic_cast<RocketDisplayModel*>(rocket->DisplayModel()) : nullptr)
      view->ShowShadow(true);
  });
}

void RocketDisplayModel::OnStartToFall() { ShowShadow(false); }

void RocketDisplayModel::OnStopToFall() {
  BaseDisplayModel::OnStopToFall();
  // The shadow returns at every landing, but the end clip below plays only if the birth hasn't
  // ended yet.
  ShowShadow(true);
  if (!initAnimationFinish) return;
  initAnimationFinish = false;
  if (platform::Animator* animator = rocketAni.get()) animator->Play(kBirthEnd);
}

void RocketDisplayModel::OnTakeEffect() {
  GameVibration::VibrationTimes(kFireVibrations, kFireVibrationInterval, GlobalDefine::ShockRocket);
  SoundFxManager::Instance().PlaySound(kFireSound, false);
}

}  // namespace Vantor
