/*
 * Feeds hand-written JSON to the cell reader and the config tables, then loads the same tables
 * through their manager. The table tests call one class directly and query the maps it builds. The
 * manager tests hand Init a function that turns a file name into text, or call Init with no
 * argument so that the rows come through the resource facade. Repeated level rows and malformed
 * JSON show up as Error logs and not as exceptions, so several tests watch a log capture as well
 * as the values.
 */
#include <map>

#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "ResourceTestFixture.h"
#include "assets/DataManager.h"
#include "assets/JsonApi.h"
#include "platform/core/Log.h"

namespace Vantor::test {
namespace {

using platform::LogCapture;
using platform::LogType;

TEST(JsonApi, GetIntReadsNumbersAndNumericTextAlike) {
  const auto row = nlohmann::json::parse(R"({"a": 3, "b": "3", "c": " -7 ", "d": "x", "e": 3.5, "f": true,
      "g": "99999999999", "h": null, "i": 4.0, "j": "+12", "k": "", "l": [1], "m": 2147483647, "n": -2147483648})");
  // The smallest int32 is written as a subtraction because 2147483648 on its own does not fit an
  // int literal.
  const std::map<std::string, int32_t> expected{
      {"a", 3},      {"b", 3}, {"c", -7}, {"d", 0}, {"e", 0}, {"f", 0},          {"g", 0},
      {"h", 0},      {"i", 4}, {"j", 12}, {"k", 0}, {"l", 0}, {"m", 2147483647}, {"n", -2147483647 - 1},
      {"missing", 0}};
  for (const auto& [key, value] : expected) EXPECT_EQ(value, JsonApi::GetInt(row, key)) << key;
  // A row that is not an object reads as 0 too: nullptr becomes a JSON null here, and the next
  // line passes an array.
  EXPECT_EQ(0, JsonApi::GetInt(nullptr, "a"));
  EXPECT_EQ(0, JsonApi::GetInt(nlohmann::json::array({1}), "a"));
}

TEST(ConstDataConfig, TheFirstDataConfigRowWins) {
  ConstDataConfig config;
  // The bare 7 is not an object and must not stop the rows after it from loading.
  config.SetDataConfigText(R"({"data_config": [{"id": "price", "k1": 1, "k2": "20"}, 7,
      {"id": "price", "k1": 5, "k2": 50}, {"id": 9, "k1": "x"}]})");
  EXPECT_EQ(1, config.GetK1Value("price", -1));
  EXPECT_EQ(20, config.GetK2Value("price", -1));
  // The numeric id 9 is found under the text "9". Its k1 of "x" reads as 0 and not as the fallback
  // -1, which is for ids that have no row.
  EXPECT_EQ(0, config.GetK1Value("9", -1));
  EXPECT_EQ(-1, config.GetK1Value("none", -1));
}

TEST(ConstDataConfig, LevelMapsFollowTheFirstRowAndBothGroups) {
  ConstDataConfig config;
  // order maps a level of group a to bytes_name, and orderb does the same for group b. The first
  // row thus serves level 1 in a and level 2 in b, the second row level 12 in a and level 1 in b.
  ASSERT_TRUE(config.SetCommonLevelText(R"({"common_level": [
      {"id": 1, "bytes_name": 101, "step_max": 20, "order": 1, "orderb": 2, "gold_control": "1.5", "step_fix": 3},
      {"id": 2, "bytes_name": 305, "step_max": "25", "order": "12", "orderb": 1},
      {"id": 3, "bytes_name": 400},
      {"id": 4, "bytes_name": 401}]})"));
  EXPECT_EQ(101, config.GetRealLevel(1, "a"));
  EXPECT_EQ(305, config.GetRealLevel(12, "a"));
  EXPECT_EQ(400, config.GetRealLevel(0, "a"));  // rows without an order: the first maps level 0
  EXPECT_EQ(7, config.GetRealLevel(7, "a"));    // unmapped: the level itself
  EXPECT_EQ(305, config.GetRealLevel(1, "b"));
  EXPECT_EQ(101, config.GetRealLevel(2, "b"));
  EXPECT_EQ(12, config.GetRealLevel(12, "b"));
  // Without a group argument the lookup asks this source for the group, so level 1 now gives 305
  // where group a gives 101.
  config.SetAbModeSource([] { return std::string("b"); });
  EXPECT_EQ(305, config.GetRealLevel(1));
  // Move numbers are keyed by bytes_name, not by level: 305 finds "25", while 1 is a level but no
  // row's bytes_name and gives 0.
  EXPECT_EQ(25, config.GetRealMoveNum(305));
  EXPECT_EQ(0, config.GetRealMoveNum(1));
  // The flag picks the map: true looks up by order, false by orderb. The assertion guards the
  // dereferences that follow.
  ASSERT_NE(nullptr, config.GetLevelConfig(1, true));
  EXPECT_EQ(101, config.GetLevelConfig(1, true)->bytes_name);
  EXPECT_FLOAT_EQ(1.5f, config.GetLevelConfig(1, true)->gold_control);
  // step_fix is held as text, so the JSON number 3 comes back as "3".
  EXPECT_EQ("3", config.GetLevelConfig(1, true)->step_fix);
  EXPECT_EQ(305, config.GetLevelConfig(1, false)->bytes_name);
  // The row with id 3 has no order, so level 3 finds nothing: the lookup goes by order and not by
  // id.
  EXPECT_EQ(nullptr, config.GetLevelConfig(3, true));
}

