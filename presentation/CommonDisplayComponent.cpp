/*
 * Turns a piece's display events into what the player sees, by passing them to the ItemAnimator
 * found in its view or by moving the seat, the child node named "item". OnAttach caches the
 * animator and the seat's clip animation and subscribes the handlers; OnDetach removes the same
 * set. A landing first snaps the piece to its model position, then plays either the animator's own
 * look or a squash on the seat. The squash tweens are members, so a new landing or the destructor
 * can stop them. Register supplies the factory that builds the component and fills in its two
 * settings.
 */
#include "presentation/CommonDisplayComponent.h"

#include <algorithm>

#include "assets/Const.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/GemstoneState.h"
#include "board/ItemAnimationEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "presentation/GemBrokeEffectBase.h"

namespace Vantor {

using platform::Listener;
using platform::Transform;
using platform::Tweens;
using platform::Vector3;
using E = GemstoneEventType;

namespace {

constexpr const char* kSeatNode = "item";
constexpr const char* kShakeClip = "ShakeAni";
constexpr const char* kStopFallEvent = "StopFall";
constexpr float kBreakEffectZ = -0.1f;
constexpr float kFullSquashFrames = 16.0f;
constexpr float kLift = 0.04f;
constexpr float kSquash = 0.1f;
constexpr float kScaleBackTime = 0.035f;
constexpr float kLiftTime = 0.1f;
constexpr float kSettleScaleTime = 0.033f;

// Takes the member by reference and empties it, so a second call, or a call before any tween was
// made, does nothing.
void KillTween(platform::TweenPtr& tween) {
  if (tween) tween->Kill(false);
  tween.reset();
}

}  // namespace

// The completion callbacks hold a raw this and test only the seat, which can outlive this
// component. The tweens must therefore stop before the members go.
CommonDisplayComponent::~CommonDisplayComponent() {
  KillTween(reachTween);
  KillTween(fallScaleTween);
  KillTween(fallMoveTween);
}

// Looks the node up afresh on each call and returns null when there is no entity or no child with
// that name, so callers have to test the result.
platform::SceneObject* CommonDisplayComponent::Seat() const {
  GemstoneEntity* piece = entity();
  Transform* seat = piece != nullptr ? piece->transform().Find(kSeatNode) : nullptr;
  return seat != nullptr ? &seat->sceneObject() : nullptr;
}

void CommonDisplayComponent::OnAttach() {
  GemstoneEntity* piece = entity();
  if (piece == nullptr) return;
  _itemAnimator = piece->sceneObject().GetComponentInChildren<ItemAnimator>(true);
  // The animator needs the link back to its piece before the first event is forwarded to it.
  if (ItemAnimator* animator = _itemAnimator.get()) animator->gemstoneEntity = piece;
  platform::SceneObject* seat = Seat();
  // The clip animation is taken from the seat node itself, not from its children. Without it the
  // shake does nothing.
  _itemAnimation = seat != nullptr ? seat->GetComponent<platform::ClipAnimation>() : nullptr;
  AddEventListener(E::LifeChange, Listener<void(int32_t)>(this, &CommonDisplayComponent::HandleLifeChange));
  AddEventListener(E::PlayBrokeEffect,
                   Listener<void(std::string)>(this, &CommonDisplayComponent::HandlePlayBrokeEffect));
  AddEventListener(E::PreDestroy, Listener<void()>(this, &CommonDisplayComponent::HandleDestroy));
  AddEventListener(E::StartFall, Listener<void()>(this, &CommonDisplayComponent::HandleStartFall));
  AddEventListener(E::StopFall, Listener<void()>(this, &CommonDisplayComponent::HandleStopToFall));
  AddEventListener(E::DisplayEvent, Listener<void(std::string)>(this, &CommonDisplayComponent::HandleDisplayEvent));
  AddEventListener(E::DisplayForceEvent,
                   Listener<void(std::string)>(this, &CommonDisplayComponent::HandleDisplayForceEvent));
  AddEventListener(E::StopDisplayEventAction,
                   Listener<void()>(this, &CommonDisplayComponent::HandleStopDisplayEventAction));
  AddEventListener(E::BeHit, Listener<void()>(this, &CommonDisplayComponent::HandleBeHit));
  AddEventListener(E::LoopHit, Listener<void(int32_t)>(this, &CommonDisplayComponent::HandleLoopHit));
}

// Mirrors OnAttach line by line: each listener is rebuilt from the same object and method to name
// the one to remove. An event added above needs its counterpart here, with the same signature.
void CommonDisplayComponent::OnDetach() {
  RemoveEventListener(E::LifeChange, Listener<void(int32_t)>(this, &CommonDisplayComponent::HandleLifeChange));
  RemoveEventListener(E::PlayBrokeEffect,
                      Listener<void(std::string)>(this, &CommonDisplayComponent::HandlePlayBrokeEffect));
  RemoveEventListener(E::PreDestroy, Listener<void()>(this, &CommonDisplayComponent::HandleDestroy));
  RemoveEventListener(E::StartFall, Listener<void()>(this, &CommonDisplayComponent::HandleStartFall));
  RemoveEventListener(E::StopFall, Listener<void()>(this, &CommonDisplayComponent::HandleStopToFall));
  RemoveEventListener(E::DisplayEvent,
                      Listener<void(std::string)>(this, &CommonDisplayComponent::HandleDisplayEvent));
  RemoveEventListener(E::DisplayForceEvent,
                      Listener<void(std::string)>(this, &CommonDisplayComponent::HandleDisplayForceEvent));
  RemoveEventListener(E::StopDisplayEventAction,
                      Listener<void()>(this, &CommonDisplayComponent::HandleStopDisplayEventAction));
  RemoveEventListener(E::BeHit, Listener<void()>(this, &CommonDisplayComponent::HandleBeHit));
  RemoveEventListener(E::LoopHit, Listener<void(int32_t)>(this, &CommonDisplayComponent::HandleLoopHit));
}

void CommonDisplayComponent::PlayShakeAnimation() {
  if (platform::ClipAnimation* clips = _itemAnimation.get()) clips->Restart(kShakeClip);
}

// The animator hears of every life change; the shake on top of it depends on the HitShakeEnable
// setting.
void CommonDisplayComponent::HandleLifeChange(int32_t life) {
  if (ItemAnimator* animator = _itemAnimator.get()) animator->HandleLifeChange(life);
  if (_hitShakeEnable) PlayShakeAnimation();
}

// A loop hit is not forwarded to the animator, so with the shake setting off it shows nothing
// here.
void CommonDisplayComponent::HandleLoopHit(int32_t count) {
  (void)count;
  if (_hitShakeEnable) PlayShakeAnimation();
}

// The effect hangs under the piece's parent, so hiding or removing the piece does not take the
// effect with it. The piece's own z is dropped, and the depth is passed separately.
void CommonDisplayComponent::HandlePlayBrokeEffect(std::string name) {
  GemstoneEntity* piece = entity();
  if (piece == nullptr) return;
  const Vector3 at = piece->transform().localPosition();
  GemBrokeEffectBase::CreateEffect(name, piece->transform().parent(), {at.x, at.y, 0.0f}, kBreakEffectZ);
}

// The animator is told first, while the view is still active. With DisposeHideGemstone off the
// view stays visible, which leaves room for a look of its own at the end.
void CommonDisplayComponent::HandleDestroy() {
  if (ItemAnimator* animator = _itemAnimator.get()) animator->HandleDispose();
  if (!_disposeHideGemstone) return;
  if (GemstoneEntity* piece = entity())
    if (platform::SceneObject* view = piece->gemstoneObj()) view->SetActive(false);
}

void CommonDisplayComponent::HandleStartFall() {
  if (ItemAnimator* animator = _itemAnimator.get()) animator->HandleEvent(ItemAnimationEvent::StartFall);
}

void CommonDisplayComponent::HandleDisplayEvent(std::string name) {
  if (ItemAnimator* animator = _itemAnimator.get()) animator->HandleEvent(name);
}

void CommonDisplayComponent::HandleDisplayForceEvent(std::string name) {
  if (ItemAnimator* animator = _itemAnimator.get()) animator->HandleForceEvent(name);
}

void CommonDisplayComponent::HandleStopDisplayEventAction() {
  if (ItemAnimator* animator = _itemAnimator.get()) animator->StopAllEventAction();
}

void CommonDisplayComponent::HandleBeHit() {
  if (ItemAnimator* animator = _itemAnimator.get()) animator->HandleBeHit();
}

// Grows linearly and is capped at 1. A fall of 8 frames gives 0.5, so the lift is 0.02 and the
// scale (1.05, 0.95, 1); 16 frames and 40 frames both give 1.
float CommonDisplayComponent::SquashRatio(float fallSeconds) {
  return std::min(fallSeconds / (Const::FrameTime * kFullSquashFrames), 1.0f);
}

void CommonDisplayComponent::HandleStopToFall() {
  GemstoneEntity* piece = entity();
  // A piece in the DisposeFly state is no longer placed by its cell, so snapping it back would
  // break its flight.
  if (piece == nullptr || piece->DataModel().IsState(GemstoneState::DisposeFly)) return;
  // Comes before the choice of look, so the piece ends exactly on its model position even when the
  // animator takes over or there is no seat.
  piece->transform().set_localPosition(piece->DataModel().LocalPosition());
  // The animator's own "StopFall" replaces the squash altogether; running both would have two
  // movements on one landing.
  if (ItemAnimator* animator = _itemAnimator.get(); animator != nullptr && animator->HasEvent(kStopFallEvent)) {
    animator->HandleEvent(kStopFallEvent);
    return;
  }
  platform::SceneObject* seatObject = Seat();
  if (seatObject == nullptr) return;
  Transform& seat = seatObject->transform();
  const float r = SquashRatio(piece->DataModel().prevFallInTime);
  const float c = kLift * r;
  const Vector3 squash{1.0f + kSquash * r, 1.0f - kSquash * r, 1.0f};
  // Multiplies each duration below, so a larger rate makes the whole bounce slower.
  const float rate = Const::gemRunRate;
  const platform::Ref<Transform> seatRef(&seat);

  if (CellGridManager::checkBelowFallIn(piece->ColumnIndex(), piece->RowIndex(), piece)) {
    // Another piece still falls in below: a short bounce up from just under the cell.
    seat.set_localPosition({0.0f, -c, 0.0f});
    seat.set_localScale(squash);
    // Both tweens of an earlier short bounce are stopped before new ones start, otherwise old and
    // new would write the same scale and height.
    KillTween(fallScaleTween);
    KillTween(fallMoveTween);
    fallScaleTween = Tweens::Scale(seat, Vector3::one(), kScaleBackTime * rate);
    fallScaleTween->OnComplete([this, seatRef] {
      if (seatRef) fallScaleTween.reset();
    });
    // Runs beside the scale tween, not after it: the shape is back at 0.035 and the height at 0.1,
    // both times the rate.
    fallMoveTween = Tweens::LocalMoveY(seat, 0.0f, kLiftTime * rate);
    fallMoveTween->OnComplete([this, seatRef] {
      if (seatRef) fallMoveTween.reset();
    });
    return;
  }
  KillTween(reachTween);
  const Vector3 start = seat.localPosition();
  platform::SequencePtr bounce = Tweens::NewSequence();
  // The steps run one after another: unsquash, rise by c, hold, sink back. The second scale finds
  // the scale already at one, so it acts as a pause of 0.033 at the top. In all the bounce takes
  // 0.268 times the rate.
  bounce->Append(Tweens::Scale(seat, Vector3::one(), kScaleBackTime * rate));
  bounce->Append(Tweens::LocalMove(seat, start + Vector3(0.0f, c, 0.0f), kLiftTime * rate));
  bounce->Append(Tweens::Scale(seat, Vector3::one(), kSettleScaleTime * rate));
  bounce->Append(Tweens::LocalMove(seat, start, kLiftTime * rate));
  bounce->OnComplete([this, seatRef] {
    if (seatRef) reachTween.reset();
  });
  reachTween = bounce;
  seat.set_localPosition(Vector3::zero());
  seat.set_localScale(squash);
}

void CommonDisplayComponent::Register() {
  GemstoneModelFactory::RegisterComponent(
      "CommonDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        // The two settings are applied after the component is added. That is enough because the
        // flags are read only when events arrive, not in OnAttach. A missing setting falls back to
        // hiding at the end and no shake on hits.
        auto* shown = piece.AddEntityComponent<CommonDisplayComponent>();
        if (shown == nullptr) return nullptr;
        shown->set_DisposeHideGemstone(entry.settings.value("DisposeHideGemstone", true));
        shown->set_HitShakeEnable(entry.settings.value("HitShakeEnable", false));
        return shown;
      });
}

}  // namespace Vantor
