#pragma once

// What a resting piece's frame comes to, inline for the board's frame loop: a piece that stands on real pieces
// with nothing pending changes nothing when it is updated, and the loop learns that without asking its state
// machine. The rules mirror GemstoneDataModel::Update and GemIdleState::OnUpdate; keep them together.
// Also the frame of a falling piece (GemstoneDataModel::Update, GemFallinState::OnUpdate), inline for the
// same loop.

#include <cassert>
#include <cmath>
#include <cstdint>

#include "board/CellGridManager.h"
#include "board/GemFallinState.h"
#include "board/GemIdleState.h"
#include "board/Gemstone.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

namespace gem_rest_detail {
// A real piece stands in the cell, or there is no cell: nothing can drop or slide into it.
inline bool Solid(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return true;
  const Gemstone* g = cell->gem();
  if (g == nullptr) return false;
  const Const::GemstoneType type = g->gemstoneType();
  return type != Const::GemstoneType::None && type != Const::GemstoneType::Empty;
}
}  // namespace gem_rest_detail

inline bool GemIdleState::RestsOnSolidGround(GemstoneDataModel& model) {
  // The fall test finds nothing for a piece that stands on its cell with a real piece (or no cell) below it and
  // below both its neighbours: the drop stops at once, a slide needs an empty cell, and the piece is not
  // above its cell. Most resting pieces answer here without the full test.
  using gem_rest_detail::Solid;
  if (model.FallInWidth() < 1 || model.FallInHeight() < 1) return false;
  const int32_t column = model.ColumnIndex();
  const int32_t row = model.RowIndex();
  if (!(model.LocalPosition().y - GemstoneDataModel::RowToPosition(row) < 0.1f)) return false;
  // The answer holds while the ground does: a gap found is kept too (as the version's complement, which no
  // version reaches). Test builds check a kept gap.
  const uint64_t version = BoardVersion::Ground();
  if (model.groundCell == platform::Vector2Int(column, row)) {
    if (model.groundVersion == version) return true;
    if (model.groundVersion == ~version) {
      assert(!(Solid(column, row - 1) && Solid(column - 1, row - 1) && Solid(column + 1, row - 1)));
      return false;
    }
  }
  const bool solid = Solid(column, row - 1) && Solid(column - 1, row - 1) && Solid(column + 1, row - 1);
  model.groundVersion = solid ? version : ~version;
  model.groundCell = platform::Vector2Int(column, row);
  return solid;
}

inline bool GemstoneDataModel::RestsInIdle() {
  // The idle state leaves a piece as it is when no light hit waits and the piece rests on real pieces.
  // The Idle key names the idle state registered by Init: a piece's states are never replaced.
  assert((currentKey_ == GemstoneState::Idle) == (stateMachine && stateMachine->CurrentState() == idleState_));
  return currentKey_ == GemstoneState::Idle && !LightHitCallBack && GemIdleState::RestsOnSolidGround(*this);
}

inline bool GemstoneDataModel::UpdateChangesNothing() {
  bool offGround = false;
  return UpdateChangesNothing(offGround);
}

inline bool GemstoneDataModel::UpdateChangesNothing(bool& offGround) {
  // Update, step by step, where it would change nothing; the idle state's rest test (RestsInIdle) as its
  // steps.
  if (decLifeTime > 0.0f) return false;
  if (isDispose() || isNewGuideLock || gemstoneType == Const::GemstoneType::None) return true;
  if (isLock && autoUnlockTime > 0.0f) return false;
  if (isStaticItem || isMoveing || !stateMachine) return true;
  assert((currentKey_ == GemstoneState::Idle) == (stateMachine->CurrentState() == idleState_));
  if (currentKey_ != GemstoneState::Idle || LightHitCallBack) return false;
  if (GemIdleState::RestsOnSolidGround(*this)) return true;
  offGround = true;
  return false;
}

inline void GemstoneDataModel::PollOffGround() {
  // UpdateStep with what UpdateChangesNothing found: nothing counting down, not disposed, held or of no
  // type, neither static nor moving, and idle (the Idle key names the GemIdleState Init registered) with no
  // light hit waiting and off solid ground, so the idle state's update comes to its fall test at once.
  assert(!(decLifeTime > 0.0f) && !isDispose() && !isNewGuideLock && gemstoneType != Const::GemstoneType::None);
  assert(!(isLock && autoUnlockTime > 0.0f) && !isStaticItem && !isMoveing && stateMachine);
  assert(currentKey_ == GemstoneState::Idle && stateMachine->CurrentState() == idleState_ && !LightHitCallBack);
  assert(dynamic_cast<const GemIdleState*>(idleState_) != nullptr);
  static_cast<GemIdleState*>(const_cast<StateType*>(idleState_))->PollOffGround(this);
}

