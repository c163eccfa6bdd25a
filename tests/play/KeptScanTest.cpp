#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridManager.h"
#include "board/GemstoneDataModel.h"
#include "play/BoardScan.h"
#include "play/HintManager.h"
#include "play/IMatchBoard.h"
#include "play/MatchManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using CellList = std::vector<std::pair<int32_t, int32_t>>;

class ClearedColours : public IMatchBoard {
 public:
  GT clearing = GT::None;
  bool IsLightTarget(GT type) override { return type == clearing; }
};

// Scans keep a column's answers for the next scan while nothing in the column changed; every write the rules
// read must reach the next scan all the same.
class KeptScanTest : public MatchBoardTest {
 protected:
  ~KeptScanTest() override { IMatchBoard::Set(nullptr); }

  // One red line in the middle row, nothing else in line or in a square:
  //   row 2  G B Y G B
  //   row 1  R R R B G
  //   row 0  B G Y P Y
  Cells LineBoard() { return Board({"GBYGB", "RRRBG", "BGYPY"}); }

  CellList Scan(bool excludeFalling = true) {
    const auto groups = Live(finder.FindMatches({2, 1}, 5, excludeFalling, GT::None));
    CellList cells;
    for (const auto& group : groups)
      for (const auto& cell : CellsOf(*group)) cells.push_back(cell);
    return cells;
  }

  MatchManager finder;
  ClearedColours lights;
};

