/*
 * Answers aiming questions from the table that the last scan and the locks since then left behind,
 * and changes none of its entries. Target-cell questions read the running counts x, y and z, while
 * alive-piece questions walk the cells and use the master position to count a multi-cell piece
 * once. What the item scanners hold is added on top, in most queries only for scanners that report
 * IsAutoCalc. The best-line and best-rectangle searches run these counts over each candidate and
 * settle ties by fewest locks, by a draw from the level generator, or by returning the whole tie.
 */
#include <algorithm>
#include <span>
#include <unordered_map>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/ListExtensions.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "specials/BoardTargetScanner.h"

namespace Vantor {

namespace {
using Cell = platform::Vector2Int;
using LifeType = TargetScanData::LifeType;

// A cell without a master, or one of a shared group, counts for itself.
bool CountsForItself(const TargetScanData& data) {
  // A negative coordinate marks a cell without a master. The Share test is separate because cells
  // of a shared group must each count even where they carry a master position; treated like a
  // large piece, the group would collapse to a single target.
  return data.masterPos.x < 0 || data.masterPos.y < 0 || data.Level2LifeType == LifeType::Share;
}
}  // namespace

// ---- alive targets ----

bool BoardTargetScanner::HasAliveTarget(const ScanInput* scanInput) const {
  // The table's own count settles the usual case without asking the scanners. The loop below asks
  // scanners whatever their IsAutoCalc says, so true here does not promise that GetAliveTarget
  // returns anything.
  if (aliveCount_ > 0) return true;
  for (const auto& scanner : itemTargetScanner)
    if (scanner->HasAliveTarget(scanInput)) return true;
  return false;
}

// Returns copies, so callers may change them without touching the table. The order is fixed: table
// cells in scan order, then cells known only to item scanners, in scanner order.
std::vector<TargetScanData> BoardTargetScanner::GetAliveTarget(const ScanInput* scanInput) const {
  std::vector<TargetScanData> out;
  const std::vector<Cell> alive = AliveCells();
  bool anyItem = false;
  for (const auto& scanner : itemTargetScanner)
    anyItem = anyItem || (scanner->IsAutoCalc() && scanner->HasAliveTarget(scanInput));
  // With no item scanner contributing, no cell can appear twice, so the index map is skipped.
  if (!anyItem) {
    for (const Cell& cell : alive) out.push_back(*Entry(cell));
    return out;
  }
  // Entries by index in the order added: the table's alive cells, then what the item scanners hold.
  std::unordered_map<int32_t, size_t> slot;
  for (const Cell& cell : alive) {
    slot.emplace(GetIndex(cell), out.size());
    out.push_back(Entry(cell)->Clone());
  }
  for (const auto& scanner : itemTargetScanner) {
    if (!scanner->IsAutoCalc() || !scanner->HasAliveTarget(scanInput)) continue;
    const std::vector<TargetScanData>* list = scanner->GetAliveTarget(scanInput);
    if (list == nullptr) continue;
    for (const TargetScanData& data : *list) {
      // The key is the same index GetIndex gives, so an item on a cell already listed finds that
      // cell's slot. On a board 9 wide, (2, 3) has key 29 from either source.
      const auto [at, added] = slot.try_emplace(data.pos.x + boardSize.x * data.pos.y, out.size());
      if (added) {
        out.push_back(data);
        continue;
      }
      TargetScanData& into = out[at->second];
      // Only the lives per level are summed; the lock counts stay those of the entry that took the
      // slot first.
      into.level1Life += data.level1Life;
      into.level2Life += data.level2Life;
      into.level3Life += data.level3Life;
    }
  }
  return out;
}

std::vector<Cell> BoardTargetScanner::GetAliveTargetByRow(const ScanInput* scanInput, int32_t row) const {
  (void)scanInput;
  std::vector<Cell> out;
  for (int32_t column = 0; column < boardSize.x; ++column)
    if (IsAliveCell(Cell(column, row))) out.emplace_back(column, row);
  return out;
}

// Unlike the row version, this also asks the item scanners, and without the IsAutoCalc test. The
// find keeps a cell held by both the table and a scanner from being listed twice; table cells come
// first, from the bottom up.
std::vector<Cell> BoardTargetScanner::GetAliveTargetByColumn(const ScanInput* scanInput, int32_t column) const {
  std::vector<Cell> out;
  for (int32_t row = 0; row < boardSize.y; ++row)
    if (IsAliveCell(Cell(column, row))) out.emplace_back(column, row);
  for (const auto& scanner : itemTargetScanner)
    for (const Cell& cell : scanner->GetAliveTargetByColumn(scanInput, column))
      if (std::find(out.begin(), out.end(), cell) == out.end()) out.push_back(cell);
  return out;
}

// Counts pieces, not cells. A 2 x 2 piece adds 1 to each of the two rows it covers, because its
// life is read from the master's entry even when the master lies on another line.
int32_t BoardTargetScanner::AliveCountAlong(bool alongRow, int32_t line) const {
  const int32_t length = alongRow ? boardSize.x : boardSize.y;
  int32_t count = 0;
  // The masters met on this line (a line holds few multi-cell pieces), in a list kept between calls.
  std::vector<Cell>& masters = masterScratch_;
  // The list is shared with GetAliveRectTargetCount, so a walk must finish before another starts;
  // a nested call would erase the masters already met and count a piece again.
  masters.clear();
  for (int32_t i = 0; i < length; ++i) {
    const Cell pos = alongRow ? Cell(i, line) : Cell(line, i);
    const TargetScanData* data = Entry(pos);
    if (data == nullptr) continue;
    if (CountsForItself(*data)) {
      if (data->IsAlive()) ++count;
      continue;
    }
    if (std::find(masters.begin(), masters.end(), data->masterPos) != masters.end()) continue;
    // The master is noted before its life is checked, so a dead piece is looked up once and its
    // other cells on the line are skipped.
    masters.push_back(data->masterPos);
    const TargetScanData* master = Entry(data->masterPos);
    if (master != nullptr && master->IsAlive()) ++count;
  }
  return count;
}

int32_t BoardTargetScanner::GetAliveTargetCountByRow(const ScanInput* scanInput, int32_t row) const {
  (void)scanInput;
  return AliveCountAlong(true, row);
}

int32_t BoardTargetScanner::GetAliveTargetCountByColumn(const ScanInput* scanInput, int32_t column) const {
  (void)scanInput;
  return AliveCountAlong(false, column);
}

// Sums locks cell by cell without regard to masters, so the result is an amount of life and not a
// number of pieces. LineMaxTarget uses it to break ties.
int32_t BoardTargetScanner::LockCountAlong(bool alongRow, int32_t line) const {
  const int32_t length = alongRow ? boardSize.x : boardSize.y;
  int32_t count = 0;
  for (int32_t i = 0; i < length; ++i)
    if (const TargetScanData* data = Entry(alongRow ? Cell(i, line) : Cell(line, i))) count += data->GetLockLife();
  return count;
}

int32_t BoardTargetScanner::GetLockLifeCountByRow(const ScanInput* scanInput, int32_t row) const {
  (void)scanInput;
  return LockCountAlong(true, row);
}

int32_t BoardTargetScanner::GetLockLifeCountByColumn(const ScanInput* scanInput, int32_t column) const {
  (void)scanInput;
  return LockCountAlong(false, column);
}

// ---- one cell ----

std::optional<TargetScanData> BoardTargetScanner::GetTargetData(const ScanInput* scanInput, Cell pos) const {
  const TargetScanData* entry = GetTargetData(pos);
  if (entry == nullptr) return std::nullopt;
  // Works on a copy: adding to the entry itself would pile the scanners' lives into the table at
  // each query.
  TargetScanData data = *entry;
  for (const auto& scanner : itemTargetScanner) {
    if (!scanner->IsAutoCalc()) continue;
    const TargetScanData* more = scanner->GetTargetData(scanInput, pos);
    if (more == nullptr) continue;
    data.level1Life += more->level1Life;
    data.level2Life += more->level2Life;
    data.level3Life += more->level3Life;
    data.level1LockLife += more->level1LockLife;
    data.level2LockLife += more->level2LockLife;
    data.level3LockLife += more->level3LockLife;
    // The total is raised by the added lives of the three levels, and UpdateLife follows once the
    // sums are in place, since GetTargetUnlockLife reads life from this copy.
    data.allLife += more->level1Life + more->level2Life + more->level3Life;
    data.UpdateLife();
  }
  return data;
}

int32_t BoardTargetScanner::GetTargetUnlockLife(const ScanInput* scanInput, Cell pos, bool inculdeHide) const {
  const std::optional<TargetScanData> data = GetTargetData(scanInput, pos);
  if (!data) return 0;
  // With allLife 3, life 2 and 1 locked, the answer is 2 when hidden lives are included and 1 when
  // they are not. A cell outside the table gives 0, the same as one whose lives are fully locked.
  return (inculdeHide ? data->allLife : data->life) - data->GetLockLife();
}

// ---- rows and columns ----

int32_t BoardTargetScanner::GetRowTargetNum(const ScanInput* scanInput, int32_t row) const {
  if (row < 0 || row >= boardSize.y) return -1;
  const TargetScanData* last = GetTargetData(Cell(boardSize.x - 1, row));
  if (last == nullptr) return -1;
  // x runs along the row from column 0, so the entry in the last column already holds the count
  // for the whole row.
  int32_t count = last->x;
  for (const auto& scanner : itemTargetScanner)
    if (scanner->IsAutoCalc()) count += scanner->GetRowTargetCount(scanInput, row);
  return count;
}

int32_t BoardTargetScanner::GetColTargetNum(const ScanInput* scanInput, int32_t col) const {
  if (col < 0 || col >= boardSize.x) return -1;
  const TargetScanData* top = GetTargetData(Cell(col, boardSize.y - 1));
  if (top == nullptr) return -1;
  // y runs up the column from row 0, so the top entry holds the whole column's count.
  int32_t count = top->y;
  for (const auto& scanner : itemTargetScanner)
    if (scanner->IsAutoCalc()) count += scanner->GetColumnTargetCount(scanInput, col);
  return count;
}

Cell BoardTargetScanner::LineMaxTarget(const ScanInput* scanInput, bool alongRow) const {
  const int32_t lines = alongRow ? boardSize.y : boardSize.x;
  int32_t max = 0, result = -1, resultLine = -1;
  std::vector<int32_t> ties, tieLocks;
  for (int32_t line = 0; line < lines; ++line) {
    if (!alongRow && GetTargetData(Cell(line, boardSize.y - 1)) == nullptr) continue;
    int32_t count = AliveCountAlong(alongRow, line);
    for (const auto& scanner : itemTargetScanner)
      if (scanner->IsAutoCalc())
        count +=
            alongRow ? scanner->GetRowTargetCount(scanInput, line) : scanner->GetColumnTargetCount(scanInput, line);
    if (count > max) {
      // Both lists restart together and grow together, since the index of the smallest lock is
      // used to pick from ties.
      ties = {line};
      tieLocks = {LockCountAlong(alongRow, line)};
      max = result = count;
      resultLine = line;
    } else if (count == max) {
      ties.push_back(line);
      tieLocks.push_back(LockCountAlong(alongRow, line));
    }
  }
  // As max starts at 0, lines with nothing alive tie at 0: two or more of them give the least
  // locked line with count 0, while a lone empty line gives (-1, -1).
  if (ties.size() < 2) return {resultLine, result};
  const int32_t pick = ListExtensions::IndexOfMin(std::span<const int32_t>(tieLocks));
  return {ties[static_cast<size_t>(pick)], max};
}

Cell BoardTargetScanner::GetRowMaxTarget(const ScanInput* scanInput) const { return LineMaxTarget(scanInput, true); }
Cell BoardTargetScanner::GetColumnMaxTarget(const ScanInput* scanInput) const {
  return LineMaxTarget(scanInput, false);
}

// The same counting as LineMaxTarget, but the whole tie is returned in ascending order and locks
// play no part. When nothing is alive, the list holds the lines examined, with count 0, so callers
// must look at the count as well as the list.
std::pair<std::vector<int32_t>, int32_t> BoardTargetScanner::LineMaxTargets(const ScanInput* scanInput,
                                                                            bool alongRow) const {
  const int32_t lines = alongRow ? boardSize.y : boardSize.x;
  int32_t max = 0;
  std::vector<int32_t> best;
  for (int32_t line = 0; line < lines; ++line) {
    if (!alongRow && GetTargetData(Cell(line, boardSize.y - 1)) == nullptr) continue;
    int32_t count = AliveCountAlong(alongRow, line);
    for (const auto& scanner : itemTargetScanner)
      if (scanner->IsAutoCalc())
        count +=
            alongRow ? scanner->GetRowTargetCount(scanInput, line) : scanner->GetColumnTargetCount(scanInput, line);
    if (count > max) {
      best = {line};
      max = count;
    } else if (count == max) {
      best.push_back(line);
    }
  }
  return {best, max};
}

std::pair<std::vector<int32_t>, int32_t> BoardTargetScanner::GetRowMaxTargets(const ScanInput* scanInput) const {
  return LineMaxTargets(scanInput, true);
}
std::pair<std::vector<int32_t>, int32_t> BoardTargetScanner::GetColumnMaxTargets(const ScanInput* scanInput) const {
  return LineMaxTargets(scanInput, false);
}

// ---- rectangles ----

int32_t BoardTargetScanner::GetRectTargetCount(const ScanInput* input, Cell lbPos, int32_t width,
                                               int32_t height) const {
  // Cuts the size at the right and upper edges. On a board 9 wide, width 3 from column 8 leaves 1
  // column.
  const int32_t w = std::min(width, boardSize.x - lbPos.x);
  const int32_t h = std::min(height, boardSize.y - lbPos.y);
  const auto z = [this](int32_t c, int32_t r) { return boardTargetRectData[static_cast<size_t>(GetIndex(c, r))].z; };
  // The table must cover the whole board before z is read, because the lambda indexes it without a
  // bounds check.
  if (boardTargetRectData.size() < static_cast<size_t>(boardSize.x) * static_cast<size_t>(boardSize.y)) return 0;
  const Cell top(lbPos.x - 1 + w, lbPos.y - 1 + h);
  if (w <= 0 || h <= 0 || !OnBoard(top)) return 0;
  // z counts targets from (0, 0) up to and including its cell, so a 3 x 2 rectangle at (2, 1)
  // holds z(4, 2) - z(1, 2) - z(4, 0) + z(1, 0).
  int32_t count = RunningRectCount(z, boardSize.x, boardSize.y, lbPos, width, height);
  for (const auto& scanner : itemTargetScanner)
    if (scanner->IsAutoCalc()) count += scanner->GetRectTargetCount(input, lbPos, w, h);
  // A large piece counts once however many of its cells the rectangle covers.
  const platform::RectInt area{lbPos.x, lbPos.y, w, h};
  for (const platform::RectInt& piece : rectGroup) {
    const int32_t overlap = MathUtils::GetIntersect(area, piece);
    // The running counts hold one per target cell. A 2 x 2 piece fully inside was counted 4 times,
    // so 3 come off; with a single cell inside there is nothing to correct.
    if (overlap > 1) count -= overlap - 1;
  }
  return count;
}

int32_t BoardTargetScanner::GetRectTargetNum(const ScanInput* scanInput, int32_t centerColIndex, int32_t centerRowIndex,
                                             int32_t width, int32_t height) const {
  // Turns a centre into a lower-left corner. Width 3 around column 4 starts at 3 and ends at 5; an
  // even width of 4 also starts at 3 and ends at 6, so the extra column falls on the right, and
  // the extra row on top.
  return GetRectTargetCount(scanInput, Cell(centerColIndex - (width - 1) / 2, centerRowIndex - (height - 1) / 2), width,
                            height);
}

int32_t BoardTargetScanner::GetAliveRectTargetCount(const ScanInput* input, Cell lbPos, int32_t width, int32_t height,
                                                    const std::vector<uint8_t>& aliveIndexs) const {
  const int32_t w = std::min(width, boardSize.x - lbPos.x);
  const int32_t h = std::min(height, boardSize.y - lbPos.y);
  int32_t count = 0;
  std::vector<Cell>& masters = masterScratch_;
  masters.clear();
  for (int32_t column = lbPos.x; column < lbPos.x + w; ++column) {
    for (int32_t row = lbPos.y; row < lbPos.y + h; ++row) {
      const Cell pos(column, row);
      const TargetScanData* data = Entry(pos);
      const auto index = static_cast<size_t>(GetIndex(pos));
      // The flag belongs to the cell, not to its piece: a large piece is considered once at least
      // one of its flagged cells lies in the rectangle. A negative index turns into a huge size_t
      // and fails the size test.
      if (data == nullptr || index >= aliveIndexs.size() || aliveIndexs[index] == 0) continue;
      if (CountsForItself(*data)) {
        if (data->IsAlive()) ++count;
        continue;
      }
      if (std::find(masters.begin(), masters.end(), data->masterPos) != masters.end()) continue;
      masters.push_back(data->masterPos);
      const TargetScanData* master = Entry(data->masterPos);
      if (master != nullptr && master->IsAlive()) ++count;
    }
  }
  // Runs after the walk, when the shared list of masters is no longer needed.
  for (const auto& scanner : itemTargetScanner)
    if (scanner->IsAutoCalc()) count += scanner->GetRectTargetCount(input, lbPos, w, h);
  return count;
}

Vector3Int BoardTargetScanner::GetRectMaxTargetOfAliveTarget(const ScanInput* input, int32_t halfWidth,
                                                             int32_t halfHeight,
                                                             std::optional<platform::RectInt> excludeRect) const {
  // Starting at -1 lets an alive cell win even with a count of 0; (-1, -1, -1) is left when there
  // are no alive cells or the excluded rectangle contains them all.
  int32_t best = -1;
  Cell bestCell(-1, -1);
  std::vector<Cell> ties;
  for (const Cell& cell : AliveCells()) {
    // Only the centre cell is tested; the rectangle around an accepted cell may still reach into
    // the excluded area.
    if (excludeRect && excludeRect->Contains(cell)) continue;
    const Cell lb(std::max(0, cell.x - halfWidth), std::max(0, cell.y - halfHeight));
    // The far edge stays at cell + half size, so a rectangle cut at the left or lower edge
    // shrinks. Column 1 with half width 2 gives start 0 and width 4, columns 0 to 3.
    const int32_t count = GetRectTargetCount(input, lb, cell.x + halfWidth - lb.x + 1, cell.y + halfHeight - lb.y + 1);
    if (count > best) {
      ties = {cell};
      best = count;
      bestCell = cell;
    } else if (count == best) {
      ties.push_back(cell);
    }
  }
  if (ties.size() < 2) return {bestCell.x, bestCell.y, best};
  // A number is drawn only for a real tie. An extra or missing draw, or another order of the ties,
  // would change the results that follow from the level seed.
  const Cell drawn = ties[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(ties.size())))];
  return {drawn.x, drawn.y, best};
}

