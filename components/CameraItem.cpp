/*
 * Carries an item from being chosen by a camera to being locked and freed again. A camera takes an
 * item the manager allows, reserves it, and after a delay swaps the reservation for a lock piece
 * in the item's cell. The lock finds the item by itself, follows it, and at the end of a later
 * move either closes or cancels. Camera and lock hold no pointer to each other: they meet through
 * the item's instance id, sent with global events, and a finish, cancel or disposal of that id
 * sends the camera on to its next item.
 */
#include "components/CameraItem.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/SoundFxManager.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/GemstoneState.h"
#include "foundation/EventMgr.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using platform::Ref;
using platform::Vector3;

namespace {

constexpr int32_t kRocketV = 20;
constexpr int32_t kRocketH = 30;
constexpr const char* kPosMistake = "CameraLockItemComponent target pos mistake";
constexpr const char* kReleaseSound = "Gemstone/wangpohuai";
constexpr const char* kTouchCollider = "touchCollider";

// Null while there is no board, so callers test the result before using it.
CameraItemManager* Manager() {
  GemController* board = GemController::Instance();
  return board != nullptr ? board->GetSpecialItemMgr<CameraItemManager>() : nullptr;
}

Event::EventMgr& Events() { return Event::EventMgr::Instance(); }

// Pieces being disposed or destroyed do not count, so a lock that is breaking no longer bars its
// cell.
bool HasLive(CellGridInfo& cell, GT type) {
  for (Gemstone* piece : cell.GetAllGemstone())
    if (piece != nullptr && piece->gemstoneType() == type && !piece->isDispose() && !piece->isDestroy) return true;
  return false;
}

Gemstone* LiveLockOn(CellGridInfo& cell) {
  for (Gemstone* piece : cell.GetAllGemstone())
    if (piece != nullptr && piece->gemstoneType() == GT::CameraLock && !piece->isDispose() && !piece->isDestroy)
      return piece;
  return nullptr;
}

// Critically damped smoothing towards `target` (the spring of a smoothing time), velocity kept by the caller.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = current - target;
  const Vector3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vector3 out = target + (change + temp) * decay;
  // No overshoot past the target.
  const Vector3 toTarget = target - current;
  const Vector3 toOut = out - target;
  // A positive dot product means the step went past the target as seen from the start. The
  // position is then pinned to the target, which also makes the velocity zero.
  if (toTarget.x * toOut.x + toTarget.y * toOut.y + toTarget.z * toOut.z > 0.0f) {
    out = target;
    velocity = (out - target) / std::max(dt, 0.0001f);
  }
  return out;
}

}  // namespace

// ---- the reservations ----

void CameraItemManager::PreLockItem(Gemstone* gem) {
  // Reserving the same gem twice leaves one entry, so a single LockFinish frees it.
  if (gem != nullptr) _prelockItems.insert(gem->InstanceId());
}

bool CameraItemManager::CanLock(Gemstone* gem) const {
  if (gem == nullptr) return false;
  CellGridInfo* cell = CellGridManager::GetCellGrid(gem->ColumnIndex(), gem->RowIndex());
  if (cell == nullptr) return false;
  if (cell->IsFrozen(Const::GridFreezeType::ItemLock)) return false;
  if (!gem->DataModel().IsState(GemstoneState::Idle)) return false;
  if (HasLive(*cell, GT::CameraLock) || HasLive(*cell, GT::WizardLock)) return false;
  // The reservation covers the wait between choosing the gem and placing the lock; once the lock
  // stands, the live lock test above takes over.
  if (_prelockItems.contains(gem->InstanceId())) return false;
  return gem->trigger() != Const::Trigger::LightSphere;
}

// Only ends the reservation and sends no event. An id that is not reserved is ignored, which lets
// OnCameraDispose call this without knowing how far the lock had come.
void CameraItemManager::LockFinish(Gemstone* gem) {
  if (gem != nullptr) _prelockItems.erase(gem->InstanceId());
}

