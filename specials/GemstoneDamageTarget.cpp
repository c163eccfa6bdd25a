/*
 * Keeps a list of aimed cells with hit marks, an index from cell key to list position and a count
 * of cells not hit yet; AddCell, ClearCells and SetCellHit change them together so that they stay
 * in step. The row, column and rectangle setters go through the list form of SetTargetCell, which
 * replaces the old cells and then locks the new ones while the scan flag is set. Aimed pieces sit
 * in a separate id set that no cell operation touches.
 */
#include "specials/GemstoneDamageTarget.h"

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/GemManager.h"
#include "play/IBoardTargetScanner.h"

namespace Vantor {

namespace {

// The level's target table while it is being rebuilt this frame, else null.
IBoardTargetScanner* ScanningTable() {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return nullptr;
  IBoardTargetScanner& scanner = manager->TargetScanner();
  return scanner.ScanFlag() ? &scanner : nullptr;
}

}  // namespace

void GemstoneDamageTarget::ClearCells() {
  targetCells.clear();
  cellIndex.clear();
  notHitCount = 0;
}

GemstoneDamageTarget::TargetCell& GemstoneDamageTarget::AddCell(int32_t x, int32_t y) {
  // The stored position is the list's size before the push, so the third cell gets position 2. A
  // key already present leaves the list, the hit mark and the count alone.
  const auto [it, added] = cellIndex.try_emplace(GetCellIndex(x, y), targetCells.size());
  if (added) {
    targetCells.push_back({x, y, 0});
    ++notHitCount;
  }
  // The reference points into the vector, so the next cell added may invalidate it.
  return targetCells[it->second];
}

void GemstoneDamageTarget::SetTargetCell(const std::vector<platform::Vector2Int>& cellList) {
  ClearCells();
  for (const platform::Vector2Int& cell : cellList) AddCell(cell.x, cell.y);
  if (IBoardTargetScanner* scanner = ScanningTable()) scanner->LockTargetCell(cellList);
}

void GemstoneDamageTarget::SetTargetCell(platform::Vector2Int cell) {
  ClearCells();
  AddCell(cell.x, cell.y);
}

void GemstoneDamageTarget::SetTargetRow(int32_t row) {
  std::vector<platform::Vector2Int> cells;
  for (int32_t column = 0; column < CellGridManager::columnNum; ++column) cells.emplace_back(column, row);
  SetTargetCell(cells);
}

void GemstoneDamageTarget::SetTargetColumn(int32_t column) {
  std::vector<platform::Vector2Int> cells;
  for (int32_t row = 0; row < CellGridManager::rowNum; ++row) cells.emplace_back(column, row);
  SetTargetCell(cells);
}

void GemstoneDamageTarget::SetTargetRect(int32_t lbx, int32_t lby, int32_t width, int32_t height) {
  std::vector<platform::Vector2Int> cells;
  // Cells are not clipped to the board, and a zero or negative size gives an empty list, which
  // still clears the old cells.
  for (int32_t column = lbx; column < lbx + width; ++column)
    for (int32_t row = lby; row < lby + height; ++row) cells.emplace_back(column, row);
  SetTargetCell(cells);
}

void GemstoneDamageTarget::SetTargetGemstone(Gemstone* gemstone) {
  if (gemstone == nullptr) return;
  targetGemstone.clear();
  targetGemstone.insert(gemstone->InstanceId());
  if (IBoardTargetScanner* scanner = ScanningTable())
    scanner->LockTargetCell(platform::Vector2Int(gemstone->ColumnIndex(), gemstone->RowIndex()));
}

bool GemstoneDamageTarget::ContainsGemstone(Gemstone* gemstone) const {
  return gemstone != nullptr && targetGemstone.contains(gemstone->InstanceId());
}

bool GemstoneDamageTarget::ContainsPos(int32_t x, int32_t y) const {
  const auto it = cellIndex.find(GetCellIndex(x, y));
  return it != cellIndex.end() && targetCells[it->second].hit != 0;
}

void GemstoneDamageTarget::SetCellHit(int32_t x, int32_t y) {
  TargetCell& cell = AddCell(x, y);
  // Only the first hit lowers the count. A cell that AddCell has just listed raised it by one, so
  // its net change is zero.
  if (cell.hit == 0) --notHitCount;
  cell.hit = 1;
}

bool GemstoneDamageTarget::HasNotHitTarget() const { return notHitCount > 0; }

std::vector<platform::Vector2Int> GemstoneDamageTarget::GetNotHitTarget() const {
  std::vector<platform::Vector2Int> out;
  for (const TargetCell& cell : targetCells)
    if (cell.hit == 0) out.emplace_back(cell.x, cell.y);
  return out;
}

}  // namespace Vantor
