#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

class DormantCellTest : public BoardTest {
 protected:
  static void Frames(int32_t count, float step) {
    for (int32_t i = 0; i < count; ++i) CellGridManager::updateGemstonesByFrame(step);
  }
  static bool Dormant(int32_t column, int32_t row) { return CellGridManager::GetCellGrid(column, row)->Dormant(); }
};

// The expected ages are the steps added one by one in single precision (worked out with Python's struct
// rounding each sum to a float): 3 x 0.1, 20 x 1/60, 0.3 and 0.05 give 0x3f7bbbbd; then 7 x 0.25 and
// 2 x 1/60 more give 0x40311111.
TEST_F(DormantCellTest, APiecePassedByTakesItsAgeStepByStep) {
  auto pieces = Layout({"RB", "GY"});
  Gemstone* red = pieces[{0, 1}];
  Gemstone* yellow = pieces[{1, 0}];
  Frames(3, 0.1f);
  ASSERT_TRUE(Dormant(0, 1));  // the board rests: the walk passes its cells by
  ASSERT_TRUE(Dormant(1, 0));
  Frames(20, 1.0f / 60.0f);
  Frames(1, 0.3f);
  Frames(1, 0.05f);
  EXPECT_EQ(std::bit_cast<uint32_t>(red->LiveTime()), 0x3f7bbbbdu);
  EXPECT_FALSE(Dormant(0, 1));  // reading the age woke the cell

  Frames(7, 0.25f);
  yellow->set_isLock(true);  // a write to a sleeping piece wakes its cell with the age so far
  EXPECT_FALSE(Dormant(1, 0));
  yellow->set_isLock(false);
  Frames(2, 1.0f / 60.0f);
  EXPECT_EQ(std::bit_cast<uint32_t>(red->LiveTime()), 0x40311111u);
  EXPECT_EQ(std::bit_cast<uint32_t>(yellow->LiveTime()), 0x40311111u);
}

TEST_F(DormantCellTest, ALayerWrittenOrAMainPieceTakenBelowWakesTheCell) {
  auto pieces = Layout({"RB", "GY"});
  Frames(3, 0.1f);
  ASSERT_TRUE(Dormant(0, 0) && Dormant(1, 0) && Dormant(0, 1) && Dormant(1, 1));

  // A layer slot written straight: its cell walks again, the others stay passed by.
  CellGridManager::GetCellGrid(1, 0)->grass = GemstoneRef(MakePiece(GT::Grass, 31));
  EXPECT_FALSE(Dormant(1, 0));
  EXPECT_TRUE(Dormant(0, 0) && Dormant(0, 1) && Dormant(1, 1));

  // The main piece of (0, 0) taken: both cells above it stand on it (the one above and the one beside that).
  CellGridManager::RemoverGemstone(0, 0, true);
  EXPECT_FALSE(Dormant(0, 1));
  EXPECT_FALSE(Dormant(1, 1));
  Frames(1, 0.1f);
  EXPECT_FALSE((pieces[{0, 1}]->DataModel().IsState(GemstoneState::Idle) && Dormant(0, 1)));
}

}  // namespace
}  // namespace Vantor::testing
