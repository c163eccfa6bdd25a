/*
 * Turns the events of the bird box and the bird into animator states, node switches, break effects
 * and sounds. In both views DoInit runs the base first, looks up nodes and animators, then
 * subscribes; later handlers rely on those lookups and skip whatever was not found. The box is
 * driven by its life value alone, one look per value. The bird also runs on UpdateFrame: it
 * alternates idle plays with random waits, pauses that countdown while falling, and prepares the
 * flight values when it leaves the board. RegisterBirdViews makes both available by name.
 */
#include "presentation/BirdDisplayModels.h"

#include <memory>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "foundation/TweenUtils.h"
#include "obstacles/ObstacleViews.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "play/GemManager.h"
#include "presentation/CameraSwitch.h"
#include "presentation/GemBrokeEffectBase.h"

namespace Vantor {

using platform::Transform;
using platform::Vector3;
using E = GemstoneEventType;

namespace {

constexpr float kEffectZ = -0.1f;

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

// Looks in animator layer 0, where a negative index means the state is missing. Callers test this
// before Play, so a template without an animator, a controller or the state simply shows no
// animation.
bool HasState(const platform::Animator* animator, const std::string& state) {
  return animator != nullptr && animator->hasController() && animator->controller()->FindState(0, state) >= 0;
}

}  // namespace

// ---- bird box ----

void BirdBoxDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  if (platform::SceneObject* view = gemstoneObj.get()) boxAni = view->GetComponent<platform::Animator>();
  redDoor = ViewChild("BirdBox/redDoor");
  yellowDoor = ViewChild("BirdBox/yellowDoor");
  // The index equals the number in the node name, egg1 to egg3, so slot 0 of the arrays of four
  // stays null and loops must start at 1.
  for (int32_t i = 1; i <= 3; ++i) {
    const std::string nest = "BirdBox/Birdnest/egg" + std::to_string(i);
    eggs[static_cast<size_t>(i)] = ViewChild(nest + "/egg");
    birds[static_cast<size_t>(i)] = ViewChild(nest + "/Bird");
    eggTops[static_cast<size_t>(i)] = ViewChild(nest + "/Bird/birdTop");
  }
  // The view sits on the box's leading cell, so effects are shifted towards the middle of the box.
  // The shift follows the board scale: at 0.5 it is 0.3 on each axis, and without a level the
  // scale counts as 1.
  const GemManager* level = GemManager::Instance();
  const float scale = level != nullptr ? level->CheckBordScale() : 1.0f;
  centerOffset = {0.6f * scale, 0.6f * scale, 0.0f};
  // The cast holds because Listen hands the handler the very view that subscribed, which is a bird
  // box here.
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& view, int32_t life) { static_cast<BirdBoxDisplayModel&>(view).OnLifeChange(life); });
}

void BirdBoxDisplayModel::Show(Transform* node, bool on) {
  if (node != nullptr) node->sceneObject().SetActive(on);
}

// The name is recorded before the owner test, so LastEffect reports the look even when no effect
// could be made.
void BirdBoxDisplayModel::Effect(const char* name) {
  lastEffect_ = name;
  if (owner == nullptr) return;
  // Local coordinates, because the effect is placed under the piece's parent, next to the piece.
  // It therefore stays visible when the box hides its own view object.
  const Vector3 at = owner->transform().localPosition() + centerOffset;
  GemBrokeEffectBase::CreateEffect(name, owner->transform().parent(), at, at.z + kEffectZ);
}

// The hit state restarts from its beginning at each change, also for values the switch has no look
// for. Going down one life at a time, 4 drops the red door, 3 the yellow door, 2 swaps eggs for
// birds, 1 removes the birds' tops and 0 hides the box.
void BirdBoxDisplayModel::OnLifeChange(int32_t life) {
  if (platform::Animator* animator = boxAni.get(); HasState(animator, "BirdBoxHitAni"))
    animator->Play("BirdBoxHitAni", 0, 0.0f);
  switch (life) {
    case 4:
      Effect("RedDoorDownEffect");
      Show(redDoor, false);
      Sound("muban");
      break;
    case 3:
      Effect("YellowDoorBrokeEffect");
      Show(yellowDoor, false);
      Sound("muban");
      break;
    case 2:
      for (int32_t i = 1; i <= 3; ++i) {
        Show(eggs[static_cast<size_t>(i)], false);
        Show(birds[static_cast<size_t>(i)], true);
      }
      Effect("EggshellBrokeEffect");
      Sound("eggbroken");
      break;
    case 1:
      for (int32_t i = 1; i <= 3; ++i) Show(eggTops[static_cast<size_t>(i)], false);
      Effect("EggshellBrokeEffect");
      Sound("eggbroken");
      break;
    case 0:
      Effect("BirdBoxBrokeEffect");
      if (platform::SceneObject* view = gemstoneObj.get()) view->SetActive(false);
      Sound("lightning_ray");
      break;
    default: break;
  }
}

