// The aiming questions over the board target table, and what the item-only and jelly scanners add to them.
// Boards are 6 x 6 with no target but the stand-ins each test puts in; expected counts are read off the
// layouts drawn in each test.

#include <gtest/gtest.h>

#include <algorithm>

#include "play/PlayTexts.h"
#include "specials/ItemOnlyTargetScanner.h"
#include "specials/JellyItemTargetScanner.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

using InputType = ScanInput::ScanInputType;

ScanInput InputAt(InputType type, std::vector<platform::Vector2Int> cells) {
  ScanInput input;
  input.InputType = type;
  input.Pos = std::move(cells);
  return input;
}

TEST(BoardTargetScannerTest, ABoardWithoutTargetsHasNoBestRowWhenItHasOneRow) {
  // Every row ties at 0; with one row there is no tie to break.
  struct Case {
    int32_t width, height;
    platform::Vector2Int best;
  };
  for (const Case& c : {Case{3, 1, {-1, -1}}, Case{3, 2, {0, 0}}, Case{1, 4, {0, 0}}}) {
    BoardTargetScanner table;
    table.SetBoardSize(c.width, c.height);
    EXPECT_EQ(c.best, table.GetRowMaxTarget(nullptr)) << c.width << "x" << c.height;
  }
}

TEST_F(ScannerTest, RectangleCountsClipAtTheEdgesAndCountALargePieceOnce) {
  StartScanBoard();
  //   row 5: . . . . . B
  //   row 4: B B B . . .
  //   rows 1-2: a cellar at columns 1-2
  Cellar(1, 1);
  for (int32_t c : {0, 1, 2}) Main(c, 4, GT::Box, 1);
  Main(5, 5, GT::Box, 1);
  Rescan();

  struct Case {
    V lb;
    int32_t width, height, count;
  };
  const Case cases[] = {
      {{2, 0}, 3, 3, 1},   // two cellar cells: 2, less 1 for the overlap
      {{0, 0}, 3, 3, 1},   // all four: 4, less 3
      {{0, 0}, 1, 1, 0},   // an empty corner
      {{0, 3}, 6, 3, 4},   // the three boxes of row 4 and the top-right box
      {{4, 4}, 3, 3, 1},   // clipped at the top and right to 2 x 2: the top-right box
      {{-1, 4}, 3, 1, 2},  // from left of the board: columns 0 and 1 only
      {{6, 0}, 3, 3, 0},   // right of the last column: nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.count, table->GetRectTargetCount(nullptr, c.lb, c.width, c.height))
        << "(" << c.lb.x << "," << c.lb.y << ") " << c.width << "x" << c.height;
  // Centred on column 0 with width 3: columns 0 and 1.
  EXPECT_EQ(2, table->GetRectTargetNum(nullptr, 0, 4, 3, 1));
  EXPECT_EQ(3, table->GetRectTargetNum(nullptr, 1, 4, 3, 1));
}

TEST_F(ScannerTest, RowsAndColumnsOffTheBoardHaveNoCount) {
  StartScanBoard();
  Main(0, 0, GT::Box, 1);
  Rescan();
  EXPECT_EQ(-1, table->GetRowTargetNum(nullptr, -1));
  EXPECT_EQ(-1, table->GetRowTargetNum(nullptr, kHeight));
  EXPECT_EQ(-1, table->GetColTargetNum(nullptr, kWidth));
  EXPECT_EQ(-1, table->GetColTargetNum(nullptr, -1));
  EXPECT_EQ(1, table->GetRowTargetNum(nullptr, 0));
  EXPECT_EQ(1, table->GetColTargetNum(nullptr, 0));
}

TEST_F(ScannerTest, TheBestRowGoesToTheFewestLockedLivesThenTheLowestRow) {
  StartScanBoard();
  // Without targets every row ties at 0 and the first of the fewest locks wins.
  Rescan();
  EXPECT_EQ(V(0, 0), table->GetRowMaxTarget(nullptr));

  // Rows 2 and 5 hold three boxes of two lives each.
  for (int32_t c : {0, 1, 2}) {
    Main(c, 2, GT::Box, 2);
    Main(c, 5, GT::Box, 2);
  }
  Rescan();
  EXPECT_EQ(V(2, 3), table->GetRowMaxTarget(nullptr));
  const auto [rows, count] = table->GetRowMaxTargets(nullptr);
  EXPECT_EQ((std::vector<int32_t>{2, 5}), rows);
  EXPECT_EQ(3, count);
  table->LockTargetCell(V(0, 2));
  EXPECT_EQ(V(5, 3), table->GetRowMaxTarget(nullptr));
  EXPECT_EQ(1, table->GetLockLifeCountByRow(nullptr, 2));
  // Column 1 holds the two boxes; column 3 nothing.
  EXPECT_EQ(2, table->GetAliveTargetCountByColumn(nullptr, 1));
  EXPECT_EQ((std::vector<V>{V(1, 2), V(1, 5)}), table->GetAliveTargetByColumn(nullptr, 1));
  EXPECT_TRUE(table->GetAliveTargetByRow(nullptr, 3).empty());
}

TEST_F(ScannerTest, TheBestRectangleAroundAnAliveCell) {
  StartScanBoard();
  //   row 2: . B . . . .       and a lone box at (5, 5)
  //   row 1: B B B . . .
  //   row 0: . B . . . .
  for (const V& cell : {V(1, 0), V(0, 1), V(1, 1), V(2, 1), V(1, 2), V(5, 5)}) Main(cell.x, cell.y, GT::Box, 1);
  Rescan();

  // The centre's 3 x 3 holds all five; an arm's shrinks at the edge and holds four.
  EXPECT_EQ(Vector3Int(1, 1, 5), table->GetRectMaxTargetOfAliveTarget(nullptr, 1, 1));
  const Vector3Int armBest = table->GetRectMaxTargetOfAliveTarget(nullptr, 1, 1, platform::RectInt{1, 1, 1, 1});
  EXPECT_EQ(4, armBest.z);
  const std::vector<V> arms{V(1, 0), V(0, 1), V(2, 1), V(1, 2)};
  EXPECT_NE(arms.end(), std::find(arms.begin(), arms.end(), V(armBest.x, armBest.y)));

  // Here the rectangle keeps its size and moves in from the edges: the three cells at the lower-left all see
  // the whole plus; nothing is drawn.
  const auto [ties, count] = table->GetRectMaxTargetOfAliveTargets(nullptr, 1, 1);
  EXPECT_EQ((std::vector<V>{V(1, 0), V(0, 1), V(1, 1)}), ties);
  EXPECT_EQ(5, count);
}

TEST_F(ScannerTest, NoAliveTargetsGiveNoBestRectangle) {
  StartScanBoard();
  Rescan();
  EXPECT_EQ(Vector3Int(-1, -1, -1), table->GetRectMaxTargetOfAliveTarget(nullptr, 2, 2));
  EXPECT_EQ(Vector3Int(-1, -1, -1), table->GetRectMaxTarget(nullptr, 3, 3));
  const auto [ties, count] = table->GetRectMaxTargetOfAliveTargets(nullptr, 2, 2);
  EXPECT_TRUE(ties.empty());
  EXPECT_EQ(0, count);
  EXPECT_FALSE(table->HasAliveTarget(nullptr));
}

TEST_F(ScannerTest, ItemOnlyTargetsCountAgainForRocketsAndPairsButNotForPlanes) {
  StartScanBoard();
  //   column 4: safe doors at rows 0 and 1; column 5: a biscuit of 2 lives at row 0, of 3 lives at row 1
  Main(4, 0, GT::Safedoor, 1);
  Main(4, 1, GT::Safedoor, 1);
  Main(5, 0, GT::Biscuit, 2);
  Main(5, 1, GT::Biscuit, 3);
  auto* rocket = Main(0, 0, GT::Rocket, 1);
  rocket->target = false;
  auto* plane = Main(1, 0, GT::Plane, 1);
  plane->target = false;
  table->AddTargetScanner(PlayTexts::ItemOnlyTargetScanner);
  Rescan();
  ASSERT_NE(nullptr, table->GetItemTargetScanner<ItemOnlyTargetScanner>());

  const ScanInput rocketInput = ScanInput::GetItemInput(*rocket);
  const ScanInput planeInput = ScanInput::GetItemInput(*plane);
  const ScanInput pairInput = ScanInput::GetComboItemInput(*plane, *rocket);
  const ScanInput plainInput = ScanInput::GetDefaultInput();
  struct Case {
    const ScanInput* input;
    int32_t column4, column5, row0, square;
  };
  // Column 4: two doors (+2 item-only); column 5: two biscuits (+1, the one of 2 lives); row 0: a door and a
  // biscuit (+2); the 2 x 2 at (4, 0): four pieces (+3).
  const Case cases[] = {
      {&rocketInput, 4, 3, 4, 7}, {&pairInput, 4, 3, 4, 7}, {&planeInput, 2, 2, 2, 4},
      {&plainInput, 2, 2, 2, 4},  {nullptr, 2, 2, 2, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.column4, table->GetColTargetNum(c.input, 4));
    EXPECT_EQ(c.column5, table->GetColTargetNum(c.input, 5));
    EXPECT_EQ(c.row0, table->GetRowTargetNum(c.input, 0));
    EXPECT_EQ(c.square, table->GetRectTargetCount(c.input, V(4, 0), 2, 2));
  }
}

TEST_F(ScannerTest, JellyCountsOpenCellsForMovesFromJellyAndRowsThatHoldIt) {
  StartScanBoard();
  auto* jelly = Layer(2, 2, GT::Marble, 1);
  jelly->target = false;
  CellGridManager::GetCellGrid(2, 2)->jelly = GemstoneRef(jelly);
  table->AddTargetScanner(PlayTexts::JellyItemTargetScanner);
  Rescan();
  ASSERT_NE(nullptr, table->GetItemTargetScanner<JellyItemTargetScanner>());

  const ScanInput onJelly = InputAt(InputType::Item, {V(2, 2)});
  const ScanInput elsewhere = InputAt(InputType::Item, {V(0, 5)});
  const ScanInput plain = ScanInput::GetDefaultInput();
  // Every cell but the jelly cell holds a normal gem and is open: 5 in row 2 and in column 2.
  EXPECT_EQ(5, table->GetRowTargetNum(&onJelly, 2));
  EXPECT_EQ(6, table->GetRowTargetNum(&onJelly, 4));
  EXPECT_EQ(5, table->GetRowTargetNum(&elsewhere, 2));
  EXPECT_EQ(0, table->GetRowTargetNum(&elsewhere, 4));
  EXPECT_EQ(5, table->GetColTargetNum(&plain, 2));
  // A 3 x 3 centred on the jelly counts its 8 open cells; centred off the jelly, nothing, even from jelly.
  EXPECT_EQ(8, table->GetRectTargetNum(&onJelly, 2, 2, 3, 3));
  EXPECT_EQ(0, table->GetRectTargetNum(&onJelly, 3, 3, 3, 3));
  EXPECT_EQ(0, table->GetRectTargetNum(&plain, 2, 2, 3, 3));
  // A column's alive cells: its open cells for a move from jelly, else its jelly cells.
  EXPECT_EQ((std::vector<V>{V(2, 2)}), table->GetAliveTargetByColumn(&elsewhere, 2));
  EXPECT_EQ((std::vector<V>{V(2, 0), V(2, 1), V(2, 3), V(2, 4), V(2, 5)}), table->GetAliveTargetByColumn(&onJelly, 2));
  EXPECT_TRUE(table->HasAliveTarget(&onJelly));
  EXPECT_FALSE(table->HasAliveTarget(&elsewhere));
  EXPECT_EQ(35u, table->GetAliveTarget(&onJelly).size());
  EXPECT_TRUE(table->GetAliveTarget(&plain).empty());
  // A match that covers the asked cell reads its jelly entry even off the jelly.
  const ScanInput match = InputAt(InputType::Match, {V(0, 0), V(1, 0), V(2, 0)});
  EXPECT_EQ(1, table->GetTargetData(&match, V(1, 0))->life);
  EXPECT_EQ(0, table->GetTargetData(&plain, V(1, 0))->life);
}

}  // namespace
}  // namespace Vantor::testing
