#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "play/IEstimateBoard.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

class RefillTest : public PlayTest {
 protected:
  RefillTest() { IHintManager::SetFactory({}); }
  Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  /// Takes every piece out of the column.
  void EmptyColumn(int32_t c) {
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
      if (Gemstone* piece = At(c, r)) {
        CellGridManager::RemoverGemstone(piece);
        piece->justDestroy();
      }
  }
  std::vector<int32_t> ColumnTiles(int32_t c) {
    std::vector<int32_t> tiles;
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r) tiles.push_back(At(c, r) ? At(c, r)->tiledId() : -1);
    return tiles;
  }
  // Empties column 1 of a 3 x 4 board and steps the level until the refill has landed; the tiles, bottom first.
  std::vector<int32_t> RefillColumn(int32_t seed) {
    RandomUtils::InitLevelRandom(seed);
    EmptyColumn(1);
    const int steps = StepsUntil([&] {
      for (int32_t r = 0; r < 4; ++r)
        if (At(1, r) == nullptr) return false;
      return manager->isAllGemIdle();
    });
    EXPECT_NE(0, steps) << "the refill never landed";
    return ColumnTiles(1);
  }
};

TEST_F(RefillTest, AnEmptiedColumnRefillsFromItsFillPointAndLands) {
  // A target that never drops keeps the level going.
  auto doc = LevelDoc({{1, 2, 3}, {2, 3, 1}, {1, 2, 3}, {3, 1, 2}}, 20, {{18, 1}});
  doc["SetData"][0]["items"] = {4, 5};
  doc["SetData"][0]["cols"] = nlohmann::json::array();
  AddLevel(1, doc);
  StartLevel(1);
  ASSERT_EQ(Const::GameState::IsGameing, manager->NowGameState());
  const std::vector<int32_t> first = RefillColumn(7);
  for (int32_t tile : first) EXPECT_TRUE(tile == 4 || tile == 5) << tile;
  // The landed pieces stand on their own cells, and nothing more waits on the spawn cell.
  for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(r, At(1, r)->RowIndex());
  EXPECT_FALSE(CellGridManager::hasNewFillGemstone(1, 4));
  // The same seed drops the same tiles.
  EXPECT_EQ(first, RefillColumn(7));
  // The other columns were never touched.
  EXPECT_EQ((std::vector<int32_t>{3, 1, 2, 1}), ColumnTiles(0));
}

TEST_F(RefillTest, TheDropChoiceFollowsTheSetWeights) {
  AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}}, 20, {}));
  StartLevel(1);
  RandomUtils::InitLevelRandom(11);
  // An id whose weight is 0 is never drawn; the others keep their weights.
  controller().SetData()["set1"][LevelKey::Ratios] = {0, 30, 60};
  std::map<int32_t, int> drawn;
  for (int i = 0; i < 300; ++i) ++drawn[controller().randomGemstoneTileid(0, 2)];
  EXPECT_EQ(0, drawn[1]);
  EXPECT_GT(drawn[3], drawn[2]);
  EXPECT_EQ(300, drawn[2] + drawn[3]);
  // The set applied to the first column only; the others fall back to "set1" and keep it.
  EXPECT_EQ((std::vector<std::string>{"set1"}), controller().getSetData(2));
  const auto& cols = controller().SetData().Find("set1")->Get(LevelKey::cols);
  EXPECT_NE(cols.end(), std::find(cols.begin(), cols.end(), 3));
}

TEST_F(RefillTest, AWeightedIndexGivesTheFirstIndexOneExtraChance) {
  RandomUtils::InitLevelRandom(3);
  int first = 0;
  const int draws = 21000;
  for (int i = 0; i < draws; ++i) first += GemController::getRandoIndexByRatio({10, 10}) == 0 ? 1 : 0;
  EXPECT_NEAR(11.0 / 21.0, static_cast<double>(first) / draws, 0.02);
  EXPECT_EQ(0, GemController::getRandoIndexByRatio({}));
}

TEST_F(RefillTest, PredefinedDropsComeFirstUntilTheListEnds) {
  AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}}, 20, {}));
  StartLevel(1);
  LevelPredefinedRecord lists{};
  lists[0] = {5, 13, -1, 2};
  controller().replaceFillInList(lists);
  std::vector<int32_t> tiles;
  for (int i = 0; i < 4; ++i) {
    Gemstone* piece = controller().newFillInGemstone(0, 2, true, false);
    ASSERT_NE(nullptr, piece);
    tiles.push_back(piece->tiledId());
    CellGridManager::RemoverGemstone(piece);
    piece->justDestroy();
    CellGridManager::newFillGemstoneList.clear();
  }
  EXPECT_EQ(5, tiles[0]);
  EXPECT_TRUE(tiles[1] >= 1 && tiles[1] <= 3);
  EXPECT_TRUE(tiles[2] >= 1 && tiles[2] <= 3);  // the end mark empties the list, the 2 is never used
  EXPECT_TRUE(controller().FillGemstoneList()[0].empty());
  EXPECT_TRUE(controller().FillInHasGemstone(TiledIdTable::TiledIdToGemstoneType(3)));
  EXPECT_FALSE(controller().FillInHasGemstone(GT::Bomb));
}

