#include <gtest/gtest.h>

#include <string>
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

// A move as read: the moving piece's cell and its swipe.
struct Move {
  Cell moving;
  ST swipe;
  bool operator==(const Move&) const = default;
};

//   row 1  R R G R Y P Y B G P B B
//   row 0  G B Y B G Y G P Y B G Y
// No shape of four or more: the search lists plain moves only, by the cell they start from (columns from the
// left, each from the bottom): the red at (3, 1) swaps left (reds at 0, 1, 3 of row 1), the yellow at (5, 0) swaps
// up (yellows at 4 and 6 of row 1), the blue at (9, 0) swaps up (blues at 10 and 11 of row 1).
const Move kRedLeft{{3, 1}, ST::RightToLeft};
const Move kYellowUp{{5, 0}, ST::BottomToTop};
const Move kBlueUp{{9, 0}, ST::BottomToTop};

// The moves a search lists, as read: the full search or the first-hint reader's (read to its end).
std::vector<Move> SearchedMoves(HintManager& search, bool firstOnly) {
  if (firstOnly)
    search.ManualUpdateFirst(true);
  else
    search.ManualUpdate(true);
  std::vector<Move> moves;
  for (const MatchGroupPtr& g : search.getMatches())
    moves.push_back({{g->SwipeTarget->ColumnIndex(), g->SwipeTarget->RowIndex()}, g->SwipeType});
  return moves;
}

class PlainMoveStartsTest;

struct Case {
  const char* name;
  // Done to the board before the search.
  void (*write)(PlainMoveStartsTest&);
  std::vector<Move> moves;
};

class PlainMoveStartsTest : public MatchBoardTest, public ::testing::WithParamInterface<std::tuple<Case, bool>> {
 public:
  Cells cells;
  void Item(int32_t c, int32_t r) { PlaceItem(c, r, GT::Rocket, 20); }
};

// The plain-move search starts from every piece the search may start from, special items left out. A piece that
// may not match and a special item each leave out exactly the moves they break, on a first search and on one
// after a search of the plain board (the other columns kept), and for the first-hint reader too.
TEST_P(PlainMoveStartsTest, EachPieceLeavesOutTheMovesItBreaks) {
  const auto& [c, searchedBefore] = GetParam();
  cells = Board({"RRGRYPYBGPBB", "GBYBGYGPYBGY"});
  HintManager search(nullptr);
  if (searchedBefore) {
    search.ManualUpdate(true);
    ASSERT_EQ(search.GetHintcount(), 3);
  }
  c.write(*this);
  for (const bool firstOnly : {false, true}) {
    SCOPED_TRACE(firstOnly ? "first-hint search" : "full search");
    EXPECT_EQ(SearchedMoves(search, firstOnly), c.moves);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, PlainMoveStartsTest,
    ::testing::Combine(::testing::Values(Case{"nothing", [](PlainMoveStartsTest&) {}, {kRedLeft, kYellowUp, kBlueUp}},
                                         // Still a start, but no match gem: the reds of row 1 are two.
                                         Case{"a moving red at (0, 1)",
                                              [](PlainMoveStartsTest& t) {
                                                t.cells[{0, 1}]->set_isMoveing(true);
                                              },
                                              {kYellowUp, kBlueUp}},
                                         // Neither a start nor a match gem: the blues of row 1 are one.
                                         Case{"an unmatchable blue at (10, 1)",
                                              [](PlainMoveStartsTest& t) {
                                                t.cells[{10, 1}]->set_isUnMatch(true);
                                              },
                                              {kRedLeft, kYellowUp}},
                                         // The red's swap would end on a special item.
                                         Case{"a special item at (2, 1)",
                                              [](PlainMoveStartsTest& t) { t.Item(2, 1); },
                                              {kYellowUp, kBlueUp}}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Case, bool>>& info) {
      return std::string("Case") + std::to_string(info.index);
    });

// The first-hint reader's search makes its first move at once and the rest when read on, in the search's order
// whatever order the shape tests met them in:
//   row 1  G B B P Y P Y R R G R P
//   row 0  B G Y G B Y G P G P B G
// Three plain moves, by the cell they start from: the blues at (2, 1) and (1, 1) with the blue at (0, 0) swapping up;
// the yellows at (4, 1) and (6, 1) with the yellow at (5, 0) swapping up; the reds at (7, 1) and (8, 1) with the red
// at (10, 1) swapping left.
class FirstHintRestOrderTest : public MatchBoardTest {};

TEST_F(FirstHintRestOrderTest, TheRestIsMadeInTheSearchOrder) {
  Board({"GBBPYPYRRGRP", "BGYGBYGPGPBG"});
  HintManager search(nullptr);
  const std::vector<Move> moves = {{{0, 0}, ST::BottomToTop}, {{5, 0}, ST::BottomToTop}, {{10, 1}, ST::RightToLeft}};
  for (const bool firstOnly : {false, true}) {
    SCOPED_TRACE(firstOnly ? "first-hint search" : "full search");
    EXPECT_EQ(SearchedMoves(search, firstOnly), moves);
  }
}

}  // namespace
}  // namespace Vantor::testing
