#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Gemstone.h"
#include "play/HintManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

// A hint search keeps its masks, starts and special items for the columns whose look answers held since the
// last search; a write in one column must reach the next search while the other columns are kept.
class KeptHintColumnsTest : public MatchBoardTest {
 protected:
  struct Hint {
    std::pair<int32_t, int32_t> moving;
    Const::SwipeType swipe;
    bool operator==(const Hint&) const = default;
  };
  std::vector<Hint> Hints() {
    std::vector<Hint> out;
    for (const MatchGroupPtr& g : search.getMatches())
      out.push_back({{g->SwipeTarget->ColumnIndex(), g->SwipeTarget->RowIndex()}, g->SwipeType});
    return out;
  }
  std::vector<std::pair<int32_t, int32_t>> Items() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const GemstoneRef& ref : search.getItems()) out.emplace_back(ref->ColumnIndex(), ref->RowIndex());
    return out;
  }

  HintManager search{nullptr};
};

TEST_F(KeptHintColumnsTest, AWriteInOneColumnReachesTheNextSearch) {
  //   row 1  R R G R B Y
  //   row 0  G B Y B P G
  // The one move: the red piece at (3, 1) swaps left with the green one, making R R R in row 1.
  const Hint redLeft{{3, 1}, Const::SwipeType::RightToLeft};
  // With (5, 0) blue, row 0 reads G B Y B P B: the blue piece at (4, 1) swapping down makes B B B in row 0. The
  // search lists its moves by the cell they start from (columns from the left): the red line starts at (0, 1),
  // the blue one at (3, 0).
  const Hint blueDown{{4, 1}, Const::SwipeType::TopToBottom};
  struct Case {
    const char* name;
    void (*write)(Cells&);
    std::vector<Hint> hints;
    std::vector<std::pair<int32_t, int32_t>> items;
  };
  const std::vector<Case> cases = {
      {"a move made",
       [](Cells& p) {
         p[{5, 0}]->set_gemstoneType(GT::Blue);
         p[{5, 0}]->set_matchType(Const::MatchType::Blue);
       },
       {redLeft, blueDown},
       {}},
      {"a special item made", [](Cells& p) { p[{5, 1}]->set_isItem(true); }, {redLeft}, {{5, 1}}},
      {"the move taken away", [](Cells& p) { p[{3, 1}]->set_isUnMatch(true); }, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cells pieces = Board({"RRGRBY", "GBYBPG"});
    search.ManualUpdate(true);
    EXPECT_EQ(Hints(), std::vector<Hint>{redLeft});
    search.ManualUpdate(true);  // every column kept
    EXPECT_EQ(Hints(), std::vector<Hint>{redLeft});
    EXPECT_EQ(Items(), (std::vector<std::pair<int32_t, int32_t>>{}));
    c.write(pieces);
    for (int pass = 0; pass < 2; ++pass) {  // the written column afresh, then kept as well
      search.ManualUpdate(true);
      EXPECT_EQ(Hints(), c.hints);
      EXPECT_EQ(Items(), c.items);
    }
    CellGridManager::ClearGemstone();
  }
}

}  // namespace
}  // namespace Vantor::testing