TEST_F(RefillTest, NearTheEndADropTakesTheMostCommonUncoveredColour) {
  // Nine gems, no colour three times: while targets are left, the drop is one of the colours seen twice.
  const std::vector<std::vector<int32_t>> rows = {{1, 2, 3}, {2, 3, 4}, {1, 4, 6}};
  // A search that always knows a move keeps the opening-move step from recolouring the board.
  IHintManager::SetFactory([](platform::SceneObject*) { return std::make_unique<FakeHints>(); });
  for (bool targets : {true, false}) {
    SCOPED_TRACE(targets);
    auto doc = LevelDoc(
        rows, 20,
        targets ? std::vector<std::pair<int32_t, int32_t>>{{1, 5}} : std::vector<std::pair<int32_t, int32_t>>{});
    doc["SetData"][0]["items"] = {5};
    doc["SetData"][0]["cols"] = nlohmann::json::array();
    const int level = targets ? 1 : 2;
    AddLevel(level, doc);
    StartLevel(level);
    RandomUtils::InitLevelRandom(5);
    for (int i = 0; i < 20; ++i) {
      const int32_t tile = controller().randomGemstoneTileid(0, 2);
      if (targets)
        EXPECT_TRUE(tile >= 1 && tile <= 4) << tile;
      else
        EXPECT_EQ(5, tile);
    }
    manager->exitGame(false);
  }
}

// A difficulty model that blocks the first two colours of the set.
class BlockingModel : public IEstimateBoard {
 public:
  BoostState boostState() const override { return BoostState::Block; }
  std::optional<std::vector<GT>> GetEstimateExceptType(int32_t, int32_t) override {
    return std::vector<GT>{TiledIdTable::TiledIdToGemstoneType(1), TiledIdTable::TiledIdToGemstoneType(2)};
  }
};

TEST_F(RefillTest, ABlockingModelSteersDropsAwayFromItsColours) {
  IEstimateBoard::SetFactory([] { return std::make_unique<BlockingModel>(); });
  auto doc = LevelDoc({{1, 2, 3}, {2, 3, 1}}, 20, {});
  doc["SetData"][0]["items"] = {1, 2, 3, 4};
  AddLevel(1, doc);
  StartLevel(1);
  IEstimateBoard::SetFactory({});
  ASSERT_NE(nullptr, dynamic_cast<BlockingModel*>(controller().GetEstimateBoard()));
  RandomUtils::InitLevelRandom(9);
  std::set<int32_t> seen;
  IEstimateBoard& model = *controller().GetEstimateBoard();
  for (int i = 0; i < 50; ++i) {
    // A fresh move: no colour was blocked last.
    model.lastBlockGemId = 0;
    const int32_t tile = controller().randomGemstoneTileid(0, 2);
    seen.insert(tile);
    EXPECT_EQ(tile, model.lastBlockGemId);
  }
  EXPECT_EQ((std::set<int32_t>{3, 4}), seen);
}

TEST_F(RefillTest, TheDropHelpSwitchLogsOnlyChanges) {
  AddLevel(1, LevelDoc({{1, 2}, {2, 1}}, 20, {}));
  StartLevel(1);
  platform::LogCapture log;
  controller().SetAddRationEnable(true);
  controller().SetAddRationEnable(true);
  controller().SetAddRationEnable(false);
  EXPECT_TRUE(log.Contains("掉落优化开启"));
  EXPECT_TRUE(log.Contains("掉落优化关闭"));
  EXPECT_EQ(2u, log.entries().size());
}

TEST_F(RefillTest, MalformedDropDataDrawsAPlainTileAndSaysSo) {
  AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}}, 20, {}));
  StartLevel(1);
  const LevelSetRecord good = controller().SetData();
  auto set1 = [this]() -> LevelSetInfo& { return controller().SetData()["set1"]; };
  struct Case {
    const char* fault;  // as the log names it, for column 2 in the first case and column 0 in the others
    std::function<void()> spoil;
    std::function<int32_t()> draw;
  };
  const std::vector<Case> cases = {
      {"no drop set serves the column and the level has no set1",
       [&] {
         LevelSetInfo only = good.Get("set1");
         only[LevelKey::cols] = {1};
         controller().SetData() = LevelSetRecord{};
         controller().SetData()["set2"] = only;
       },
       [&] { return controller().randomGemstoneTileid(2, 1); }},
      {"set set1 has no CreateRatio", [&] { set1()[LevelKey::CreateRatio] = {}; },
       [&] { return controller().randomGemstoneTileid(0, 1); }},
      {"set set1 has no id with a Ratio of 1 or more",
       [&] {
         set1()[LevelKey::Ratios] = {0, 0, -3};
       },
       [&] { return controller().randomGemstoneTileid(0, 1); }},
      {"set set1 has fewer Ratios than ids", [&] { set1()[LevelKey::Ratios] = {10}; },
       [&] { return controller().randomGemstoneTileid(0, 1); }},
      {"fewer than two drop sets for the special tile 20", [] {},
       [&] { return controller().RandomNormalTileId(0, 20); }},
      {"the predefined drop 15 names a set without a drawable id", [] {},
       [&] {
         LevelPredefinedRecord lists{};
         lists[0] = {15};
         controller().replaceFillInList(lists);
         Gemstone* piece = controller().newFillInGemstone(0, 2, true, false);
         const int32_t tile = piece->tiledId();
         CellGridManager::RemoverGemstone(piece);
         piece->justDestroy();
         CellGridManager::newFillGemstoneList.clear();
         return tile;
       }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(k.fault);
    controller().SetData() = good;
    k.spoil();
    log_.Clear();
    RandomUtils::InitLevelRandom(5);
    // The level's set drops only 1 to 3: a 4 shows the plain draw, which takes every colour 1 to 4.
    std::set<int32_t> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(k.draw());
    EXPECT_EQ((std::set<int32_t>{1, 2, 3, 4}), drawn);
    const std::string line = "drop data of column " + std::to_string(i == 0 ? 2 : 0) + ": " + k.fault +
                             "; a plain tile 1 to 4 drops instead";
    EXPECT_TRUE(log_.Contains(platform::LogType::Error, line)) << line;
  }
}

}  // namespace
}  // namespace Vantor::testing
