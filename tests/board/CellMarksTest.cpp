#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

class CellMarksTest : public BoardTest {};

// The cell tells in one test whether it is its main piece alone: every way a further piece or a layer comes
// or goes keeps that answer.
TEST_F(CellMarksTest, AFurtherPieceOrALayerMarksTheCellWhileItIsThere) {
  auto pieces = Layout({"R"});
  CellGridInfo* cell = CellGridManager::GetCellGrid(0, 0);
  Gemstone* main = pieces[{0, 0}];
  Gemstone* first = MakeBlocker();
  Gemstone* second = MakeBlocker();
  Gemstone* grass = MakePiece(GT::Grass, 31);
  struct Step {
    std::string what;
    std::function<void()> act;
    bool mainOnly;
  };
  const std::vector<Step> steps = {
      {"as laid out", [] {}, true},
      {"a further piece comes", [&] { cell->AddOtherGem(first); }, false},
      {"a second one comes", [&] { cell->AddOtherGem(second); }, false},
      {"the first leaves", [&] { EXPECT_TRUE(cell->RemoveGemFromGrid(first, false)); }, false},
      {"the second leaves", [&] { EXPECT_TRUE(cell->RemoveGemFromGrid(second, false)); }, true},
      {"one comes back", [&] { cell->AddOtherGem(first); }, false},
      {"the main piece goes", [&] { cell->RemoveGem(false); }, false},
      {"the further piece takes the main slot", [&] { cell->MakeStoneToGemPos(first); }, true},
      {"a layer is laid", [&] { CellGridManager::SetCellItem(0, 0, grass); }, false},
      {"the layer is taken", [&] { CellGridManager::RemoverCellItem(0, 0, GT::Grass); }, true},
      {"a further piece comes again", [&] { cell->AddOtherGem(second); }, false},
      {"the cell is emptied", [&] { cell->DisposeAllGemstone(); }, true},
  };
  (void)main;
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(cell->HoldsMainOnly(), step.mainOnly) << step.what;
    EXPECT_EQ(cell->HasLayers() || !cell->others.empty(), !step.mainOnly) << step.what;
  }
}

// The walk ages every piece of a cell, a further piece too, and only while the cell holds it: three frames of
// 0.1 give 0x3e99999a (0.1f added one by one in single precision), two more 0x3f000000.
TEST_F(CellMarksTest, TheWalkAgesAFurtherPieceOnlyWhileTheCellHoldsIt) {
  auto pieces = Layout({"R"});
  CellGridInfo* cell = CellGridManager::GetCellGrid(0, 0);
  Gemstone* extra = MakeBlocker();
  cell->AddOtherGem(extra);
  for (int32_t i = 0; i < 3; ++i) CellGridManager::updateGemstonesByFrame(0.1f);
  EXPECT_EQ(std::bit_cast<uint32_t>(extra->LiveTime()), 0x3e99999au);
  ASSERT_TRUE(cell->RemoveGemFromGrid(extra, false));
  for (int32_t i = 0; i < 2; ++i) CellGridManager::updateGemstonesByFrame(0.1f);
  EXPECT_EQ(std::bit_cast<uint32_t>(extra->LiveTime()), 0x3e99999au);
  EXPECT_EQ(std::bit_cast<uint32_t>(pieces[{0, 0}]->LiveTime()), 0x3f000000u);
}

}  // namespace
}  // namespace Vantor::testing
