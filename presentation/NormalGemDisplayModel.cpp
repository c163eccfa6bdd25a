/*
 * Runs the view of an ordinary gem: its glow under touch, its squash on arrival and the way it
 * leaves the board. DoBeHit reads the cause and the match pattern from the owner and chooses
 * between joining a new item, flying to a target, shrinking, or bursting on the spot. The two
 * flight methods only fill in shared state (start, control and end points, time and flight type),
 * and Update then moves the gem along that curve frame by frame. Finish ends a flight by hiding
 * the gem, clearing that state and raising FlyFinish.
 */
#include "presentation/NormalGemDisplayModel.h"

#include <algorithm>

#include "assets/Const.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "play/SpecialItemMgr.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;
using Trigger = Const::Trigger;
using PT = Const::PatternType;

namespace {

constexpr const char* kIconNode = "icon";
constexpr const char* kEliminate = "eliminate_eff_01";
constexpr const char* kItemBreak = "GemstoneBrokeEffect_5x5";
constexpr const char* kFlyLayer = "OutProps";
constexpr const char* kSpecialFlyLayer = "InProps";
constexpr int32_t kFlyOrder = 1000;
constexpr float kFlyBaseTime = 0.6f;
constexpr float kControlDrop = 6.0f;    // interface flights bow this far below their start
constexpr float kDelayPerUnit = 30.0f;  // a plain line's gem waits d / 30 ...
constexpr float kTimePerUnit = 60.0f;   // ... and flies d / 60 longer
constexpr float kGroupStagger = 0.033f;
constexpr float kTimePerDistance = 0.0375f;
constexpr float kSphereShrinkTime = 0.1f;
constexpr float kCellPitch = 1.22f;
constexpr float kBoardLeft = -4.85f;
constexpr float kBoardBottom = -5.75f;
constexpr float kNewVersionIconScale = 0.81f;
constexpr float kGlowTime = 0.3f;
const platform::Color kGlow{1.08f, 1.08f, 1.08f, 1.08f};

// Plain LightSphere is left out on purpose, since DoBeHit treats it apart from the combinations.
bool IsSphereCombo(Trigger t) {
  return t == Trigger::LightSphereRocket || t == Trigger::LightSpherePlane || t == Trigger::LightSphereBomb ||
         t == Trigger::LightSphereLightSphere;
}

bool IsTarget(Const::GemstoneType type) {
  // A question set from outside takes precedence over the level's own target data; with neither,
  // no gem counts as a target.
  if (NormalGemDisplayModel::targetQuestion) return NormalGemDisplayModel::targetQuestion(type);
  GemManager* level = GemManager::Instance();
  return level != nullptr && level->TargetDataIsContains(type);
}

Vector3 Bezier(Vector3 a, Vector3 c, Vector3 b, float t) {
  // The arguments run start, control, end. At t 0 the result is a, at t 1 it is b, and halfway the
  // weights are 0.25, 0.5 and 0.25.
  const float u = 1.0f - t;
  return a * (u * u) + c * (2.0f * u * t) + b * (t * t);
}

}  // namespace

void NormalGemDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Transform* iconNode = ViewChild(kIconNode);
  // The icon stays empty when the view has no such node, which is why its users check it first.
  icon = iconNode != nullptr ? iconNode->sceneObject().GetComponent<SpriteRenderer>() : nullptr;
  if (iconNode != nullptr && Global::newVersion)
    iconNode->set_localScale({kNewVersionIconScale, kNewVersionIconScale, 1.0f});
  SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::VisibleOutsideMask));
  using E = GemstoneEventType;
  // The handlers get the view as its base type; the casts rely on it being the same view that
  // registered them here.
  Listen(E::SwipeStart, [](BaseDisplayModel& view) { static_cast<NormalGemDisplayModel&>(view).OnDragStart(); });
  Listen(E::BeHit, [](BaseDisplayModel& view) { static_cast<NormalGemDisplayModel&>(view).DoBeHit(); });
  Listen(E::ReachTween, [](BaseDisplayModel& view) { static_cast<NormalGemDisplayModel&>(view).OnReachTween(); });
  Listen<int32_t>(E::UpdateOrder, [](BaseDisplayModel& view, int32_t order) {
    static_cast<NormalGemDisplayModel&>(view).OnUpdateOrder(order);
  });
  Listen<int32_t>(E::UpdateMask, [](BaseDisplayModel& view, int32_t mask) {
    static_cast<NormalGemDisplayModel&>(view).OnUpdateMask(mask);
  });
}

