/*
 * Drives two pieces: a wizard that swallows special items beside it and leaves at the bottom of
 * the board, and a lock that disables the piece in its cell until it is released. Falls and drags
 * put the wizard in Fallin; landing, swiping back or changing position leads to TryCollect or
 * CheckLockItem, which choose the next state. Items that settle beside it later arrive through a
 * board-wide event. Delayed work holds a weak token of its component and does nothing once that
 * component is gone. RegisterWizardKinds gives the factory the makers for these components.
 */
#include "components/WizardItem.h"

#include <string>

#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDisposeFlyState.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "board/GemstoneState.h"
#include "board/GemstoneTouchComponent.h"
#include "foundation/EventMgr.h"
#include "platform/scene/Transform.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using platform::Listener;
using platform::Ref;

namespace {

Event::EventMgr& Events() { return Event::EventMgr::Instance(); }

// Null for a place off the board as well as for a cell without a gem.
Gemstone* MainPiece(int32_t column, int32_t row) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  return cell != nullptr ? cell->gem() : nullptr;
}

}  // namespace

// ---- the wizard ----

WizardItemComponent::~WizardItemComponent() { Listen(false); }

void WizardItemComponent::OnAttach() {
  if (gemstoneEntity == nullptr) return;
  // Added here so that TryCollect can switch to DisposeFly later.
  gemstoneEntity->DataModel().AddState(std::make_shared<GemDisposeFlyState>());
  Listen(true);
}

void WizardItemComponent::OnDetach() { Listen(false); }

// Every listener is keyed by this component and its method, so two wizards never share one.
void WizardItemComponent::Listen(bool on) {
  // Repeated calls with the same value do nothing, so listeners are neither added twice nor
  // removed twice.
  if (on == listening_) return;
  // Without a piece there is nothing to listen on; the flag stays false, so a later attach can
  // still succeed.
  if (on && gemstoneEntity == nullptr) return;
  listening_ = on;
  // The listeners are built anew on each call. Removal works because the same component and method
  // give the same key, so both branches must name the same events and methods.
  const Listener<void()> initFinish(this, &WizardItemComponent::OnInitFinish);
  const Listener<void()> startFall(this, &WizardItemComponent::OnStartFall);
  const Listener<void()> stopFall(this, &WizardItemComponent::OnStopFall);
  const Listener<void()> dragStart(this, &WizardItemComponent::OnDragStart);
  const Listener<void()> swipeBack(this, &WizardItemComponent::OnSwipeBack);
  const Listener<void()> position(this, &WizardItemComponent::OnPositionUpdate);
  const Listener<void(std::string)> loopHit(this, &WizardItemComponent::OnLoopHit);
  const Listener<void(Ref<Gemstone>)> lockDispose(this, &WizardItemComponent::OnLockDispose);
  const Listener<void(Ref<Gemstone>)> itemIdle(this, &WizardItemComponent::OnItemIdle);
  const Listener<void()> moveStep(this, &WizardItemComponent::OnMoveStepFinish);
  const Listener<void()> moveIdle(this, &WizardItemComponent::OnMoveChangeIdle);
  const Listener<void(Ref<Gemstone>, bool)> fallin(this, &WizardItemComponent::OnFallinUpdate);
  auto& events = Events();
  if (on) {
    AddEventListener(E::GemstoneInitFinish, initFinish);
    AddEventListener(E::StartFall, startFall);
    AddEventListener(E::StopFall, stopFall);
    AddEventListener(E::SwipeStart, dragStart);
    AddEventListener(E::SwipeBack, swipeBack);
    AddEventListener(E::PositionUpdate, position);
    AddEventListener(E::LoopHit, loopHit);
    AddEventListener(E::WizardLockDispose, lockDispose);
    // These five come from the global manager and concern the whole board, so their handlers
    // filter by state or position.
    events.ListenEvent(E::ItemGemstoneInitIdle, itemIdle);
    events.ListenEvent(E::ItemGemstoneIdle, itemIdle);
    events.ListenEvent(EventMsg::MoveStepFinish, moveStep);
    events.ListenEvent(EventMsg::MoveChangeIdle, moveIdle);
    events.ListenEvent(E::WizardFallinUpdate, fallin);
    return;
  }
  // The piece may already be gone, and its listeners with it, but the global ones must be removed
  // in either case.
  if (gemstoneEntity != nullptr) {
    RemoveEventListener(E::GemstoneInitFinish, initFinish);
    RemoveEventListener(E::StartFall, startFall);
    RemoveEventListener(E::StopFall, stopFall);
    RemoveEventListener(E::SwipeStart, dragStart);
    RemoveEventListener(E::SwipeBack, swipeBack);
    RemoveEventListener(E::PositionUpdate, position);
    RemoveEventListener(E::LoopHit, loopHit);
    RemoveEventListener(E::WizardLockDispose, lockDispose);
  }
  events.UnListenEvent(E::ItemGemstoneInitIdle, itemIdle);
  events.UnListenEvent(E::ItemGemstoneIdle, itemIdle);
  events.UnListenEvent(EventMsg::MoveStepFinish, moveStep);
  events.UnListenEvent(EventMsg::MoveChangeIdle, moveIdle);
  events.UnListenEvent(E::WizardFallinUpdate, fallin);
}

