/*
 * Turns the board into running counts of the pieces that IsItemOnly accepts, so that row, column
 * and rectangle questions need a few table entries instead of a walk over cells. Scan must run
 * first, since the queries use the size and sums it stored. Each count query passes its input
 * through CheckInput and answers 0 when that refuses.
 */
#include "specials/ItemOnlyTargetScanner.h"

#include "board/CellGridManager.h"
#include "board/Gemstone.h"

namespace Vantor {

namespace {
using GT = Const::GemstoneType;
using InputType = ScanInput::ScanInputType;
}  // namespace

bool ItemOnlyTargetScanner::IsItemOnly(const Gemstone* piece) {
  if (piece == nullptr) return false;
  switch (piece->gemstoneType()) {
    case GT::RefriMachine:
    case GT::Safedoor: return true;
    case GT::Biscuit: return piece->life() == 2;
    default: return false;
  }
}

bool ItemOnlyTargetScanner::CheckInput(const ScanInput* input) {
  if (input == nullptr) return false;
  switch (input->InputType) {
    case InputType::ComboItem:
    case InputType::Skill: return true;
    case InputType::Item:
      for (const platform::Vector2Int& cell : input->Pos) {
        // The piece is looked up at the time of the question, not of the last scan, so the answer
        // can change between scans.
        const Gemstone* piece = CellGridManager::GetGemstone(cell.x, cell.y, false, false);
        if (piece != nullptr && piece->gemstoneType() == GT::Plane) return false;
      }
      return true;
    default: return false;
  }
}

void ItemOnlyTargetScanner::Scan(const ScanCellGrid& cellData, const std::vector<TargetScanData>& boardTargetRectData,
                                 int32_t width, int32_t height) {
  (void)cellData;
  size = {width, height};
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      const auto index = static_cast<size_t>(column + row * width);
      if (scanData.size() <= index) scanData.resize(index + 1);
      // A cell that the board table gives no life, or does not reach, counts 0 whatever piece
      // stands there.
      const bool life = index < boardTargetRectData.size() && boardTargetRectData[index].life > 0;
      const int32_t f = life && IsItemOnly(CellGridManager::GetGemstone(column, row, false, false)) ? 1 : 0;
      Vector3Int& data = scanData[index];
      // x runs along the row, y up the column, and z is this row's x plus the z of the cell below.
      // With counted pieces at (2, 0) and (4, 1), cell (4, 1) gets x 1, y 1 and z 1 + 1 = 2. Rows
      // must go upwards and columns rightwards, because each entry reads its left and lower
      // neighbours.
      data.x = f + (column > 0 ? scanData[index - 1].x : 0);
      data.y = f + (row > 0 ? scanData[index - static_cast<size_t>(width)].y : 0);
      data.z = data.x + (row > 0 ? scanData[index - static_cast<size_t>(width)].z : 0);
    }
  }
}

int32_t ItemOnlyTargetScanner::GetRowTargetCount(const ScanInput* input, int32_t row) const {
  if (!CheckInput(input) || row < 0 || row >= size.y) return 0;
  const auto index = static_cast<size_t>(size.x - 1 + row * size.x);
  return index < scanData.size() ? scanData[index].x : 0;
}

int32_t ItemOnlyTargetScanner::GetColumnTargetCount(const ScanInput* input, int32_t column) const {
  if (!CheckInput(input) || column < 0 || column >= size.x) return 0;
  const auto index = static_cast<size_t>(column + (size.y - 1) * size.x);
  return index < scanData.size() ? scanData[index].y : 0;
}

int32_t ItemOnlyTargetScanner::GetRectTargetCount(const ScanInput* input, platform::Vector2Int lbPos, int32_t width,
                                                  int32_t height) const {
  // The lambda below reads without a bounds check, so the table must cover the whole board first.
  if (!CheckInput(input) || scanData.size() < static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) return 0;
  const auto z = [this](int32_t c, int32_t r) { return scanData[static_cast<size_t>(c + r * size.x)].z; };
  return RunningRectCount(z, size.x, size.y, lbPos, width, height);
}

}  // namespace Vantor