// ---- touch, throw, order, mask ----

void NormalGemDisplayModel::onTouchStart() {
  SpriteRenderer* renderer = icon.get();
  // A gem already being swiped keeps its colour; the glow is only for one that is touched and
  // still at rest.
  if (curSwpieType != Const::SwipeType::None || renderer == nullptr) return;
  // The running colour tween goes first, so that a quick touch and release do not leave two tweens
  // pulling the icon to different colours.
  platform::TweenManager::Kill(*renderer, false);
  Tweens::ColorTo(*renderer, kGlow, kGlowTime);
}

void NormalGemDisplayModel::onTouchEnd() {
  SpriteRenderer* renderer = icon.get();
  if (curSwpieType != Const::SwipeType::None || renderer == nullptr) return;
  platform::TweenManager::Kill(*renderer, false);
  Tweens::ColorTo(*renderer, platform::Color(1, 1, 1, 1), kGlowTime);
}

void NormalGemDisplayModel::OnReachTween() {
  SpriteRenderer* renderer = icon.get();
  if (renderer == nullptr) return;
  if (reachTween) reachTween->Kill(false);
  Transform& t = renderer->transform();
  // The squash is measured against the icon's present scale rather than 1: an icon at 0.81 widens
  // to 0.891 and comes back to 0.81.
  const Vector3 s = t.localScale();
  const float rate = Const::gemRunRate;
  platform::SequencePtr squash = Tweens::NewSequence();
  squash->Append(Tweens::Scale(t, {1.1f * s.x, 0.96f * s.y, s.z}, 0.066f * rate)).AppendInterval(-0.03f * rate);
  squash->Append(Tweens::Scale(t, {1.05f * s.x, 0.95f * s.y, s.z}, 0.033f * rate));
  squash->AppendInterval(0.03f * rate).Append(Tweens::Scale(t, s, 0.066f * rate));
  // The callback holds a bare this, so the icon's reference stands guard: if the icon is gone, the
  // view's member is not touched.
  squash->OnComplete([this, ref = platform::Ref<SpriteRenderer>(renderer)] {
    if (ref) reachTween.reset();
  });
  reachTween = squash;
}

void NormalGemDisplayModel::OnUpdateMask(int32_t mask) {
  if (SpriteRenderer* renderer = icon.get())
    renderer->set_maskInteraction(static_cast<platform::SpriteMaskInteraction>(mask));
}

// ---- removal ----

Vector3 NormalGemDisplayModel::CrossCellLocal() const {
  // Gives the cell's centre in the space of the owner's parent, for example (0.03, 0.35) for cell
  // (4, 5). The owner must be set, as it is not checked here.
  const platform::Vector2 cell = owner->targetPosIndex();
  return {cell.x * kCellPitch + kBoardLeft, cell.y * kCellPitch + kBoardBottom, 0.0f};
}

