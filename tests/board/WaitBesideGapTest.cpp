#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector2Int;

class WaitBesideGapTest : public BoardTest {
 protected:
  static void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) CellGridManager::updateGemstonesByFrame(1.0f / 60.0f);
  }
};

// A piece above a full column waits beside a gap below its neighbour while a piece stands somewhere above the
// gap (that one could fill it); the neighbour here is locked, so it stays. What the piece then does follows
// only from what changed above the gap or below the piece: a change of place alone or the neighbour taken off
// (a column open to the top may still fill from above) leaves it waiting; a neighbour that turns two cells
// wide or a static item can no longer fill the gap, so the piece slides into it; the piece below it taken
// lets it drop straight down.
TEST_F(WaitBesideGapTest, APieceBesideAGapMovesOnlyWhenWhatItWaitsForChanges) {
  struct Row {
    std::string name;
    std::vector<std::string> layout;  // W waits, L is the locked neighbour above the gap
    std::function<void(Gemstone* neighbour, Gemstone* below)> change;
    Vector2Int expected;  // the waiting piece's cell after one frame more
    bool falls;
  };
  const std::vector<Row> rows = {
      {"the neighbour raised a little", {"WL", "G."}, [](Gemstone* n, Gemstone*) { LiftAboveItsCell(n, 0.05f); },
       {0, 1}, false},
      {"the neighbour taken off", {"WL", "G."}, [](Gemstone*, Gemstone*) { CellGridManager::RemoverGemstone(1, 1, true); },
       {0, 1}, false},
      {"the neighbour two cells wide", {"WL", "G."}, [](Gemstone* n, Gemstone*) { n->DataModel().set_FallInWidth(2); },
       {1, 0}, true},
      {"the neighbour a static item", {"WL", "G."}, [](Gemstone* n, Gemstone*) { n->set_isStaticItem(true); },
       {1, 0}, true},
      {"the neighbour on the left two cells wide", {"LW", ".G"},
       [](Gemstone* n, Gemstone*) { n->DataModel().set_FallInWidth(2); }, {0, 0}, true},
      {"the piece below taken", {"WL", "G."}, [](Gemstone*, Gemstone*) { CellGridManager::RemoverGemstone(0, 0, true); },
       {0, 0}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const bool left = row.layout[0][0] == 'L';
    std::vector<std::string> text = row.layout;
    for (std::string& line : text)
      for (char& ch : line) ch = ch == 'W' ? 'R' : (ch == 'L' ? 'B' : ch);
    auto pieces = Layout(text);
    Gemstone* waiting = pieces[{left ? 1 : 0, 1}];
    Gemstone* neighbour = pieces[{left ? 0 : 1, 1}];
    Gemstone* below = pieces[{left ? 1 : 0, 0}];
    neighbour->set_isLock(true);

    Frames(3);
    ASSERT_TRUE(waiting->DataModel().IsState(GemstoneState::Idle));
    ASSERT_EQ(waiting->DataModel().CellPosition(), Vector2Int(left ? 1 : 0, 1));
    ASSERT_TRUE(neighbour->DataModel().IsState(GemstoneState::Idle));

    row.change(neighbour, below);
    Frames(1);
    EXPECT_EQ(waiting->DataModel().IsState(GemstoneState::Fallin), row.falls);
    EXPECT_EQ(waiting->DataModel().CellPosition(), row.expected);
    CellGridManager::ClearGemstone();
  }
}

// Freezes run down by the frame's step on the board's cells only: a cell off the board (the spare cell of
// GetCellItem) keeps its freeze, whether or not one is running there. 0.04 s ends in the third frame of
// 1/60 s (0.04 - 3/60 < 0), 0.09 s in the sixth (0.09 - 5/60 > 0 > 0.09 - 6/60).
TEST_F(WaitBesideGapTest, FreezesRunDownOnTheBoardsCellsOnly) {
  for (const bool spareFrozen : {false, true}) {
    SCOPED_TRACE(spareFrozen ? "a cell off the board frozen too" : "only cells of the board frozen");
    Layout({"RB", "GY"});
    CellGridInfo& spare = CellGridManager::GetCellItem(7, 7);
    if (spareFrozen) spare.SetFreezeTime(1.0f, Const::GridFreezeType::Default);
    CellGridManager::SetFreezeCellGrid(0, 0, 0.04f, Const::GridFreezeType::Default);
    CellGridManager::SetFreezeCellGrid(1, 1, 0.09f, Const::GridFreezeType::Default);
    const int32_t spareCount = spareFrozen ? 1 : 0;
    ASSERT_EQ(CellGridInfo::FrozenCells(), 2 + spareCount);

    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 0}};
    for (const auto& [frame, frozen] : expected) {
      Frames(1);
      EXPECT_EQ(CellGridInfo::FrozenCells(), frozen + spareCount) << frame;
      EXPECT_EQ(CellGridManager::isFreezeCell(0, 0), frame < 3) << frame;
      EXPECT_EQ(CellGridManager::isFreezeCell(1, 1), frame < 6) << frame;
    }
    EXPECT_EQ(spare.FreezeTime(), spareFrozen ? 1.0f : 0.0f);
    spare.SetFreezeTime(0.0f, Const::GridFreezeType::Default);
    EXPECT_EQ(CellGridInfo::FrozenCells(), 0);
    CellGridManager::ClearGemstone();
  }
}

}  // namespace
}  // namespace Vantor::testing