inline void GemstoneDataModel::UpdateStep(float deltaTime) {
  if (decLifeTime > 0.0f) decLifeTime -= deltaTime;
  if (isDispose() || isNewGuideLock || gemstoneType == Const::GemstoneType::None) return;
  if (isLock && autoUnlockTime > 0.0f) {
    autoUnlockTime -= deltaTime;
    if (autoUnlockTime <= 0.0f) Unlock();
  }
  if (!isStaticItem && !isMoveing && stateMachine) {
    if (RestsInIdle()) return;
    // The piece's states live as long as its machine (no state of a piece is ever removed), and the piece
    // outlives its own frame, so the current state needs no extra owner for the call. The Fallin key names
    // the fall state Init registered.
    assert((currentKey_ == GemstoneState::Fallin) == (stateMachine->CurrentState() == fallinState_));
    if (currentKey_ == GemstoneState::Fallin)
      fallinState_->Advance(this, deltaTime);
    else if (StateType* current = stateMachine->CurrentState())
      current->OnUpdate(this, deltaTime);
  }
}

inline platform::Transform& Gemstone::FrameTransform() {
  if (frameTransform_ == nullptr) frameTransform_ = &sceneObject().transform();
  assert(frameTransform_ == &sceneObject().transform());
  return *frameTransform_;
}

[[gnu::always_inline]] inline bool GemstoneDataModel::Overlays(Gemstone* piece, platform::Vector3 position,
                                                                float distance) {
  if (piece == nullptr) return false;
  const platform::Vector3 p = piece->FrameTransform().localPosition();
  if (std::fabs(p.x - position.x) >= 0.1f) return false;
  // Whether Distance(p, position) < distance, with the root taken only near the edge: a square clearly on
  // one side (the margin is far wider than any rounding) gives the root's answer without it. A height apart
  // beyond that margin alone makes the square so (the other terms only add), so the square is left out then.
  const bool plain = distance > 1e-6f && distance < 1e6f;
  if (plain && std::fabs(p.y - position.y) > distance * 1.02f) {
    assert(!(platform::Vector3(p.x - position.x, p.y - position.y, p.z - position.z).magnitude() < distance));
    return false;
  }
  const float squared = platform::Vector3(p.x - position.x, p.y - position.y, p.z - position.z).sqrMagnitude();
  if (plain) {
    const float edge = distance * distance;
    if (squared < edge * 0.98f) return true;
    if (squared > edge * 1.02f) return false;
  }
  return std::sqrt(squared) < distance;
}

inline Gemstone* GemstoneDataModel::OverlayBelow(float distance) { return OverlayBelow(_localPosition, distance); }

[[gnu::always_inline]] inline Gemstone* GemstoneDataModel::OverlayBelow(platform::Vector3 position, float distance) {
  // The candidate of each cell below is its main piece, as GetGemstone(column, row, true, false) finds it: a
  // cell without one (or a spawn cell) is passed over.
  // Nothing in the loop writes, so the piece's place and width are read once.
  assert(position.x == _localPosition.x && position.y == _localPosition.y && position.z == _localPosition.z);
  if (_fallInWidth == 1) return OverlayBelowNarrow(position, distance);
  return OverlayBelowWide(position, distance);
}

[[gnu::always_inline]] inline Gemstone* GemstoneDataModel::OverlayBelowNarrow(platform::Vector3 position,
                                                                              float distance) {
  // One column, the usual piece.
  assert(_fallInWidth == 1);
  assert(position.x == _localPosition.x && position.y == _localPosition.y && position.z == _localPosition.z);
  const int32_t row = RowIndex();
  const int32_t column = ColumnIndex();
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row - 1);
  if (cell == nullptr) return nullptr;
  Gemstone* below = cell->gem();
  return Overlays(below, position, distance) && !CellGridManager::isFillIndex(column, row - 1) ? below : nullptr;
}

inline platform::Vector3 GemFallinState::Step(const GemstoneDataModel& model) {
  return {model.fallDirection.x, model.fallDirection.y, 0.0f};
}

inline void GemFallinState::Advance(GemstoneDataModel* model, float deltaTime) {
  const platform::Vector3 here = model->LocalPosition();
  // The target cell's height; its full position only where a tail needs it.
  const float targetY = GemstoneDataModel::RowToPosition(model->fallTarget.y);
  if (model->isLock && here.y <= targetY) {
    WaitLocked(model, GemstoneDataModel::CellToLocalPosition(model->fallTarget.x, model->fallTarget.y));
    return;
  }
  // A light hit with a wait counts the wait down while the piece falls.
  if (model->LightHitCallBack && model->lightMaxFallTime > 0.0f) model->lightMaxFallTime -= deltaTime;
  const platform::Vector3 next = StepFrom(model, here, deltaTime);
  if (hasFallTarget && next.y <= fallInTargetPos.y) {
    ReachTarget(model);
    return;
  }
  MoveOrLand(model, here, next, targetY);
}

inline platform::Vector3 GemFallinState::StepFrom(GemstoneDataModel* model, platform::Vector3 here, float deltaTime) {
  const float before = model->fallInLength();
  model->fallInTime += deltaTime;
  const float after = model->fallInLength();
  return here + Step(*model) * (after - before);
}

inline void GemFallinState::MoveOrLand(GemstoneDataModel* model, platform::Vector3 here, platform::Vector3 next,
                                       float targetY) {
  if (Gemstone* below = model->OverlayBelow(1.2f)) {
    QueueBehind(model, below, here);
    return;
  }
  if (next.y > targetY) {
    model->set_LocalPosition(platform::Vector3(next.x, next.y, 0.0f));
    return;
  }
  LandOnTarget(model, next);
}

