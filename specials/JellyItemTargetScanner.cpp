/*
 * Tables the cells that have no jelly and hold no main piece, a normal one or an item, as running
 * counts along rows, columns and rectangles, and keeps beside them the cells that do have jelly.
 * Scan rebuilds both from the grid, and the queries read what it stored. Their answers depend
 * chiefly on whether a cell of the input had jelly at that scan; the line queries also answer for
 * lines that hold jelly themselves. Entry and IsJellyCell refuse positions off the board.
 */
#include "specials/JellyItemTargetScanner.h"

#include <algorithm>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"

namespace Vantor {

namespace {
using Cell = platform::Vector2Int;
using InputType = ScanInput::ScanInputType;
}  // namespace

void JellyItemTargetScanner::Scan(const ScanCellGrid& cellData, const std::vector<TargetScanData>& boardTargetRectData,
                                  int32_t width, int32_t height) {
  (void)boardTargetRectData;
  aliveTarget.clear();
  jellyCells_.clear();
  boardSize = {width, height};
  // The flags are reset at the exact board size, while allTarget only grows. A negative size is
  // taken as 0, since the cast would make it huge.
  jellyFlags_.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0);
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t column = 0; column < width; ++column) {
      const auto index = static_cast<size_t>(column + row * width);
      if (allTarget.size() <= index) {
        allTarget.resize(index + 1);
        allTarget[index].masterPos = {-1, -1};
      }
      const CellGridInfo* cell = nullptr;
      if (static_cast<size_t>(column) < cellData.size() &&
          static_cast<size_t>(row) < cellData[static_cast<size_t>(column)].size())
        cell = cellData[static_cast<size_t>(column)][static_cast<size_t>(row)].get();
      const Gemstone* main = cell != nullptr ? cell->gem() : nullptr;
      const bool open = cell != nullptr && !cell->jelly && (main == nullptr || main->isNormal() || main->isItem());
      const int32_t f = open ? 1 : 0;
      TargetScanData& data = allTarget[index];
      data.level2Life = data.x = data.y = data.z = f;
      data.pos = {column, row};
      // Adding the left cell's x and the lower cell's z makes z this row's count so far plus that
      // of the rows below. With open cells (0, 0), (1, 0) and (1, 1), cell (1, 1) gets x 1, y 2
      // and z 1 + 2 = 3.
      if (column != 0) {
        data.x += allTarget[index - 1].x;
        data.z += allTarget[index - 1].x;
      }
      if (row != 0) {
        data.y += allTarget[index - static_cast<size_t>(width)].y;
        data.z += allTarget[index - static_cast<size_t>(width)].z;
      }
      // The entry is copied by value, so this has to come after its sums are complete.
      if (open) aliveTarget.push_back(data);
      if (cell != nullptr && cell->jelly) {
        jellyFlags_[index] = 1;
        jellyCells_.push_back(data.pos);
      }
    }
  }
}

const TargetScanData* JellyItemTargetScanner::Entry(Cell pos) const {
  if (pos.x < 0 || pos.y < 0 || pos.x >= boardSize.x || pos.y >= boardSize.y) return nullptr;
  const auto index = static_cast<size_t>(pos.x + pos.y * boardSize.x);
  return index < allTarget.size() ? &allTarget[index] : nullptr;
}

bool JellyItemTargetScanner::IsJellyCell(Cell pos) const {
  if (pos.x < 0 || pos.y < 0 || pos.x >= boardSize.x || pos.y >= boardSize.y) return false;
  const auto index = static_cast<size_t>(pos.x + pos.y * boardSize.x);
  return index < jellyFlags_.size() && jellyFlags_[index] != 0;
}

bool JellyItemTargetScanner::inputHasJelly(const ScanInput* input) const {
  if (input == nullptr) return false;
  return std::any_of(input->Pos.begin(), input->Pos.end(), [this](Cell pos) { return IsJellyCell(pos); });
}

bool JellyItemTargetScanner::RowHasJelly(int32_t row) const {
  return std::any_of(jellyCells_.begin(), jellyCells_.end(), [row](Cell pos) { return pos.y == row; });
}

bool JellyItemTargetScanner::ColumnHasJelly(int32_t column) const {
  return std::any_of(jellyCells_.begin(), jellyCells_.end(), [column](Cell pos) { return pos.x == column; });
}

bool JellyItemTargetScanner::HasAliveTarget(const ScanInput* input) const {
  return inputHasJelly(input) && !aliveTarget.empty();
}

const std::vector<TargetScanData>* JellyItemTargetScanner::GetAliveTarget(const ScanInput* input) const {
  return inputHasJelly(input) ? &aliveTarget : nullptr;
}

