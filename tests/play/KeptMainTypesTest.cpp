#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridManager.h"
#include "play/MatchManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using CellList = std::vector<std::pair<int32_t, int32_t>>;

// A scan around a cell first reads where the cells' main pieces can line up, from types kept per column between
// scans; every write of a main slot or a piece's type must reach the next scan.
class KeptMainTypesTest : public MatchBoardTest {
 protected:
  // The scan a landing at (2, 1) makes, any colour.
  CellList Scan() {
    CellList cells;
    for (const auto& group : Live(finder.FindMatches({2, 1}, 2, false, GT::None)))
      for (const auto& cell : CellsOf(*group)) cells.push_back(cell);
    return cells;
  }

  MatchManager finder;
};

TEST_F(KeptMainTypesTest, EachWriteOfAMainPieceReachesTheNextScan) {
  const CellList redRow = {{0, 1}, {1, 1}, {2, 1}};
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // top row first
    std::function<void(Cells&)> write;
    CellList before;
    CellList after;
  };
  const std::vector<Case> cases = {
      // Row 1 reads R R B B G: the blue piece at (2, 1) turning red makes R R R.
      {"another type makes a line", {"GBYGB", "RRBBG", "BGYPY"},
       [](Cells& p) {
         p[{2, 1}]->set_gemstoneType(GT::Red);
         p[{2, 1}]->set_matchType(Const::MatchType::Red);
       },
       {}, redRow},
      {"a piece set into the cell makes a line", {"GBYGB", "RRBBG", "BGYPY"},
       [this](Cells&) {
         Gemstone* red = MakePiece(GT::Red, 3);
         red->set_matchType(Const::MatchType::Red);
         Place(2, 1, red);
       },
       {}, redRow},
      // Row 1 reads R R R B G: the middle red piece turning blue leaves R B R.
      {"another type ends a line", {"GBYGB", "RRRBG", "BGYPY"},
       [](Cells& p) {
         p[{1, 1}]->set_gemstoneType(GT::Blue);
         p[{1, 1}]->set_matchType(Const::MatchType::Blue);
       },
       redRow, {}},
      {"taken out ends a line", {"GBYGB", "RRRBG", "BGYPY"},
       [](Cells&) { CellGridManager::RemoverGemstone(1, 1, true); }, redRow, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cells pieces = Board(c.rows);
    EXPECT_EQ(Scan(), c.before);
    EXPECT_EQ(Scan(), c.before);  // the second scan reads the kept types
    c.write(pieces);
    EXPECT_EQ(Scan(), c.after);
    EXPECT_EQ(Scan(), c.after);
    CellGridManager::ClearGemstone();
  }
}

}  // namespace
}  // namespace Vantor::testing