TEST(ConstDataConfig, RepeatedLevelRowsAreLoggedAndSkipped) {
  ConstDataConfig config;
  LogCapture log;
  ASSERT_TRUE(config.SetCommonLevelText(R"({"common_level": [
      {"id": 1, "bytes_name": 1, "step_max": 20, "order": 1, "orderb": 1},
      {"id": 2, "bytes_name": 2, "step_max": 21, "order": 1, "orderb": 2},
      {"id": 3, "bytes_name": 3, "step_max": 22, "order": 3, "orderb": 2},
      {"id": 4, "bytes_name": 1, "step_max": 99, "order": 4, "orderb": 4}]})"));
  // Each repeated key logs one error: row 1 for order, row 2 for orderb, row 3 for bytes_name. Row
  // numbers in the messages count from 0.
  EXPECT_EQ(3u, log.Count(LogType::Error));
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "common_level.json row 1 repeats order 1: the first row keeps it, this entry is skipped"));
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "common_level.json row 2 repeats orderb 2: the first row keeps it, this entry is skipped"));
  EXPECT_TRUE(log.Contains(
      LogType::Error, "common_level.json row 3 repeats bytes_name 1: the first row keeps it, this entry is skipped"));
  EXPECT_EQ(1, config.GetRealLevel(1, "a"));
  EXPECT_EQ(1, config.GetLevelConfig(1, true)->id);
  // A repeat costs a row only the entry that clashes. Row 1 loses order 1 but still owns orderb 2,
  // and row 2 loses orderb 2 but still owns order 3.
  EXPECT_EQ(2, config.GetRealLevel(2, "b"));
  EXPECT_EQ(2, config.GetLevelConfig(2, false)->id);
  EXPECT_EQ(20, config.GetRealMoveNum(1));
  // the rest of the table still loads
  EXPECT_EQ(3, config.GetRealLevel(3, "a"));
  // Row 3 keeps its order 4, which points to file 1. Only its step_max of 99 is dropped, so the
  // move number of file 1 stays 20.
  EXPECT_EQ(1, config.GetRealLevel(4, "a"));
}