void CameraItemManager::CancelLock(Gemstone* gem) {
  if (gem == nullptr) return;
  // The erase count tells whether the gem was still reserved. The event then makes the camera that
  // chose it void its pending placement and search again.
  if (_prelockItems.erase(gem->InstanceId()) > 0) {
    Events().SendEvent(E::CameraLockCancel, gem->InstanceId());
    return;
  }
  CellGridInfo* cell = CellGridManager::GetCellGrid(gem->ColumnIndex(), gem->RowIndex());
  if (cell == nullptr) return;
  if (Gemstone* lock = LiveLockOn(*cell)) lock->KillSelf();
}

// ---- the camera ----

CameraItemComponent::CameraItemComponent()
    : boardInit_([this] { TryLock(); }),
      dispose_([this] { OnCameraDispose(); }),
      moveStep_([this] { OnMoveStepFinish(); }),
      lockFinish_([this](int32_t id) { OnTargetEvent(id); }),
      lockCancel_([this](int32_t id) { OnTargetEvent(id); }),
      initIdle_([this](Ref<Gemstone> gem) { OnItemIdle(gem); }),
      idle_([this](Ref<Gemstone> gem) { OnItemIdle(gem); }),
      release_([this](Ref<Gemstone> gem) { OnItemIdle(gem); }),
      itemDispose_([this](Ref<Gemstone> gem) { OnItemDispose(gem); }) {}

// After a detach this does nothing, because listening_ is already false.
CameraItemComponent::~CameraItemComponent() { Listen(false); }

void CameraItemComponent::OnAttach() { Listen(true); }

void CameraItemComponent::OnDetach() {
  Listen(false);
  StopTimer();
}

void CameraItemComponent::Listen(bool on) {
  if (on == listening_) return;
  // The flag stays false here, so a later call can still register once the piece is set.
  if (on && gemstoneEntity == nullptr) return;
  listening_ = on;
  auto& events = Events();
  if (on) {
    AddEventListener(E::BoardInit, boardInit_);
    AddEventListener(E::Dispose, dispose_);
    events.ListenEvent(E::CameraLockFinish, lockFinish_);
    events.ListenEvent(E::CameraLockCancel, lockCancel_);
    events.ListenEvent(E::ItemGemstoneInitIdle, initIdle_);
    events.ListenEvent(E::ItemGemstoneIdle, idle_);
    events.ListenEvent(E::CameraLockReleaseItem, release_);
    events.ListenEvent("MoveStepFinish", moveStep_);
    events.ListenEvent(E::ItemDispose, itemDispose_);
    return;
  }
  // Only the piece's own events need the piece; the global listeners below come off without it
  // too, or they would outlive this part.
  if (gemstoneEntity != nullptr) {
    RemoveEventListener(E::BoardInit, boardInit_);
    RemoveEventListener(E::Dispose, dispose_);
  }
  events.UnListenEvent(E::CameraLockFinish, lockFinish_);
  events.UnListenEvent(E::CameraLockCancel, lockCancel_);
  events.UnListenEvent(E::ItemGemstoneInitIdle, initIdle_);
  events.UnListenEvent(E::ItemGemstoneIdle, idle_);
  events.UnListenEvent(E::CameraLockReleaseItem, release_);
  events.UnListenEvent("MoveStepFinish", moveStep_);
  events.UnListenEvent(E::ItemDispose, itemDispose_);
}

void CameraItemComponent::RaiseTarget(int32_t instanceId) {
  if (gemstoneEntity != nullptr) gemstoneEntity->Event().Invoke(E::CameraUpdateTarget, instanceId);
}

// Walks the board's items and stops at the first one that can be locked.
void CameraItemComponent::TryLock() {
  StopTimer();
  for (Gemstone* item : CellGridManager::GetGemAllItem(false))
    if (TryLockItem(item)) break;
  // A successful TryLockItem has already announced its id, so only a search that leaves the camera
  // without a target is reported, as 0.
  if (targetInstanceId == 0) RaiseTarget(0);
}

