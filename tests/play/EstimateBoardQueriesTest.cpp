#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "play/EstimateBoard.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
using Rows = std::vector<std::vector<int32_t>>;

// The pattern queries on estimate grids written out by hand, top row first (-2 another piece, -1 an empty
// cell, -100 a spawn cell, 0 a slot to fill). A small level runs behind them so the model has a game state
// and a target to weigh: ten blue gems, none collected, so every move is behind the slower line and opens
// the boost with a budget of one.
class EstimateBoardQueriesTest : public PlayTest {
 protected:
  EstimateBoardQueriesTest() {
    AddLevel(9, LevelDoc({{1, 2, 1}, {2, 1, 2}, {1, 2, 1}}, 20, {{1, 10}}, 0));
    StartLevel(9);
  }
  EstimateBoard& Grid(const Rows& rows) {
    model = std::make_unique<EstimateBoard>();
    const auto height = static_cast<int32_t>(rows.size());
    const auto width = static_cast<int32_t>(rows.front().size());
    model->Init(width, height, 20, 0);
    model->set_InGameEnable(true);
    for (int32_t r = 0; r < height; ++r)
      for (int32_t c = 0; c < width; ++c)
        model->SetEstimateAt(c, r, rows[static_cast<size_t>(height - 1 - r)][static_cast<size_t>(c)]);
    return *model;
  }
  void NextMove() { model->handleMoveChange(manager->MoveNum() - model->MoveCount() - 1); }
  static std::vector<int32_t> Values(const EstimateBoard::ValueSet& set) { return {set.begin(), set.end()}; }
  std::unique_ptr<EstimateBoard> model;
};

TEST_F(EstimateBoardQueriesTest, TheBoostBudgetIsOneCompositionPerMove) {
  // A drop into column 3 lands on row 1, right of three blue gems: a line of four.
  EstimateBoard& grid = Grid({
      {0, 0, 0, 0, 0},
      {1, 1, 1, 0, 2},
      {3, 4, 3, 4, 3},
  });
  // Before any move the state is None: no help.
  EXPECT_EQ(-1, grid.GetEstimateBoostType(3, 2));
  NextMove();
  ASSERT_EQ(IEstimateBoard::BoostState::Boost, grid.ItemBoostState());
  EXPECT_EQ(1, grid.GetEstimateBoostType(3, 2));
  EXPECT_EQ(0, grid.CurrentBoostCount());
  EXPECT_EQ(-1, grid.GetEstimateBoostType(3, 2));
  NextMove();
  EXPECT_EQ(1, grid.GetEstimateBoostType(3, 2));
  // The help is for play only.
  NextMove();
  manager->set_NowGameState(GS::IsResult);
  EXPECT_EQ(-1, grid.GetEstimateBoostType(3, 2));
  EXPECT_EQ(1, grid.CurrentBoostCount());
}

