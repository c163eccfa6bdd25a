// The fall rules of a piece: when it may start falling, where it falls, and how falling pieces queue.

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/GlobalDefine.h"
#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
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
}  // namespace

bool GemstoneDataModel::CanFallin() {
  CellGridInfo* cell = Grid::GetCellGrid(ColumnIndex(), RowIndex());
  if (cell != nullptr && cell->GetTopHasStopFallItem()) return false;
  if (IsSwapGemstoneUsingItem() || isLock) return false;
  if (BoardServices::GemManager().IsDelayGemstone(InstanceId) && !(cell != nullptr && cell->Contains(InstanceId)))
    return false;
  if (!isItem && !GemstoneModelFactory::isMainGemstone(tiledId)) return false;
  if (_localPosition.y - RowToPosition(RowIndex()) < 0.1f) return true;
  return CheckOverlayGemstone(1.24f) == nullptr;
}

Vector2Int GemstoneDataModel::GetFallinPos() {
  const int32_t column = ColumnIndex();
  const int32_t row = RowIndex();
  if (_fallInWidth <= 0) return Vector2Int(column, 999);
  int32_t resultRow = 999;
  bool passed = true;
  for (int32_t i = 0; i < _fallInWidth && passed; ++i) {
    const int32_t c = column + i;
    const int32_t drop = Grid::getNextDropIndex(c, row);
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
  Gemstone* below = Grid::GetGemstone(x, y - 1, true, false);
  if (below == nullptr) return false;
  Gemstone* blocker = nullptr;
  if (below->isFallIn()) {
    blocker = below;
  } else if (isNormal || isItem) {
    Gemstone* side = x > 0 ? Grid::GetGemstone(x - 1, y - 1, true, false) : nullptr;
    if (side == nullptr || !side->isFallIn()) side = Grid::GetGemstone(x + 1, y - 1, true, false);
    if (side != nullptr && side->isFallIn()) blocker = side;
  }
  if (blocker == nullptr) return false;
  if (blocker->fallInTime() < GlobalDefine::PreviouGemFrezzeTime) return true;
  return Vector3::Distance(TransformPosition(blocker), _localPosition) < 1.281f;
}

Vector2Int GemstoneDataModel::getNextFallPoint() {
  Gemstone* below = Grid::GetGemstone(ColumnIndex(), RowIndex() - 1, false, false);
  if (below == nullptr || below->gemstoneType() == GT::Empty || below->isDispose() || readyToFallin() ||
      !(isNormal || isItem))
    return cellPosition;
  const Vector2Int right(ColumnIndex() + 1, RowIndex() - 1);
  if (CanNearFallTo(right)) return right;
  const Vector2Int left(ColumnIndex() - 1, RowIndex() - 1);
  if (CanNearFallTo(left)) return left;
  return cellPosition;
}

bool GemstoneDataModel::CanNearFallTo(Vector2Int cell) {
  CellGridInfo* info = Grid::GetCellGrid(cell.x, cell.y);
  if (info == nullptr || info->GetTopHasStopFallItem() || Grid::CanFallFromTop(cell.x, cell.y) ||
      Grid::isFreezeCell(cell.x, cell.y))
    return false;
  const Gemstone* occupant = info->gem();
  return occupant == nullptr || occupant->gemstoneType() == GT::Empty;
}

bool GemstoneDataModel::readyToFallin() {
  const int32_t column = ColumnIndex();
  for (int32_t r = RowIndex() - 1; r >= 0; --r) {
    if (Grid::isFillIndex(column, r)) return false;
    Gemstone* g = Grid::GetGemstone(column, r, false, false);
    if (g != nullptr && g->isStaticItem() && g->gemstoneType() != GT::Icecream && g->gemstoneType() != GT::Glass)
      return false;
    if (g == nullptr || g->gemstoneType() == GT::Empty || g->isDispose()) return true;
    const Gemstone* main = g->DataModel().mainGemstone.get();
    if (g->FallInWidth() > 1 || (main != nullptr && main->FallInWidth() > 1)) return false;
  }
  return false;
}

bool GemstoneDataModel::IsMoveableStone() const {
  return !isMoveing && !isStaticItem && !isDispose() && !isLock && !isUnFillInSide;
}

float GemstoneDataModel::fallInLength() const {
  const float t = fallInTime;
  const float squared = GlobalDefine::DropParam1 * t * t;
  const float linear = GlobalDefine::DropParam2 * t;
  const float length = squared + linear;
  return length < 0.0f ? 0.0f : length;
}

bool GemstoneDataModel::isOverlay(Gemstone* piece, Vector3 position, float distance) {
  if (piece == nullptr) return false;
  const Vector3 p = TransformPosition(piece);
  if (std::fabs(p.x - position.x) >= 0.1f) return false;
  return Vector3::Distance(p, position) < distance;
}

Gemstone* GemstoneDataModel::OverlapCandidate(int32_t column, int32_t row, Vector3 position) const {
  CellGridInfo* cell = Grid::GetCellGrid(column, row);
  if (cell == nullptr) return nullptr;
  if (Gemstone* main = cell->gem()) return main;
  // Several pieces may still play their removal here: the falling piece queues behind the nearest.
  Gemstone* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& p : cell->inDisposeGemstone) {
    if (!p) continue;
    const float d = Vector3::Distance(TransformPosition(p.get()), position);
    if (d < best) {
      best = d;
      nearest = p.get();
    }
  }
  return nearest;
}

Gemstone* GemstoneDataModel::CheckOverlayGemstone(float distance) {
  const int32_t row = RowIndex();
  for (int32_t i = 0; i < _fallInWidth; ++i) {
    const int32_t c = ColumnIndex() + i;
    if (Grid::GetGemstone(c, row - 1, true, false) == nullptr) continue;
    Gemstone* candidate = OverlapCandidate(c, row - 1, _localPosition);
    if (isOverlay(candidate, _localPosition, distance)) return candidate;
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
    const int32_t c = ColumnIndex() + i;
    Gemstone* below = Grid::GetGemstone(c, row - 1, true, false);
    if (below == nullptr) continue;
    const Vector3 belowPosition = TransformPosition(below);
    const Vector3 test(belowPosition.x, position.y, belowPosition.z);
    Gemstone* candidate = OverlapCandidate(c, row - 1, test);
    if (isOverlay(candidate, test, distance)) return candidate;
  }
  return nullptr;
}

Gemstone* GemstoneDataModel::getFallTargetNextGemstone(int32_t x, int32_t y) {
  const int32_t r = y - 1;
  if (!(isNormal || isItem)) {
    Gemstone* g = Grid::GetGemstone(x, r, true, false);
    return FallingOrDisposed(g) ? g : nullptr;
  }
  if (Gemstone* g = Grid::GetGemstone(x - 1, r, true, false); FallingOrDisposed(g)) return g;
  if (Gemstone* g = Grid::GetGemstone(x + 1, r, true, false); FallingOrDisposed(g)) return g;
  for (int32_t c : {x, x - 1, x + 1})
    if (Gemstone* g = Grid::GetFirstInDisposeGemstone(c, r)) return g;
  if (Gemstone* g = Grid::GetGemstone(x, r, true, false); FallingOrDisposed(g)) return g;
  return nullptr;
}

}  // namespace Vantor
