/*
 * Shows a machine's remaining life as a bar that shortens smoothly, for a refrigerator kind and a
 * window shades kind told apart by IsRefrigerator. DoInit picks the node for the model's direction
 * and prepares the bar's material. A life change then starts or extends a run-down in IceBar, and
 * UpdateFrame turns its value into a fill amount, an offset and a shake. Once iceSpriteRenderer is
 * empty, the per-frame work is skipped. The bar's resting position and angles are stored once, and
 * each change is computed from them.
 */
#include "presentation/RootedMachineDisplayModels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/Const.h"
#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/RootedMachineItemModels.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using E = GemstoneEventType;
using Dir = RootedMachineItemModel::Direction;

namespace {

// The bar's length per life, with kTrim taken once off the total; kSpriteScale converts the
// sprite's length to the same units.
constexpr float kCell = 1.22f;
constexpr float kTrim = 0.15f;
constexpr float kSpriteScale = 0.01f * 0.855f;
constexpr float kShakeStep = 0.033f;
constexpr float kShakeAngle = 0.3f;
// Indexed by direction_, so the order has to match the values of
// RootedMachineItemModel::Direction.
constexpr const char* kDirectionNodes[4] = {"node/OnLeft", "node/OnRight", "node/OnDown", "node/OnUp"};
constexpr const char* kNoDirection = "{0} at ({1}, {2}) shows no bar: {3}";

}  // namespace

// ---- the bar ----

float IceBar::FillValue(float lives, float spriteLength) {
  // A sprite of length 600 measures 600 × 0.00855 = 5.13; with 3 lives the bar needs 3 × 1.22 -
  // 0.15 = 3.51, a fill of about 0.68. No lives give 0, not a negative value. -1 marks a sprite
  // without length, and UpdateIceFill ignores it.
  if (!(spriteLength > 0.0f)) return -1.0f;
  const float value = std::max(0.0f, lives * kCell - kTrim) / (spriteLength * kSpriteScale);
  return std::clamp(value, 0.0f, 1.0f);
}

// Returns true only when a run-down starts. A hit during one adds a segment and returns false, so
// the caller doesn't repeat the effect and sound.
bool IceBar::OnLifeChange(int32_t life) {
  if (life < 0) return false;
  if (playTween) {
    playTweenLife += 1.0f;
    return false;
  }
  playTween = true;
  playTweenLife = 1.0f;
  return true;
}

// Returns the lives to draw: the true life plus the part still running down. After a hit from 3 to
// 2, a quarter of segmentTime later it gives 0.75 + 2 = 2.75. If another hit comes at 0.5 + 2, the
// sum becomes 1.5 + 1, so the bar goes on from 2.5 without a jump.
float IceBar::Step(float dt, int32_t life) {
  const float lives = static_cast<float>(std::max(0, life));
  if (!playTween) return lives;
  if (playTweenLife > 0.0f) playTweenLife -= dt / segmentTime;
  // A run-down that lands exactly on 0 ends too (waiting for a value below 0 would keep it for ever).
  if (playTweenLife <= 0.0f) {
    playTween = false;
    playTweenLife = 0.0f;
    return lives;
  }
  return playTweenLife + lives;
}

// ---- the view ----

void RootedMachineDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  bar_ = IceBar{};
  // Has to follow the reset above, which would put the default time back.
  bar_.segmentTime = IsRefrigerator() ? Const::RefriMachineDecLifeTime : Const::WindowShadesDecLifeTime;
  // The effect's name comes from the template's reference if there is one; only the window shades
  // have a fallback name.
  if (SceneObject* object = getGemstoneObj())
    if (auto* refs = object->GetComponent<VariablesComponent>())
      if (auto* effect = refs->Get<platform::Object>("LifeChangeEffect")) lifeChangeEffect_ = effect->name();
  if (lifeChangeEffect_.empty() && !IsRefrigerator()) lifeChangeEffect_ = "IceLifeChangeEffect";
  initMainShow();
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<RootedMachineDisplayModel&>(view).OnLifeChange(life);
  });
  Listen(E::PreDestroy, [](BaseDisplayModel& view) { static_cast<RootedMachineDisplayModel&>(view).OnPreDestroy(); });
}

float RootedMachineDisplayModel::SpriteLength() const {
  const platform::SpriteRenderer* renderer = iceSpriteRenderer.get();
  const platform::Sprite* sprite = renderer != nullptr ? renderer->sprite() : nullptr;
  if (sprite == nullptr) return 0.0f;
  // Only the refrigerator's vertical bars are measured by height; the window shades use the width
  // in all directions.
  const bool vertical = direction_ == static_cast<int32_t>(Dir::Down) || direction_ == static_cast<int32_t>(Dir::Up);
  return IsRefrigerator() && vertical ? sprite->rect().height : sprite->rect().width;
}