TEST_F(KeptScanTest, EachWriteTheRuleReadsEndsTheKeptAnswers) {
  IMatchBoard::Set(&lights);
  const CellList line = {{0, 1}, {1, 1}, {2, 1}};
  struct Case {
    const char* name;
    std::function<void(Cells&)> write;
  };
  const std::vector<Case> cases = {
      {"unmatchable", [](Cells& p) { p[{1, 1}]->set_isUnMatch(true); }},
      {"special item", [](Cells& p) { p[{1, 1}]->set_isItem(true); }},
      {"moving", [](Cells& p) { p[{1, 1}]->set_isMoveing(true); }},
      {"another type", [](Cells& p) { p[{1, 1}]->set_gemstoneType(GT::Blue); }},
      {"falling", [](Cells& p) {
         // From high above its cell, so that it is still on its way.
         GemstoneDataModel& model = p[{1, 1}]->DataModel();
         platform::Vector3 above = GemstoneDataModel::CellToLocalPosition(1, 1);
         above.y += 200.0f;
         model.set_LocalPosition(above);
         model.ChangeFallin({1, 1});
         EXPECT_TRUE(model.IsState(GemstoneState::Fallin));
       }},
      {"frozen for a replace", [](Cells&) {
         CellGridManager::SetFreezeCellGrid(1, 1, 1.0f, Const::GridFreezeType::Replace);
       }},
      {"taken out", [](Cells&) { CellGridManager::RemoverGemstone(1, 1, true); }},
      // The empty cell below opens a fall under the red piece.
      {"empty below", [](Cells&) { CellGridManager::RemoverGemstone(1, 0, true); }},
      {"covered", [this](Cells&) {
         Gemstone* ice = MakePiece(GT::Icecream, 33);
         ice->set_isNormal(false);
         CellGridManager::SetCellItem(1, 1, ice);
       }},
      {"cleared by light spheres", [this](Cells&) { lights.clearing = GT::Red; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lights.clearing = GT::None;
    Cells pieces = LineBoard();
    EXPECT_EQ(Scan(), line);
    EXPECT_EQ(Scan(), line);  // the second scan reads the kept answers
    c.write(pieces);
    EXPECT_EQ(Scan(), CellList{});
    EXPECT_EQ(Scan(), CellList{});
    CellGridManager::ClearGemstone();
  }
}

// A write in one column makes a line with the kept answers of the four others.
TEST_F(KeptScanTest, ALineMadeInOneColumnIsFoundWithTheOthersKept) {
  // row 0 reads R R B R R until the blue piece turns red: then the whole row is one line of five.
  Cells pieces = Board({"GBYGB", "YGBPY", "RRBRR"});
  EXPECT_EQ(Scan(), CellList{});
  EXPECT_EQ(Scan(false), CellList{});
  pieces[{2, 0}]->set_gemstoneType(GT::Red);
  pieces[{2, 0}]->set_matchType(Const::MatchType::Red);
  EXPECT_EQ(Scan(), (CellList{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(Scan(false), (CellList{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

// The hint search keeps its questions of a column too.
TEST_F(KeptScanTest, TheHintSearchSeesAWriteAfterKeptSearches) {
  // The one move: the green piece at (2, 1) swaps with the red one at (3, 1), making R R R in row 1.
  //   row 1  R R G R
  //   row 0  G B Y B
  Cells pieces = Board({"RRGR", "GBYB"});
  HintManager search(nullptr);
  search.ManualUpdate(true);
  EXPECT_GT(search.GetHintcount(), 0);
  search.ManualUpdate(true);
  EXPECT_GT(search.GetHintcount(), 0);
  // The red piece that would complete the line can no longer match.
  pieces[{3, 1}]->set_isUnMatch(true);
  search.ManualUpdate(true);
  EXPECT_EQ(search.GetHintcount(), 0);
}

// A scan's kept answers serve the next hint search, and a hint search's the next one; a write in between still
// reaches the search.
TEST_F(KeptScanTest, HintSearchesReadTheAnswersScansAndSearchesKept) {
  // The one move: the red piece at (3, 1) swaps left with the green one, making R R R in row 1.
  //   row 1  R R G R
  //   row 0  G B Y B
  Cells pieces = Board({"RRGR", "GBYB"});
  HintManager search(nullptr);
  const auto theMove = [&search, &pieces] {
    if (search.GetHintcount() != 1) return false;
    const MatchGroup& hint = *search.getMatches()[0];
    return hint.SwipeTarget.get() == pieces[{3, 1}] && hint.SwipeType == Const::SwipeType::RightToLeft;
  };
  EXPECT_EQ(Scan(), CellList{});
  search.ManualUpdate(true);
  EXPECT_TRUE(theMove());
  pieces[{3, 1}]->set_isUnMatch(true);
  search.ManualUpdate(true);
  EXPECT_EQ(search.GetHintcount(), 0);
  search.ManualUpdate(true);
  EXPECT_EQ(search.GetHintcount(), 0);
  pieces[{3, 1}]->set_isUnMatch(false);
  EXPECT_EQ(Scan(), CellList{});
  search.ManualUpdate(true);
  EXPECT_TRUE(theMove());
  search.ManualUpdate(true);
  EXPECT_TRUE(theMove());
}

#ifndef NDEBUG
// A write that bypasses the setters leaves the column's stamp where it was; test builds check the kept answers
// against the rule when the next look opens, and stop there.
TEST_F(KeptScanTest, AWriteAroundTheSettersIsCaughtInTestBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Cells pieces = LineBoard();
  ASSERT_EQ(Scan(), (CellList{{0, 1}, {1, 1}, {2, 1}}));
  pieces[{1, 1}]->DataModel().isUnMatch = true;  // no Touch
  EXPECT_DEATH(Scan(), "CheckCarried");
}

// The same for the answers a hint search kept.
TEST_F(KeptScanTest, AWriteAroundTheSettersAfterAHintSearchIsCaughtInTestBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Cells pieces = Board({"RRGR", "GBYB"});
  HintManager search(nullptr);
  search.ManualUpdate(true);
  ASSERT_EQ(search.GetHintcount(), 1);
  pieces[{3, 1}]->DataModel().isUnMatch = true;  // no Touch
  EXPECT_DEATH(search.ManualUpdate(true), "CheckCarried");
}
#endif

}  // namespace
}  // namespace Vantor::testing
