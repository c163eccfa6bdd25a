// The board target table: what one scan reads of the cells, its running counts, the large-piece areas, the
// locks and the estimating copy. Boards are 6 x 6 with no target but the stand-ins each test puts in.

#include <gtest/gtest.h>

#include "specials/GemstoneDamageTargetComponent.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

TEST_F(ScannerTest, ACellarCountsOncePerRowAndColumnAndFourTimesInTheRectangleSums) {
  StartScanBoard();
  Cellar(1, 1);
  Rescan();

  // Row 1 from the left: nothing, the cellar's left cell (1), its right cell (still 1), then 1 to the end.
  const int32_t rowCounts[kWidth] = {0, 1, 1, 1, 1, 1};
  for (int32_t c = 0; c < kWidth; ++c) EXPECT_EQ(rowCounts[c], Data(c, 1).x) << "column " << c;
  EXPECT_EQ(1, Data(5, 2).x);
  EXPECT_EQ(1, Data(2, 5).y);
  EXPECT_EQ(1, Data(1, 5).y);
  // The sums count cells: 1 at the main cell, 2 across the lower row, all four from the top-right cell on.
  EXPECT_EQ(1, Data(1, 1).z);
  EXPECT_EQ(2, Data(2, 1).z);
  EXPECT_EQ(4, Data(2, 2).z);
  EXPECT_EQ(4, Data(5, 5).z);
  ASSERT_EQ(1u, table->RectGroups().size());
  EXPECT_EQ((platform::RectInt{1, 1, 2, 2}), table->RectGroups()[0]);
  EXPECT_EQ(V(1, 1), Data(2, 2).masterPos);
  EXPECT_EQ(4, table->AliveCount());
  // Four cells of one life, the main lives counted once.
  EXPECT_EQ(1, table->GetTotalUnlockLife());
  EXPECT_EQ(1, table->GetRowTargetNum(nullptr, 2));
  EXPECT_EQ(1, table->GetAliveTargetCountByRow(nullptr, 2));
}

TEST_F(ScannerTest, LargePieceAreasAreTheListedTilesAndTheFarEndsOfMachines) {
  StartScanBoard();
  // A red cellar of the new kind is not one of the listed 2 x 2 pieces.
  Cellar(0, 0, 1075);
  // Window shades whose farthest shade is three cells to the right, and others whose farthest is two above.
  auto* shades = Main<MachinePiece>(1, 4, GT::WindowShades, 1, 49);
  shades->farthest = GemstoneRef(Layer(4, 4, GT::WindowShades));
  auto* upright = Main<MachinePiece>(5, 1, GT::WindowShades, 1, 49);
  upright->farthest = GemstoneRef(Layer(5, 3, GT::WindowShades));
  // A refrigerator root whose parts are missing records nothing.
  Main<MachinePiece>(3, 0, GT::RefriMachine, 1, 141);
  Rescan();

  EXPECT_EQ((std::vector<platform::RectInt>{{5, 1, 1, 3}, {1, 4, 4, 1}}), table->RectGroups());
}

TEST_F(ScannerTest, ASecondScanInTheSameFrameChangesNothing) {
  StartScanBoard();
  Gemstone* piece = Main(2, 3, GT::Box, 2);
  Rescan();
  ASSERT_EQ(2, Data(2, 3).level2Life);
  table->LockTargetCell(V(2, 3));

  piece->set_life(5);
  table->Scan();
  EXPECT_EQ(2, Data(2, 3).level2Life);
  EXPECT_EQ(1, Data(2, 3).level2LockLife);

  // The next frame rebuilds the entry and clears its lock.
  Rescan();
  EXPECT_EQ(5, Data(2, 3).level2Life);
  EXPECT_EQ(0, Data(2, 3).level2LockLife);
}

TEST_F(ScannerTest, AScanWithoutAGridOrWithAnotherColumnCountLeavesTheFlagClear) {
  StartScanBoard();
  table->ClearScanFlag();
  table->Scan(nullptr);
  EXPECT_FALSE(table->ScanFlag());
  table->SetBoardSize(kWidth + 1, kHeight);
  table->Scan();
  EXPECT_FALSE(table->ScanFlag());
  EXPECT_TRUE(table->GetBoardTargetData().empty());
}

TEST_F(ScannerTest, LocksTakeTheCoverFirstThenTheMainPiece) {
  StartScanBoard();
  Main(3, 3, GT::Box, 2);
  CellGridManager::GetCellGrid(3, 3)->icecream = GemstoneRef(Layer(3, 3, GT::Icecream, 1));
  Rescan();
  ASSERT_EQ(1, Data(3, 3).level3Life);
  ASSERT_EQ(2, Data(3, 3).level2Life);
  ASSERT_EQ(3, Data(3, 3).life);

  struct Step {
    int32_t cover, main;
    bool alive;
  };
  const Step steps[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {1, 2, false}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    table->LockTargetCell(V(3, 3));
    EXPECT_EQ(steps[i].cover, Data(3, 3).level3LockLife) << "lock " << i + 1;
    EXPECT_EQ(steps[i].main, Data(3, 3).level2LockLife) << "lock " << i + 1;
    EXPECT_EQ(steps[i].alive, table->IsAliveCell(V(3, 3))) << "lock " << i + 1;
  }
  EXPECT_EQ(0, table->AliveCount());
  // Off the board: ignored.
  table->LockTargetCell(V(-1, 3));
  table->LockTargetCell(V(kWidth, 0));
}