void WizardItemComponent::UpdateState(State state) {
  // Setting the current state again sends no update.
  if (state == _state) return;
  _state = state;
  if (gemstoneEntity != nullptr) gemstoneEntity->Broadcast(E::WizardStateUpdate);
}

// Swapping with a special item is allowed unless it is being disposed of; for other pieces the
// swap must make a match. Without a level or a visible piece the answer is no.
bool WizardItemComponent::CanSwipeTo(int32_t toX, int32_t toY) const {
  Gemstone* visible = CellGridManager::GetGemstone(toX, toY, false, false);
  if (visible == nullptr || gemstoneEntity == nullptr) return false;
  if (visible->isItem() && !visible->isDispose()) return true;
  const GemManager* level = GemManager::Instance();
  return level != nullptr && level->IsSwapMatch(gemstoneEntity, visible);
}

void WizardItemComponent::OnInitFinish() {
  if (gemstoneEntity == nullptr) return;
  if (auto* touch = gemstoneEntity->GetEntityComponent<GemstoneTouchComponent>())
    touch->SetSwipeCheck([this](int32_t x, int32_t y) { return CanSwipeTo(x, y); });
}

void WizardItemComponent::SendFallin(bool falling) {
  Events().SendEvent(E::WizardFallinUpdate, Ref<Gemstone>(gemstoneEntity), falling);
}

void WizardItemComponent::OnStartFall() {
  UpdateState(State::Fallin);
  ReleaseAllLock();
  SendFallin(true);
}

// Like the start of a fall, but other wizards are not told.
void WizardItemComponent::OnDragStart() {
  UpdateState(State::Fallin);
  ReleaseAllLock();
}

void WizardItemComponent::OnStopFall() {
  // Collecting comes first, so a wizard that has reached the bottom does not start swallowing its
  // neighbours. In that case no landing message goes out.
  if (TryCollect()) return;
  CheckLockItem();
  // Sent after CheckLockItem, so other wizards hear of the landing once this one's state is
  // settled.
  SendFallin(false);
}

// The drag left the state at Fallin; this picks Sleep, Idle or Lock again.
void WizardItemComponent::OnSwipeBack() { CheckLockItem(); }

void WizardItemComponent::OnPositionUpdate() {
  if (!TryCollect()) CheckLockItem();
}

void WizardItemComponent::OnMoveChangeIdle() {
  if (_state != State::Goat) TryCollect();
}

