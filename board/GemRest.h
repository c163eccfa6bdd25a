#pragma once

// What a resting piece's frame comes to, inline for the board's frame loop: a piece that stands on real pieces
// with nothing pending changes nothing when it is updated, and the loop learns that without asking its state
// machine. The rules mirror GemstoneDataModel::Update and GemIdleState::OnUpdate; keep them together.

#include <cassert>

#include "board/CellGridManager.h"
#include "board/GemIdleState.h"
#include "board/Gemstone.h"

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
  const uint64_t version = BoardVersion::Ground();
  if (model.groundVersion == version && model.groundCell == platform::Vector2Int(column, row)) return true;
  if (!(Solid(column, row - 1) && Solid(column - 1, row - 1) && Solid(column + 1, row - 1))) return false;
  model.groundVersion = version;
  model.groundCell = platform::Vector2Int(column, row);
  return true;
}

inline bool GemstoneDataModel::RestsInIdle() {
  // The idle state leaves a piece as it is when no light hit waits and the piece rests on real pieces.
  // The Idle key names the idle state registered by Init: a piece's states are never replaced.
  assert((currentKey_ == GemstoneState::Idle) == (stateMachine && stateMachine->CurrentState() == idleState_));
  return currentKey_ == GemstoneState::Idle && !LightHitCallBack && GemIdleState::RestsOnSolidGround(*this);
}

inline bool GemstoneDataModel::UpdateChangesNothing() {
  // Update, step by step, where it would change nothing.
  if (decLifeTime > 0.0f) return false;
  if (isDispose() || isNewGuideLock || gemstoneType == Const::GemstoneType::None) return true;
  if (isLock && autoUnlockTime > 0.0f) return false;
  return isStaticItem || isMoveing || !stateMachine || RestsInIdle();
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

inline bool Gemstone::GridFrame(float deltaTime) {
  // Asleep: the piece rested through its last update, and every write to what that update reads woke it
  // since. What remains is the ground: the cells below it, whose main pieces could open a fall. Test builds
  // check the answer against the update's own.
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
  UpdateFrame(deltaTime);
  return sleep.asleep;
}

}  // namespace Vantor
