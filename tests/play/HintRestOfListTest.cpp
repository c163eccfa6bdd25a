#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "board/Gemstone.h"
#include "play/HintManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using Cell = std::pair<int32_t, int32_t>;
using ST = Const::SwipeType;
// A move as read: the moving piece's cell, its swipe, and the group's cells in order.
using Move = std::tuple<Cell, ST, std::vector<Cell>>;

// The first-hint reader's search makes its first plain move at once and the rest on the first read past it;
// every way of reading on gives the list the full search gives.
class HintRestOfListTest : public MatchBoardTest {
 protected:
  //   row 1  R R G R Y P Y B G P B B
  //   row 0  G B Y B G Y G P Y B G Y
  // No shape and no special item: only plain moves, by start cell (columns from the left, each from the bottom):
  // the red at (3, 1) swaps left (reds at 0, 1, 3 of row 1); the yellow at (5, 0) swaps up (yellows at 4 and 6
  // of row 1); the blue at (9, 0) swaps up (the move starts from the blue at (11, 1), then (10, 1)).
  void SetUp() override {
    MatchBoardTest::SetUp();
    Board({"RRGRYPYBGPBB", "GBYBGYGPYBGY"});
  }

  static Move Read(const MatchGroup& g) {
    std::vector<Cell> cells;
    for (const GemstoneRef& ref : g.cells) cells.emplace_back(ref->ColumnIndex(), ref->RowIndex());
    const Gemstone* moving = g.SwipeTarget.get();
    return {Cell{moving->ColumnIndex(), moving->RowIndex()}, g.SwipeType, cells};
  }
  static std::vector<Move> Read(const std::vector<MatchGroupPtr>& groups) {
    std::vector<Move> moves;
    for (const MatchGroupPtr& g : groups) moves.push_back(Read(*g));
    return moves;
  }

  const std::vector<Move> moves_ = {
      {{3, 1}, ST::RightToLeft, {{0, 1}, {1, 1}, {3, 1}}},
      {{5, 0}, ST::BottomToTop, {{4, 1}, {6, 1}, {5, 0}}},
      {{9, 0}, ST::BottomToTop, {{11, 1}, {10, 1}, {9, 0}}},
  };
  HintManager search{nullptr};
};

TEST_F(HintRestOfListTest, TheFullSearchListsThreePlainMoves) {
  search.ManualUpdate(true);
  EXPECT_EQ(Read(search.getMatches()), moves_);
}

TEST_F(HintRestOfListTest, EveryReadPastTheFirstMoveGivesTheWholeList) {
  struct Case {
    const char* name;
    void (*readOn)(HintManager&);
  };
  const std::vector<Case> cases = {
      {"the count", [](HintManager& h) { EXPECT_EQ(h.GetHintcount(), 3); }},
      {"the list", [](HintManager& h) { EXPECT_EQ(h.getMatches().size(), 3u); }},
      {"the board still as found", [](HintManager& h) { h.FinishWhileBoardHolds(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    search.ManualUpdateFirst(true);
    ASSERT_NE(search.FirstHint(), nullptr);
    EXPECT_EQ(Read(*search.FirstHint()), moves_[0]);
    // Made so far: the first move alone; the compose moves are known without the rest (plain moves make none).
    EXPECT_EQ(search.matchesList.size(), 1u);
    EXPECT_TRUE(search.GetComposeItemMatches().empty());
    c.readOn(search);
    EXPECT_EQ(Read(search.matchesList), moves_);
    EXPECT_EQ(search.hintIndex, 0);
  }
}

TEST_F(HintRestOfListTest, ANewSearchDropsTheRestOfTheLastOne) {
  search.ManualUpdateFirst(true);
  search.ManualUpdate(true);
  EXPECT_EQ(Read(search.getMatches()), moves_);
  // A list put in the search's place keeps none of the search's rest.
  search.ManualUpdateFirst(true);
  const MatchGroupPtr first = search.FirstHint();
  search.matchesList = {first, first};
  EXPECT_EQ(search.GetHintcount(), 2);
}

}  // namespace
}  // namespace Vantor::testing