// True means the wizard is leaving, now or already, and the caller should do nothing more with it.
// False means it stays in play.
bool WizardItemComponent::TryCollect() {
  GemstoneEntity* wizard = gemstoneEntity;
  if (wizard == nullptr || wizard->isDestroy) return false;
  if (_state == State::Goat) return true;
  if (!GemstoneHelper::IsReachBottom(wizard)) return false;
  // Locks are told to let go before the wizard flies off.
  ReleaseAllLock();
  UpdateState(State::Goat);
  wizard->DataModel().ChangeState(GemstoneState::DisposeFly);
  return true;
}

bool WizardItemComponent::Swallowable(const Gemstone* piece) {
  // An item already being swallowed, or held by a lock, is not attackable, so it is not picked a
  // second time.
  return piece != nullptr && piece->isItem() && piece->isAttackable() && !piece->isDestroy;
}

void WizardItemComponent::CheckLockItem() {
  if (gemstoneEntity == nullptr || _state == State::Goat) return;
  // A fall or drag overwrites the state, but isSleep survives it, so a sleeping wizard that lands
  // goes back to Sleep instead of swallowing.
  if (isSleep) {
    UpdateState(State::Sleep);
    return;
  }
  const int32_t c = gemstoneEntity->ColumnIndex(), r = gemstoneEntity->RowIndex();
  Gemstone* left = MainPiece(c - 1, r);
  Gemstone* right = MainPiece(c + 1, r);
  // Both sides are judged before either is swallowed, and both can be swallowed in the same call.
  if (!Swallowable(left)) left = nullptr;
  if (!Swallowable(right)) right = nullptr;
  if (left == nullptr && right == nullptr) {
    UpdateState(State::Idle);
    return;
  }
  UpdateState(State::Lock);
  if (left != nullptr) {
    _leftLockId = left->InstanceId();
    SwallowItem(left);
  }
  if (right != nullptr) {
    _rightLockId = right->InstanceId();
    SwallowItem(right);
  }
}

void WizardItemComponent::OnItemIdle(Ref<Gemstone> ref) {
  // A sleeping or falling wizard ignores the item here; CheckLockItem looks at the neighbours when
  // it wakes or lands.
  if (_state == State::Sleep || _state == State::Fallin || _state == State::Goat) return;
  Gemstone* item = ref.get();
  GemstoneEntity* wizard = gemstoneEntity;
  if (wizard == nullptr || item == nullptr || !item->isAttackable() || item->isDestroy) return;
  if (item->RowIndex() != wizard->RowIndex()) return;
  const int32_t dx = item->ColumnIndex() - wizard->ColumnIndex();
  // Just the two direct neighbours count. For a wizard in column 4, an item in column 3 gives -1
  // (left), column 5 gives 1 (right), and column 6 gives 2 and is ignored.
  if (dx != -1 && dx != 1) return;
  UpdateState(State::Lock);
  (dx < 0 ? _leftLockId : _rightLockId) = item->InstanceId();
  SwallowItem(item);
}

void WizardItemComponent::SwallowItem(Gemstone* item) {
  GemstoneEntity* wizard = gemstoneEntity;
  if (wizard == nullptr || item == nullptr) return;
  // Switched off at once, not after the wait, so neither CheckLockItem nor OnItemIdle picks the
  // same item again meanwhile.
  item->set_isAttackable(false);
  const bool shown = wizard->gemstoneConfig().ShowDisplay;
  if (shown) wizard->Event().Invoke(E::WizardNewLock, item->InstanceId());
  // The wait depends on whether the wizard is displayed. The item is held by Ref, since something
  // else may destroy it before the time is up.
  wizard->WaitTime(shown ? kSwallowShowTime : kSwallowTime,
                   [alive = std::weak_ptr<WizardItemComponent*>(alive_), ref = Ref<Gemstone>(item)] {
                     if (!alive.lock()) return;
                     Gemstone* swallowed = ref.get();
                     if (swallowed == nullptr || swallowed->isDestroy) return;
                     // Switched back on first, so that KillSelf runs on an attackable item.
                     swallowed->set_isAttackable(true);
                     swallowed->KillSelf();
                   });
}

