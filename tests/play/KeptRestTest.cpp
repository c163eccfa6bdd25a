#include <gtest/gtest.h>

#include <vector>

#include "PlayFixture.h"
#include "board/CellGridInfo.h"
#include "board/Gemstone.h"

namespace Vantor::testing {
namespace {

// Answers the level step keeps between its frames (the refill check's "every column at rest", the board's
// stand-still answer) end with the writes made between them, also writes that touch no piece.
class KeptRestTest : public PlayTest {
 protected:
  KeptRestTest() { IHintManager::SetFactory({}); }
  // A 3 x 3 board without a line, with drop fill points over the top row, started and come to rest.
  void StartAtRest() {
    AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}, {1, 2, 3}}, 20, {{18, 1}}, 2));
    StartLevel(1);
    ASSERT_EQ(Const::GameState::IsGameing, manager->NowGameState());
    ASSERT_NE(0, StepsUntil([&] { return manager->isAllGemIdle(); }));
  }
  static FillPoint PointOf(int32_t column) {
    const std::vector<FillPoint>* points = CellGridManager::GetFillIndex(column);
    return points != nullptr && !points->empty() ? points->front() : FillPoint{};
  }
};

TEST_F(KeptRestTest, ADropCellMovedBetweenChecksIsPutBackByTheNextCheck) {
  StartAtRest();
  // The check found every column at rest: each drop fill point's drop cell is its own row, 2.
  controller().CheckFillInGemstone();
  const FillPoint point = PointOf(1);
  ASSERT_EQ(2, point.Type);
  ASSERT_EQ(2, point.DropY);
  // Moving the drop cell one row down changes no piece; the column must be looked at again. Its top cell holds
  // a plain gem, so the drop cell goes back to row 2.
  controller().UpdateFillPointPosition(point, 1, 1);
  ASSERT_EQ(1, PointOf(1).DropY);
  controller().CheckFillInGemstone();
  EXPECT_EQ(2, PointOf(1).DropY);
  EXPECT_EQ(2, PointOf(0).DropY);
  EXPECT_EQ(2, PointOf(2).DropY);
}

TEST_F(KeptRestTest, TheIdleAnswerFollowsAFreezeSetAndRunDownBetweenSteps) {
  StartAtRest();
  ASSERT_TRUE(manager->isAllGemIdle());
  // A freeze of 0.05 s on one cell, set between two steps: the board no longer stands still.
  CellGridManager::GetCellGrid(0, 0)->SetFreezeTime(0.05f, Const::GridFreezeType::Default);
  EXPECT_FALSE(manager->isAllGemIdle());
  EXPECT_FALSE(manager->IsFinishMove());
  // Steps of 0.02 s: 0.01 s left after two, run out after three.
  manager->DoUpdate(0.02f);
  manager->DoUpdate(0.02f);
  EXPECT_FALSE(manager->isAllGemIdle());
  manager->DoUpdate(0.02f);
  EXPECT_TRUE(manager->isAllGemIdle());
  // A piece set moving between steps, and back.
  Gemstone* piece = CellGridManager::GetGemstone(2, 1, true, false);
  ASSERT_NE(nullptr, piece);
  piece->set_isMoveing(true);
  EXPECT_FALSE(manager->isAllGemIdle());
  piece->set_isMoveing(false);
  EXPECT_TRUE(manager->isAllGemIdle());
}

}  // namespace
}  // namespace Vantor::testing
