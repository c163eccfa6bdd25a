#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

class StandStillTest : public BoardTest {};

// A board found still keeps that answer until something on it changes; each change below must end it, also
// when the answer was already kept once.
TEST_F(StandStillTest, EveryWriteEndsAKeptStillAnswer) {
  struct Case {
    std::string name;
    std::function<void(std::map<std::pair<int32_t, int32_t>, Gemstone*>&)> change;
  };
  const std::vector<Case> cases = {
      {"a piece locked", [](auto& p) { p[{0, 0}]->set_isLock(true); }},
      {"a piece moving", [](auto& p) { p[{1, 0}]->set_isMoveing(true); }},
      {"a piece falling",
       [](auto& p) {
         LiftAboveItsCell(p[{1, 1}], 0.5f);
         p[{1, 1}]->DataModel().ChangeFallin({1, 1});
       }},
      {"a cell frozen", [](auto&) { CellGridManager::SetFreezeCellGrid(0, 1, 0.2f, Const::GridFreezeType::Default); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CellGridManager::ClearGemstone();
    auto pieces = Layout({"RG", "BY"});
    ASSERT_TRUE(CellGridManager::isAllStandStill());
    ASSERT_TRUE(CellGridManager::isAllStandStill());  // the kept answer
    c.change(pieces);
    EXPECT_FALSE(CellGridManager::isAllStandStill());
  }
}

// A freeze running out only makes the board stiller: the answer follows it frame by frame.
TEST_F(StandStillTest, AFreezeRunningOutGivesTheBoardBack) {
  Layout({"RG", "BY"});
  CellGridManager::SetFreezeCellGrid(1, 1, 0.25f, Const::GridFreezeType::Default);
  EXPECT_FALSE(CellGridManager::isAllStandStill());
  CellGridManager::updateGemstonesByFrame(0.125f);
  EXPECT_FALSE(CellGridManager::isAllStandStill());
  CellGridManager::updateGemstonesByFrame(0.125f);
  EXPECT_TRUE(CellGridManager::isAllStandStill());
  EXPECT_TRUE(CellGridManager::isAllStandStill());
}

#ifndef NDEBUG
// A write that bypasses the setters leaves the board's version where it was; test builds compare the kept
// answer with a full scan and stop there.
TEST_F(StandStillTest, AWriteAroundTheSettersIsCaughtInTestBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto pieces = Layout({"RG", "BY"});
  ASSERT_TRUE(CellGridManager::isAllStandStill());
  pieces[{0, 1}]->DataModel().isLock = true;  // no Touch
  EXPECT_DEATH(CellGridManager::isAllStandStill(), "ScanStandStill");
}
#endif

}  // namespace
}  // namespace Vantor::testing
