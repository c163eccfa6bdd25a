// The match check around a cell finds a line or square exactly when the cell it is tested at lies inside the
// window: the cells beside it may lie in the ring around the window, the tested cell may not.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/Gemstone.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using PT = Const::PatternType;

struct Cell {
  int32_t column;
  int32_t row;
};

struct WindowCase {
  std::string name;
  std::vector<Cell> ones;  // cells of tile 1 on a board of tiles 2 to 5 that line up nothing
  Cell center;
  int32_t radius;
  bool found;
  int32_t cells;  // of the one group found
  PT pattern;
};

// Six by six, tiles 2 to 5, top row first: no three in a line, no square.
std::vector<std::vector<int32_t>> Board(const std::vector<Cell>& ones) {
  std::vector<std::vector<int32_t>> rows = {
      {2, 3, 4, 5, 2, 3}, {4, 5, 2, 3, 4, 5}, {2, 3, 4, 5, 2, 3},
      {4, 5, 2, 3, 4, 5}, {2, 3, 4, 5, 2, 3}, {4, 5, 2, 3, 4, 5},
  };
  for (const Cell& one : ones) rows[static_cast<size_t>(5 - one.row)][static_cast<size_t>(one.column)] = 1;
  return rows;
}

class MatchWindowTest : public PlayTest {};

TEST_F(MatchWindowTest, ALineOrSquareCountsWhenTheCellItIsTestedAtLiesInTheWindow) {
  const std::vector<Cell> ringColumn = {{4, 1}, {4, 2}, {4, 3}};
  const std::vector<Cell> rowOfThree = {{2, 2}, {3, 2}, {4, 2}};
  const std::vector<Cell> aboveWindow = {{2, 3}, {2, 4}, {2, 5}};
  const std::vector<Cell> cornerSquare = {{3, 3}, {4, 3}, {3, 4}, {4, 4}};
  const std::vector<Cell> bottomRow = {{1, 0}, {2, 0}, {3, 0}};
  // Around (2, 2) with radius 1 the window is columns 1 to 3 and rows 1 to 3.
  const WindowCase cases[] = {
      {"a column of three in the ring column", ringColumn, {2, 2}, 1, false, 0, PT::None},
      {"the same column inside the window", ringColumn, {3, 2}, 1, true, 3, PT::Simple},
      {"a row whose middle lies in the ring", {{3, 2}, {4, 2}, {5, 2}}, {2, 2}, 1, false, 0, PT::None},
      {"a row whose middle is the window's last column", rowOfThree, {2, 2}, 1, true, 3, PT::Simple},
      {"the same row, one column further off", rowOfThree, {1, 2}, 1, false, 0, PT::None},
      {"a column whose middle lies above the window", aboveWindow, {2, 2}, 1, false, 0, PT::None},
      {"the same column, the window one row up", aboveWindow, {2, 3}, 1, true, 3, PT::Simple},
      {"a square from the window's top right cell into the ring", cornerSquare, {2, 2}, 1, true, 4, PT::Plane},
      {"a square from a ring cell", {{4, 3}, {5, 3}, {4, 4}, {5, 4}}, {2, 2}, 1, false, 0, PT::None},
      {"a row at the board's edge, the window cut off by it", bottomRow, {0, 0}, 1, false, 0, PT::None},
      {"the same row, its middle inside the cut window", bottomRow, {1, 0}, 1, true, 3, PT::Simple},
  };
  int32_t level = 20;
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    AddLevel(level, LevelDoc(Board(c.ones), 12, {{1, 5}}, 0));
    StartLevel(level);
    ++level;
    ASSERT_TRUE(manager->MatchGroupList().empty());
    EXPECT_EQ(c.found, manager->CheckMatches({c.center.column, c.center.row}, c.radius, false, GT::None));
    ASSERT_EQ(c.found ? 1u : 0u, manager->MatchGroupList().size());
    if (!c.found) continue;
    EXPECT_EQ(c.cells, manager->MatchGroupList().front()->CellCount);
    EXPECT_EQ(c.pattern, manager->MatchGroupList().front()->PatternType);
  }
}

TEST_F(MatchWindowTest, ACheckForOneTypeFindsOnlyThatTypesLine) {
  AddLevel(40, LevelDoc(Board({{1, 2}, {2, 2}, {3, 2}}), 12, {{1, 5}}, 0));
  StartLevel(40);
  const GT line = CellGridManager::GetGemstone(2, 2, true, false)->gemstoneType();
  const GT other = CellGridManager::GetGemstone(0, 0, true, false)->gemstoneType();  // tile 4
  ASSERT_NE(line, other);
  EXPECT_FALSE(manager->CheckMatches({2, 2}, 1, false, other));
  EXPECT_TRUE(manager->MatchGroupList().empty());
  EXPECT_TRUE(manager->CheckMatches({2, 2}, 1, false, line));
  ASSERT_EQ(1u, manager->MatchGroupList().size());
  EXPECT_EQ(3, manager->MatchGroupList().front()->CellCount);
}

}  // namespace
}  // namespace Vantor::testing