TEST_F(ScannerTest, TheGrassLayerIsLockedLastAndOnlyCountsBesideAnAttackablePiece) {
  StartScanBoard();
  Main(1, 1, GT::Box, 1);
  CellGridManager::GetCellGrid(1, 1)->grass = GemstoneRef(Layer(1, 1, GT::Grass, 1));
  Gemstone* wall = Main(4, 1, GT::Box, 1);
  wall->set_isAttackable(false);
  CellGridManager::GetCellGrid(4, 1)->grass = GemstoneRef(Layer(4, 1, GT::Grass, 1));
  Rescan();

  EXPECT_EQ(1, Data(1, 1).level1Life);
  EXPECT_EQ(2, Data(1, 1).life);
  // Nothing reaches the grass under a piece that cannot be hurt, and the piece's own life does not count.
  EXPECT_EQ(0, Data(4, 1).level1Life);
  EXPECT_EQ(0, Data(4, 1).life);
  table->LockTargetCell(V(1, 1));
  EXPECT_EQ(1, Data(1, 1).level2LockLife);
  EXPECT_EQ(0, Data(1, 1).level1LockLife);
  table->LockTargetCell(V(1, 1));
  EXPECT_EQ(1, Data(1, 1).level1LockLife);
  EXPECT_FALSE(table->IsAliveCell(V(1, 1)));
}

TEST_F(ScannerTest, LockingAnotherCellOfACellarLocksItWholeAtItsMainCell) {
  StartScanBoard();
  Cellar(2, 2);
  Rescan();
  table->LockTargetCell(V(3, 3));
  EXPECT_EQ(1, Data(2, 2).level2LockLife);
  for (const V& cell : {V(2, 2), V(3, 2), V(2, 3), V(3, 3)}) {
    EXPECT_EQ(Data(cell.x, cell.y).level2Life, Data(cell.x, cell.y).level2LockLife);
    EXPECT_FALSE(table->IsAliveCell(cell));
  }
  EXPECT_EQ(0, table->AliveCount());
}

TEST_F(ScannerTest, PaintHidesTheCountableLivesButNotTheHiddenOnes) {
  StartScanBoard();
  Main(2, 2, GT::Box, 2);
  auto* paint = Layer(2, 2, GT::WindupPaint, 1);
  paint->target = false;
  CellGridManager::GetCellGrid(2, 2)->windupPaint = GemstoneRef(paint);
  Rescan();

  EXPECT_EQ(0, Data(2, 2).life);
  EXPECT_EQ(0, Data(2, 2).level2Life);
  EXPECT_EQ(2, Data(2, 2).allLife);
  EXPECT_FALSE(table->IsAliveCell(V(2, 2)));
  EXPECT_EQ(2, table->GetTotalUnlockLife());
  EXPECT_EQ(2, table->GetTargetUnlockLife(nullptr, V(2, 2), true));
  EXPECT_EQ(0, table->GetTargetUnlockLife(nullptr, V(2, 2), false));
}

TEST_F(ScannerTest, AClearedCellBelowASnailCountsOneLife) {
  StartScanBoard();
  auto* snail = Main(3, 5, GT::Snail, 1);
  snail->target = false;
  Rescan();
  EXPECT_EQ(1, Data(3, 4).level2Life);
  EXPECT_EQ(1, Data(3, 4).life);
  EXPECT_EQ(0, Data(2, 4).life);
}

TEST_F(ScannerTest, WizardHatsGainTheSharedPinkLivesFromTheSecondScanAfterAReset) {
  // Twenty pink targets; the board holds 7 pink gems ((c + 2r) mod 5 = 4), so 13 are still to come.
  StartScanBoard({{5, 20}});
  auto* first = Main<HitCountPiece>(0, 0, GT::WizardHat, 1);
  first->hitsLeft = 3;
  auto* second = Main<HitCountPiece>(1, 0, GT::WizardHat, 1);
  second->hitsLeft = 3;

  table->Reset();
  table->Init();
  EXPECT_EQ(3, Data(0, 0).level2Life);
  EXPECT_EQ(3, Data(1, 0).level2Life);
  EXPECT_EQ(V(0, 0), Data(1, 0).masterPos);
  EXPECT_EQ(TargetScanData::LifeType::Share, Data(1, 0).Level2LifeType);

  Rescan();
  EXPECT_EQ(13, table->GetShareTargetLife(GT::Pink));
  EXPECT_EQ(16, Data(0, 0).level2Life);
  EXPECT_EQ(16, Data(1, 0).level2Life);
  EXPECT_EQ(V(1, 0), Data(1, 0).masterPos);
}