std::pair<std::vector<Cell>, int32_t> BoardTargetScanner::GetRectMaxTargetOfAliveTargets(const ScanInput* input,
                                                                                         int32_t halfWidth,
                                                                                         int32_t halfHeight) const {
  std::vector<Cell> cells;
  // One flag per table index, filled completely before the second loop, because each rectangle
  // counts alive cells that come later in scan order too.
  std::vector<uint8_t> indices(boardTargetRectData.size(), 0);
  for (const Cell& cell : AliveCells()) {
    const TargetScanData* data = GetTargetData(cell);
    if (data == nullptr || !data->IsAlive()) continue;
    cells.push_back(cell);
    indices[static_cast<size_t>(GetIndex(cell))] = 1;
  }
  if (cells.empty()) return {{}, 0};
  int32_t best = 0;
  std::vector<Cell> ties;
  for (const Cell& cell : cells) {
    // The rectangle keeps its size and moves inwards at the lower and left edges.
    const Cell lb(std::max(0, cell.x - halfWidth), std::max(0, cell.y - halfHeight));
    // The width does not depend on the clamped corner: column 1 with half width 2 covers columns 0
    // to 4, one more than in GetRectMaxTargetOfAliveTarget.
    const int32_t count = GetAliveRectTargetCount(input, lb, 2 * halfWidth + 1, 2 * halfHeight + 1, indices);
    if (count > best) {
      ties = {cell};
      best = count;
    } else if (count == best) {
      ties.push_back(cell);
    }
  }
  return {ties, best};
}

// Tries each cell as a lower-left corner, column by column, which also fixes the order of the
// ties. Corners near the right and upper edges compete with the part of their rectangle that is on
// the board.
Vector3Int BoardTargetScanner::GetRectMaxTarget(const ScanInput* input, int32_t width, int32_t height,
                                                std::optional<platform::RectInt> excludeRect) const {
  int32_t max = 0, result = -1;
  Cell resultCell(-1, -1);
  std::vector<Cell> ties;
  for (int32_t column = 0; column < boardSize.x; ++column) {
    for (int32_t row = 0; row < boardSize.y; ++row) {
      const Cell corner(column, row);
      if (!CheckIndex(GetIndex(corner))) continue;
      if (excludeRect && excludeRect->Contains(corner)) continue;
      const int32_t count = GetRectTargetCount(input, corner, width, height);
      if (count > max) {
        ties = {corner};
        max = result = count;
        resultCell = corner;
      } else if (max > 0 && count == max) {
        ties.push_back(corner);
      }
    }
  }
  if (ties.size() < 2) return {resultCell.x, resultCell.y, result};
  const Cell drawn = ties[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(ties.size())))];
  return {drawn.x, drawn.y, result};
}

}  // namespace Vantor