inline bool Gemstone::RestsThisFrame() {
  return !displayModel && !_localPosFlag && dataModel->UpdateChangesNothing() && !isFallIn();
}

inline uint64_t Gemstone::GroundBelow(int32_t column, int32_t row) {
  auto stamp = [](int32_t c, int32_t r) -> uint64_t {
    const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    return cell != nullptr ? cell->MainStamp() : 0;
  };
  return stamp(column - 1, row - 1) + stamp(column, row - 1) + stamp(column + 1, row - 1);
}

[[gnu::always_inline]] inline bool Gemstone::GridFrame(float deltaTime) {
  // Asleep: the piece rested through its last update, and every write to what that update reads woke it
  // since. What remains is the ground: the cells below it, whose main pieces could open a fall. Test builds
  // check the answer against the update's own.
  // A piece marked as falling on its own is not asleep, no dormant cell holds it (only a sleep puts a piece in
  // one, and a sleep clears the mark) and its kind's frame is the base's (the mark is set only there): its
  // frame goes straight to the step.
  if (sleep.falls) {
    assert(!sleep.asleep && sleep.dormantIn == nullptr && frameIsBase_ == 1);
    assert(dataModel->FallsOnItsOwn() && dataModel->FallsFree() && dataModel->FallInWidth() == 1);
    // (FallFrame's other tests, in its order. A piece's end touches its data model after it marks the piece
    // destroyed, so a marked piece is not.)
    assert(!isDestroy);
    if (!displayModel) {
      const FallOutcome step = FallStep(deltaTime);
      // Only a rest puts a piece to sleep: one that moved in mid-air is awake, as it was.
      if (step == FallOutcome::MovedInMidAir) {
        assert(!sleep.asleep);
        return false;
      }
      if (step == FallOutcome::Tail) return sleep.asleep;
    }
    BaseFrame(deltaTime);
    return sleep.asleep;
  }
  if (sleep.asleep) {
    // Also held by a dormant cell (a piece in two cells): that cell takes its steps first, as the walk
    // would have given them.
    if (sleep.dormantIn != nullptr) RouseDormantCell(sleep.dormantIn);
    const uint64_t ground = BoardVersion::Ground();
    if (sleep.ground == ground ||
        (sleep.unlocated == BoardVersion::Unlocated() && sleep.below == GroundBelow(sleep.cell.x, sleep.cell.y))) {
      assert(!isDestroy && RestsThisFrame());
      sleep.ground = ground;
      liveTime += deltaTime;
#ifndef NDEBUG
      eagerAge = liveTime;
#endif
      return true;
    }
    // The ground moved under it: its stamps only grow, so this sleep never holds again.
    sleep.asleep = false;
  }
  // A kind whose frame is the base's runs it here, without the virtual call.
  if (frameIsBase_ < 0) frameIsBase_ = FrameIsBase() ? 1 : 0;
  if (frameIsBase_ == 0)
    UpdateFrame(deltaTime);
  else if (!FallFrame(deltaTime))
    BaseFrame(deltaTime);
  return sleep.asleep;
}

inline bool GemstoneDataModel::FallsFree() const {
  return !(decLifeTime > 0.0f || gemstoneType == Const::GemstoneType::None || !stateMachine ||
           (isNewGuideLock | isLock | isStaticItem | isMoveing) || LightHitCallBack);
}

[[gnu::always_inline]] inline void GemstoneDataModel::MoveFalling(platform::Vector3 position) {
  assert(childGemstones.empty());
  _localPosition = position;
  TouchFalling();
}

[[gnu::always_inline]] inline Gemstone::FallOutcome Gemstone::MoveInMidAir(platform::Vector3 moved) {
  // Mid-air, the usual frame: the move (the piece's sleep is its own and it is not asleep, so the touch leaves
  // it as it is) and the transform, which share nothing, the transform first; the piece still falls on its
  // own.
  FrameTransform().set_localPosition(moved);
  _localPosFlag = false;
  dataModel->MoveFalling(moved);
  return FallOutcome::MovedInMidAir;
}

[[gnu::always_inline]] inline bool Gemstone::FallFrame(float deltaTime) {
  // The tests that send most other pieces on, here; the rest out of line. The state, the links and the data
  // model's own fields hold while the mark `sleep.falls` does: every touch of the model clears it (a state
  // change touches, and so does each link made to a main piece). Test builds check the mark.
  // The mark also stands for a piece one cell wide (a new width touches).
  if (sleep.dormantIn != nullptr || isDestroy || displayModel) return false;
  if (!sleep.falls) {
    if (!dataModel->FallsOnItsOwn() || !dataModel->FallsFree() || dataModel->FallInWidth() != 1) return false;
    sleep.falls = true;
  }
  assert(dataModel->FallsOnItsOwn() && dataModel->FallsFree() && dataModel->FallInWidth() == 1);
  return FallStep(deltaTime) != FallOutcome::Declined;
}

}  // namespace Vantor
