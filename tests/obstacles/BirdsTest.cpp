#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridManager.h"
#include "obstacles/BirdItemModels.h"
#include "obstacles/ObstaclesFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

constexpr int32_t kBird = 35;
constexpr int32_t kBox2 = 22;  // a wooden box of two lives: static, never a landing cell
constexpr int32_t kSnail = 1008;

class BirdsTest : public ObstaclesTest {
 protected:
  static constexpr float kStep = 0.016f;
  void Run(int32_t steps) {
    for (int32_t i = 0; i < steps; ++i) manager->DoUpdate(kStep);
  }
  void RunFor(float seconds) { Run(static_cast<int32_t>(seconds / kStep + 0.5f)); }
  /// 9 x 9 colours without lines (c + 2r) mod 4 + 1, some tiles given; fill points on the top row.
  void Start(int32_t number, const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets,
             int32_t fill = 0) {
    std::vector<std::vector<int32_t>> rows;
    for (int32_t r = 8; r >= 0; --r) {
      std::vector<int32_t> row;
      for (int32_t c = 0; c < 9; ++c) {
        auto it = tiles.find({c, r});
        row.push_back(it != tiles.end() ? it->second : (c + 2 * r) % 4 + 1);
      }
      rows.push_back(row);
    }
    AddLevel(number, LevelDoc(rows, 20, targets, fill));
    StartLevel(number);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
};

// A bird on row 0 leaves on its first idle frame and is counted when its copy arrives; one over a gem stays;
// one in a frozen cell stays until the freeze is gone.
TEST_F(BirdsTest, ABirdOnTheBottomRowLeavesAndOthersWait) {
  Start(7, {{{2, 0}, kBird}, {{5, 4}, kBird}, {{7, 0}, kBird}}, {{static_cast<int32_t>(GT::Bird), 3}});
  CellGridManager::SetFreezeCellGrid(7, 0, 1.0f, Const::GridFreezeType::Default);
  auto* low = dynamic_cast<BirdItemModel*>(At(2, 0));
  auto* high = dynamic_cast<BirdItemModel*>(At(5, 4));
  auto* frozen = dynamic_cast<BirdItemModel*>(At(7, 0));
  ASSERT_TRUE(low != nullptr && high != nullptr && frozen != nullptr);
  EXPECT_FALSE(low->GetIsTarget());
  EXPECT_FALSE(low->isAttackable());
  EXPECT_FALSE(low->SetLock(1.0f));
  EXPECT_TRUE(low->CanLeave());
  EXPECT_FALSE(high->CanLeave());
  // Over an empty cell it waits (it falls into it first).
  Clear(5, 3);
  EXPECT_FALSE(high->CanLeave());
  EXPECT_FALSE(frozen->CanLeave());
  Run(1);
  EXPECT_TRUE(low->isDispose());
  EXPECT_FALSE(high->isDispose());
  EXPECT_FALSE(frozen->isDispose());
  RunFor(0.5f);
  EXPECT_FALSE(frozen->isDispose());
  RunFor(0.6f);  // the freeze has run out
  EXPECT_TRUE(frozen->isDispose());
  RunFor(2.5f);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Bird), 1);
  EXPECT_FALSE(high->isDispose());
}

// A bird box whose board has two free cells under its fill points throws two birds at once and the third once
// a cell has come free, a second later; then it goes with its four cells.
TEST_F(BirdsTest, ABoxWithTwoFreeTopCellsThrowsTwoNowAndTheThirdASecondLater) {
  std::map<Cell, int32_t> tiles;
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r) tiles[{c, r}] = kBox2;
  tiles[{2, 8}] = 1;
  tiles[{6, 8}] = 2;
  tiles[{0, 0}] = 131;
  tiles[{1, 0}] = 132;
  tiles[{0, 1}] = 121;
  tiles[{1, 1}] = 122;
  Start(7, tiles, {{static_cast<int32_t>(GT::Bird), 3}}, 1);
  auto* box = dynamic_cast<BirdBoxItemModel*>(At(0, 0));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->life(), 5);
  EXPECT_TRUE(box->GetIsTarget());
  const auto layers = BirdBoxItemModel::GetReplaceGrid(3);
  ASSERT_FALSE(layers.empty());
  EXPECT_EQ(layers[0], (std::vector<platform::Vector2Int>{{2, 8}, {6, 8}}));
  for (int32_t i = 0; i < 5; ++i) At(1, 1)->Dispose();  // a part passes its hits to the bottom-left cell
  EXPECT_TRUE(box->isDispose());
  EXPECT_TRUE(CellGridManager::isFreezeCell(2, 8));
  EXPECT_TRUE(CellGridManager::isFreezeCell(6, 8));
  RunFor(0.85f);
  EXPECT_EQ(At(2, 8)->gemstoneType(), GT::Bird);
  EXPECT_EQ(At(6, 8)->gemstoneType(), GT::Bird);
  EXPECT_NE(At(0, 0), nullptr);
  Clear(4, 8);  // a cell comes free before the retry
  RunFor(0.2f);
  EXPECT_TRUE(CellGridManager::isFreezeCell(4, 8));
  RunFor(1.0f);
  ASSERT_NE(At(4, 8), nullptr);
  EXPECT_EQ(At(4, 8)->gemstoneType(), GT::Bird);
  EXPECT_EQ(At(0, 0), nullptr);
  EXPECT_EQ(At(1, 1), nullptr);
}

// The exit table belongs to its level: a level with a snail fills it, the next level without one finds it empty.
TEST_F(BirdsTest, TheExitTableIsFreshInTheNextLevel) {
  Start(7, {{{4, 8}, kSnail}}, {{1, 5}});
  PlaneBirdTargetMgr& exits = PlaneBirdTargetMgr::GetInstance();
  EXPECT_TRUE(exits.GetIsHasBird());
  EXPECT_TRUE(exits.IsFlyPoint(4, 0));
  EXPECT_FALSE(exits.IsFlyPoint(4, 8));
  EXPECT_EQ(exits.EndPoints().size(), 9u);
  Start(8, {}, {{1, 5}});
  EXPECT_FALSE(exits.GetIsHasBird());
  EXPECT_TRUE(exits.EndPoints().empty());
  EXPECT_FALSE(exits.Contain(4, 0));
}

}  // namespace
}  // namespace Vantor::testing