void RootedMachineDisplayModel::initMainShow() {
  auto* root = dynamic_cast<RootedMachineItemModel*>(owner);
  if (root == nullptr) return;
  direction_ = static_cast<int32_t>(root->Dir());
  const char* kind = IsRefrigerator() ? "RefriMachine" : "WindowShades";
  if (direction_ < 0 || direction_ > 3) {
    // Without a direction there is no node to show the bar on.
    platform::Log::Error(platform::Format(kNoDirection, kind, root->ColumnIndex(), root->RowIndex(), "no direction"));
    return;
  }
  Transform* node = ViewChild(kDirectionNodes[direction_]);
  if (node == nullptr) return;
  node->sceneObject().SetActive(true);
  curNode = platform::Ref<SceneObject>(&node->sceneObject());
  if (!IsRefrigerator())
    if (Transform* effect = node->Find("Effect")) effect->sceneObject().SetActive(false);
  Transform* ice = node->Find("ice");
  if (ice == nullptr) return;
  iceNode = platform::Ref<SceneObject>(&ice->sceneObject());
  // UpdateIceFill and ShakeBar start from this resting pose each time, so offsets don't add up
  // over the frames.
  iceTransPosition = ice->localPosition();
  iceLocalEulerAngles = ice->localEulerAngles();
  auto* renderer = ice->sceneObject().GetComponent<platform::SpriteRenderer>();
  iceSpriteRenderer = platform::Ref<platform::SpriteRenderer>(renderer);
  if (renderer == nullptr) return;
  platform::Material& material = renderer->material();
  // Gives the material the sprite's rectangle as fractions of its texture: x = 256 and width 512
  // in a texture 1024 wide become 0.25 and 0.75. The size check avoids a division by zero.
  if (const platform::Sprite* sprite = renderer->sprite(); sprite != nullptr && sprite->texture()) {
    const float tw = static_cast<float>(sprite->texture()->width());
    const float th = static_cast<float>(sprite->texture()->height());
    const platform::Rect r = sprite->rect();
    if (tw > 0.0f && th > 0.0f)
      material.SetVector("_UVRect", {r.x / tw, r.y / th, (r.x + r.width) / tw, (r.y + r.height) / th});
  }
  const Dir dir = static_cast<Dir>(direction_);
  // Properties not set in a branch keep the material's own values: the refrigerator's Up leaves
  // the origin alone, its Left and Right the method, and the window shades never set the method.
  if (IsRefrigerator()) {
    if (dir == Dir::Left || dir == Dir::Right) material.SetInt("_FillOrigin", 2);
    if (dir == Dir::Up) material.SetInt("_FillMethod", 2);
    if (dir == Dir::Down) {
      material.SetInt("_FillOrigin", 2);
      material.SetInt("_FillMethod", 2);
    }
  } else {
    material.SetInt("_FillOrigin", dir == Dir::Right ? 1 : 2);
  }
  if (SpriteLength() <= 0.0f) {
    platform::Log::Error(platform::Format(kNoDirection, kind, root->ColumnIndex(), root->RowIndex(), "bar of no length"));
    // Clearing the reference turns UpdateFrame and UpdateIceFill into no-ops for this view.
    iceSpriteRenderer = {};
    return;
  }
  // The first fill is set directly, without a run-down.
  UpdateIceFill(IceBar::FillValue(static_cast<float>(root->life()), SpriteLength()));
}

void RootedMachineDisplayModel::UpdateIceFill(float value) {
  platform::SpriteRenderer* renderer = iceSpriteRenderer.get();
  SceneObject* ice = iceNode.get();
  if (renderer == nullptr || ice == nullptr || value < 0.0f) return;
  value = std::clamp(value, 0.0f, 1.0f);
  fill_ = value;
  renderer->material().SetFloat("_FillAmount", value);
  // The emptier the bar, the farther it moves in its direction: a fill of 0.75 with length 600
  // shifts it by 0.25 × 600 / 100 = 1.5.
  const float shift = (1.0f - value) * SpriteLength() / 100.0f;
  Vector3 at = iceTransPosition;
  switch (static_cast<Dir>(direction_)) {
    case Dir::Left: at.x -= shift; break;
    case Dir::Right: at.x += shift; break;
    case Dir::Down: at.y -= shift; break;
    case Dir::Up: at.y += shift; break;
    case Dir::NIL: break;
  }
  ice->transform().set_localPosition(at);
}