TEST(MechanismDataConfig, ShapesComeFromTheFirstRowAndDataFromTheNewest) {
  MechanismDataConfig config;
  // Three rows share tile 41. The first one fixes the gemstone type and the connected cells, while
  // GetData prefers the highest mini_version. Ids 2 and 3 tie at version 2, and the earlier of
  // them wins.
  config.SetText(R"({"mechanism": [
      {"id": 1, "tiledId": 41, "gemstoneType": 15, "connect": " 42|51|52 ", "size": 2, "mini_version": 1},
      {"id": 2, "tiledId": 41, "gemstoneType": 99, "connect": "43", "size": 1, "mini_version": 2},
      {"id": 3, "tiledId": 41, "gemstoneType": 98, "mini_version": 2},
      {"id": 4, "tiledId": 1, "gemstoneType": 1},
      {"id": 5, "tiledId": 200, "gemstoneType": 7, "connect": "201|202", "size": 0},
      "not a row"]})");
  EXPECT_EQ(2, config.GetData(41)->id);
  EXPECT_EQ(1, config.GetDataByGemstoneType(15)->id);
  // A connected cell has no row of its own, so this is null even though its gemstone type can be
  // found through the main cell.
  EXPECT_EQ(nullptr, config.GetData(42));
  EXPECT_EQ(15, config.GetGemstoneTypeByTiledId(41));
  EXPECT_EQ(15, config.GetGemstoneTypeByTiledId(52));
  // 43 is connected only in the second row for tile 41, whose shape is ignored.
  EXPECT_EQ(0, config.GetGemstoneTypeByTiledId(43));

  // Cells fill a grid that is size columns wide, with the main cell at index 0. For size 2, tile
  // 42 at index 1 is (1,0), 51 at index 2 is (0,1) and 52 at index 3 is (1,1).
  EXPECT_EQ((GridPoint{1, 0}), config.GetConnectTiledOffset(42));
  EXPECT_EQ((GridPoint{0, 1}), config.GetConnectTiledOffset(51));
  EXPECT_EQ((GridPoint{1, 1}), config.GetConnectTiledOffset(52));
  EXPECT_EQ((std::vector<GridPoint>{{1, 0}, {0, 1}, {1, 1}}), *config.GetConnectGrids(41));
  EXPECT_EQ((std::vector<int32_t>{42, 51, 52}), *config.GetConnectIds(41));
  EXPECT_TRUE(config.IsMainTiled(41));
  EXPECT_TRUE(config.HasConnectTiledData(41));
  EXPECT_FALSE(config.IsMainTiled(52));
  EXPECT_TRUE(config.IsMainTiled(1));
  EXPECT_FALSE(config.HasConnectTiledData(43));
  EXPECT_EQ((GridPoint{}), config.GetConnectTiledOffset(43));
  // A main cell without connect text gives a null pointer and not an empty list, so callers must
  // check before they dereference.
  EXPECT_EQ(nullptr, config.GetConnectIds(1));

  EXPECT_EQ((std::vector<GridPoint>{{1, 0}, {2, 0}}), *config.GetConnectGrids(200));  // a size of 0: one row
  // Tile 1 already maps to type 1 from its row, and a later mapping does not replace it.
  config.AddTiledIdMapping(1, 5);
  EXPECT_EQ(1, config.GetGemstoneTypeByTiledId(1));
}

// Main cells answer alike for small and large tile ids, after a second load that adds shapes (a cell listed
// already keeps its first place), and after a load that fails.
TEST(MechanismDataConfig, MainCellsHoldOverLoadsAndTileRanges) {
  MechanismDataConfig config;
  EXPECT_FALSE(config.IsMainTiled(7));  // nothing loaded
  config.SetText(R"({"mechanism": [
      {"tiledId": 40000, "gemstoneType": 3, "connect": "40001", "size": 1},
      {"tiledId": 7, "gemstoneType": 4}]})");
  // This load adds to the shapes from the first one. Tile 7 is already a main cell, so naming it
  // as a connected cell of 9 does not demote it.
  config.SetText(R"({"mechanism": [{"tiledId": 9, "gemstoneType": 5, "connect": "10|7", "size": 0}]})");
  config.SetText("{ not json");
  struct Case {
    int32_t tile;
    bool main;
  };
  // Ids that were never listed must answer false, including negative ones and both sides of the
  // signed 16-bit limit.
  for (const Case& c : {Case{40000, true}, Case{40001, false}, Case{7, true}, Case{9, true}, Case{10, false},
                        Case{8, false}, Case{-1, false}, Case{0, false}, Case{32767, false}, Case{32768, false}}) {
    SCOPED_TRACE(c.tile);
    EXPECT_EQ(config.IsMainTiled(c.tile), c.main);
  }
}

