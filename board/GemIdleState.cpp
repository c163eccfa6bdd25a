#include "board/GemIdleState.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <utility>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemRest.h"
#include "board/GemstoneDataModel.h"

namespace Vantor {

using platform::Vector2Int;
using platform::Vector3;
using Grid = CellGridManager;

namespace {
// GetFallinPos, and whether the answer read only what the shape stamps cover: for a piece of fall width 1
// whose drop stops at once (the straight fall then ends at its own row, which is no fall position) and that
// opens no diagonal, no other piece's position or fall time was read.
Vector2Int FallTarget(GemstoneDataModel& model, bool& keepable) {
  keepable = false;
  if (model.FallInWidth() != 1 || model.FallInHeight() < 1) return model.GetFallinPos();
  const int32_t row = model.RowIndex();
  const int32_t drop = Grid::getNextDropIndex(model.ColumnIndex(), row);
  if (drop != row) return model.FallinPosFrom(drop);
  if (!(model.isNormal || model.isItem)) {
    keepable = true;
    return model.CellPosition();
  }
  const Vector2Int diagonal = model.getNextFallPoint();
  if (diagonal == model.CellPosition()) {
    keepable = true;
    return diagonal;
  }
  return model.IsVaildFallinPos(diagonal.x, diagonal.y) ? diagonal : model.CellPosition();
}

// The cells from `from` up to `to` of the column are plain and hold nothing or a piece that stands in the
// cell and is no part of another piece.
bool CellsKeepable(int32_t column, int32_t from, int32_t to) {
  for (int32_t r = std::max(from, 0); r <= to; ++r) {
    const CellGridInfo* cell = Grid::GetCellGrid(column, r);
    if (cell == nullptr) continue;
    if (!cell->HoldsMainOnly()) return false;
    const Gemstone* g = cell->gem();
    if (g != nullptr &&
        (g->DataModel().CellPosition() != Vector2Int(column, r) || g->DataModel().mainGemstone.get() != nullptr))
      return false;
  }
  return true;
}

// Whether every cell of the column is as CellsKeepable asks, kept by column with the column's shape stamp and
// the stamp of every column: a cell turns otherwise only by a write that moves one of them (a layer or a
// further piece set, a piece entering the main slot, a piece given another cell or linked to another piece).
// Columns below 0 hold no cell; columns beyond the kept stamps count as not keepable.
struct ColumnCheck {
  bool known = false;
  bool keepable = false;
  uint64_t shape = 0;
  uint64_t any = 0;
};
std::array<ColumnCheck, BoardVersion::kStampColumns> columnChecks;

bool ColumnKeepable(int32_t column) {
  if (column < 0) return true;
  if (column >= BoardVersion::kStampColumns) return false;
  ColumnCheck& check = columnChecks[static_cast<size_t>(column)];
  const uint64_t shape = BoardVersion::Shape(column);
  const uint64_t any = BoardVersion::AnyColumn();
  if (check.known && check.shape == shape && check.any == any) {
    assert(check.keepable == CellsKeepable(column, 0, Grid::rowNum - 1));
    return check.keepable;
  }
  check = {true, CellsKeepable(column, 0, Grid::rowNum - 1), shape, any};
  return check.keepable;
}

// The piece stands in its cell's main slot, and every cell of its column and of both neighbours (all the fall
// test may read) is as CellsKeepable asks: then every write to what the test reads moves the shape stamp of
// one of the three columns or the stamp of every column.
bool ColumnsKeepable(const GemstoneDataModel& model) {
  const int32_t column = model.ColumnIndex();
  const CellGridInfo* own = Grid::GetCellGrid(column, model.RowIndex());
  if (own == nullptr || own->gem() == nullptr || own->gem() != model.owner()) return false;
  return ColumnKeepable(column) && ColumnKeepable(column + 1) && ColumnKeepable(column - 1);
}

bool NearItsCell(const GemstoneDataModel& model) {
  return model.LocalPosition().y - GemstoneDataModel::RowToPosition(model.RowIndex()) < 0.1f;
}

#ifndef NDEBUG
// The idle update's fall test as written: whether it leaves the piece where it is.
bool FindsNoFall(GemstoneDataModel& model) {
  if (GemIdleState::RestsOnSolidGround(model) || !model.CanFallin()) return true;
  const Vector2Int target = model.GetFallinPos();
  return Grid::GetCellGrid(target.x, target.y) == nullptr || (target == model.CellPosition() && NearItsCell(model));
}
#endif
}  // namespace

void GemIdleState::OnEnter(GemstoneDataModel* model, const std::any&) {
  stay_.held = false;
  if (localPositionFlag) {
    model->set_LocalPosition(localPosition);
    localPositionFlag = false;
  } else {
    localPosition = Vector3::zero();
  }
}

bool GemIdleState::StaysAsKept(const GemstoneDataModel& model) const {
  if (!stay_.held) return false;
  const int32_t column = model.ColumnIndex();
  // The neighbours' stamps first: they are the ones that mostly moved.
  const bool holds = stay_.model == &model && BoardVersion::Shape(column - 1) == stay_.left &&
                     BoardVersion::Shape(column + 1) == stay_.right && BoardVersion::Shape(column) == stay_.own &&
                     model.CellPosition() == stay_.cell &&
                     std::bit_cast<uint32_t>(model.LocalPosition().y) == stay_.height &&
                     BoardVersion::AnyColumn() == stay_.any && BoardVersion::Fill() == stay_.fill;
  // A finding whose stamps moved never holds again (they only grow); one whose cells turn out not to be
  // covered by them is no finding to keep.
  if (!holds || (!stay_.checked && !ColumnsKeepable(model))) {
    stay_.held = false;
    return false;
  }
  stay_.checked = true;
  return true;
}

void GemIdleState::KeepStay(const GemstoneDataModel& model) {
  const int32_t column = model.ColumnIndex();
  stay_.held = true;
  stay_.checked = false;
  stay_.model = &model;
  stay_.cell = model.CellPosition();
  stay_.height = std::bit_cast<uint32_t>(model.LocalPosition().y);
  stay_.left = BoardVersion::Shape(column - 1);
  stay_.own = BoardVersion::Shape(column);
  stay_.right = BoardVersion::Shape(column + 1);
  stay_.any = BoardVersion::AnyColumn();
  stay_.fill = BoardVersion::Fill();
}

void GemIdleState::MarkStays(GemstoneDataModel& model) {
  // The rest of the piece's next frame then changes nothing but its age: no life cool-down or automatic
  // unlock is running down (setting either touches the piece, which clears the mark).
  Gemstone* piece = model.owner();
  if (piece == nullptr || model.BoundSleep() != &piece->sleep) return;
  if (model.DecLifeTime() > 0.0f || (model.isLock && model.autoUnlockTime > 0.0f)) return;
  piece->sleep.stays = true;
}

#ifndef NDEBUG
bool GemIdleState::FindsNoFallAsWritten(GemstoneDataModel& model) { return FindsNoFall(model); }
#endif

void GemIdleState::OnUpdate(GemstoneDataModel* model, float) {
  // A light hit that waited for the landing. A positive wait counts down while the piece falls; a piece that
  // stands has nothing left to wait for, so the hit fires here whatever is left of it (else it would be lost).
  if (model->LightHitCallBack) {
    if (Gemstone* piece = model->owner())
      piece->SetLock(1.0f);
    else
      model->SetLock(1.0f);
    auto callback = std::move(model->LightHitCallBack);
    model->LightHitCallBack = nullptr;
    model->Touch();
    callback(model->InstanceId);
    if (!model->IsState(GemstoneState::Idle)) return;
  }
  FallTest(model, false);
}

void GemIdleState::FallTest(GemstoneDataModel* model, bool offGround) {
  // A piece waiting beside a gap finds the same while nothing the fall target read has changed (whatever the
  // other tests answer, they only leave the piece where it is too). Test builds check the kept answer.
  if (StaysAsKept(*model)) {
    assert(FindsNoFall(*model));
    MarkStays(*model);
    return;
  }
  // (StaysAsKept dropped a finding that no longer holds.)
  assert(!stay_.held);
  // (Test builds check a ground known to be no rest.)
  assert(!offGround || !RestsOnSolidGround(*model));
  if (!offGround && RestsOnSolidGround(*model)) return;
  // CanFallin and the fall target only read, and the piece falls only when both let it: a locked piece cannot
  // fall (CanFallin), and a target that leaves the piece where it is makes CanFallin's answer no matter, so
  // CanFallin is asked last.
  if (model->isLock) return;
  bool keepable = false;
  const Vector2Int target = FallTarget(*model, keepable);
  assert(target == model->GetFallinPos());
  // A piece of no fall width answers row 999: nowhere on the board.
  if (Grid::GetCellGrid(target.x, target.y) == nullptr) return;
  if (target == model->CellPosition() && NearItsCell(*model)) {
    // Whether the columns' cells let the finding be kept is asked only if it is looked at again
    // (StaysAsKept): most findings are gone by then.
    if (keepable) {
      KeepStay(*model);
      MarkStays(*model);
    }
    return;
  }
  if (!model->CanFallin()) return;
  model->ChangeFallin(target);
}

}  // namespace Vantor
