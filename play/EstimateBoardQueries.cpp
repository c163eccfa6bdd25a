// The drop pattern queries of the difficulty model. They read only the estimate grid: under Boost, which
// colour dropped into a column would compose a special item; under Block and in the result phase, which
// colours would complete a match there. Several line tests let one cell of a line differ when the cell next
// to it across the line holds the colour, since one swap would mend it.

#include <algorithm>

#include "play/EstimateBoard.h"
#include "play/GemManager.h"

namespace Vantor {

using GS = Const::GameState;

namespace {

// The grid's marks (0, -1, -2 and -100) and the -1 that several helpers return for "no answer" are
// all below 1, so this one test keeps out both.
bool IsColour(int32_t value) { return value > 0; }

// With no GemManager the state counts as InMenu, for which neither GetEstimateBoostType nor
// GetEstimateExceptType gives a colour.
GS StateNow() {
  const GemManager* manager = GemManager::Instance();
  return manager != nullptr ? manager->NowGameState() : GS::InMenu;
}

// The longest run a line test reads, and the line lengths the queries ask about.
constexpr int32_t kComposeReach = 5;
constexpr int32_t kLineOfFour = 4;
constexpr int32_t kLineOfThree = 3;

}  // namespace

// ---- the value set ----

void EstimateBoard::ValueSet::Add(int32_t value) {
  // A value already held, or one that finds the array full, is dropped silently, so several tests
  // may add the same colour.
  if (Contains(value) || size_ == values_.size()) return;
  values_[size_++] = value;
}

void EstimateBoard::ValueSet::Add(const ValueSet& other) {
  for (int32_t value : other) Add(value);
}

bool EstimateBoard::ValueSet::Contains(int32_t value) const { return std::find(begin(), end(), value) != end(); }

// ---- cell helpers ----

int32_t EstimateBoard::GetGridType(int32_t x, int32_t y) const {
  // The extra row rows_ gives -1 here but 0 from EstimateAt: this helper stops at the board,
  // EstimateAt at the grid.
  return OnBoard(x, y) ? grid_[static_cast<size_t>(x * stride_ + y)] : -1;
}

// Reads the count cells from x - 1 down to x - count and returns their common value, which may be
// a mark, so callers test it with IsColour. With count = 2, x = 2 reads cells 1 and 0, while x = 1
// has no room and gives -1.
int32_t EstimateBoard::GetLeftSameType(int32_t x, int32_t y, int32_t count) const {
  if (count < 2 || x - count < 0) return -1;
  const int32_t value = EstimateAt(x - 1, y);
  for (int32_t i = x - 2; i >= x - count; --i)
    if (EstimateAt(i, y) != value) return -1;
  return value;
}

int32_t EstimateBoard::GetRightSameType(int32_t x, int32_t y, int32_t count) const {
  if (count < 2 || x + count >= columns_) return -1;
  const int32_t value = EstimateAt(x + 1, y);
  for (int32_t i = x + 2; i <= x + count; ++i)
    if (EstimateAt(i, y) != value) return -1;
  return value;
}

// A count larger than y runs under row 0, where EstimateAt gives 0, so a colour's run ends there
// with -1.
int32_t EstimateBoard::GetBottomSameType(int32_t x, int32_t y, int32_t count) const {
  if (y < 2 || count < 2) return -1;
  const int32_t value = EstimateAt(x, y - 1);
  for (int32_t i = y - 2; i >= y - count; --i)
    if (EstimateAt(x, i) != value) return -1;
  return value;
}

// slot follows the walk to the lowest open or spawn cell seen so far; kEmptyCell and kOtherPiece
// are passed over. A column reading 3, 5, 0, 0 from the bottom, entered at row 3, moves slot to 2
// and ends with true at the 5 in row 1. A column of open slots ends with false and slot 0.
bool EstimateBoard::FindLandingSlot(int32_t column, int32_t row, int32_t& slot) const {
  for (int32_t r = row; r >= 0; --r) {
    const int32_t value = EstimateAt(column, r);
    if (value == kOpenSlot || value == kSpawnCell)
      slot = r;
    else if (IsColour(value) && slot > 0)
      return true;
  }
  return false;
}

// GetEstimateBoostType checks that the count is above 0 before it calls this, and calls it at most
// once per query, so the count does not go negative there.
void EstimateBoard::SpendBoost() { --currentBoostCount; }

// ---- the boost query ----

int32_t EstimateBoard::GetEstimateBoostType(int32_t column, int32_t row) {
  // Asking can cost budget: a composition, or a drop that brings the line below to three or more,
  // takes one from currentBoostCount, while a pair is free. Do not call this just to look.
  const GS state = StateNow();
  if (boostState_ != BoostState::Boost || currentBoostCount <= 0) return -1;
  if (state != GS::IsGameing && state != GS::IsAutoRun) return -1;
  if (column < 0 || column >= columns_ || row < 0) return -1;
  int32_t slot = row;
  if (FindLandingSlot(column, row, slot)) {
    const int32_t compose = GetItemComposeType(column, slot);
    if (compose >= 1) {
      SpendBoost();
      return compose;
    }
  } else if (slot < 1) {
    return -1;
  }
  // No composition: lengthen the run of the colour that stands below the slot.
  if (slot > rows_ - 1) return -1;
  // slot is at least 1 by now, since a found slot is above 0 and the other branch turned 0 away,
  // so the row below exists.
  const int32_t below = EstimateAt(column, slot - 1);
  if (!IsColour(below)) return -1;
  int32_t run = 0;
  for (int32_t r = slot - 1; r >= 0 && EstimateAt(column, r) == below; --r) ++run;
  // The line includes the drop itself. Two 3s under the slot give run = 2 and line = 3, which
  // spends the budget and returns 3; a single 3 gives line = 2 and spends nothing; four give line
  // = 5, which spends and names no colour.
  const int32_t line = run + 1;
  if (line > kLineOfFour) {
    SpendBoost();
    return -1;
  }
  // A pair right under a spawn cell is not worth the help.
  if (line == 2 && EstimateAt(column, slot + 1) == kSpawnCell) return -1;
  if (line < kLineOfThree) return below;
  SpendBoost();
  return below;
}

// Shapes are tried in the order line, corner, square, and the first kind found answers. Among
// lines the right side is tested last and replaces a left answer: in 1 1 1 _ 2 2 2, with at least
// one more column to the right, the gap yields 2.
int32_t EstimateBoard::GetItemComposeType(int32_t x, int32_t y) const {
  if (!OnBoard(x, y) || IsColour(EstimateAt(x, y))) return -1;
  int32_t answer = -1;
  // A line of four or five through the cell, on the left and then on the right (the right needs one column
  // more room than the left).
  if (x > 1) {
    const int32_t colour = GetLeftSameType(x, y, 2);
    // The -1 test leaves out a pair that belongs to five equal cells. One more cell must then join
    // the pair: 4 4 _ 4 gives 4 through x + 1, while 4 4 _ alone goes on to the later tests.
    if (IsColour(colour) && GetLeftSameType(x, y, kComposeReach) == -1) {
      if (x > 2 && EstimateAt(x - 3, y) == colour)
        answer = colour;
      else if (x < columns_ - 1 && EstimateAt(x + 1, y) == colour)
        answer = colour;
    }
  }
  if (x < columns_ - 3) {
    const int32_t colour = GetRightSameType(x, y, 2);
    if (IsColour(colour) && GetRightSameType(x, y, kComposeReach) == -1 &&
        ((x < columns_ - 4 && EstimateAt(x + 3, y) == colour) || (x > 0 && EstimateAt(x - 1, y) == colour)))
      answer = colour;
  }
  if (answer >= 0) return answer;
  // A corner: a pair beside the cell and a pair below it of one colour.
  const int32_t left = GetLeftSameType(x, y, 2);
  const int32_t right = GetRightSameType(x, y, 2);
  const int32_t down = GetBottomSameType(x, y, 2);
  // -1 means "no run" on either side, so left == down would also hold for two failed tests;
  // IsColour keeps those out.
  if (IsColour(left) && left == down && GetLeftSameType(x, y, kComposeReach) == -1) return left;
  if (IsColour(right) && right == down && GetRightSameType(x, y, kComposeReach) == -1) return right;
  // A square: the last of the four squares around the cell that its other cells fill wins.
  for (const Offsets& shape : planeMatchOffset) {
    const int32_t colour = GetSameGemstoneType(shape, {x, y});
    if (IsColour(colour)) answer = colour;
  }
  return answer;
}

// ---- the colours to avoid ----

std::optional<std::vector<Const::GemstoneType>> EstimateBoard::GetEstimateExceptType(int32_t column, int32_t row) {
  // nullopt means the model has no opinion (switched off, or a state other than play, automatic
  // play and result); an empty list means it looked and found nothing to avoid.
  if (!IsEnable()) return std::nullopt;
  ValueSet found;
  const GS state = StateNow();
  if (state == GS::IsGameing || state == GS::IsAutoRun)
    found = GetInGameExceptType(column, row);
  else if (state == GS::IsResult)
    found = GetInResultExceptType(column, row);
  else
    return std::nullopt;
  std::vector<Const::GemstoneType> types;
  types.reserve(found.size());
  for (int32_t value : found) types.push_back(static_cast<Const::GemstoneType>(value));
  return types;
}

EstimateBoard::ValueSet EstimateBoard::GetInGameExceptType(int32_t column, int32_t row) const {
  ValueSet found;
  if (column < 0 || column >= columns_) return found;
  int32_t slot = row;
  if (row >= 0) {
    // The line and square tests run when the drop rests over a colour or falls to row 0. A higher
    // slot with no colour under it gets the vertical and neighbour tests alone.
    if (FindLandingSlot(column, row, slot)) {
      found.Add(GetReadyHorizontalMatchType(column, slot, kLineOfFour));
      found.Add(GetPlaneMatch(column, slot, true));
    } else if (slot == 0) {
      found.Add(GetReadyHorizontalMatchType(column, 0, kLineOfFour));
      found.Add(GetPlaneMatch(column, 0, true));
    }
  }
  if (const int32_t vertical = GetReadyVerticalMatchType(column, slot, kLineOfThree); IsColour(vertical))
    found.Add(vertical);
  // The neighbours are tested as if the drop stood there, which finds colours that one swap after
  // landing could bring into a match.
  found.Add(GetNearReadyMatch(column, slot, kLineOfFour));
  return found;
}

EstimateBoard::ValueSet EstimateBoard::GetInResultExceptType(int32_t column, int32_t row) const {
  ValueSet found;
  if (column < 0 || column >= columns_ || row < 0) return found;
  // Here a colour at the entry row itself is walked over.
  int32_t slot = -1;
  // A column with no colour under an open cell gives the empty set. One reading 2, 2, 0 from the
  // bottom, entered at row 2, lands at 2, and GetSameGemstoneBelow then adds 2.
  if (!FindLandingSlot(column, row, slot)) return found;
  const platform::Vector2Int at{column, slot};
  for (const Offsets& shape : normalMatchOffset)
    if (const int32_t colour = GetSameGemstoneType(shape, at); IsColour(colour)) found.Add(colour);
  if (const int32_t colour = GetSameGemstoneBelow(at); IsColour(colour)) found.Add(colour);
  for (const Offsets& shape : planeMatchOffset)
    if (const int32_t colour = GetSameGemstoneType(shape, at); IsColour(colour)) found.Add(colour);
  return found;
}

// ---- shape tests ----

int32_t EstimateBoard::GetSameGemstoneType(const Offsets& offsetList, platform::Vector2Int fixPos) const {
  int32_t reference = 0;
  bool first = true;
  for (const platform::Vector2Int& offset : offsetList) {
    const int32_t x = fixPos.x + offset.x;
    const int32_t y = fixPos.y + offset.y;
    // The bound is stride_, so a shape may reach into the extra top row, which reads as 0; a cell
    // beyond it rejects the whole shape.
    if (x < 0 || y < 0 || x >= columns_ || y >= stride_) return 0;
    const int32_t value = EstimateAt(x, y);
    // Leading open slots are replaced as the reference, so the order of the offsets counts: 0, 3,
    // 3 gives 3, but 3, 0, 3 gives 0. Cells that share one mark return that mark, hence the
    // callers' IsColour.
    if (first || reference == 0) {
      reference = value;
      first = false;
    } else if (value != reference) {
      return 0;
    }
  }
  return reference;
}

// Compares the two nearest colours under the cell and ignores what lies between: going down, 3,
// -1, 3 gives 3, and 3, 5, 3 gives 0. Fewer than two colours give 0.
int32_t EstimateBoard::GetSameGemstoneBelow(platform::Vector2Int fixPos) const {
  int32_t firstColour = 0;
  for (int32_t y = fixPos.y - 1; y >= 0; --y) {
    const int32_t value = EstimateAt(fixPos.x, y);
    if (!IsColour(value)) continue;
    if (firstColour == 0) {
      firstColour = value;
      continue;
    }
    return value == firstColour ? value : 0;
  }
  return 0;
}

// The order of the ends sets the direction, so no range is empty: from = 4 with to = 3 reads both
// cells. GetReadyHorizontalMatchType relies on its count of at least 3 to keep the ends in the
// intended order.
bool EstimateBoard::RowLineAccepted(int32_t from, int32_t to, int32_t y, int32_t colour) const {
  const int32_t step = from <= to ? 1 : -1;
  bool differed = false;
  for (int32_t i = from; i != to + step; i += step) {
    if (EstimateAt(i, y) == colour) continue;
    const bool mendable =
        (y > 0 && EstimateAt(i, y - 1) == colour) || (y < rows_ - 1 && EstimateAt(i, y + 1) == colour);
    if (differed || !mendable) return false;
    differed = true;
  }
  return true;
}

// Reads upwards only; unlike in the row test, from above to is an empty range and returns true.
bool EstimateBoard::ColumnLineAccepted(int32_t x, int32_t from, int32_t to, int32_t colour) const {
  bool differed = false;
  for (int32_t j = from; j <= to; ++j) {
    if (EstimateAt(x, j) == colour) continue;
    const bool mendable =
        (x > 0 && EstimateAt(x - 1, j) == colour) || (x < columns_ - 1 && EstimateAt(x + 1, j) == colour);
    if (differed || !mendable) return false;
    differed = true;
  }
  return true;
}

EstimateBoard::ValueSet EstimateBoard::GetReadyHorizontalMatchType(int32_t x, int32_t y, int32_t count) const {
  ValueSet found;
  // Cells off the board give an empty set, which lets GetNearReadyMatch pass neighbours over the
  // edge unchecked.
  if (x < 0 || y < 0 || count < 3 || count > 5 || x >= columns_ || y >= rows_) return found;
  const int32_t s = std::max(0, x - count + 1);
  const int32_t e = std::min(x + count - 1, columns_ - 1);
  if (e - s + 1 < count) return found;
  const int32_t here = EstimateAt(x, y);
  if (IsColour(here)) return GetLineMatchType(x, y, count);
  // The triples through the cell.
  if (x > 1 && IsColour(EstimateAt(x - 2, y)) && EstimateAt(x - 2, y) == EstimateAt(x - 1, y))
    found.Add(EstimateAt(x - 1, y));
  if (x < columns_ - 2 && IsColour(EstimateAt(x + 2, y)) && EstimateAt(x + 2, y) == EstimateAt(x + 1, y))
    found.Add(EstimateAt(x + 2, y));
  if (x > 0 && x < columns_ - 1 && IsColour(EstimateAt(x - 1, y)) && EstimateAt(x - 1, y) == EstimateAt(x + 1, y))
    found.Add(EstimateAt(x - 1, y));
  // The whole window ending at the cell, on the left and on the right.
  if (s == x - count + 1) {
    // The window counts only if the edge did not cut it short. Its far cell sets the colour and
    // one cell before x may differ: with count = 4, 5 5 2 _ adds 5 when another 5 stands above or
    // below the 2.
    const int32_t colour = EstimateAt(s, y);
    if (IsColour(colour)) {
      if (count == kLineOfThree && EstimateAt(s + 1, y) == colour)
        found.Add(colour);
      else if (RowLineAccepted(s + 1, x - 1, y, colour))
        found.Add(colour);
    }
  }
  if (e == x + count - 1) {
    const int32_t colour = EstimateAt(e, y);
    if (IsColour(colour)) {
      if (count == kLineOfThree && EstimateAt(e - 1, y) == colour)
        found.Add(colour);
      else if (RowLineAccepted(e - 1, x + 1, y, colour))
        found.Add(colour);
    }
  }
  return found;
}

int32_t EstimateBoard::GetReadyVerticalMatchType(int32_t x, int32_t y, int32_t count) const {
  if (x < 0 || y < 0 || count < 3 || count > 5 || x >= columns_ || y >= rows_ || y < count - 1) return -1;
  // The lowest cell of the window sets the colour: y = 2 and count = 3 take row 0 and then look at
  // row 1. It may hold a mark that comes back as the answer, so callers filter it.
  const int32_t bottom = EstimateAt(x, y - count + 1);
  if ((count == kLineOfThree || !IsColour(EstimateAt(x, y))) && IsColour(bottom) &&
      bottom == EstimateAt(x, y - count + 2))
    return bottom;
  return ColumnLineAccepted(x, y - count + 2, y - 1, bottom) ? bottom : -1;
}

EstimateBoard::ValueSet EstimateBoard::GetNearReadyMatch(int32_t x, int32_t y, int32_t count) const {
  ValueSet found;
  if (count < 3 || count > 5) return found;
  for (const platform::Vector2Int& near : nearPos) {
    const int32_t nx = x + near.x, ny = y + near.y;
    found.Add(GetReadyHorizontalMatchType(nx, ny, count));
    if (const int32_t vertical = GetReadyVerticalMatchType(nx, ny, count); IsColour(vertical)) found.Add(vertical);
    found.Add(GetPlaneMatch(nx, ny, false));
  }
  return found;
}

EstimateBoard::ValueSet EstimateBoard::GetLineMatchType(int32_t x, int32_t y, int32_t count) const {
  ValueSet found;
  if (count < 3 || count > 5 || y < 0 || y >= stride_) return found;
  const int32_t s = std::max(0, x - count + 1);
  const int32_t e = std::min(columns_ - 1, x + count - 1);
  // The drop cell joins the current run whatever it holds: with count = 4, 3 3 5 3 and the drop
  // cell at the 5 reach n = 4 and add 3.
  int32_t run = EstimateAt(s, y);
  int32_t n = run != 0 ? 1 : 0;
  int32_t left = e - s;
  for (int32_t i = s + 1; i <= e; ++i) {
    const int32_t value = EstimateAt(i, y);
    // The drop cell counts for the run it stands in.
    if (i == x || value == run) {
      ++n;
    } else if (IsColour(value)) {
      run = value;
      n = 1;
    } else if (IsColour(run)) {
      n = 0;
    }
    if (n >= count) {
      found.Add(run);
      return found;
    }
    --left;
    // left is the number of cells still to read. With count = 4, n = 1 and left = 2 the run could
    // reach only 3, so the loop stops.
    if (n + left < count) break;
  }
  return found;
}

EstimateBoard::ValueSet EstimateBoard::GetPlaneMatch(int32_t x, int32_t y, bool containsReady) const {
  ValueSet found;
  if (!OnBoard(x, y)) return found;
  // Only the two squares that reach down from the cell are tested for three equal cells; squares
  // reaching up come in only through the one-swap test.
  if (y > 0) {
    if (x >= 1) {
      const int32_t colour = EstimateAt(x - 1, y);
      if (IsColour(colour) && EstimateAt(x - 1, y - 1) == colour && EstimateAt(x, y - 1) == colour) found.Add(colour);
    }
    if (x < columns_ - 1) {
      const int32_t colour = EstimateAt(x + 1, y);
      if (IsColour(colour) && EstimateAt(x + 1, y - 1) == colour && EstimateAt(x, y - 1) == colour) found.Add(colour);
    }
  }
  if (containsReady) found.Add(GetReadyPlaneMatch(x, y));
  return found;
}

EstimateBoard::ValueSet EstimateBoard::GetReadyPlaneMatch(int32_t x, int32_t y) const {
  ValueSet found;
  if (!OnBoard(x, y)) return found;
  auto square = [&](int32_t leftX, int32_t bottomY) {
    if (const int32_t colour = GetSameType(leftX, bottomY, x, y); colour > 0) found.Add(colour);
  };
  // These two may reach over the edge. At least two of the three other cells then read -1 from
  // GetGridType, so no pair of one colour can form.
  square(x, y);
  square(x - 1, y - 1);
  if (y > 0 && x < columns_ - 1) square(x, y - 1);
  if (x > 0) square(x - 1, y);
  return found;
}

// (x, y) must be one of the square's four cells, as in the calls from GetReadyPlaneMatch: skipping
// it leaves the three values that others has room for.
int32_t EstimateBoard::GetSameType(int32_t leftX, int32_t bottomY, int32_t x, int32_t y) const {
  const platform::Vector2Int cells[4] = {
      {leftX, bottomY}, {leftX, bottomY + 1}, {leftX + 1, bottomY}, {leftX + 1, bottomY + 1}};
  // A colour that two of the other three cells share.
  int32_t others[3] = {};
  int32_t n = 0;
  for (const platform::Vector2Int& cell : cells)
    if (cell.x != x || cell.y != y) others[n++] = GetGridType(cell.x, cell.y);
  int32_t colour = -1;
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = i + 1; j < n; ++j)
      if (IsColour(others[i]) && others[i] == others[j]) colour = others[i];
  if (colour < 0) return -1;
  // The odd cell out can be swapped in from just outside the square.
  for (const platform::Vector2Int& cell : cells) {
    if (cell.x == x && cell.y == y) continue;
    const int32_t value = GetGridType(cell.x, cell.y);
    if (!IsColour(value) || value == colour) continue;
    // The search looks outwards: with leftX = 2, bottomY = 4 and the drop at (2, 5), a 3 at (3, 5)
    // beside two 1s is mended by a 1 at (4, 5) or (3, 6).
    const int32_t sideX = cell.x == leftX ? cell.x - 1 : cell.x + 1;
    const int32_t sideY = cell.y == bottomY ? cell.y - 1 : cell.y + 1;
    if (GetGridType(sideX, cell.y) == colour || GetGridType(cell.x, sideY) == colour) return colour;
  }
  // Also reached when all three cells share the colour, as there is no odd cell to mend, and when
  // the odd cell is open or holds a mark.
  return -1;
}

}  // namespace Vantor
