/*
 * Turns a snail's piece events into state changes: landing, going idle or a finished move tests
 * whether it can be collected, and a loop hit either collects it or starts a roll. Facing and roll
 * offset are kept in step, first from the tile id and later in OnRollStop. OnDetach has to remove
 * the same listeners that OnAttach adds.
 */
#include "board/SnailItemComponent.h"

#include <memory>

#include "assets/EventMsg.h"
#include "board/GemDisposeFlyState.h"
#include "board/GemRollState.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "foundation/EventMgr.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using S = GemstoneState;

namespace {
constexpr int32_t kFacesLeftTile = 1008;
constexpr int32_t kFacesRightTile = 1009;
}  // namespace

void SnailItemComponent::OnAttach() {
  GemstoneEntity* snail = gemstoneEntity;
  // Both states are added before the listeners, whose handlers ask the model to change into them.
  snail->DataModel().AddState(std::make_shared<GemRollState>());
  snail->DataModel().AddState(std::make_shared<GemDisposeFlyState>());
  // Any other tile id keeps the default offset of (-1, 0) and leaves the node's rotation alone.
  if (snail->tiledId() == kFacesRightTile) {
    rollOffset = {1, 0};
    Face(true);
  } else if (snail->tiledId() == kFacesLeftTile) {
    rollOffset = {-1, 0};
    Face(false);
  }
  AddEventListener(GemstoneEventType::StopFall, platform::Listener<void()>(this, &SnailItemComponent::TryCollect));
  AddEventListener(GemstoneEventType::EnterIdle, platform::Listener<void()>(this, &SnailItemComponent::TryCollect));
  AddEventListener(GemstoneEventType::LoopHit,
                   platform::Listener<void(std::string)>(this, &SnailItemComponent::OnLoopHit));
  // This listener sits in the global event manager and not on the piece, so OnDetach has to remove
  // it there separately.
  Event::EventMgr::Instance().ListenEvent(EventMsg::MoveChangeIdle,
                                          platform::Listener<void()>(this, &SnailItemComponent::TryCollect));
}

void SnailItemComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::StopFall, platform::Listener<void()>(this, &SnailItemComponent::TryCollect));
  RemoveEventListener(GemstoneEventType::EnterIdle, platform::Listener<void()>(this, &SnailItemComponent::TryCollect));
  RemoveEventListener(GemstoneEventType::LoopHit,
                      platform::Listener<void(std::string)>(this, &SnailItemComponent::OnLoopHit));
  Event::EventMgr::Instance().UnListenEvent(EventMsg::MoveChangeIdle,
                                            platform::Listener<void()>(this, &SnailItemComponent::TryCollect));
}

// "EnterIdle" is raised on every change into a state other than Fallin and Disposed, the roll's start
// included: a rolling snail is not standing anywhere yet, so only a snail at rest is collected.
void SnailItemComponent::TryCollect() {
  GemstoneEntity* snail = gemstoneEntity;
  if (snail == nullptr || snail->isDestroy) return;
  const GemstoneDataModel& model = snail->DataModel();
  if (model.IsState(S::DisposeFly) || model.IsState(S::Roll) || model.IsState(S::Disposed)) return;
  if (GemstoneHelper::IsReachBottom(snail)) snail->DataModel().ChangeState(S::DisposeFly);
}

void SnailItemComponent::OnLoopHit(std::string) {
  GemstoneEntity* snail = gemstoneEntity;
  // A snail already on its collecting flight ignores further hits, so it is not sent rolling or
  // collected twice.
  if (snail == nullptr || snail->isDestroy || snail->DataModel().IsState(S::DisposeFly)) return;
  snail->DataModel().ChangeState(GemstoneHelper::IsReachBottom(snail) ? S::DisposeFly : S::Roll);
}

void SnailItemComponent::OnRollStop() {
  // The side is read before the sign flips: a snail that rolled with (-1, 0) is turned to face
  // right and gets (1, 0) for its next roll.
  const bool wasLeft = rollOffset.x < 0;
  Face(wasLeft);
  rollOffset.x = -rollOffset.x;
}

void SnailItemComponent::Face(bool right) {
  if (gemstoneEntity == nullptr) return;
  // The unrotated snail faces left; half a turn about the y axis makes it face right.
  gemstoneEntity->transform().set_localEulerAngles(platform::Vector3(0.0f, right ? 180.0f : 0.0f, 0.0f));
}

}  // namespace Vantor
