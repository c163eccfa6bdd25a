/*
 * Runs the match finder on small text boards and checks which groups come out, with their pattern,
 * cells, colour and order. A test lays out a board, may alter single gems or cells, then searches
 * around a cell, from one gem or from groups already held, and Live drops the groups left without
 * cells. Whether a gem may take part is decided by isGemstoneCanMatch, whose stored answers are
 * static, as are the grid and the current match board. Tests therefore clear or reset what they
 * changed, so that nothing carries over into the next board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/IMatchBoard.h"
#include "play/MatchManager.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector2Int;
using PT = Const::PatternType;
using DT = Const::DirectionType;
using CellList = std::vector<std::pair<int32_t, int32_t>>;

class MatchManagerTest : public MatchBoardTest {
 protected:
  // The cache outlives the finder because it is static. Left on or filled, it could answer a later
  // test with results from this board.
  ~MatchManagerTest() override {
    MatchManager::SetMatchStateCacheEnable(false);
    MatchManager::ClearCache();
  }
  /// The whole board, as the level controller's board check asks for it.
  std::vector<MatchGroupPtr> WholeBoard(GT type = GT::None) {
    // The larger side as radius reaches the whole board from its middle: on 9 by 9 the search
    // starts at (4, 4) with radius 9.
    const int32_t radius = std::max(CellGridManager::columnNum, CellGridManager::rowNum);
    return Live(finder.FindMatches({CellGridManager::columnNum / 2, CellGridManager::rowNum / 2}, radius, true, type));
  }
  /// Every gem on the board landed in the same frame, so the cross point follows the cell order.
  static void LandAll(const Cells& cells) {
    // The time must be above 0, because gems that all have time 0 count as not landed and the
    // cross point is then drawn at random.
    for (auto& [cell, piece] : cells) piece->set_stopFallInTime(1.0f);
  }
  MatchManager finder;
};

TEST_F(MatchManagerTest, ShapesGiveTheirPatternAndCrossPoint) {
  struct Row {
    std::string name;
    std::vector<std::string> board;
    PT pattern;
    int32_t cells;
    Vector2Int cross;  // all gems landed together: the lowest row, then the lowest column
  };
  // Rockets point across their line: a row of four gives RocketV, a column of four RocketH. Five
  // or more in a line give a light sphere. In the L that becomes a T, the extra red at (0, 1)
  // touches (1, 1) in the column; it changes the pattern but is not one of the five cells. The
  // last square takes in the third gem of the row, so the plane has 5 cells.
  const std::vector<Row> rows = {
      {"row of three", {"BRRRB"}, PT::Simple, 3, {1, 0}},
      {"column of three", {"R", "R", "R"}, PT::Simple, 3, {0, 0}},
      {"row of four: vertical rocket", {"RRRR"}, PT::RocketV, 4, {0, 0}},
      {"column of four: horizontal rocket", {".R", ".R", ".R", ".R"}, PT::RocketH, 4, {1, 0}},
      {"row of five: light sphere", {"RRRRR"}, PT::LightSphere, 5, {0, 0}},
      {"row of six: light sphere", {"RRRRRR"}, PT::LightSphere, 6, {0, 0}},
      {"column of five: light sphere", {"R", "R", "R", "R", "R"}, PT::LightSphere, 5, {0, 0}},
      {"T: lines share the middle of the row", {"RRR", "BRG", "GRB"}, PT::TShaped, 5, {1, 0}},
      {"T upside down", {".R.", ".R.", "RRR"}, PT::TShaped, 5, {0, 0}},
      {"L: lines share their end gems", {"R..", "R..", "RRR"}, PT::LShaped, 5, {0, 0}},
      {"L with a third neighbour of its colour: T", {"GRBY", "RRYG", "BRRR"}, PT::TShaped, 5, {1, 0}},
      {"crossing lines", {"BRG", "RRR", "GRB"}, PT::TShaped, 5, {1, 0}},
      {"two-by-two square: plane", {"RR", "RR"}, PT::Plane, 4, {0, 0}},
      {"square on a row of three: one plane", {"RR.", "RRR"}, PT::Plane, 5, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Cells cells = Board(row.board);
    LandAll(cells);
    const auto groups = WholeBoard();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->PatternType, row.pattern);
    EXPECT_EQ(groups[0]->CellCount, row.cells);
    // CellCount is a field beside the list, so both are compared to catch the two drifting apart.
    EXPECT_EQ(static_cast<int32_t>(groups[0]->cells.size()), row.cells);
    EXPECT_EQ(groups[0]->MatchType, Const::MatchType::Red);
    EXPECT_TRUE(groups[0]->IsManual);
    EXPECT_EQ(groups[0]->GetCrossPoint(), row.cross);
    CellGridManager::ClearGemstone();
  }
}

TEST_F(MatchManagerTest, ASquareOnARocketIsDroppedUnlessTheSquareFilterIsSkipped) {
  // The square and the row of four share (0, 0) and (1, 0). The whole-board search keeps the
  // rocket alone, and the two reds in the upper row belong to no group.
  const Cells cells = Board({"RR..", "RRRR"});
  const auto found = WholeBoard();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->PatternType, PT::RocketV);
  EXPECT_EQ(CellsOf(*found[0]), (CellList{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));

  // A landed gem's own search keeps the square beside the rocket.
  const auto byGem = Live(finder.FindMatchesByGem(cells.at({0, 0}), 3, true));
  ASSERT_EQ(byGem.size(), 2u);
  EXPECT_EQ(byGem[0]->PatternType, PT::RocketV);
  EXPECT_EQ(byGem[1]->PatternType, PT::Plane);
  // Groups found from a gem are not marked manual, unlike those that FindMatches returns in the
  // shapes test.
  EXPECT_FALSE(byGem[0]->IsManual);
}

TEST_F(MatchManagerTest, GroupsOfOtherColoursAreNeverMerged) {
  // The rows touch along their whole length, so only the colour keeps them apart. The lower row is
  // reported first.
  Board({"BBB", "RRR"});
  const auto groups = WholeBoard();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->MatchType, Const::MatchType::Red);
  EXPECT_EQ(groups[1]->MatchType, Const::MatchType::Blue);
  for (const auto& g : groups) EXPECT_EQ(g->PatternType, PT::Simple);
}

TEST_F(MatchManagerTest, AroundACellOnlyTheWindowIsSearched) {
  // A red row at the bottom left and a blue column at the top right of a 9 x 9 board.
  Board({"BRYGPBRGB", "GPBRYGPYB", "RGYPBRGPB", "PBRGYPBRY", "YRGBPYGBR", "GPYRBGRPG", "BYPGRBYGP", "YGBPGRPYG",
         "RRRYBYBGR"});
  // Radius 3 around (1, 1) reaches column 4 and row 4 at most, so the blue column at column 8
  // stays out.
  const auto around = Live(finder.FindMatches({1, 1}, 3, true, GT::None));
  ASSERT_EQ(around.size(), 1u);
  EXPECT_EQ(CellsOf(*around[0]), (CellList{{0, 0}, {1, 0}, {2, 0}}));

  const auto whole = WholeBoard();
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[0]->MatchType, Const::MatchType::Red);
  EXPECT_EQ(whole[1]->MatchType, Const::MatchType::Blue);
  EXPECT_EQ(whole[1]->Direction, DT::Vertical);
  EXPECT_EQ(CellsOf(*whole[1]), (CellList{{8, 6}, {8, 7}, {8, 8}}));

  // A type filter ignores the other colours entirely.
  const auto blue = WholeBoard(GT::Blue);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(blue[0]->MatchType, Const::MatchType::Blue);
}

TEST_F(MatchManagerTest, FallingGems) {
  Cells cells = Board({"RRR"});
  for (auto& [cell, piece] : cells) {
    LiftAboveItsCell(piece, 0.5f);  // still above its cell, so it stays falling
    piece->DataModel().ChangeFallin({cell.first, cell.second});
  }
  // Falling gems count when the caller lets them, but a row whose gems all fall is no match yet.
  EXPECT_TRUE(Live(finder.FindMatches({1, 0}, 3, false, GT::None)).empty());
  // One resting gem is enough to turn the row into a match while the other two still fall.
  cells.at({0, 0})->DataModel().ChangeIdle();
  EXPECT_EQ(Live(finder.FindMatches({1, 0}, 3, false, GT::None)).size(), 1u);
  // Excluding falling gems, the two still falling drop out.
  EXPECT_TRUE(Live(finder.FindMatches({1, 0}, 3, true, GT::None)).empty());
  CellGridManager::ClearGemstone();

  // A gem sliding sideways into another column is no part of a group.
  cells = Board({"GBG", "RRR", "GBG"});
  // The row matches before the change, so the empty result below comes from the slide alone.
  EXPECT_EQ(Live(finder.FindMatches({1, 1}, 3, false, GT::None)).size(), 1u);
  LiftAboveItsCell(cells.at({1, 1}), 0.5f);
  // The target is in column 2 while the gem belongs to column 1. Without it the row keeps two
  // reds, too few for a line.
  cells.at({1, 1})->DataModel().ChangeFallin({2, 0});
  EXPECT_TRUE(Live(finder.FindMatches({1, 1}, 3, false, GT::None)).empty());
}

TEST_F(MatchManagerTest, CombineFindsTheShapesAgainAtTheGroupsCells) {
  const Cells cells = Board({"R..", "R..", "RRR"});
  // Two plain groups as the level controller might hold them pending, merged afresh into one L.
  auto row = std::make_shared<MatchGroup>();
  // Both groups hold the gem at (0, 0), which must be counted once: 3 and 3 give 5 cells, not 6.
  row->Init(0, PT::Simple, Const::MatchType::Red, {cells.at({0, 0}), cells.at({1, 0}), cells.at({2, 0})},
            DT::Horizontal);
  auto column = std::make_shared<MatchGroup>();
  column->Init(1, PT::Simple, Const::MatchType::Red, {cells.at({0, 0}), cells.at({0, 1}), cells.at({0, 2})},
               DT::Vertical);
  const auto merged = Live(finder.getCombineMatchGroup({row, column}));
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0]->PatternType, PT::LShaped);
  EXPECT_EQ(merged[0]->CellCount, 5);
  EXPECT_FALSE(merged[0]->IsManual);
}

// Stands in for the match board and reports one chosen type as being cleared by a light sphere.
// While clearing is None, it answers no for each coloured gem.
class LightTargets : public IMatchBoard {
 public:
  GT clearing = GT::None;
  bool IsLightTarget(GT type) override { return type == clearing; }
};

TEST_F(MatchManagerTest, GemsThatMayNotMatch) {
  struct Row {
    std::string name;
    std::function<void(Gemstone*)> change;
  };
  LightTargets lights;
  // The registered object is a local of this test, so the pointer has to be taken back before the
  // test ends.
  IMatchBoard::Set(&lights);
  const std::vector<Row> rows = {
      {"excluded from matching", [](Gemstone* g) { g->set_isUnMatch(true); }},
      {"a special item", [](Gemstone* g) { g->set_isItem(true); }},
      {"moving", [](Gemstone* g) { g->set_isMoveing(true); }},
      {"disposed", [](Gemstone* g) { g->DataModel().ChangeDispose(); }},
      {"a colour a light sphere clears", [&lights](Gemstone*) { lights.clearing = GT::Red; }},
      {"a cell frozen for a replace",
       [](Gemstone* g) {
         CellGridManager::SetFreezeCellGrid(g->ColumnIndex(), g->RowIndex(), 1.0f, Const::GridFreezeType::Replace);
       }},
      {"under an ice cream",
       [this](Gemstone* g) {
         // The red gem stays where it is and gets no flag. The ice cream set as item of the same
         // cell is what keeps it from matching.
         Gemstone* ice = MakePiece(GT::Icecream, 33);
         ice->set_isNormal(false);
         CellGridManager::SetCellItem(g->ColumnIndex(), g->RowIndex(), ice);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The light sphere case leaves Red behind, which would make the first check of the cases after
    // it fail.
    lights.clearing = GT::None;
    const Cells cells = Board({"RRR"});
    EXPECT_TRUE(MatchManager::isGemstoneCanMatch(cells.at({1, 0}), true));
    row.change(cells.at({1, 0}));
    EXPECT_FALSE(MatchManager::isGemstoneCanMatch(cells.at({1, 0}), true));
    // The lookup applies the same rule and gives null for a gem that may not match, even with no
    // type filter.
    EXPECT_EQ(MatchManager::GetGemstone(1, 0, true, GT::None), nullptr);
    EXPECT_TRUE(Live(finder.FindMatches({1, 0}, 3, true, GT::None)).empty());
    CellGridManager::ClearGemstone();
  }
  IMatchBoard::Set(nullptr);
  // A missing gem is answered with false, so callers may pass an empty cell's null.
  EXPECT_FALSE(MatchManager::isGemstoneCanMatch(nullptr, false));
}

TEST_F(MatchManagerTest, TheCacheAnswersOncePerPieceWhileItIsOn) {
  const Cells cells = Board({"RRR"});
  Gemstone* middle = cells.at({1, 0});
  // Cleared first, so that the next call has to compute its answer and store it.
  MatchManager::ClearCache();
  MatchManager::SetMatchStateCacheEnable(true);
  EXPECT_TRUE(MatchManager::isGemstoneCanMatch(middle, true));
  middle->set_isUnMatch(true);
  EXPECT_TRUE(MatchManager::isGemstoneCanMatch(middle, true));    // the stored answer
  // Answers are stored separately for the two values of the flag, so one piece can briefly have a
  // stale true under one and a fresh false under the other. Whoever changes a gem while the cache
  // is on must clear it.
  EXPECT_FALSE(MatchManager::isGemstoneCanMatch(middle, false));  // the other cache computes afresh
  MatchManager::ClearCache();
  EXPECT_FALSE(MatchManager::isGemstoneCanMatch(middle, true));
  MatchManager::SetMatchStateCacheEnable(false);
  // The false computed just before must not come back now that the cache is off.
  middle->set_isUnMatch(false);
  EXPECT_TRUE(MatchManager::isGemstoneCanMatch(middle, true));  // off: never stored
}

}  // namespace
}  // namespace Vantor::testing