TEST_F(EstimateBoardQueriesTest, WithoutACompositionTheBoostLengthensTheRunBelowTheSlot) {
  // Column 1 between two columns of other pieces, bottom row first; the drop enters at `row`.
  struct Case {
    const char* what;
    std::vector<int32_t> column;
    int32_t row;
    int32_t answer;
    int32_t budgetLeft;
  };
  const Case cases[] = {
      {"three below: a line of four", {1, 1, 1, 0, 0, 0}, 5, 1, 0},
      {"two below: a line of three", {3, 1, 1, 0, 0, 0}, 5, 1, 0},
      {"one below: a pair, for free", {3, 1, 0, 0, 0, 0}, 5, 1, 1},
      {"one below, the slot under a spawn cell", {3, 1, 0, -100, 0, 0}, 3, -1, 1},
      {"four below: too long, the budget goes all the same", {1, 1, 1, 1, 0, 0}, 5, -1, 0},
      {"an empty column: no slot above the bottom", {0, 0, 0, 0, 0, 0}, 5, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rows rows(6, std::vector<int32_t>(3, -2));
    for (size_t r = 0; r < 6; ++r) rows[5 - r][1] = c.column[r];
    EstimateBoard& grid = Grid(rows);
    NextMove();
    EXPECT_EQ(c.answer, grid.GetEstimateBoostType(1, c.row));
    EXPECT_EQ(c.budgetLeft, grid.CurrentBoostCount());
  }
}

TEST_F(EstimateBoardQueriesTest, ALineOfFourOnTheRightNeedsOneColumnMoreRoomThanOnTheLeft) {
  struct Case {
    const char* what;
    std::vector<int32_t> bottomRow;
    int32_t answer;
  };
  const Case cases[] = {
      {"three on the left, at the board's edge", {1, 1, 1, 0, 2, 3, 4}, 1},
      {"three on the right, at the board's edge", {4, 3, 2, 0, 1, 1, 1}, -1},
      {"three on the right, one column in", {4, 3, 2, 0, 1, 1, 1, 2}, 1},
      {"two on the right and one on the left", {4, 3, 1, 0, 1, 1, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EstimateBoard& grid = Grid({std::vector<int32_t>(c.bottomRow.size(), 0), c.bottomRow});
    EXPECT_EQ(c.answer, grid.GetItemComposeType(3, 0));
  }
}

TEST_F(EstimateBoardQueriesTest, ASquareCompletedAtColumnOneIsInTheBlockAnswer) {
  // The drop into column 1 lands on row 1; (0, 1), (0, 0) and (1, 0) hold green.
  EstimateBoard& grid = Grid({
      {0, 0, 0, 0},
      {0, 0, 0, 0},
      {2, 0, 3, 4},
      {2, 2, 4, 3},
  });
  const std::optional<std::vector<Const::GemstoneType>> except = grid.GetEstimateExceptType(1, 3);
  ASSERT_TRUE(except.has_value());
  EXPECT_EQ(std::vector<Const::GemstoneType>{Const::GemstoneType::Green}, *except);
  // Switched off during play, the model answers nothing.
  grid.set_InGameEnable(false);
  EXPECT_FALSE(grid.GetEstimateExceptType(1, 3).has_value());
}

TEST_F(EstimateBoardQueriesTest, ALineMayHaveOneOddCellThatItsNeighbourAcrossCanMend) {
  // A drop at the last column's row 1, with blue in columns 1 and 3 of that row and a red between them.
  struct Case {
    const char* what;
    Rows rows;
    std::vector<int32_t> answer;
  };
  const Case cases[] = {
      {"blue above the red", {{0, 0, 1, 0, 0}, {0, 1, 3, 1, 0}, {2, 4, 2, 4, 2}}, {1}},
      {"blue below the red", {{0, 0, 0, 0, 0}, {0, 1, 3, 1, 0}, {2, 4, 1, 4, 2}}, {1}},
      {"no blue across the red", {{0, 0, 0, 0, 0}, {0, 1, 3, 1, 0}, {2, 4, 2, 4, 2}}, {}},
      {"two odd cells", {{0, 0, 1, 1, 0}, {0, 1, 3, 4, 0}, {2, 4, 2, 4, 2}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EstimateBoard& grid = Grid(c.rows);
    EXPECT_EQ(c.answer, Values(grid.GetReadyHorizontalMatchType(4, 1, 4)));
  }
  // The whole in-game question for a drop entering the last column's top: it lands on row 1.
  EstimateBoard& grid = Grid(cases[0].rows);
  EXPECT_EQ(std::vector<int32_t>{1}, Values(grid.GetInGameExceptType(4, 2)));
}

TEST_F(EstimateBoardQueriesTest, TheResultPhaseWalksOverAColourAtTheEntryRow) {
  // Column 1 holds red at row 2 (the entry row), a slot at row 1 between two pinks, and green at row 0.
  EstimateBoard& grid = Grid({
      {-2, 0, -2},
      {-2, 3, -2},
      {5, 0, 5},
      {-2, 2, -2},
  });
  // The result phase lands on row 1, where pink would complete the row.
  EXPECT_EQ(std::vector<int32_t>{5}, Values(grid.GetInResultExceptType(1, 2)));
  // Play lands on the red itself: nothing there lines up.
  EXPECT_EQ(std::vector<int32_t>{}, Values(grid.GetInGameExceptType(1, 2)));
}

TEST_F(EstimateBoardQueriesTest, SameTypeTakesTheFirstValueThatIsNotAnOpenSlot) {
  // The two cells right of (0, 0).
  struct Case {
    int32_t first, second, answer;
  };
  const Case cases[] = {{0, 3, 3}, {3, 0, 0}, {3, 3, 3}, {3, 4, 0}, {0, 0, 0}, {-2, -2, -2}};
  const EstimateBoard::Offsets right = {{1, 0}, {2, 0}};
  for (const Case& c : cases) {
    EstimateBoard& grid = Grid({{0, 0, 0}, {6, c.first, c.second}});
    EXPECT_EQ(c.answer, grid.GetSameGemstoneType(right, {0, 0})) << c.first << " " << c.second;
  }
  // A cell off the grid gives 0, and the extra top row can be read.
  EstimateBoard& grid = Grid({{0, 0, 0}, {6, 3, 3}});
  EXPECT_EQ(0, grid.GetSameGemstoneType({{-1, 0}}, {0, 0}));
  EXPECT_EQ(0, grid.GetSameGemstoneType({{0, 0}, {3, 0}}, {1, 0}));
  grid.SetEstimateAt(1, 2, 5);
  EXPECT_EQ(5, grid.GetSameGemstoneType({{0, 2}}, {1, 0}));
  EXPECT_EQ(0, grid.GetSameGemstoneType({{0, 3}}, {1, 0}));
}

}  // namespace
}  // namespace Vantor::testing