// ---- bird ----

void BirdDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  if (Transform* node = ViewChild("EggshellBird")) birdAni = node->sceneObject().GetComponent<platform::Animator>();
  if (Transform* node = ViewChild("BirdShadow")) shadow = &node->sceneObject();
  Listen(E::DisposeFly, [](BaseDisplayModel& view) { static_cast<BirdDisplayModel&>(view).OnDisposeFly(); });
  // Comes last because it needs birdAni; it also sets the first idle wait.
  PlayIdle();
}

void BirdDisplayModel::PlayState(const std::string& state, float normalizedTime) {
  platform::Animator* animator = birdAni.get();
  if (HasState(animator, state)) animator->Play(state, 0, normalizedTime);
}

void BirdDisplayModel::PlayIdle() {
  // The idle start is a look only: it draws from the engine's source, not the level's.
  const float start = RandomUtils::Range(0, 2) == 0 ? 0.0f : 0.5f;
  PlayState("daiji", start);
  idleWait_ = IdleWaitFor(start, RandomUtils::Range(1.0f, 3.0f));
}

void BirdDisplayModel::UpdateFrame(float dt) {
  if (falling_) return;
  idleWait_ -= dt;
  if (idleWait_ > 0.0f) return;
  const platform::Animator* animator = birdAni.get();
  // The wait being over is not enough: the current state must also have played through once, so a
  // landing is not cut off by the idle. Until then the wait stays at or below zero and this test
  // repeats every frame.
  if (animator != nullptr && animator->hasController() && animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
    return;
  PlayIdle();
}

// The flag stops the countdown in UpdateFrame, which could otherwise put the idle over the falling
// state.
void BirdDisplayModel::OnStartToFall() {
  falling_ = true;
  PlayState("diaoluo");
}

// The base does the landing snap first. Clearing the flag lets the idle countdown go on from where
// the fall stopped it.
void BirdDisplayModel::OnStopToFall() {
  BaseDisplayModel::OnStopToFall();
  falling_ = false;
  PlayState("luodi");
  Sound("eggbroken");
}

void BirdDisplayModel::OnDisposeFly() {
  if (owner == nullptr) return;
  const Vector3 at = owner->transform().localPosition();
  GemBrokeEffectBase::CreateEffect("BirdEggBrokeEffect1", owner->transform().parent(), at, kEffectZ);
  if (platform::SceneObject* s = shadow.get()) s->SetActive(true);
  PlayState("tiaochu");
  Sound("birdfly");
  Sound("birdfly");
  // The light effect hangs on the piece and would fly along with it, so it is removed before the
  // flight.
  DisposeLightEffect();
  // The bird leaves the board area, so its sprites must no longer be clipped by masks.
  SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::None));
  if (owner->sceneObject().GetComponent<CameraSwitch>() == nullptr) owner->sceneObject().AddComponent<CameraSwitch>();
  // Matched pieces fly a little longer by their place in the group: index 3 gives 0.7 + 0.099 =
  // 0.799 s. The two scale steps below take 0.4 and 0.35 of this time, so at 0.7 s the swelling
  // and shrinking end after 0.525 s.
  flyTime = 0.7f;
  if (owner->patternType() != Const::PatternType::None) flyTime += 0.033f * static_cast<float>(owner->matchGroupIndex());
  flyStartPos = CameraSwitch::GetUIWorldPos(owner->transform().position());
  flyCurrentTime = 0.0f;
  // The movement is the flight state's; the view swells and shrinks on the way.
  TweenUtils::DoSequence({TweenUtils::DoScale(owner->transform(), 1.2f, 1.2f, 1.0f, 0.4f * flyTime),
                          TweenUtils::DoScale(owner->transform(), 0.8f, 0.8f, 1.0f, 0.35f * flyTime)});
}

// The keys are plain text, so renaming a class does not change the name its view is found by.
void RegisterBirdViews() {
  ObstacleViews::Register("BirdBoxDisplayModel", [] { return std::make_unique<BirdBoxDisplayModel>(); });
  ObstacleViews::Register("BirdDisplayModel", [] { return std::make_unique<BirdDisplayModel>(); });
}

}  // namespace Vantor