const TargetScanData* JellyItemTargetScanner::GetTargetData(const ScanInput* input, Cell pos) const {
  if (input == nullptr) return nullptr;
  // A match may read just its own cells, jelly or not; other inputs may read any board cell once
  // one of theirs has jelly.
  if (input->InputType == InputType::Match)
    return std::find(input->Pos.begin(), input->Pos.end(), pos) != input->Pos.end() ? Entry(pos) : nullptr;
  return inputHasJelly(input) ? Entry(pos) : nullptr;
}

int32_t JellyItemTargetScanner::GetRowTargetCount(const ScanInput* input, int32_t row) const {
  // A row with jelly of its own is counted for every input, null included.
  if (!inputHasJelly(input) && !RowHasJelly(row)) return 0;
  const TargetScanData* last = Entry(Cell(boardSize.x - 1, row));
  return last != nullptr ? last->x : 0;
}

int32_t JellyItemTargetScanner::GetColumnTargetCount(const ScanInput* input, int32_t column) const {
  if (!inputHasJelly(input) && !ColumnHasJelly(column)) return 0;
  const TargetScanData* top = Entry(Cell(column, boardSize.y - 1));
  return top != nullptr ? top->y : 0;
}

int32_t JellyItemTargetScanner::GetRectTargetCount(const ScanInput* input, Cell lbPos, int32_t width,
                                                   int32_t height) const {
  if (!inputHasJelly(input)) return 0;
  // The centre cell must have jelly, and it is worked out before any clipping: a 3 x 3 rectangle
  // from (2, 4) needs it at (3, 5), while a width of 4 rounds down to lbPos.x + 1.
  if (!IsJellyCell(Cell(lbPos.x + (width - 1) / 2, lbPos.y + (height - 1) / 2))) return 0;
  if (allTarget.size() < static_cast<size_t>(boardSize.x) * static_cast<size_t>(boardSize.y)) return 0;
  const auto z = [this](int32_t c, int32_t r) { return allTarget[static_cast<size_t>(c + r * boardSize.x)].z; };
  return RunningRectCount(z, boardSize.x, boardSize.y, lbPos, width, height);
}

std::vector<Cell> JellyItemTargetScanner::GetAliveTargetByRow(const ScanInput* input, int32_t row) const {
  std::vector<Cell> out;
  const bool jellyInput = inputHasJelly(input);
  for (int32_t column = 0; column < boardSize.x; ++column) {
    const Cell pos(column, row);
    const TargetScanData* data = Entry(pos);
    if (data == nullptr) continue;
    // An input with jelly gets the row's open cells whose life is not locked; any other input gets
    // the cells that already have jelly.
    if (jellyInput ? data->GetLockLife() < data->level2Life : IsJellyCell(pos)) out.push_back(pos);
  }
  return out;
}

std::vector<Cell> JellyItemTargetScanner::GetAliveTargetByColumn(const ScanInput* input, int32_t column) const {
  std::vector<Cell> out;
  const bool jellyInput = inputHasJelly(input);
  for (int32_t row = 0; row < boardSize.y; ++row) {
    const Cell pos(column, row);
    const TargetScanData* data = Entry(pos);
    if (data == nullptr) continue;
    if (jellyInput ? data->GetLockLife() < data->level2Life : IsJellyCell(pos)) out.push_back(pos);
  }
  return out;
}

// Returns the index of the line with the most open cells, not the count, and -1 when no line
// considered has one.
int32_t JellyItemTargetScanner::LineMax(const ScanInput* input, bool alongRow) const {
  const auto countOf = [this, alongRow](int32_t line) {
    const TargetScanData* end = alongRow ? Entry(Cell(boardSize.x - 1, line)) : Entry(Cell(line, boardSize.y - 1));
    return end == nullptr ? 0 : (alongRow ? end->x : end->y);
  };
  int32_t best = 0, bestLine = -1;
  const auto consider = [&](int32_t line) {
    const int32_t count = countOf(line);
    if (count > best) {
      best = count;
      bestLine = line;
    }
  };
  if (inputHasJelly(input)) {
    for (int32_t line = 0; line < (alongRow ? boardSize.y : boardSize.x); ++line) consider(line);
  } else {
    // Without jelly in the input only lines through a jelly cell compete. They come in scan order,
    // row by row, so with jelly at (6, 0) and (2, 3) and equal column counts above 0, column 6
    // wins over column 2. Meeting a line twice changes nothing.
    for (const Cell& pos : jellyCells_) consider(alongRow ? pos.y : pos.x);
  }
  return bestLine;
}

int32_t JellyItemTargetScanner::GetRowMaxTarget(const ScanInput* input) const { return LineMax(input, true); }
int32_t JellyItemTargetScanner::GetColumnMaxTarget(const ScanInput* input) const { return LineMax(input, false); }

}  // namespace Vantor
