#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "foundation/RandomUtils.h"

namespace Vantor::testing {
namespace {

// The drop choice reads the level's drop sets as they stand at each draw: sets and fields added between draws
// (through SetData(), or through the record it gave), a set without columns given every column, and the sets
// of another level given by a new board build.
class DropChoiceTest : public PlayTest {
 protected:
  DropChoiceTest() { IHintManager::SetFactory({}); }
  // A 4 x 3 board without a line, with three pieces of tile 1 and a target of one tile-1 piece: a set whose
  // first tile is 1 is spent and serves a column only as the last resort. Twelve gems on the board keep the
  // end-of-level help out of the draws.
  nlohmann::json Doc(nlohmann::json sets) {
    const auto red = static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(1));
    auto doc = LevelDoc({{1, 2, 3, 4}, {2, 3, 1, 2}, {3, 1, 2, 3}}, 20, {{red, 1}});
    doc["SetData"] = std::move(sets);
    return doc;
  }
  static nlohmann::json SetDoc(const char* name, std::vector<int32_t> items, std::vector<int32_t> cols) {
    return {{"name", name}, {"items", items}, {"cols", cols}, {"CreateRatio", 100}};
  }
  void Start() {
    AddLevel(1, Doc(nlohmann::json::array({SetDoc("set1", {1, 2}, {1, 2, 3, 4})})));
    StartLevel(1);
  }
  // The tiles of 40 draws for the column.
  std::set<int32_t> Drawn(int32_t column) {
    RandomUtils::InitLevelRandom(9);
    std::set<int32_t> tiles;
    for (int i = 0; i < 40; ++i) tiles.insert(controller().randomGemstoneTileid(column, 3));
    return tiles;
  }
  static LevelSetInfo Set(const std::vector<int32_t>& ids, std::vector<int32_t> cols, bool withCols = true) {
    LevelSetInfo set;
    set.Set(LevelKey::ids, ids);
    if (withCols) set.Set(LevelKey::cols, std::move(cols));
    set.Set(LevelKey::Ratios, std::vector<int32_t>(ids.size(), 50));
    set.Set(LevelKey::CreateRatio, {100});
    return set;
  }
};

TEST_F(DropChoiceTest, DrawsFollowTheSetsAsTheyStandAtTheDraw) {
  Start();
  // Only the spent "set1" is there: it serves every column.
  EXPECT_EQ(Drawn(0), (std::set<int32_t>{1, 2}));
  // A set for the second column, added after draws: that column draws from it alone, the others keep "set1".
  controller().SetData().Set("set2", Set({4}, {2}));
  EXPECT_EQ(Drawn(1), (std::set<int32_t>{4}));
  EXPECT_EQ(Drawn(0), (std::set<int32_t>{1, 2}));
  // The record SetData() gave, changed between draws: a set for the third column, a field the second set
  // lacked, the ids of a set changed in place.
  LevelSetRecord& sets = controller().SetData();
  EXPECT_EQ(Drawn(2), (std::set<int32_t>{1, 2}));
  sets.Set("set3", Set({5}, {3}));
  EXPECT_EQ(Drawn(2), (std::set<int32_t>{5}));
  EXPECT_EQ(Drawn(1), (std::set<int32_t>{4}));
  sets.Find("set2")->Set("note", {7});
  EXPECT_EQ(Drawn(1), (std::set<int32_t>{4}));
  *sets.Find("set3")->Find(LevelKey::ids) = {3};
  EXPECT_EQ(Drawn(2), (std::set<int32_t>{3}));
  EXPECT_EQ(Drawn(3), (std::set<int32_t>{1, 2}));
}

TEST_F(DropChoiceTest, ASetWithoutAColumnsFieldIsGivenEveryColumnWhenNoSetServes) {
  Start();
  EXPECT_EQ(Drawn(0), (std::set<int32_t>{1, 2}));
  // A set without "cols" at all serves no column; when no set serves one, it is given every column, and then
  // serves them all.
  controller().SetData().Set("set4", Set({5}, {}, false));
  EXPECT_EQ(controller().getSetData(0), (std::vector<std::string>{"set4"}));
  EXPECT_EQ(controller().SetData().Find("set4")->Get(LevelKey::cols), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Drawn(2), (std::set<int32_t>{5}));
}

TEST_F(DropChoiceTest, ANewBoardBuildReadsTheSetsOfItsLevel) {
  AddLevel(1, Doc(nlohmann::json::array({SetDoc("set1", {1, 2}, {1, 2, 3, 4}), SetDoc("set2", {4}, {2})})));
  StartLevel(1);
  EXPECT_EQ(Drawn(0), (std::set<int32_t>{1, 2}));
  EXPECT_EQ(Drawn(1), (std::set<int32_t>{4}));
  // Another level with as many sets, named in the other order: "set1" is its second set now. The first column
  // still has no set but the spent "set1"; the second draws from the new "set2".
  AddLevel(2, Doc(nlohmann::json::array({SetDoc("set2", {5}, {2}), SetDoc("set1", {1, 2}, {1, 2, 3, 4})})));
  ASSERT_NE(nullptr, LevelManager::Instance());
  ASSERT_TRUE(LevelManager::Instance()->loadLevelData(2));
  controller().removerAllStone();
  Step();
  controller().initMap();
  EXPECT_EQ(Drawn(0), (std::set<int32_t>{1, 2}));
  EXPECT_EQ(Drawn(1), (std::set<int32_t>{5}));
}

// Near the end of a level a drop takes the most common uncovered colour when the board shows at most nine gems.
// A board of more skips the help; the answer must follow pieces taken from the cells the last look counted.
TEST_F(DropChoiceTest, TheEndHelpFollowsPiecesTakenBetweenDraws) {
  // A search that always knows a move keeps the opening-move step from recolouring the board.
  IHintManager::SetFactory([](platform::SceneObject*) { return std::make_unique<FakeHints>(); });
  // Columns bottom up: 1 2 3 | 2 3 4 | 3 4 1 | 4 1 2; each colour three times, no line. Tile 5 drops.
  auto doc = LevelDoc({{3, 4, 1, 2}, {2, 3, 4, 1}, {1, 2, 3, 4}}, 20, {{1, 5}});
  doc["SetData"] = nlohmann::json::array({SetDoc("set1", {5}, {1, 2, 3, 4})});
  AddLevel(1, doc);
  StartLevel(1);
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> taken;  // (column, row) emptied before the draws
    bool helped;
  };
  const Case cases[] = {
      {"twelve gems: no help", {}, false},
      {"still twelve", {}, false},
      // One of each colour taken, all from cells the look counted first: eight gems, each colour twice.
      {"eight gems", {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto [column, row] : c.taken) {
      Gemstone* piece = CellGridManager::GetGemstone(column, row, true, false);
      ASSERT_NE(nullptr, piece);
      CellGridManager::RemoverGemstone(piece);
      piece->justDestroy();
    }
    const std::set<int32_t> tiles = Drawn(3);
    if (c.helped) {
      EXPECT_EQ(0u, tiles.count(5));
      for (int32_t tile : tiles) EXPECT_TRUE(tile >= 1 && tile <= 4) << tile;
    } else {
      EXPECT_EQ(tiles, (std::set<int32_t>{5}));
    }
  }
}

// The refill check keeps the drop cells it reads; a board built anew has cells of its own.
TEST_F(DropChoiceTest, TheRefillCheckReadsTheDropCellsOfABoardBuiltAnew) {
  Start();
  ASSERT_NE(0, StepsUntil([&] { return manager->isAllGemIdle(); }));
  // The piece in the second column's drop cell (its top cell); the check leaves a held drop cell alone.
  auto dropPiece = [] { return CellGridManager::GetGemstone(1, 2, true, true); };
  const int32_t first = dropPiece()->InstanceId();
  controller().CheckFillInGemstone();
  EXPECT_EQ(first, dropPiece()->InstanceId());
  controller().removerAllStone();
  Step();
  controller().initMap();
  ASSERT_NE(nullptr, dropPiece());
  const int32_t built = dropPiece()->InstanceId();
  controller().CheckFillInGemstone();
  EXPECT_EQ(built, dropPiece()->InstanceId());
  // The drop cell emptied: the check makes a new piece, which takes the cell on its way down.
  Gemstone* top = dropPiece();
  CellGridManager::RemoverGemstone(top);
  top->justDestroy();
  ASSERT_EQ(nullptr, dropPiece());
  controller().CheckFillInGemstone();
  ASSERT_NE(nullptr, dropPiece());
  EXPECT_GT(dropPiece()->InstanceId(), built);
}

}  // namespace
}  // namespace Vantor::testing