bool CameraItemComponent::TryLockItem(Gemstone* gem) {
  if (gem == nullptr || CellGridManager::GetCellGrid(gem->ColumnIndex(), gem->RowIndex()) == nullptr) return false;
  CameraItemManager* manager = Manager();
  if (manager == nullptr || !manager->CanLock(gem)) return false;
  // Reserved before the wait starts, so another camera searching during the delay gets false from
  // CanLock.
  manager->PreLockItem(gem);
  targetInstanceId = gem->InstanceId();
  StopTimer();
  // Read after StopTimer has moved the counter on, so only the newest placement matches. If the
  // counter goes from 4 to 5 here, an older callback holding 4 does nothing.
  const uint64_t generation = timerGeneration_;
  GemManager* level = GemManager::Instance();
  if (level != nullptr) {
    // The wait can outlast both camera and gem: the weak pointer expires with the camera, and the
    // gem travels as a GemstoneRef that OnTimer tests for null.
    level->WaitTime(kLockDelay, [alive = std::weak_ptr<CameraItemComponent*>(alive_), generation, ref = GemstoneRef(gem)] {
      if (auto held = alive.lock(); held && (*held)->timerGeneration_ == generation) (*held)->OnTimer(ref);
    });
  }
  RaiseTarget(targetInstanceId);
  return true;
}

void CameraItemComponent::OnTimer(const GemstoneRef& ref) {
  Gemstone* gem = ref.get();
  // The reservation ends whether or not a lock can be placed below, otherwise the item would stay
  // barred to the cameras.
  if (CameraItemManager* manager = Manager()) manager->LockFinish(gem);
  if (gem == nullptr || gem->isDestroy) return;
  CellGridInfo* cell = CellGridManager::GetCellGrid(gem->ColumnIndex(), gem->RowIndex());
  GemController* board = GemController::Instance();
  if (cell == nullptr || board == nullptr) return;
  platform::SceneObject* layer = board->CheckBoardGem();
  Gemstone* lock = GemstoneModelFactory::createModel(gem->ColumnIndex(), gem->RowIndex(), kLockTile,
                                                     layer != nullptr ? &layer->transform() : nullptr, true);
  if (lock != nullptr) cell->AddOtherGem(lock);
}

// The id has to be cleared before the search. If nothing is found and the old id stayed,
// OnItemIdle and OnMoveStepFinish, which act only at 0, would never give the camera a new item.
void CameraItemComponent::TryLockNext() {
  targetInstanceId = 0;
  StopTimer();
  TryLock();
}

void CameraItemComponent::OnTargetEvent(int32_t instanceId) {
  // The events are global and carry other cameras' ids as well. The test for 0 keeps a camera
  // without a target from answering an event sent with id 0.
  if (targetInstanceId != 0 && instanceId == targetInstanceId) TryLockNext();
}

void CameraItemComponent::OnItemDispose(const Ref<Gemstone>& gem) {
  if (const Gemstone* piece = gem.get(); piece != nullptr && targetInstanceId != 0 && piece->InstanceId() == targetInstanceId)
    TryLockNext();
}

// Serves three events: an item coming to rest at the start, later, or on release from a lock. A
// camera without a target tries just that item and does not search the board.
void CameraItemComponent::OnItemIdle(const Ref<Gemstone>& gem) {
  if (targetInstanceId != 0) return;
  StopTimer();
  TryLockItem(gem.get());
}

void CameraItemComponent::OnMoveStepFinish() {
  if (targetInstanceId == 0) TryLock();
}

void CameraItemComponent::OnCameraDispose() {
  // Without this a pending placement could still put down a lock after the camera's disposal.
  StopTimer();
  if (targetInstanceId == 0) return;
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId);
  // A reservation whose lock was never placed would keep the item from every other camera.
  if (CameraItemManager* manager = Manager(); manager != nullptr && target != nullptr) manager->LockFinish(target);
  if (target == nullptr || target->isDestroy) return;
  CellGridInfo* cell = CellGridManager::GetCellGrid(target->ColumnIndex(), target->RowIndex());
  if (cell == nullptr) return;
  // Looked up in the item's present cell, because an open lock changes cells along with its item.
  if (Gemstone* lock = LiveLockOn(*cell)) {
    CellGridManager::RemoverGemstoneFromBord(lock, true);
    lock->KillSelf();
  }
}

// ---- the lock ----

