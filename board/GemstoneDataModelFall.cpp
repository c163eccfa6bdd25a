// The fall rules of a piece: when it may start falling, where it falls, and how falling pieces queue.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

#include "assets/GlobalDefine.h"
#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemRest.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneModelFactory.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Vector2Int;
using platform::Vector3;
using Grid = CellGridManager;
using GT = Const::GemstoneType;

namespace {
bool FallingOrDisposed(const Gemstone* g) { return g != nullptr && (g->isFallIn() || g->isDispose()); }
Vector3 TransformPosition(const Gemstone* g) { return g->transform().localPosition(); }
// The main piece of a cell, as GetGemstone(column, row, true, false) finds it: none in a spawn cell.
Gemstone* MainPieceBelow(int32_t column, int32_t row) {
  CellGridInfo* cell = Grid::GetCellGrid(column, row);
  if (cell == nullptr || Grid::isFillIndex(column, row)) return nullptr;
  return cell->gem();
}
// GetGemstone(column, row, false, includeNewFill): a plain cell (no layer, no further piece) shows its main
// piece; any other cell is asked in full.
Gemstone* TopPiece(int32_t column, int32_t row, bool includeNewFill) {
  CellGridInfo* cell = Grid::GetCellGrid(column, row);
  if (cell == nullptr) return nullptr;
  if (!cell->HoldsMainOnly()) return Grid::GetGemstone(column, row, false, includeNewFill);
  if (!includeNewFill && Grid::isFillIndex(column, row)) return nullptr;
  return cell->gem();
}
// The cell's GetTopHasStopFallItem: a plain cell answers from its main piece alone.
bool StopsFall(CellGridInfo& cell) {
  if (!cell.HoldsMainOnly()) return cell.GetTopHasStopFallItem();
  const Gemstone* g = cell.gem();
  return g != nullptr && g->isStopFill();
}
}  // namespace

bool GemstoneDataModel::CanFallin() {
  CellGridInfo* cell = Grid::GetCellGrid(ColumnIndex(), RowIndex());
  if (cell != nullptr && StopsFall(*cell)) return false;
  if (IsSwapGemstoneUsingItem() || isLock) return false;
  if (BoardServices::GemManager().IsDelayGemstone(InstanceId) && !(cell != nullptr && cell->Contains(InstanceId)))
    return false;
  if (!isItem && !GemstoneModelFactory::isMainGemstone(tiledId)) return false;
  if (_localPosition.y - RowToPosition(RowIndex()) < 0.1f) return true;
  return CheckOverlayGemstone(1.24f) == nullptr;
}

Vector2Int GemstoneDataModel::GetFallinPos() {
  if (_fallInWidth <= 0) return Vector2Int(ColumnIndex(), 999);
  return FallinPosFrom(Grid::getNextDropIndex(ColumnIndex(), RowIndex()));
}

Vector2Int GemstoneDataModel::FallinPosFrom(int32_t firstDrop) {
  // The drops only read, so the first column's may be asked first.
  const int32_t column = ColumnIndex();
  const int32_t row = RowIndex();
  assert(_fallInWidth > 0 && firstDrop == Grid::getNextDropIndex(column, row));
  int32_t resultRow = 999;
  bool passed = true;
  for (int32_t i = 0; i < _fallInWidth && passed; ++i) {
    const int32_t c = column + i;
    const int32_t drop = i == 0 ? firstDrop : Grid::getNextDropIndex(c, row);
    const int32_t count = drop == row - 1 ? 1 : _fallInHeight;
    for (int32_t k = 0; k < count; ++k) {
      const int32_t r = drop + k;
      if (!IsVaildFallinPos(c, r) || !CheckSelfOrEmpty(c, r)) {
        passed = false;
        break;
      }
      resultRow = std::min(resultRow, r);
    }
  }
  if (passed) return Vector2Int(column, resultRow);
  if (isNormal || isItem) {
    const Vector2Int diagonal = getNextFallPoint();
    if (IsVaildFallinPos(diagonal.x, diagonal.y)) return diagonal;
  }
  return cellPosition;
}

bool GemstoneDataModel::IsVaildFallinPos(int32_t x, int32_t y) {
  if (y == RowIndex()) return false;
  if (Grid::isFreezeCell(x, y) || Grid::isFillIndex(x, y)) return false;
  return !CheckNextFallingGemstone(x, y);
}

bool GemstoneDataModel::CheckSelfOrEmpty(int32_t x, int32_t y) {
  CellGridInfo* cell = Grid::GetCellGrid(x, y);
  if (cell == nullptr || Grid::isFillIndex(x, y)) return false;
  Gemstone* piece = cell->gem();
  if (piece == nullptr) return true;
  Gemstone* main = piece->DataModel().mainGemstone.get();
  const bool mine = piece == owner_ || (main != nullptr && main == owner_);
  return mine && piece->gemstoneType() != GT::None;
}