void NormalGemDisplayModel::DoBeHit() {
  if (owner == nullptr) return;
  const Trigger cause = owner->trigger();
  const PT pattern = owner->patternType();
  const Const::GemstoneType type = owner->gemstoneType();
  const bool byItem = Gemstone::isTriggerByItem(cause);
  const bool bySphereCombo = IsSphereCombo(cause);
  const bool target = IsTarget(type);
  // The place is taken now because the tweens and flights below move the gem, while the effects
  // belong where it was hit.
  const Vector3 at = owner->transform().localPosition();

  // Takes gems removed by something other than a light sphere, a sphere combination or an item,
  // unless their pattern is Simple. All of these cases end inside this block.
  if (cause != Trigger::LightSphere && !bySphereCombo && !byItem && pattern != PT::Simple) {
    if (pattern != PT::None) {
      // The gem joins the item its match makes.
      platform::TweenDef def(GlobalDefine::NormalGemCompositeTime);
      def.ease = platform::Ease::InSine;
      Tweens::LocalMove(owner->transform(), CrossCellLocal(), def);
      return;
    }
    GemController* board = GemController::Instance();
    // A level target comes before a special item's wish, so a gem wanted by both flies to the
    // level target and the special item's count is left alone.
    if (target) {
      flyToGameTargetUINode();
    } else if (board != nullptr && board->GetSpecialItemMgr().ContainsCurrentItem(owner->tiledId())) {
      FlyToSpecialTarget();
    } else {
      HideGemstoneObjActive();
    }
    PlayEffect(type, kEliminate, at, nullptr);
    return;
  }

  if (cause == Trigger::LightSphere || cause == Trigger::LightSphereLightSphere) {
    // A target gem is not shrunk, because it still has to be seen on its flight.
    if (!target) Tweens::Scale(owner->transform(), 0.0f, kSphereShrinkTime);
    PlayEffect(type, std::string(PresentationTexts::LightSphereBreakEffect), at, nullptr);
  } else if (byItem) {
    PlayEffect(type, kItemBreak, at, nullptr);
  }

  // From here on the gem was hit by a sphere, a combination or an item, or its pattern is Simple;
  // if it is a target it flies whatever the cause.
  if (target) {
    if (pattern == PT::Simple) PlayEffect(type, kEliminate, at, nullptr);
    flyToGameTargetUINode();
    return;
  }

  // A Simple gem shrinks first, and its burst and hiding wait for the end of that tween. Type and
  // place are captured by value because this call is long over by then.
  if (pattern == PT::Simple && cause != Trigger::LightSphere && !byItem) {
    SceneObject* view = gemstoneObj.get();
    if (view == nullptr) return;
    platform::TweenDef def(GlobalDefine::NormalGemZoomoutTime);
    def.ease = platform::Ease::InSine;
    const platform::Ref<Gemstone> piece(owner);
    Tweens::Scale(view->transform(), GlobalDefine::NormalDisposeScale, def)->OnComplete([this, piece, type, at] {
      if (!piece) return;  // the piece, and this view with it, is gone
      PlayEffect(type, kEliminate, at, nullptr);
      HideGemstoneObjActive();
    });
    return;
  }

  // A light sphere's own burst stands alone, as does a sphere combo's.
  if (!bySphereCombo && cause != Trigger::LightSphere) PlayEffect(type, kEliminate, at, nullptr);
  HideGemstoneObjActive();
}

// ---- flights ----

Vector3 NormalGemDisplayModel::ToInterface(Vector3 world) {
  // Both cameras are needed for the conversion. Without them the point stays in scene space, and
  // Update then moves the owner there directly.
  if (CameraSwitch::sceneCamera && CameraSwitch::uiCamera) return CameraSwitch::GetUIWorldPos(world);
  return world;
}

// Adds to flyTime, so the caller must set the base time beforehand.
void NormalGemDisplayModel::AddDelayTerms() {
  const PT pattern = owner->patternType();
  if (pattern == PT::Simple) {
    const float d = Vector3::Distance(owner->transform().localPosition(), CrossCellLocal());
    // A negative clock is the wait. At distance 3 it starts at -0.1, so the gem stands still for
    // 0.1 s at normal rate, and its flight grows by 0.05 s.
    flyCurrentTime = -d / kDelayPerUnit;
    flyTime += d / kTimePerUnit;
  } else {
    flyCurrentTime = 0.0f;
    // Members of a group leave together but arrive one after another: index 2 flies 0.066 s longer
    // than index 0.
    if (pattern != PT::None) flyTime += kGroupStagger * static_cast<float>(owner->matchGroupIndex());
  }
}