CameraLockItemComponent::CameraLockItemComponent()
    : initFinish_([this] { OnInitFinish(); }),
      destroy_([this] { OnLockDestroy(); }),
      moveStep_([this] { OnMoveStepFinish(); }),
      itemDispose_([this](Ref<Gemstone> gem) { OnItemDispose(gem); }) {}

CameraLockItemComponent::~CameraLockItemComponent() { Listen(false); }

const char* CameraLockItemComponent::ScanName(const Gemstone& item) {
  switch (item.gemstoneType()) {
    case GT::Plane: return "ScanPlane";
    case GT::Bomb: return "ScanBomb";
    case GT::LightSphere: return "ScanLightBall";
    default: break;
  }
  // Rockets are told apart by tile id, after the types above have been ruled out.
  if (item.tiledId() == kRocketV) return "ScanRocketV";
  if (item.tiledId() == kRocketH) return "ScanRocketH";
  return "";
}

void CameraLockItemComponent::OnAttach() {
  Listen(true);
  // The touch collider stays off while the lock is open; OnMoveStepFinish turns it on when the
  // lock closes.
  SetCollider(false);
}

void CameraLockItemComponent::OnDetach() { Listen(false); }

void CameraLockItemComponent::Listen(bool on) {
  if (on == listening_) return;
  if (on && gemstoneEntity == nullptr) return;
  listening_ = on;
  auto& events = Events();
  if (on) {
    AddEventListener(E::GemstoneInitFinish, initFinish_);
    AddEventListener(E::Destroy, destroy_);
    events.ListenEvent("MoveStepFinish", moveStep_);
    events.ListenEvent(E::ItemDispose, itemDispose_);
    return;
  }
  if (gemstoneEntity != nullptr) {
    RemoveEventListener(E::GemstoneInitFinish, initFinish_);
    RemoveEventListener(E::Destroy, destroy_);
  }
  events.UnListenEvent("MoveStepFinish", moveStep_);
  events.UnListenEvent(E::ItemDispose, itemDispose_);
}

void CameraLockItemComponent::SetCollider(bool on) {
  if (gemstoneEntity == nullptr) return;
  if (platform::Transform* box = gemstoneEntity->transform().Find(kTouchCollider)) box->sceneObject().SetActive(on);
}

void CameraLockItemComponent::OnInitFinish() {
  GemstoneEntity* lock = gemstoneEntity;
  if (lock == nullptr) return;
  Gemstone* main = CellGridManager::GetGemstone(lock->ColumnIndex(), lock->RowIndex(), true, false);
  if (main != nullptr && main->isItem()) {
    targetInstanceId = main->InstanceId();
    // Starting from the item's own position keeps the first velocity in Follow from being a jump
    // from the origin.
    lastBPos = main->transform().localPosition();
    lock->Broadcast(E::DisplayEvent, ScanName(*main));
  }
  // Remembers the move in which the lock appeared, so the end of that same move does not close it.
  // A lock made at count 12 waits until the count differs, for example 13.
  createMoveNum = BoardServices::GemManager().moveNum();
}

void CameraLockItemComponent::Cancel() {
  if (ended_) return;
  // Set before the kill, so that OnLockDestroy does not send a second cancel for the same item.
  ended_ = true;
  const int32_t id = targetInstanceId;
  if (GemstoneEntity* lock = gemstoneEntity) lock->KillSelf();
  Events().SendEvent(E::CameraLockCancel, id);
}

void CameraLockItemComponent::OnUpdateFrame(float deltaTime) {
  GemstoneEntity* lock = gemstoneEntity;
  if (lock == nullptr || lockFinish || ended_ || lock->isDestroy) return;
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId);
  if (target == nullptr) {
    ended_ = true;
    lock->KillSelf();
    return;
  }
  const int32_t c = target->ColumnIndex(), r = target->RowIndex();
  if (c == lock->ColumnIndex() && r == lock->RowIndex()) {
    Follow(*target, deltaTime);
    return;
  }
  CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
  // The item is now the gem of another cell, so the lock changes cells with it. OnLockDestroy
  // later frees the item only if both share column and row.
  if (cell != nullptr && cell->gem() == target) {
    CellGridManager::RemoverGemstoneFromBord(lock, false);
    cell->AddOtherGem(lock);
    Follow(*target, deltaTime);
    return;
  }
  // Reached when the item's coordinates name no cell, or one whose gem is a different piece, so
  // there is no cell to move the lock to.
  platform::Log::Error(kPosMistake);
  Cancel();
}