TEST(DataManager, LoadsTheThreeTablesAndSurvivesBrokenOnes) {
  const std::map<std::string, std::string> texts{
      {"data_config.json", R"({"data_config": [{"id": "a", "k1": 1, "k2": 2}]})"},
      {"common_level.json", "{ not json"},
      {"mechanism.json", R"({"mechanism": [{"tiledId": 1, "gemstoneType": 1}]})"}};
  DataManager manager;
  // The table objects do not exist until the first Init, so the getters return null before it.
  EXPECT_EQ(nullptr, manager.ConstDataConfig());
  LogCapture log;
  // One broken table makes Init return false, but the tables on either side of it still load.
  EXPECT_FALSE(manager.Init([&](const std::string& name) -> std::optional<std::string> {
    const auto it = texts.find(name);
    return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
  }));
  EXPECT_TRUE(
      log.Contains(LogType::Error, "config table common_level.json is not valid JSON: its rows are not loaded"));
  EXPECT_EQ(1, manager.ConstDataConfig()->GetK1Value("a", 0));
  EXPECT_TRUE(manager.ConstDataConfig()->levelDict().empty());
  EXPECT_EQ(1, manager.MechanismDataConfig()->GetGemstoneTypeByTiledId(1));

  // missing tables leave everything empty without a word
  log.Clear();
  // A second Init drops the rows of the first: tile 1 had a row above and has none afterwards. The
  // result is false again although no error is logged.
  EXPECT_FALSE(manager.Init([](const std::string&) { return std::nullopt; }));
  EXPECT_EQ(0u, log.Count(LogType::Error));
  EXPECT_EQ(nullptr, manager.MechanismDataConfig()->GetData(1));

  EXPECT_TRUE(DataManager::Instance().Init(FolderTextSource(ContentDir() / "tables")));
  EXPECT_EQ(&DataManager::Instance(), &DataManager::Instance());
  EXPECT_EQ(4, DataManager::Instance().ConstDataConfig()->GetRealLevel(3, "b"));
}

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class FacadeTablesTest : public ResourceTest {};

TEST_F(FacadeTablesTest, TablesReadThroughTheFacadeInHostModeHoldTheContentFoldersRows) {
  // Before the content package starts there is nothing to read, and nothing is logged as a bad key.
  DataManager early;
  // Init fails here but still creates the tables, so the next line may dereference an empty one.
  EXPECT_FALSE(early.Init());
  EXPECT_TRUE(early.ConstDataConfig()->levelDict().empty());
  EXPECT_EQ(0u, log_.Count(LogType::Error));

  StartModule();
  DataManager viaFacade;
  DataManager viaFolder;
  ASSERT_TRUE(viaFacade.Init());
  ASSERT_TRUE(viaFolder.Init(FolderTextSource(ContentDir() / "tables")));
  const ConstDataConfig& packed = *viaFacade.ConstDataConfig();
  const ConstDataConfig& folder = *viaFolder.ConstDataConfig();
  EXPECT_EQ(folder.k1Dict(), packed.k1Dict());
  EXPECT_EQ(folder.k2Dict(), packed.k2Dict());
  EXPECT_EQ(folder.levelDict(), packed.levelDict());
  EXPECT_EQ(folder.levelDictB(), packed.levelDictB());
  EXPECT_EQ(folder.realMoveNum(), packed.realMoveNum());
  EXPECT_EQ(folder.levelConfigList().size(), packed.levelConfigList().size());
  // Two empty tables would also compare equal, so this gives the comparisons above their meaning.
  EXPECT_FALSE(packed.levelDict().empty());
  EXPECT_EQ(4, packed.GetRealLevel(3, "b"));  // the built-in table sends group B's third level to file 4
  // Starts at -1 so that an invalid id is compared as well. The assertion ends the test at the
  // first tile that differs, which avoids over a thousand repeated failures.
  for (int32_t tile = -1; tile <= 1100; ++tile)
    ASSERT_EQ(viaFolder.MechanismDataConfig()->GetGemstoneTypeByTiledId(tile),
              viaFacade.MechanismDataConfig()->GetGemstoneTypeByTiledId(tile))
        << "tile " << tile;
  EXPECT_EQ(0u, log_.Count(LogType::Error));
}

}  // namespace
}  // namespace Vantor::test