bool GemstoneDataModel::CheckNextFallingGemstone(int32_t x, int32_t y) {
  if (y <= 0) return false;
  Gemstone* below = MainPieceBelow(x, y - 1);
  if (below == nullptr) return false;
  Gemstone* blocker = nullptr;
  if (below->isFallIn()) {
    blocker = below;
  } else if (isNormal || isItem) {
    Gemstone* side = x > 0 ? MainPieceBelow(x - 1, y - 1) : nullptr;
    if (side == nullptr || !side->isFallIn()) side = MainPieceBelow(x + 1, y - 1);
    if (side != nullptr && side->isFallIn()) blocker = side;
  }
  if (blocker == nullptr) return false;
  if (blocker->fallInTime() < GlobalDefine::PreviouGemFrezzeTime) return true;
  return Vector3::Distance(TransformPosition(blocker), _localPosition) < 1.281f;
}

#ifndef NDEBUG
namespace {
// getNextFallPoint with its tests in the order of the rule: the cell below and the column first.
Vector2Int NextFallPointAsWritten(GemstoneDataModel& model) {
  Gemstone* below = TopPiece(model.ColumnIndex(), model.RowIndex() - 1, false);
  if (below == nullptr || below->gemstoneType() == GT::Empty || below->isDispose() || model.readyToFallin() ||
      !(model.isNormal || model.isItem))
    return model.CellPosition();
  const Vector2Int right(model.ColumnIndex() + 1, model.RowIndex() - 1);
  if (model.CanNearFallTo(right)) return right;
  const Vector2Int left(model.ColumnIndex() - 1, model.RowIndex() - 1);
  if (model.CanNearFallTo(left)) return left;
  return model.CellPosition();
}
}  // namespace
#endif

namespace {
// getNextFallPoint's answer. Every test only reads, so the diagonals go first: with neither open the piece
// stays whatever the cell below and its column answer (readyToFallin scans the column). The lower right wins
// when both are open.
Vector2Int NextFallPoint(GemstoneDataModel& model) {
  if (!(model.isNormal || model.isItem)) return model.CellPosition();
  const Vector2Int right(model.ColumnIndex() + 1, model.RowIndex() - 1);
  const bool toRight = model.CanNearFallTo(right);
  const Vector2Int left(model.ColumnIndex() - 1, model.RowIndex() - 1);
  if (!toRight && !model.CanNearFallTo(left)) return model.CellPosition();
  Gemstone* below = TopPiece(model.ColumnIndex(), model.RowIndex() - 1, false);
  if (below == nullptr || below->gemstoneType() == GT::Empty || below->isDispose() || model.readyToFallin())
    return model.CellPosition();
  return toRight ? right : left;
}
}  // namespace

Vector2Int GemstoneDataModel::getNextFallPoint() {
  const Vector2Int point = NextFallPoint(*this);
  // (Test builds check the answer against the tests in the rule's order.)
  assert(point == NextFallPointAsWritten(*this));
  return point;
}

bool GemstoneDataModel::CanNearFallTo(Vector2Int cell) {
  CellGridInfo* info = Grid::GetCellGrid(cell.x, cell.y);
  if (info == nullptr) return false;
  // Every test only reads, so the cell's own piece goes first: a cell taken needs no scan up its column.
  const Gemstone* occupant = info->gem();
  if (occupant != nullptr && occupant->gemstoneType() != GT::Empty) return false;
  return !StopsFall(*info) && !Grid::CanFallFromTop(cell.x, cell.y) && !Grid::isFreezeCell(cell.x, cell.y);
}

namespace {
// The answer of readyToFallin for a piece at (column, row): the first cell down the column that ends the scan.
// `keepable` (when given) turns false unless every cell read is plain and holds nothing or a piece standing in
// it that is no part of another piece: then each write to what the scan read moves the column's scan stamp or
// the stamp of every column.
bool ReadyBelow(int32_t column, int32_t row, bool* keepable) {
  for (int32_t r = row - 1; r >= 0; --r) {
    if (Grid::isFillIndex(column, r)) return false;
    // Not a spawn cell (just asked), so the spawn test of the query is left out.
    CellGridInfo* cell = Grid::GetCellGrid(column, r);
    Gemstone* g = TopPiece(column, r, true);
    if (keepable != nullptr && (cell == nullptr || !cell->HoldsMainOnly() ||
                                (g != nullptr && g->DataModel().CellPosition() != Vector2Int(column, r))))
      *keepable = false;
    if (g != nullptr && g->isStaticItem() && g->gemstoneType() != GT::Icecream && g->gemstoneType() != GT::Glass)
      return false;
    if (g == nullptr || g->gemstoneType() == GT::Empty || g->isDispose()) return true;
    const Gemstone* main = g->DataModel().mainGemstone.get();
    if (keepable != nullptr && main != nullptr) *keepable = false;
    if (g->FallInWidth() > 1 || (main != nullptr && main->FallInWidth() > 1)) return false;
  }
  return false;
}

// readyToFallin's answers kept by cell (column * kKeptRows + row), with the two scan stamps they were found at
// (column stamp 0: none kept).
struct KeptReady {
  uint64_t column = 0;
  uint64_t any = 0;
  bool answer = false;
};
constexpr int32_t kKeptRows = 64;
std::vector<KeptReady> keptReady;
}  // namespace

