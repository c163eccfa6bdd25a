/*
 * Packs small JSON level tables into bytes, loads them into a LevelDataReader and compares the
 * records its getters return. The plain tests feed one-cell boards, so that only the section under
 * test varies. The LevelRewrite tests start from the full_level fixture instead, change one
 * section and require the rest to read back equal. The remaining tests cover refusals: a bad file,
 * a grid of the wrong size, and a rewrite before any level is loaded.
 */
#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::test {
namespace {

using platform::LogCapture;
using platform::LogType;

// Size and items are set after parsing, so they replace whatever the table held. A 1x1 board needs
// exactly one item id, or the writer refuses the table.
std::vector<uint8_t> OneCellLevel(const std::string& tableJson) {
  auto table = nlohmann::json::parse(tableJson);
  table["size"] = {1, 1};
  table["items"] = nlohmann::json::array({1});
  return Pack(table);
}

TEST(LevelDataReader, SetsAreKeyedInLowerCaseWithEvenRatios) {
  LevelDataReader reader;
  // Four sets go in and three come out, because "Set1" and "set1" become the same key.
  ASSERT_TRUE(reader.loadLevelData(OneCellLevel(R"({"SetData": [
      {"name": "Set1", "items": [1, 2], "cols": [1], "CreateRatio": 10},
      {"name": "set2", "items": [1, 2, 3], "cols": [], "CreateRatio": 20},
      {"name": "set1", "items": [4, 5, 6], "cols": [2, 3], "CreateRatio": 30},
      {"name": "SET3", "items": [], "cols": [1], "CreateRatio": 0}]})")));
  const auto sets = reader.getSetData();
  // Fatal on a mismatch, because the lines below dereference what Find returns.
  ASSERT_EQ(3u, sets.size());
  // The later "set1" replaces "Set1" and keeps its place.
  EXPECT_EQ((LevelSetInfo{{"ids", {4, 5, 6}}, {"cols", {2, 3}}, {"Ratios", {33, 33, 33}}, {"CreateRatio", {30}}}),
            *sets.Find("set1"));
  EXPECT_EQ("set1", sets.begin()->first);
  // Each item gets the whole part of 100 / 3, so the three ratios add up to 99, not 100.
  EXPECT_EQ((std::vector<int32_t>{33, 33, 33}), sets.Find("set2")->Get("Ratios"));
  // A set without items keeps its entry with an empty ratio list, and a CreateRatio of 0 does not
  // remove it.
  EXPECT_EQ((LevelSetInfo{{"ids", {}}, {"cols", {1}}, {"Ratios", {}}, {"CreateRatio", {0}}}), *sets.Find("set3"));
}

TEST(LevelDataReader, TargetsAndPredefinedDropsKeepFileOrder) {
  LevelDataReader reader;
  ASSERT_TRUE(reader.loadLevelData(OneCellLevel(R"({
      "TargetData": [{"gemstoneType": 4, "count": 10}, {"gemstoneType": 1, "count": 5},
                     {"gemstoneType": 4, "count": 12}],
      "PredefinedData": [{"x": 5, "y": 12, "tiledId": 40}, {"x": 1, "y": 12, "tiledId": 0},
                         {"x": 5, "y": 13, "tiledId": 20}, {"x": 20, "y": 12, "tiledId": 50}]})")));
  // Type 4 is listed twice and ends up with the later count: 12, not 10 and not the sum 22.
  EXPECT_EQ((LevelTargetRecord{{4, 12}, {1, 5}}), reader.getTargetData());
  const auto presets = reader.getPredefinedData();
  // Columns count from 1 in the table and from 0 here, so x 5 is index 4. Its two drops stay in
  // file order, 40 before 20.
  EXPECT_EQ((std::vector<int32_t>{40, 20}), presets[4]);
  EXPECT_EQ((std::vector<int32_t>{50}), presets[19]);
  // Column 0 is in this list because its only drop, at x 1, has tiledId 0, which adds nothing.
  for (size_t column : {0u, 1u, 2u, 3u, 5u}) EXPECT_TRUE(presets[column].empty()) << column;
}

TEST(LevelDataReader, GiftChestAndWheelWeightsFallBackWhenUnweighted) {
  struct Case {
    const char* table;
    std::vector<int32_t> gift;
    LevelWheelRecord wheel;
  };
  const LevelWheelRecord even{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
  // The defaults apply only when no weight is set at all. One nonzero weight is enough to turn
  // them off, and the weights not named then read as 0: {"10": 1} gives {0, 0, 1, 0, 0}, not a mix
  // with the defaults.
  const Case cases[] = {
      {R"({})", {2, 2, 2, 1, 1}, even},
      {R"({"giftRatios": {}, "wheelRatios": [0, 0, 0, 0, 0, 0]})", {2, 2, 2, 1, 1}, even},
      // gift weights are listed light sphere, bomb, plane, then the two rockets
      {R"({"giftRatios": {"50": 1, "40": 2, "30": 3, "20": 4, "10": 5}, "wheelRatios": {"1": 0, "6": 9}})",
       {1, 2, 5, 3, 4},
       {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 9}}},
      {R"({"giftRatios": {"10": 1}, "wheelRatios": [6, 5, 4, 3, 2, 1]})",
       {0, 0, 1, 0, 0},
       {{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    LevelDataReader reader;
    ASSERT_TRUE(reader.loadLevelData(OneCellLevel(c.table)));
    EXPECT_EQ(c.gift, reader.getGiftChestRation());
    EXPECT_EQ(c.wheel, reader.getWheelRation());
  }
}

TEST(LevelDataReader, ARefusedFileKeepsThePreviousLevel) {
  LevelDataReader reader;
  EXPECT_FALSE(reader.isLoaded());
  EXPECT_TRUE(reader.getGridData().empty());
  ASSERT_TRUE(reader.loadLevelFile(FlatcLevel("full_level")));
  // Created after the good load, so the count below covers the refused load alone.
  LogCapture log;
  EXPECT_FALSE(reader.loadLevelFile(FlatcLevel("broken_no_grid")));
  EXPECT_EQ(21, reader.getMoveNum());
  EXPECT_EQ((GridPoint{3, 2}), reader.getGridSize());
  EXPECT_EQ(2u, log.Count(LogType::Error));
}

// Starts each test with full_level loaded, a 3x2 board of 6 cells with 21 moves. A fatal failure
// in SetUp keeps the test body from running on an empty reader.
class LevelRewrite : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reader.loadLevelFile(FlatcLevel("full_level"))); }

  // The records of the rewritten level, with the named parts checked apart and the rest equal to the original.
  nlohmann::ordered_json RewrittenRecords(const std::vector<uint8_t>& bytes,
                                          std::initializer_list<const char*> changed) {
    auto original = LevelRecordsToJson(reader);
    auto rewritten = Records(bytes);
    // Not an ASSERT, which would need a function returning void.
    EXPECT_FALSE(rewritten.is_null());
    // Copied before the erasing below, so the caller can still look at the changed parts.
    auto result = rewritten;
    for (const char* key : changed) {
      original.erase(key);
      rewritten.erase(key);
    }
    EXPECT_EQ(original, rewritten);
    return result;
  }

  LevelDataReader reader;
};

TEST_F(LevelRewrite, SaveMoveNumWritesTheLevelFolderAndKeepsEverythingElse) {
  TempFolder folder;
  LogCapture log;
  reader.SaveMoveNum(12, 33, folder.path());
  const auto folderPath = folder.path() / "Level";
  // The Chinese text says that the data of level {0} was saved and gives the save path {1}. The
  // path is the Level folder, not the file in it.
  EXPECT_TRUE(
      log.Contains(LogType::Log, platform::Format("成功保存关卡{0}数据， 保存路径:{1}", 12, folderPath.string())));
  const auto records = RewrittenRecords(ReadBytes(folderPath / "12.bytes"), {"MoveNum"});
  EXPECT_EQ(33, records["MoveNum"]);
  EXPECT_NE(nullptr, reader.fbb());
}

TEST_F(LevelRewrite, UpdateTargetDataReplacesOnlyTheTargets) {
  const auto records = RewrittenRecords(reader.UpdateTargetData({{6, 9}, {2, 3}}), {"Targets"});
  // ordered_json compares objects in key order, so this also checks that 6 stays ahead of 2 as
  // passed in.
  EXPECT_EQ(nlohmann::ordered_json::parse(R"({"6":9,"2":3})"), records["Targets"]);
}

TEST_F(LevelRewrite, UpdateGridDataReplacesOnlyTheGrid) {
  // A copy of the records, edited here and handed back whole.
  auto grid = reader.getGridData();
  grid[1].Set(LevelKey::tiledId, 5);
  grid[1].Set(LevelKey::glass, 153);
  grid[5].Set(LevelKey::fillType, 0);
  const auto records = RewrittenRecords(reader.UpdateGridData(grid), {"Grid"});
  EXPECT_EQ(5, records["Grid"][1]["tiledId"]);
  EXPECT_EQ(153, records["Grid"][1]["glass"]);
  EXPECT_EQ(0, records["Grid"][5]["fillType"]);
  EXPECT_EQ(LevelRecordsToJson(reader)["Grid"][0], records["Grid"][0]);
}

TEST_F(LevelRewrite, AGridOfAnotherSizeIsRefused) {
  LogCapture log;
  auto grid = reader.getGridData();
  // Leaves 5 cells where 3x2 needs 6. The refusal comes back as an empty buffer, with the reason
  // in the log.
  grid.pop_back();
  EXPECT_TRUE(reader.UpdateGridData(grid).empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "level grid update refused: 5 cells for a 3x2 board"));
}

TEST(LevelDataReader, RewritesNeedALoadedLevel) {
  LevelDataReader reader;
  LogCapture log;
  // Each of the three calls logs one error, which makes up the count of 3 at the end.
  EXPECT_TRUE(reader.UpdateTargetData({{1, 1}}).empty());
  EXPECT_TRUE(reader.UpdateGridData({}).empty());
  TempFolder folder;
  EXPECT_FALSE(reader.SaveMoveNum(1, 1, folder.path()));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Level" / "1.bytes"));
  EXPECT_EQ(3u, log.Count(LogType::Error));
}

}  // namespace
}  // namespace Vantor::test