void CameraLockItemComponent::Follow(const Gemstone& target, float dt) {
  GemstoneEntity* lock = gemstoneEntity;
  // Written as a negated comparison so that NaN is turned away along with zero and negative times,
  // before the division by dt.
  if (lock == nullptr || !(dt > 0.0f)) return;
  const Vector3 at = target.transform().localPosition();
  const Vector3 velocity = (at - lastBPos) / dt;
  lastBPos = at;
  const float speed = velocity.magnitude();
  Vector3 aim = at;
  // A moving item is trailed by followDistance: one at x = 5 moving right at 2 units per second
  // gives an aim of 4.7. At 0.1 or slower the aim is the item itself.
  if (speed > stopThreshold) {
    const Vector3 direction = speed > 0.00001f ? velocity / speed : Vector3::zero();
    aim = at - direction * followDistance;
  }
  Vector3 now = lock->transform().localPosition();
  // The smoothing time is one frame long, so omega * dt is 2 whatever the usual frame rate. From
  // rest, the lock keeps 3 / 6.8, about 0.44, of its distance to the aim after one step.
  Vector3 next = SmoothDamp(now, aim, currentVelocity, moveSpeed * dt, dt);
  // Only x and y follow the item; the lock keeps its own depth.
  next.z = now.z;
  lock->transform().set_localPosition(next);
}

void CameraLockItemComponent::OnMoveStepFinish() {
  GemstoneEntity* lock = gemstoneEntity;
  if (lock == nullptr || lockFinish || ended_ || lock->isDispose()) return;
  if (BoardServices::GemManager().moveNum() == createMoveNum) return;
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId);
  if (target == nullptr) return;
  Gemstone* main = target->GetMainGemstone();
  // The lock does not close over a falling item. It cancels, and the camera, hearing its id, looks
  // for another.
  if (main != nullptr && main->DataModel().IsState(GemstoneState::Fallin)) {
    Cancel();
    return;
  }
  // From here on OnUpdateFrame returns early, so the lock stays where it closed.
  lockFinish = true;
  lock->set_isAttackable(true);
  lock->set_damageTarget(true);
  lock->set_isStopFill(true);
  SetCollider(true);
  // Frees the camera to choose its next item while this lock remains on the board.
  Events().SendEvent(E::CameraLockFinish, targetInstanceId);
  lock->Broadcast(E::DisplayEvent, "ChangeLock");
}

// There is no test of lockFinish, so a closed lock also goes when its item does.
void CameraLockItemComponent::OnItemDispose(const Ref<Gemstone>& gem) {
  if (const Gemstone* piece = gem.get(); piece != nullptr && piece->InstanceId() == targetInstanceId) Cancel();
}

void CameraLockItemComponent::OnLockDestroy() {
  // Comes first so that the events sent below cannot call back into a lock that is going.
  Listen(false);
  GemstoneEntity* lock = gemstoneEntity;
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId);
  // Only a closed lock still sharing its item's cell releases the item; otherwise the end is
  // reported as a cancel.
  if (lockFinish && lock != nullptr && target != nullptr && target->ColumnIndex() == lock->ColumnIndex() &&
      target->RowIndex() == lock->RowIndex()) {
    const Ref<Gemstone> item(target);
    Events().SendEvent(E::CameraLockReleaseItem, item);
    // Cameras hear this and the release through the same handler. One that took the item on the
    // release has a target by now and ignores this event.
    Events().SendEvent(E::ItemGemstoneIdle, item);
    SoundFxManager::Instance().PlaySound(kReleaseSound, false);
    return;
  }
  // A lock ended by Cancel has reported already; one destroyed in another way reports here, once.
  if (!ended_) {
    ended_ = true;
    Events().SendEvent(E::CameraLockCancel, targetInstanceId);
  }
}

}  // namespace Vantor
