#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Gemstone.h"
#include "play/HintManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

// A search of a board that stands as it was may hand out the last search's group again. Whatever a holder did
// with a group of the last search, the next search's group must read as a freshly made one, and a group still
// held must stay the holder's own.
class HintGroupAgainTest : public MatchBoardTest {
 protected:
  //   row 1  R R G R B Y
  //   row 0  G B Y B P G
  // The one move: the red piece at (3, 1) swaps left, making R R R in row 1; the group holds the reds at (0, 1),
  // (1, 1) and (3, 1), in that order.
  void ExpectTheRedMove(const MatchGroup& g) {
    using Cell = std::pair<int32_t, int32_t>;
    std::vector<Cell> cells;
    for (const GemstoneRef& ref : g.cells) cells.emplace_back(ref->ColumnIndex(), ref->RowIndex());
    std::vector<Cell> fixed;
    for (const auto& [ref, at] : g.fixedPosition) fixed.emplace_back(at.x, at.y);
    const std::vector<Cell> reds = {{0, 1}, {1, 1}, {3, 1}};
    const Gemstone* moving = pieces[Cell{3, 1}];
    EXPECT_EQ(cells, reds);
    EXPECT_EQ(fixed, reds);
    ASSERT_EQ(g.gemstoneIds.size(), 3u);
    EXPECT_EQ(g.gemstoneIds[2], moving->InstanceId());
    EXPECT_EQ(g.SwipeTarget.get(), moving);
    EXPECT_EQ(g.SwipeType, Const::SwipeType::RightToLeft);
    EXPECT_EQ(g.PatternType, Const::PatternType::Simple);
    EXPECT_EQ(g.MatchType, Const::MatchType::Red);
    EXPECT_EQ(g.Direction, Const::DirectionType::Horizontal);
    EXPECT_EQ(g.CellCount, 3);
    EXPECT_EQ(g.Index, 1);
    EXPECT_EQ(g.AllCount, 0);
    EXPECT_FALSE(g.IsManual);
    EXPECT_FALSE(g.WaitFallGemstone);
  }

  HintManager search{nullptr};
  Cells pieces;
};

TEST_F(HintGroupAgainTest, TheNextSearchsGroupReadsAsAFreshOne) {
  struct Case {
    const char* name;
    void (*touch)(MatchGroup&, Cells&);
  };
  const std::vector<Case> cases = {
      {"left as found", [](MatchGroup&, Cells&) {}},
      {"marked", [](MatchGroup& g, Cells&) {
         g.IsManual = true;
         g.AllCount = 2;
         g.WaitFallGemstone = true;
         g.Index = 4;
       }},
      {"given another pattern and swipe", [](MatchGroup& g, Cells&) {
         g.SetPatternType(Const::PatternType::RocketH);
         g.SwipeType = Const::SwipeType::LeftToRight;
       }},
      {"a gem forgotten", [](MatchGroup& g, Cells& p) { g.RemoveCell(p[{1, 1}]); }},
      {"a gem forgotten and added back", [](MatchGroup& g, Cells& p) {
         g.RemoveCell(p[{1, 1}]);
         g.AddCell(p[{1, 1}]);
       }},
      {"emptied and refilled in order", [](MatchGroup& g, Cells& p) {
         g.Reset();
         g.AddCell(p[{0, 1}]);
         g.AddCell(p[{1, 1}]);
         g.AddCell(p[{3, 1}]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pieces = Board({"RRGRBY", "GBYBPG"});
    search.ManualUpdate(true);
    ASSERT_EQ(search.getMatches().size(), 1u);
    c.touch(*search.getMatches()[0], pieces);
    search.ManualUpdate(true);
    ASSERT_EQ(search.getMatches().size(), 1u);
    ExpectTheRedMove(*search.getMatches()[0]);
    CellGridManager::ClearGemstone();
  }
}

TEST_F(HintGroupAgainTest, AGroupStillHeldStaysTheHolders) {
  pieces = Board({"RRGRBY", "GBYBPG"});
  search.ManualUpdate(true);
  ASSERT_EQ(search.getMatches().size(), 1u);
  const MatchGroupPtr held = search.getMatches()[0];
  search.ManualUpdate(true);
  ASSERT_EQ(search.getMatches().size(), 1u);
  const MatchGroupPtr found = search.getMatches()[0];
  EXPECT_NE(found, held);
  // What the holder does with its group reaches neither this search's group nor the next one's.
  held->IsManual = true;
  held->RemoveCell(pieces[{0, 1}]);
  ExpectTheRedMove(*found);
  search.ManualUpdate(true);
  ASSERT_EQ(search.getMatches().size(), 1u);
  ExpectTheRedMove(*search.getMatches()[0]);
  EXPECT_NE(search.getMatches()[0], held);
}

}  // namespace
}  // namespace Vantor::testing