void NormalGemDisplayModel::flyToGameTargetUINode() {
  if (owner == nullptr) return;
  // The collider goes off so that a gem on its way out no longer takes touches.
  if (Transform* collider = owner->transform().Find(PresentationTexts::TouchColliderNode))
    collider->sceneObject().SetActive(false);
  DisposeLightEffect();
  // Passing true takes in inactive children too, so a part switched on during the flight is
  // already drawn in front and unmasked.
  for (SpriteRenderer* renderer : owner->sceneObject().GetComponentsInChildren<SpriteRenderer>(true)) {
    renderer->set_maskInteraction(platform::SpriteMaskInteraction::None);
    renderer->set_sortingOrder(kFlyOrder);
    renderer->set_sortingLayerName(kFlyLayer);
  }
  cameraSwitch = owner->sceneObject().GetComponent<CameraSwitch>();
  if (!cameraSwitch) cameraSwitch = owner->sceneObject().AddComponent<CameraSwitch>();
  SetSpriteNotMask();
  flyTime = kFlyBaseTime;

  Transform* parent = owner->transform().parent();
  auto toWorld = [parent](Vector3 local) { return parent != nullptr ? parent->TransformPoint(local) : local; };
  flyStartPos = ToInterface(owner->transform().position());
  IGemServices* services = PlayServices::Resolve<IGemServices>();
  flyEndPos = services != nullptr ? services->GetGameTarget(static_cast<int32_t>(owner->gemstoneType())) : Vector3();
  const bool cameras = CameraSwitch::sceneCamera && CameraSwitch::uiCamera;
  if (flyEndPos == Vector3::zero() && !cameras) flyEndPos = toWorld(standInTargetLocal);

  // The gems of a Simple line all bow below the same cross cell, which draws their paths together;
  // other gems bow below their own place.
  const Vector3 bowFrom = owner->patternType() == PT::Simple ? toWorld(CrossCellLocal()) : owner->transform().position();
  // The drop is taken off after the conversion, so it is measured in interface units whenever the
  // cameras are there.
  flyControlPos = ToInterface(bowFrom) - Vector3(0.0f, kControlDrop, 0.0f);
  AddDelayTerms();
  // Longer paths take longer: a distance of 8 adds 0.3 s to the base of 0.6 s.
  flyTime += kTimePerDistance * Vector3::Distance(flyStartPos, flyEndPos);
  flyType = kToInterface;
}

void NormalGemDisplayModel::FlyToSpecialTarget() {
  if (owner == nullptr) return;
  SetSpriteNotMask();
  GemController* board = GemController::Instance();
  // The count goes down as the gem sets off, not when it arrives, and also when no target place is
  // found below.
  if (board != nullptr) board->GetSpecialItemMgr().SubtractTargetNum(owner->tiledId());
  DisposeLightEffect();
  SetSortLayer(kSpecialFlyLayer, -1);
  flyTime = kFlyBaseTime;
  flyStartPos = owner->transform().position();
  flyEndPos = board != nullptr ? board->GetSpecialItemMgr().GetTargetPos(owner->tiledId()) : Vector3();
  if (flyEndPos == Vector3::zero()) {
    // Nowhere to go: rather than flying to the board's origin, the gem goes here and now.
    Finish();
    return;
  }
  // The curve first swings one unit sideways towards the target and dips two below the lower end.
  // From (1, 3) to (-2, 5) the control point is (0, 1); with equal x it swings right.
  flyControlPos = {flyEndPos.x < flyStartPos.x ? flyStartPos.x - 1.0f : flyStartPos.x + 1.0f,
                   std::min(flyStartPos.y, flyEndPos.y) - 2.0f, flyStartPos.z};
  AddDelayTerms();
  flyTime += kTimePerDistance * Vector3::Distance(flyStartPos, flyEndPos);
  flyType = kToSpecial;
}

void NormalGemDisplayModel::Update(float dt) {
  // A flight time of zero means no flight, and it also keeps the division below from a zero
  // divisor.
  if (flyTime <= 0.0f) return;
  // The clock is capped at the flight time, so the last step lands exactly on the end point.
  flyCurrentTime = std::min(flyTime, flyCurrentTime + dt * Const::gemRunRate);
  // While the clock is still at or below zero the gem is waiting and stays where it is.
  if (flyCurrentTime > 0.0f && owner != nullptr) {
    const Vector3 p = Bezier(flyStartPos, flyControlPos, flyEndPos, flyCurrentTime / flyTime);
    if (flyType == kToSpecial) {
      owner->transform().set_position(p);
    } else if (CameraSwitch::sceneCamera && CameraSwitch::uiCamera) {
      // Here p is a place in interface space, so it goes through the carrier instead of being set
      // on the owner directly.
      if (CameraSwitch* carrier = cameraSwitch.get()) carrier->UpdatePositionByUIWorldPosition(p);
    } else {
      owner->transform().set_position(p);
    }
  }
  if (flyType >= 0 && flyCurrentTime >= flyTime) Finish();
}

void NormalGemDisplayModel::Finish() {
  // Hiding and clearing come before the event, so listeners find the flight already over and a
  // later Update returns at once.
  HideGemstoneObjActive();
  flyCurrentTime = 0.0f;
  flyTime = 0.0f;
  flyType = kNoFlight;
  // Last: the piece may leave the board, and this view with it, while it hears this.
  if (owner != nullptr) owner->Event().Invoke(GemstoneEventType::FlyFinish);
}

}  // namespace Vantor