void WizardItemComponent::OnLoopHit(std::string) {
  GemstoneEntity* wizard = gemstoneEntity;
  // A wizard already at the bottom is about to be collected and is not put to sleep.
  if (wizard == nullptr || _state == State::Goat || GemstoneHelper::IsReachBottom(wizard)) return;
  isSleep = true;
  UpdateState(State::Sleep);
  // Waking is measured from this move number. A second hit during sleep stores the newer number
  // and so prolongs the sleep.
  _currentStep = BoardServices::GemManager().moveNum();
}

void WizardItemComponent::OnMoveStepFinish() {
  // The step in which the hit fell does not wake it: hit at move number 12, it sleeps on while the
  // number is 12 and wakes at the first finished step with another number.
  if (_state != State::Sleep || BoardServices::GemManager().moveNum() == _currentStep) return;
  isSleep = false;
  CheckLockItem();
}

void WizardItemComponent::ReleaseAllLock() {
  for (size_t i = _lockItems.size(); i-- > 0;)
    if (Gemstone* lock = _lockItems[i].get()) lock->Event().Invoke(E::WizardReleaseLock);
  _lockItems.clear();
}

void WizardItemComponent::OnLockDispose(Ref<Gemstone> ref) {
  Gemstone* lock = ref.get();
  GemstoneEntity* wizard = gemstoneEntity;
  if (lock == nullptr || wizard == nullptr) return;
  std::erase_if(_lockItems, [lock](const Ref<Gemstone>& held) { return held.get() == lock; });
  // The side is worked out from the columns; a lock that is not directly beside the wizard clears
  // no id and sends no update.
  const int32_t dx = lock->ColumnIndex() - wizard->ColumnIndex();
  if (dx == -1) _leftLockId = 0;
  if (dx == 1) _rightLockId = 0;
  if (dx == -1 || dx == 1) wizard->Broadcast(E::WizardLockUpdate);
}

void WizardItemComponent::OnFallinUpdate(Ref<Gemstone> ref, bool falling) {
  Gemstone* other = ref.get();
  GemstoneEntity* wizard = gemstoneEntity;
  // The wizard's own message comes back through the global event and is dropped here.
  if (other == nullptr || wizard == nullptr || other == wizard || _state == State::Fallin) return;
  const int32_t dx = other->ColumnIndex() - wizard->ColumnIndex();
  if (dx != -1 && dx != 1) return;
  // Takes a wizard one row lower that starts to fall, or one that lands in the same row. With this
  // one in row 3, that means a start from row 2 or a landing in row 3, one column to either side.
  // The state stays as it is; the broadcast just makes listeners look again.
  const bool startedBelow = falling && other->RowIndex() + 1 == wizard->RowIndex();
  const bool landedBeside = !falling && other->RowIndex() == wizard->RowIndex();
  if (startedBelow || landedBeside) wizard->Broadcast(E::WizardStateUpdate);
}

// ---- the lock ----

WizardLockItemComponent::~WizardLockItemComponent() {
  listening_ = false;
}

void WizardLockItemComponent::OnAttach() {
  GemstoneEntity* lock = gemstoneEntity;
  if (lock == nullptr) return;
  lock->AddEventListener(E::WizardReleaseLock, Listener<void()>(this, &WizardLockItemComponent::StartKillSelf));
  listening_ = true;
  Gemstone* main = MainPiece(lock->ColumnIndex(), lock->RowIndex());
  // With no other piece in the cell there is nothing to hold, and targetInstanceId is left as it
  // was.
  if (main == nullptr || main == lock) return;
  // The id is kept instead of a pointer, because the held piece can disappear; it is looked up
  // again on each use.
  targetInstanceId = main->InstanceId();
  // The held piece can be neither operated nor attacked until Release restores both, which also
  // keeps a wizard from swallowing it.
  main->set_OpType(OperationType::None);
  main->set_isAttackable(false);
}

