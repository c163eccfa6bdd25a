#include <fstream>

#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "assets/Const.h"
#include "assets/LevelDataChecker.h"
#include "assets/LevelManager.h"
#include "board/TiledIdTable.h"
#include "platform/core/Log.h"

namespace Vantor::test {
namespace {

using nlohmann::json;
using platform::LogCapture;
using platform::LogType;
using G = Const::GemstoneType;

constexpr int32_t N(G type) { return static_cast<int32_t>(type); }

// Tiles used below: 1 blue, 2 green, 5 pink, 35 bird, 121 a bird box's main cell (122 another of its cells),
// 87 wizard hat, 96 an explosive box's main cell, 148 bell bag, 43 a cellar's main cell.
class LevelDataCheckerTest : public ::testing::Test {
 protected:
  LevelDataCheckerTest() : levels_(Def()), checker_(levels_, &collector_) {}

  LevelManagerDef Def() {
    LevelManagerDef def;
    def.persistentDataPath = root_.path() / "persistent";
    def.loadAsset = LevelFolderAssetSource(root_.path());
    def.levelTable = []() -> const ConstDataConfig* { return nullptr; };
    def.tiledIdToGemstoneType = [](int32_t id) {
      return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id, nullptr));
    };
    return def;
  }

  // Writes the document as level 12 and loads it.
  void Load(const json& document) {
    const auto bytes = Pack(document);
    std::ofstream out(root_.path() / "12.bytes", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    ASSERT_TRUE(levels_.loadLevelData(12));
  }

  TempFolder root_;
  LogCapture log_;
  MemoryLogCollector collector_;
  LevelManager levels_;
  LevelDataChecker checker_;
};

TEST_F(LevelDataCheckerTest, ShortfallCountsProducers) {
  struct Case {
    const char* what;
    G type;
    int32_t count;
    std::vector<int32_t> tiles;
    int32_t shortfall;
  };
  const Case cases[] = {
      {"two bird boxes make 6 birds", G::Bird, 12, {121, 121}, 6},
      {"a bird on the board counts beside the boxes", G::Bird, 12, {121, 121, 35}, 5},
      {"never below 0", G::Bird, 4, {121, 121}, 0},
      {"no producer: only the birds", G::Bird, 12, {35}, 11},
      {"only a box's main cell counts", G::Bird, 12, {122, 131, 132}, 12},
      {"a wizard hat makes pinks without end", G::Pink, 1000, {87}, 0},
      {"pinks without a hat", G::Pink, 10, {5, 5, 5}, 7},
      {"a bell bag makes bells without end", G::Bell, 50, {148}, 0},
      {"a box that makes itself is not counted twice", G::ExplosiveBox, 20, {96, 96}, 4},
      {"a cellar yields 4", G::Cellar, 10, {43}, 6},
      {"met by the pieces placed", G::Blue, 3, {1, 1, 1}, 0},
      {"nothing asked", G::Blue, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelDataChecker checker(levels_);
    for (int32_t tile : c.tiles) checker.AddGemstoneCount(tile);
    EXPECT_EQ(c.shortfall, checker.CheckCount(N(c.type), c.count));
  }
}

TEST_F(LevelDataCheckerTest, LevelCheckCountsCellsLayersAndDrops) {
  // Row 0: a bird box, a blue and a Set2 tile; row 1: fill points, one with a wind-up paint layer.
  // set1 drops only tile 6, so the blue and green targets rest on the pieces placed.
  Load(json::parse(R"({
      "size": {"x": 3, "y": 2}, "MoveNum": 20,
      "items": [121, 1, 15, 121, 1, 2],
      "cellData": [{"grass": 31}, {}, {}, {"fill": 1}, {"fill": 1}, {"fill": 1, "windupPaint": 1}],
      "TargetData": [{"gemstoneType": 23, "count": 12}, {"gemstoneType": 1, "count": 3},
                     {"gemstoneType": 13, "count": 1}, {"gemstoneType": 2, "count": 1}],
      "SetData": [{"name": "set1", "items": [6], "cols": [1, 2, 3], "CreateRatio": 100}],
      "PredefinedData": [{"x": 1, "y": 12, "tiledId": 16}, {"x": 2, "y": 12, "tiledId": 35}],
      "windupPaintData": [{"Id": 3, "ColorId": 113, "Target": 5}, {"Id": 4, "ColorId": 112, "Target": 1},
                          {"Id": 5, "ColorId": 177, "Target": 99}]})"));
  log_.Clear();

  const auto findings = checker_.CheckLevelData();
  // Fill marks and the wind-up paint layer are no pieces: 2 blues for 3. Birds: 2 boxes x 3 + 1 dropped = 7.
  const std::vector<std::string> expected = {"Find EmptySet2 In Position:2,0", "Find EmptySet3 In Position:0,-1",
                                             "窗帘目标数据不足, 窗帘Id:3", "通关目标数量不足, Type:23",
                                             "通关目标数量不足, Type:1"};
  EXPECT_EQ(expected, findings);
  EXPECT_EQ(expected, log_.Texts(LogType::Error));
  EXPECT_EQ((std::vector<std::string>{"开始检查第12关数据", "第12关检查结束"}), log_.Texts(LogType::Log));
  EXPECT_EQ((std::map<int32_t, int32_t>{
                {N(G::Blue), 2}, {N(G::Green), 1}, {N(G::Grass), 1}, {N(G::Bird), 1}, {N(G::BirdBox), 2}}),
            checker_.gemStoneCount());
}

TEST_F(LevelDataCheckerTest, TypesARandomSetCreatesAreNeverReported) {
  // set2 drops birds; set3 would drop pinks but is switched off.
  Load(json::parse(R"({
      "size": {"x": 2, "y": 1}, "items": [1, 2],
      "TargetData": [{"gemstoneType": 23, "count": 12}, {"gemstoneType": 5, "count": 4}],
      "SetData": [{"name": "set1", "items": [1], "cols": [1, 2], "CreateRatio": 100},
                  {"name": "set2", "items": [35], "cols": [2], "CreateRatio": 10},
                  {"name": "set3", "items": [5], "cols": [1], "CreateRatio": 0}]})"));
  EXPECT_EQ((std::vector<std::string>{"通关目标数量不足, Type:5"}), checker_.CheckLevelData());

  LevelRuntimeBoard board;
  board.level = 12;
  board.targetData = levels_.getTargetData();
  board.pieceTileIds = {1, 2};
  EXPECT_EQ((std::vector<int32_t>{N(G::Pink)}), checker_.CheckRuntime(board));
  ASSERT_EQ(1u, collector_.records().size());
  EXPECT_EQ("Pink", collector_.records()[0].parameters.Get(LevelErrorLog::GemstoneType));
}

TEST_F(LevelDataCheckerTest, RunningCheckReportsEachTypeOncePerLevel) {
  Load(json::parse(R"({"size": {"x": 1, "y": 1}, "items": [1]})"));
  LevelRuntimeBoard board;
  board.level = 12;
  board.targetData = {{N(G::Bird), 12}, {N(G::Blue), 5}, {N(G::Pink), 3}, {N(G::Red), 0}};
  board.pieceTileIds = {121, 121, 1, 1, 1, 87};
  board.fillInGemstoneList[3] = {1, 1};  // still to drop: they count

  checker_.OnLevelStart();
  EXPECT_EQ((std::vector<int32_t>{N(G::Bird)}), checker_.CheckRuntime(board));
  const MemoryLogCollector::Record bird{
      "LevelError", LogCollectorParameters{{"a_Level", "12"}, {"b_GemstoneType", "Bird"}, {"c_Count", "6"}}, "User"};
  EXPECT_EQ((std::vector<MemoryLogCollector::Record>{bird}), collector_.records());

  // Later in the level the birds are still short and the blues run short too: only the blues are new.
  board.fillInGemstoneList[3].clear();
  EXPECT_EQ((std::vector<int32_t>{N(G::Blue)}), checker_.CheckRuntime(board));
  EXPECT_TRUE(checker_.CheckRuntime(board).empty());
  ASSERT_EQ(2u, collector_.records().size());
  EXPECT_EQ("Blue", collector_.records()[1].parameters.Get(LevelErrorLog::GemstoneType));
  EXPECT_EQ("2", collector_.records()[1].parameters.Get(LevelErrorLog::Count));

  // The next level starts afresh.
  checker_.OnLevelStart();
  EXPECT_EQ((std::vector<int32_t>{N(G::Bird), N(G::Blue)}), checker_.CheckRuntime(board));

  // Without a collector of its own the checker keeps the records itself.
  LevelDataChecker own(levels_);
  own.CheckRuntime(board);
  EXPECT_EQ(2u, own.ownCollector().records().size());
}

}  // namespace
}  // namespace Vantor::test
