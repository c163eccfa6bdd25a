/*
 * Checks how a single match group keeps its gems and answers questions about them, on small text
 * boards and without running a search. Groups are filled through Init or AddCell, then a test
 * changes a gem, a swipe field or the grid and asks the group again. Answers such as the cross
 * point and the validity follow the current state of the gems, so a change made after the group
 * was filled shows in the next call. The grid is shared static state, so the test that lays out
 * several boards clears it after each one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/RandomUtils.h"
#include "play/MatchGroup.h"
#include "tests/play/MatchBoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector2Int;
using PT = Const::PatternType;
using DT = Const::DirectionType;
using ST = Const::SwipeType;

class MatchGroupTest : public MatchBoardTest {
 protected:
  /// A plain row group of the gems at the cells.
  static MatchGroup Row(const Cells& cells, std::initializer_list<std::pair<int32_t, int32_t>> at) {
    // The order of the positions becomes the order of the group's cells, which GetCell and
    // GetMatchPosition expose. Each position must hold a gem, because at() throws for a missing
    // key.
    std::vector<GemstoneRef> gems;
    for (const auto& p : at) gems.emplace_back(cells.at(p));
    MatchGroup group;
    group.Init(2, PT::Simple, Const::MatchType::Red, gems, DT::Horizontal);
    return group;
  }
};

TEST_F(MatchGroupTest, CellsIdsAndCountChangeTogether) {
  const Cells cells = Board({"RRRR"});
  MatchGroup group = Row(cells, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(group.CellCount, 3);
  EXPECT_EQ(group.Index, 2);
  EXPECT_EQ(group.gemstoneIds, (std::vector<int32_t>{cells.at({0, 0})->InstanceId(), cells.at({1, 0})->InstanceId(),
                                                     cells.at({2, 0})->InstanceId()}));
  group.AddCell(cells.at({1, 0}));  // already held: nothing changes
  EXPECT_EQ(group.CellCount, 3);
  EXPECT_EQ(group.cells.size(), 3u);
  // A new gem goes to the end, at index 3. Index 4 is past the end and gives null instead of
  // failing.
  group.AddCell(cells.at({3, 0}));
  EXPECT_EQ(group.CellCount, 4);
  EXPECT_EQ(group.GetCell(3), cells.at({3, 0}));
  EXPECT_EQ(group.GetCell(4), nullptr);

  // The ids close up after a removal, so the gem from (1, 0) is now first. Of the three gems asked
  // about below, the removed one no longer counts, which leaves 2.
  group.RemoveCell(cells.at({0, 0}));
  EXPECT_EQ(group.CellCount, 3);
  EXPECT_FALSE(group.ContainsCell(cells.at({0, 0})));
  EXPECT_EQ(group.gemstoneIds.front(), cells.at({1, 0})->InstanceId());
  EXPECT_TRUE(group.ContainsFixedPosition({0, 0}));  // where it entered stays known
  EXPECT_EQ(group.ContainsCellCount({cells.at({0, 0}), cells.at({1, 0}), cells.at({3, 0})}), 2);

  group.SwipeType = ST::LeftToRight;
  // Reset empties the cells, the pattern and the fixed positions but keeps SwipeType and Index.
  // Code that reuses a group after Reset must set those two itself.
  group.Reset();
  EXPECT_EQ(group.CellCount, 0);
  EXPECT_TRUE(group.cells.empty());
  EXPECT_EQ(group.PatternType, PT::None);
  EXPECT_FALSE(group.ContainsFixedPosition({1, 0}));
  EXPECT_EQ(group.SwipeType, ST::LeftToRight);
  EXPECT_EQ(group.Index, 2);
}

TEST_F(MatchGroupTest, SwipeOffsetsAndTheCellsAfterTheSwipe) {
  const Cells cells = Board({".R.", "R.R"});
  MatchGroup group = Row(cells, {{0, 0}, {2, 0}, {1, 1}});
  group.SwipeTarget = cells.at({1, 1});
  // The last entry is a value outside the named swipes, which must give no offset just as None
  // does.
  const std::pair<ST, Vector2Int> offsets[] = {{ST::None, {0, 0}},         {ST::BottomToTop, {0, 1}},
                                               {ST::TopToBottom, {0, -1}}, {ST::RightToLeft, {-1, 0}},
                                               {ST::LeftToRight, {1, 0}},  {static_cast<ST>(9), {0, 0}}};
  for (const auto& [swipe, offset] : offsets) {
    group.SwipeType = swipe;
    EXPECT_EQ(group.GetSwipeOffset(), offset);
  }
  group.SwipeType = ST::None;
  EXPECT_EQ(group.GetMatchPosition(), (std::vector<Vector2Int>{{0, 0}, {2, 0}, {1, 1}}));
  // Only the swipe target is shifted: (1, 1) plus (0, -1) gives (1, 0), and the other two gems
  // keep their positions and order.
  group.SwipeType = ST::TopToBottom;
  EXPECT_EQ(group.GetMatchPosition(), (std::vector<Vector2Int>{{0, 0}, {2, 0}, {1, 0}}));
}

TEST_F(MatchGroupTest, CrossPointRules) {
  const Cells cells = Board({"RRR", "RRR"});
  Gemstone* partner = MakePiece(GT::Blue, 1);
  {
    SCOPED_TRACE("a swapped gem decides at once");
    MatchGroup group = Row(cells, {{0, 0}, {1, 0}, {2, 0}});
    // The gem at (0, 0) has a landing time, yet the swap partner on (2, 0) outranks it. Once the
    // partner is taken away, the landing time decides.
    cells.at({0, 0})->set_stopFallInTime(5.0f);
    cells.at({2, 0})->set_swapGemstone(partner);
    EXPECT_EQ(group.GetCrossPoint(), (Vector2Int{2, 0}));
    cells.at({2, 0})->set_swapGemstone(nullptr);
    SCOPED_TRACE("otherwise the last landed");
    EXPECT_EQ(group.GetCrossPoint(), (Vector2Int{0, 0}));
  }
  {
    SCOPED_TRACE("landed in the same frame: the lower row, then the lower column");
    MatchGroup group = Row(cells, {{2, 1}, {1, 1}, {1, 0}, {2, 0}});
    // Equal times leave the choice to position. Row 0 holds (1, 0) and (2, 0), and the lower
    // column wins although (1, 1) and (2, 1) were added earlier or later.
    for (auto& [cell, piece] : cells) piece->set_stopFallInTime(3.0f);
    EXPECT_EQ(group.GetCrossPoint(), (Vector2Int{1, 0}));
  }
  {
    SCOPED_TRACE("nothing landed: a swapping gem");
    // The times set above must go back to 0, or the landing rule would decide before isSwaping is
    // looked at.
    for (auto& [cell, piece] : cells) piece->set_stopFallInTime(0.0f);
    MatchGroup group = Row(cells, {{0, 1}, {1, 1}, {2, 1}});
    cells.at({1, 1})->set_isSwaping(true);
    EXPECT_EQ(group.GetCrossPoint(), (Vector2Int{1, 1}));
    cells.at({1, 1})->set_isSwaping(false);
    SCOPED_TRACE("and else any gem of the group");
    std::set<int32_t> seen;
    // The fixed seed makes the 60 draws repeatable. All gems lie in row 1, so only the column may
    // vary, and each of the three columns has to turn up.
    RandomUtils::SetSeed(7);
    for (int i = 0; i < 60; ++i) {
      const Vector2Int p = group.GetCrossPoint();
      EXPECT_EQ(p.y, 1);
      seen.insert(p.x);
    }
    EXPECT_EQ(seen.size(), 3u);
  }
  MatchGroup empty;
  // A group without gems has no cross point and answers (-1, -1), so callers must check before
  // using it as a cell.
  EXPECT_EQ(empty.GetCrossPoint(), (Vector2Int{-1, -1}));
}

TEST_F(MatchGroupTest, LeftBottomAndNeighbours) {
  const Cells cells = Board({"RR.", "RRR", "BRB"});
  MatchGroup group = Row(cells, {{2, 1}, {1, 1}, {0, 1}});
  EXPECT_EQ(group.GetLeftBottom(), (Vector2Int{0, 1}));
  // (1, 1) has red on all four sides, members or not.
  EXPECT_EQ(group.crossPointNeighbor(), 4);
  MatchGroup far;
  Gemstone* lost = MakePiece(GT::Red, 3);
  lost->SetPosition(60, 45, false);
  far.AddCell(lost);
  // The gem stands at column 60, row 45, but the answer is (50, 50) and not (50, 45): its lower
  // row is not taken on its own.
  EXPECT_EQ(far.GetLeftBottom(), (Vector2Int{50, 50}));
  EXPECT_EQ(far.crossPointNeighbor(), 0);
}

TEST_F(MatchGroupTest, SameType) {
  const Cells cells = Board({"RRB"});
  EXPECT_TRUE(Row(cells, {{0, 0}, {1, 0}}).IsSameType());
  EXPECT_FALSE(Row(cells, {{0, 0}, {2, 0}}).IsSameType());
  Gemstone* blank = MakePiece(GT::None, 0);
  MatchGroup group;
  group.AddCell(blank);
  group.AddCell(cells.at({0, 0}));
  group.AddCell(cells.at({1, 0}));
  EXPECT_TRUE(group.IsSameType());  // a leading gem without type is not compared
  EXPECT_TRUE(MatchGroup().IsSameType());
}

TEST_F(MatchGroupTest, ValidityAfterTheBoardMoved) {
  // This local type hides the fixture's helper of the same name, so the loop below has to call
  // MatchGroupTest::Row in full.
  struct Row {
    std::string name;
    std::function<void(const Cells&)> change;
    bool invalid;
  };
  const std::vector<Row> rows = {
      {"unchanged", [](const Cells&) {}, false},
      {"a gem left the board",
       [](const Cells& c) {
         CellGridManager::RemoverGemstone(c.at({1, 0}));
       },
       true},
      {"a gem is locked",
       [](const Cells& c) {
         c.at({1, 0})->SetLock(1.0f);
       },
       true},
      {"a gem moved off its cell",
       [](const Cells& c) {
         c.at({1, 0})->SetPosition(1, 1, false);
       },
       true},
      {"a gem falls into its own cell",
       [](const Cells& c) {
         // The fall target equals the gem's own cell, so the group stays valid. The next case
         // differs by its target (1, 1).
         c.at({1, 0})->DataModel().ChangeFallin({1, 0});
       },
       false},
      {"a gem falls elsewhere",
       [](const Cells& c) {
         LiftAboveItsCell(c.at({1, 0}), 2.0f * 1.22f);  // above its target, so it stays falling
         c.at({1, 0})->DataModel().ChangeFallin({1, 1});
       },
       true},
      {"a cell is frozen",
       [](const Cells& c) {
         (void)c;
         // No gem is touched here: freezing the cell under a member is enough to make the group
         // invalid.
         CellGridManager::SetFreezeCellGrid(2, 0, 0.5f, Const::GridFreezeType::Drop);
       },
       true},
      {"swapped with a light sphere",
       [this](const Cells& c) {
         Gemstone* sphere = MakePiece(GT::LightSphere, 50);
         c.at({0, 0})->set_swapGemstone(sphere);
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Cells cells = Board({"...", "RRR"});
    MatchGroup group = MatchGroupTest::Row(cells, {{0, 0}, {1, 0}, {2, 0}});
    // Asked before the change too, so that an invalid answer afterwards can only come from that
    // change.
    EXPECT_FALSE(group.isInvalid());
    row.change(cells);
    EXPECT_EQ(group.isInvalid(), row.invalid);
    CellGridManager::ClearGemstone();
  }
}

TEST_F(MatchGroupTest, AGemDestroyedByOtherDamageMakesTheGroupInvalid) {
  const Cells cells = Board({"RRR"});
  MatchGroup group = Row(cells, {{0, 0}, {1, 0}, {2, 0}});
  cells.at({2, 0})->KillSelf();
  // The step lets the destruction go through before the group is asked. Its third entry then reads
  // as null, and the group must cope with that in each of the calls below.
  Step();
  EXPECT_TRUE(group.isInvalid());
  EXPECT_EQ(group.GetCell(2), nullptr);
  EXPECT_TRUE(group.noFallIn());
}

TEST_F(MatchGroupTest, AFallingGemOfItsColourAboveTheGroup) {
  const Cells cells = Board({"R.", "..", "RB", "RB"});
  MatchGroup group = Row(cells, {{0, 0}, {0, 1}, {1, 0}});
  EXPECT_FALSE(group.HasFallinSameGemstoneAbove());
  // The red gem at (0, 3) was above the group all along. It counts only now that it is falling,
  // here towards (0, 2).
  cells.at({0, 3})->DataModel().ChangeFallin({0, 2});
  EXPECT_TRUE(group.HasFallinSameGemstoneAbove());
  EXPECT_TRUE(MatchGroup().noFallIn());
}

}  // namespace
}  // namespace Vantor::testing