bool GemstoneDataModel::readyToFallin() {
  // A piece waiting beside a gap asks this every frame while its own column stands still below it: the answer
  // found then holds while the column's stamp and the stamp of every column hold. (Test builds check each
  // kept answer against the scan.)
  const int32_t column = ColumnIndex();
  const int32_t row = RowIndex();
  KeptReady* kept = nullptr;
  if (column >= 0 && column < BoardVersion::kStampColumns && row >= 0 && row < kKeptRows) {
    if (keptReady.empty()) keptReady.resize(static_cast<size_t>(BoardVersion::kStampColumns * kKeptRows));
    kept = &keptReady[static_cast<size_t>(column * kKeptRows + row)];
    if (kept->column != 0 && kept->column == BoardVersion::Column(column) && kept->any == BoardVersion::AnyColumn()) {
      assert(kept->answer == ReadyBelow(column, row, nullptr));
      return kept->answer;
    }
  }
  bool keepable = true;
  const bool answer = ReadyBelow(column, row, &keepable);
  if (kept != nullptr) {
    kept->column = keepable ? BoardVersion::Column(column) : 0;
    kept->any = BoardVersion::AnyColumn();
    kept->answer = answer;
  }
  return answer;
}

bool GemstoneDataModel::IsMoveableStone() const {
  return !isMoveing && !isStaticItem && !isDispose() && !isLock && !isUnFillInSide;
}

bool GemstoneDataModel::isOverlay(Gemstone* piece, Vector3 position, float distance) {
  return Overlays(piece, position, distance);
}

Gemstone* GemstoneDataModel::CheckOverlayGemstone(float distance) { return OverlayBelow(distance); }

Gemstone* GemstoneDataModel::OverlayBelowWide(Vector3 position, float distance) {
  // Nothing in the loop writes, so the piece's place and width are read once.
  const int32_t row = RowIndex();
  const int32_t first = ColumnIndex();
  const int32_t width = _fallInWidth;
  for (int32_t i = 0; i < width; ++i) {
    const int32_t column = first + i;
    const CellGridInfo* cell = Grid::GetCellGrid(column, row - 1);
    if (cell == nullptr) continue;
    // Both tests only read, so the cheaper one, which mostly fails, goes first.
    Gemstone* below = cell->gem();
    if (Overlays(below, position, distance) && !Grid::isFillIndex(column, row - 1)) return below;
  }
  return nullptr;
}

Gemstone* GemstoneDataModel::CheckOverlayGemstone(Vector3 position, float distance) {
  if (_fallInWidth < 2 && isNormal) {
    Gemstone* next = getFallTargetNextGemstone(fallInTargetPos.x, fallInTargetPos.y);
    return isOverlay(next, position, 1.2f) ? next : nullptr;
  }
  const int32_t row = RowIndex();
  for (int32_t i = 0; i < _fallInWidth; ++i) {
    Gemstone* below = MainPieceBelow(ColumnIndex() + i, row - 1);
    if (below == nullptr) continue;
    const Vector3 belowPosition = TransformPosition(below);
    const Vector3 test(belowPosition.x, position.y, belowPosition.z);
    if (isOverlay(below, test, distance)) return below;
  }
  return nullptr;
}

Gemstone* GemstoneDataModel::getFallTargetNextGemstone(int32_t x, int32_t y) {
  const int32_t r = y - 1;
  if (!(isNormal || isItem)) {
    Gemstone* g = MainPieceBelow(x, r);
    return FallingOrDisposed(g) ? g : nullptr;
  }
  if (Gemstone* g = MainPieceBelow(x - 1, r); FallingOrDisposed(g)) return g;
  if (Gemstone* g = MainPieceBelow(x + 1, r); FallingOrDisposed(g)) return g;
  for (int32_t c : {x, x - 1, x + 1})
    if (Gemstone* g = Grid::GetFirstInDisposeGemstone(c, r)) return g;
  if (Gemstone* g = MainPieceBelow(x, r); FallingOrDisposed(g)) return g;
  return nullptr;
}

}  // namespace Vantor