void WizardLockItemComponent::OnDetach() {
  if (listening_ && gemstoneEntity != nullptr)
    gemstoneEntity->RemoveEventListener(E::WizardReleaseLock,
                                        Listener<void()>(this, &WizardLockItemComponent::StartKillSelf));
  listening_ = false;
}

void WizardLockItemComponent::OnUpdateFrame(float) {
  GemstoneEntity* lock = gemstoneEntity;
  if (lock == nullptr || gone_ || lock->isDestroy) return;
  // An id of 0 counts as no target, so the lock removes itself just as it does when its piece has
  // vanished.
  Gemstone* target = targetInstanceId != 0 ? CellGridManager::GetGemstoneByInstanceId(targetInstanceId) : nullptr;
  if (target == nullptr) {
    // Set before the removal, so that a release still waiting on its timer finds nothing left to
    // do.
    gone_ = true;
    CellGridManager::RemoverGemstoneFromBord(lock, true);
    lock->KillSelf();
    return;
  }
  if (target->isFallIn()) {
    // Called on each frame of the fall, but the timer starts once. Until it runs out, the lock
    // follows the falling piece.
    StartKillSelf();
    lock->transform().set_localPosition(target->transform().localPosition());
  }
}

void WizardLockItemComponent::StartKillSelf() {
  // The first request counts; later ones neither restart nor shorten the wait.
  if (killSelfTimer || gemstoneEntity == nullptr) return;
  killSelfTimer = true;
  gemstoneEntity->WaitTime(kReleaseTime, [alive = std::weak_ptr<WizardLockItemComponent*>(alive_)] {
    // The token holds a pointer to this component, and a failed lock means the component no longer
    // exists.
    if (auto held = alive.lock()) (*held)->Release();
  });
}

void WizardLockItemComponent::Release() {
  GemstoneEntity* lock = gemstoneEntity;
  if (lock == nullptr || gone_) return;
  // Undoes what OnAttach switched off. If the piece is gone, just the lock itself is removed.
  if (Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId)) {
    target->set_isAttackable(true);
    target->set_OpType(OperationType::AllOp);
    // A piece that is already idle is announced again, so a wizard beside it can swallow it now.
    // This must follow set_isAttackable, because OnItemIdle ignores pieces that cannot be
    // attacked.
    if (target->DataModel().IsState(GemstoneState::Idle))
      Events().SendEvent(E::ItemGemstoneIdle, Ref<Gemstone>(target));
  }
  gone_ = true;
  CellGridManager::RemoverGemstoneFromBord(lock, true);
  lock->KillSelf();
}

// ---- registration ----

void RegisterWizardKinds() {
  // Wraps a maker for the factory and ignores the entry passed with it, so these components take
  // no settings from there.
  const auto plain = [](const char* name, auto make) {
    GemstoneModelFactory::RegisterComponent(name, [make](GemstoneEntity& piece, const ComponentEntry&) {
      return make(piece);
    });
  };
  plain("WizardItemComponent",
        [](GemstoneEntity& piece) -> GemstoneComponent* { return piece.AddEntityComponent<WizardItemComponent>(); });
  plain("WizardLockItemComponent", [](GemstoneEntity& piece) -> GemstoneComponent* {
    return piece.AddEntityComponent<WizardLockItemComponent>();
  });
  // Registered here as well because OnInitFinish looks for this component to install the wizard's
  // swipe check.
  plain("GemstoneTouchComponent", [](GemstoneEntity& piece) -> GemstoneComponent* {
    return piece.AddEntityComponent<GemstoneTouchComponent>();
  });
}

}  // namespace Vantor