TEST_F(ScannerTest, AScanLocksAgainWhatTheRocketsInUseStillAimAt) {
  StartScanBoard();
  Main(0, 4, GT::Box, 1);
  Main(3, 4, GT::Box, 1);
  Main(5, 0, GT::Box, 1);
  Gemstone* rocket = MakePiece(0, 0, GT::Rocket);
  auto* aim = rocket->sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  controller().addUsingGemstone(rocket);
  aim->SetTargetCell(std::vector<V>{V(0, 4), V(3, 4)});
  aim->SetCellHit(0, 4);
  Rescan();

  // The hit cell is free again; the cell still to be hit stays locked.
  EXPECT_TRUE(table->IsAliveCell(V(0, 4)));
  EXPECT_FALSE(table->IsAliveCell(V(3, 4)));
  EXPECT_TRUE(table->IsAliveCell(V(5, 0)));
  controller().removeUsingGemstone(rocket);
}

TEST_F(ScannerTest, LockRectLocksTheSquareAndSkipsCellsOffTheBoard) {
  StartScanBoard();
  for (int32_t c = 0; c < kWidth; ++c)
    for (int32_t r = 0; r < kHeight; ++r) Main(c, r, GT::Box, 1);
  Rescan();
  table->LockRect(-2, 2, 5, 5);
  // Columns 0 to 2 of rows 2 to 5 (the square's other cells lie off the board).
  EXPECT_EQ(36 - 12, table->AliveCount());
  for (int32_t c = 0; c <= 2; ++c)
    for (int32_t r = 2; r < kHeight; ++r) EXPECT_FALSE(table->IsAliveCell(V(c, r))) << c << "," << r;
  EXPECT_TRUE(table->IsAliveCell(V(3, 3)));
  EXPECT_TRUE(table->IsAliveCell(V(0, 1)));
}

TEST_F(ScannerTest, AHatLockedPastItsOwnLivesLocksTheWholeGroupOnceTheFirstHatIsLocked) {
  StartScanBoard({{5, 20}});
  // Three hats of 2 hits left in row 0; the middle one stands on grass.
  for (int32_t c : {0, 1, 2}) Main<HitCountPiece>(c, 0, GT::WizardHat, 1)->hitsLeft = 2;
  CellGridManager::GetCellGrid(1, 0)->grass = GemstoneRef(Layer(1, 0, GT::Grass, 1));
  table->Reset();
  table->Init();
  ASSERT_EQ(1, Data(1, 0).level1Life);

  // Each hat locks its own lives first, the first hat included.
  for (int32_t i = 0; i < 2; ++i) {
    table->LockTargetCell(V(0, 0));
    table->LockTargetCell(V(1, 0));
  }
  EXPECT_FALSE(table->IsAliveCell(V(0, 0)));
  EXPECT_EQ(2, Data(1, 0).level2LockLife);
  EXPECT_TRUE(table->IsAliveCell(V(2, 0)));
  // The middle hat's next lock finds the first hat locked: the group is locked whole, its grass is not.
  table->LockTargetCell(V(1, 0));
  EXPECT_EQ(2, Data(2, 0).level2LockLife);
  EXPECT_FALSE(table->IsAliveCell(V(2, 0)));
  EXPECT_EQ(0, Data(1, 0).level1LockLife);
  EXPECT_TRUE(table->IsAliveCell(V(1, 0)));
}

TEST_F(ScannerTest, TheEstimatingCopyLocksASharedCellAtTheGroupsFirstCellAndReachesNoOtherCells) {
  StartScanBoard({{5, 20}});
  auto* first = Main<HitCountPiece>(0, 0, GT::WizardHat, 1);
  first->hitsLeft = 3;
  auto* second = Main<HitCountPiece>(1, 0, GT::WizardHat, 1);
  second->hitsLeft = 3;
  table->Reset();
  table->Init();

  BoardTargetScanner copy;
  copy.SetBoardSize(kWidth, kHeight);
  copy.UpdateByTargetScanner(*table);
  EXPECT_EQ(TargetScanData::LifeType::Normal, copy.GetTargetData(V(1, 0))->Level2LifeType);
  EXPECT_EQ(table->AliveCount(), copy.AliveCount());
  EXPECT_EQ(table->RectGroups(), copy.RectGroups());

  // The second hat locks the first one's lives in the copy; the table itself keeps its locks.
  copy.LockTargetCell(V(1, 0));
  EXPECT_EQ(1, copy.GetTargetData(V(0, 0))->level2LockLife);
  EXPECT_EQ(0, copy.GetTargetData(V(1, 0))->level2LockLife);
  EXPECT_EQ(0, Data(0, 0).level2LockLife);
  // Once the first hat is locked whole, the copy knows no other cells to lock with it.
  copy.LockTargetCell(V(1, 0));
  copy.LockTargetCell(V(1, 0));
  EXPECT_FALSE(copy.IsAliveCell(V(0, 0)));
  EXPECT_TRUE(copy.IsAliveCell(V(1, 0)));
}

}  // namespace
}  // namespace Vantor::testing
