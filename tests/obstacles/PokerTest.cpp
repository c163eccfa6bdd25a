/*
 * Plays the card obstacle through a real level: hits on three stacks hand cards to one board,
 * which must receive 2 to 10 in rising order. SetUp lays out the level and finds the pieces; each
 * test then alternates hits with RunFor, because a card taken too recently blocks the next. One
 * test covers refusals and the cool-down, the other the full run to the board's end and its target
 * count.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/CellGridManager.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/PokerItemModels.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

// A card board on (0..2, 6..7) and three stacks on (2..4, 1..2): the stacks' tops are 2, 3, 4.
class PokerTest : public ObstaclesTest {
 protected:
  static constexpr float kStep = 0.016f;
  void SetUp() override {
    std::map<Cell, int32_t> tiles{{{0, 6}, 232}, {{1, 6}, 233}, {{2, 6}, 234}, {{0, 7}, 222}, {{1, 7}, 223},
                                  {{2, 7}, 224}, {{2, 1}, 235}, {{2, 2}, 225}, {{3, 1}, 236}, {{3, 2}, 226},
                                  {{4, 1}, 237}, {{4, 2}, 227}};
    std::vector<std::vector<int32_t>> rows;
    // Rows are listed from row 8 down to row 0, so the first list is the highest row.
    for (int32_t r = 8; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < 9; ++c) {
        auto it = tiles.find({c, r});
        // Neighbours differ by 1 along a row and by 2 up a column (mod 4), so no line stands at
        // the start.
        row.push_back(it != tiles.end() ? it->second : (c + 2 * r) % 4 + 1);
      }
      rows.push_back(row);
    }
    AddLevel(7, LevelDoc(rows, 20, {{static_cast<int32_t>(GT::PokerBig), 1}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    board = dynamic_cast<PokerBigItemModel*>(At(0, 6));
    ASSERT_NE(board, nullptr);
    for (int32_t c = 2; c <= 4; ++c) stacks.push_back(dynamic_cast<PokerSmallItemModel*>(At(c, 1)));
    for (auto* stack : stacks) ASSERT_NE(stack, nullptr);
    ASSERT_NE(PokerItemMgr::Of(), nullptr);
    EXPECT_EQ(PokerItemMgr::Of()->BigItemModel(), board);
  }
  // Rounds to whole steps: 0.12 s is about 7.5 steps, so 7 or 8 run, at least 0.112 s and past the
  // 0.1 s cool-down.
  void RunFor(float seconds) {
    for (int32_t i = 0; i < static_cast<int32_t>(seconds / kStep + 0.5f); ++i) manager->DoUpdate(kStep);
  }
  PokerBigItemModel* board = nullptr;
  std::vector<PokerSmallItemModel*> stacks;
};

TEST_F(PokerTest, StacksOutOfOrderKeepTheirLivesAndACoolDownRefusesTheNext) {
  // The last number is the card on top, so this stack gives 2, then 5, then 8.
  EXPECT_EQ(stacks[0]->ItemNums(), (std::vector<int32_t>{8, 5, 2}));
  EXPECT_EQ(stacks[2]->ItemNums(), (std::vector<int32_t>{10, 7, 4}));
  EXPECT_TRUE(stacks[0]->GetIsTarget());
  EXPECT_FALSE(stacks[1]->GetIsTarget());
  // The board needs the 2: the stack showing 3 keeps its lives.
  stacks[1]->Dispose();
  EXPECT_EQ(stacks[1]->life(), 3);
  // The upper cell passes its hit on to the stack's lower cell.
  At(2, 2)->Dispose();
  EXPECT_EQ(stacks[0]->life(), 2);
  EXPECT_EQ(board->GetCurrentNum(), 3);
  // Within 0.1 s of a card even the right stack is refused.
  stacks[1]->Dispose();
  EXPECT_EQ(stacks[1]->life(), 3);
  RunFor(0.12f);
  stacks[1]->Dispose();
  EXPECT_EQ(stacks[1]->life(), 2);
  EXPECT_EQ(board->GetCurrentNum(), 4);
}

TEST_F(PokerTest, TheBoardBreaksOnlyAfterTheTen) {
  for (int32_t number = 2; number <= 10; ++number) {
    SCOPED_TRACE(number);
    // Cards rotate through the stacks: 2, 3, 4 come from stacks 0, 1, 2, then 5 from stack 0
    // again, up to 10 from stack 2.
    PokerSmallItemModel* stack = stacks[static_cast<size_t>((number - 2) % 3)];
    EXPECT_EQ(stack->GetCurrentNum(), number);
    EXPECT_FALSE(board->isDispose());
    board->Dispose();  // damage never reaches the board
    EXPECT_EQ(board->life(), 1);
    stack->Dispose();
    RunFor(0.12f);
  }
  EXPECT_TRUE(board->isDispose());
  EXPECT_EQ(board->PokerList().size(), 9u);
  EXPECT_EQ(board->PokerList().back().second, 10);
  for (auto* stack : stacks) EXPECT_TRUE(stack->isDispose());
  EXPECT_EQ(manager->GetTargetDataByType(GT::PokerBig), 0);
}

}  // namespace
}  // namespace Vantor::testing