void RootedMachineDisplayModel::OnLifeChange(int32_t life) {
  if (life < 0 || owner == nullptr) return;
  // The refrigerator's clip restarts on every hit, unlike the effect, shake and sound below, which
  // wait for a new run-down.
  if (IsRefrigerator())
    if (SceneObject* node = curNode.get())
      if (auto* clip = node->GetComponent<platform::ClipAnimation>()) clip->Play();
  if (!bar_.OnLifeChange(life)) return;
  const Vector3 at = owner->transform().localPosition();
  const std::string effect = IsRefrigerator() ? std::string("ef_stove_vfx02") : lifeChangeEffect_;
  if (!effect.empty()) PlayBrokingEffect(effect, {at.x, at.y - 0.1f, at.z}, owner->transform().parent());
  // A negative shakeTime_ means that no shake is running; 0 starts one, and UpdateFrame advances
  // it.
  if (shakeTime_ < 0.0f) shakeTime_ = 0.0f;
  SoundFxManager::Instance().PlaySound(IsRefrigerator() ? "steelbroken" : "icebroken", false);
}

void RootedMachineDisplayModel::ShakeBar(float dt) {
  SceneObject* ice = iceNode.get();
  if (shakeTime_ < 0.0f || ice == nullptr) return;
  shakeTime_ += dt;
  // Four steps of 0.033 s: a little up, back, a little down, back.
  const int32_t step = static_cast<int32_t>(shakeTime_ / kShakeStep) % 4;
  Vector3 euler = iceLocalEulerAngles;
  if (step == 0) euler.z += kShakeAngle;
  if (step == 2) euler.z -= kShakeAngle;
  ice->transform().set_localEulerAngles(euler);
}

void RootedMachineDisplayModel::UpdateFrame(float dt) {
  if (owner == nullptr || iceSpriteRenderer.get() == nullptr) return;
  if (!bar_.playTween) return;
  // Step may end the run-down, so playTween is tested again below. The fill in between then
  // already shows the true life.
  const float lives = bar_.Step(dt, owner->life());
  UpdateIceFill(IceBar::FillValue(lives, SpriteLength()));
  if (bar_.playTween) {
    ShakeBar(dt);
    return;
  }
  shakeTime_ = -1.0f;
  // The shake can stop in a tilted step, so the resting angles are put back.
  if (SceneObject* ice = iceNode.get()) ice->transform().set_localEulerAngles(iceLocalEulerAngles);
}

void RootedMachineDisplayModel::OnPreDestroy() {
  if (owner == nullptr) return;
  const Vector3 at = owner->transform().localPosition();
  if (IsRefrigerator()) {
    // With life left the refrigerator does nothing here, whereas the window shades play a lighter
    // effect and stay visible; both hide their object only at life 0 or below.
    if (owner->life() > 0) return;
    PlayBrokingEffect("RefriMachineBrokeEffect", {at.x, at.y, 0.0f}, owner->transform().parent());
    HideGemstoneObjActive();
    return;
  }
  if (owner->life() > 0) {
    PlayBrokingEffect("IceBrokeEffect", at, owner->transform().parent());
    return;
  }
  PlayBrokingEffect("IceCrusherBrokeEffect", at, owner->transform().parent());
  HideGemstoneObjActive();
}

void RootedMachineDisplayModel::PlayMainFrameShake() {
  // Earlier shakes are ended first, so that two tweens never move the same node at once.
  if (mainFrameShakeTween) mainFrameShakeTween->Kill();
  if (headShakeTween) headShakeTween->Kill();
  SceneObject* node = curNode.get();
  if (node == nullptr) return;
  const Vector3 strength(0.05f, 0.05f, 0.0f);
  if (Transform* frame = node->transform().Find("MainFrame"))
    mainFrameShakeTween = platform::Tweens::ShakePosition(*frame, 0.7f, strength, 10, 90.0f);
  // The head is a child of the frame, so it moves with the frame's shake and adds its own on top.
  if (Transform* head = node->transform().Find("MainFrame/Head"))
    headShakeTween = platform::Tweens::ShakePosition(*head, 0.7f, strength, 10, 90.0f);
}

// Stops everything that runs over time: the shake, the run-down and both tweens, which would
// otherwise go on moving the nodes.
void RootedMachineDisplayModel::OnDispose() {
  shakeTime_ = -1.0f;
  bar_.playTween = false;
  if (mainFrameShakeTween) mainFrameShakeTween->Kill();
  if (headShakeTween) headShakeTween->Kill();
}

// The strings are the names under which ObstacleViews finds the makers; each call builds a
// separate view.
void RegisterRootedMachineViews() {
  ObstacleViews::Register("RefriMachineDisplayModel", [] { return std::make_unique<RefriMachineDisplayModel>(); });
  ObstacleViews::Register("WindowShadesDisplayModel", [] { return std::make_unique<WindowShadesDisplayModel>(); });
}

}  // namespace Vantor
