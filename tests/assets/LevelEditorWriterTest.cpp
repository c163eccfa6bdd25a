/*
 * Feeds JSON level tables to LevelEditorWriter and checks either the refusal it logs or the
 * records read back from the packed bytes. Tables with a bad size or the wrong number of cells are
 * refused whole, while a predefined drop in a bad column is only skipped. The last test goes
 * through saveLevelData and the disk.
 */
#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "platform/core/Log.h"

namespace Vantor::test {
namespace {

using platform::LogCapture;
using platform::LogType;

TEST(LevelEditorWriter, RefusesTablesThatCannotMakeALevel) {
  struct Case {
    const char* document;
    const char* error;
  };
  // The 21x1 table also has too few items, yet it must report its size. The last table has the
  // right number of items, so only its single cell map for two cells is wrong.
  const Case cases[] = {
      {R"({"items": [1]})", R"(level table refused: it has no "size" ({"x", "y"} or [x, y]))"},
      {R"({"size": [0, 1], "items": []})", "level table refused: the size 0x1 is outside 1..20"},
      {R"({"size": {"x": 21, "y": 1}, "items": []})", "level table refused: the size 21x1 is outside 1..20"},
      {R"({"size": [2, 1], "items": [1]})", "level table refused: 1 item ids for a 2x1 board"},
      {R"({"size": [2, 1], "items": [1, 2], "cellData": [{}]})", "level table refused: 1 cell maps for a 2x1 board"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    LogCapture log;
    EXPECT_FALSE(LevelEditorWriter::BuildLevelDocument(nlohmann::json::parse(c.document)).has_value());
    EXPECT_TRUE(log.Contains(LogType::Error, c.error));
  }
}

TEST(LevelEditorWriter, SkipsDropsOutsideTheBoardColumns) {
  // Must exist before Pack runs, since the errors are logged while the level is built.
  LogCapture log;
  const auto records = Records(Pack(nlohmann::json::parse(R"({"size": [1, 1], "items": [1], "PredefinedData": [
      {"x": 0, "y": 12, "tiledId": 40}, {"x": 21, "y": 12, "tiledId": 50}, {"x": 20, "y": 12, "tiledId": 10}]})")));
  // One error each for columns 0 and 21. Column 20 is the last valid one and lands at index 19.
  EXPECT_EQ(2u, log.Count(LogType::Error));
  EXPECT_TRUE(log.Contains(LogType::Error, "level table predefined tile 50 names column 21, outside 1..20: skipped"));
  EXPECT_EQ(nlohmann::ordered_json::parse("[10]"), records["Predefined"][19]);
}

TEST(LevelEditorWriter, WheelWeightsMayBeKeyedOrListed) {
  // The "2" given as text must be read as the number 2. In the listed form the position supplies
  // the key, so the first entry belongs to "1".
  const auto keyed = Records(Pack(nlohmann::json::parse(
      R"({"size": [1, 1], "items": [1], "wheelRatios": {"1": 1, "2": "2", "3": 3, "4": 4, "5": 5, "6": 6}})")));
  const auto listed =
      Records(Pack(nlohmann::json::parse(R"({"size": [1, 1], "items": [1], "wheelRatios": [1, 2, 3, 4, 5, 6]})")));
  EXPECT_EQ(nlohmann::ordered_json::parse(R"({"1":1,"2":2,"3":3,"4":4,"5":5,"6":6})"), keyed["WheelRatios"]);
  EXPECT_EQ(keyed, listed);
}

TEST(LevelEditorWriter, NullCellDataMeansNoLayers) {
  // Without cellData the item ids still fill the grid, and the layers read as 0.
  const auto records = Records(Pack(nlohmann::json::parse(R"({"size": [2, 1], "items": [3, 4]})")));
  ASSERT_EQ(2u, records["Grid"].size());
  EXPECT_EQ(4, records["Grid"][1]["tiledId"]);
  EXPECT_EQ(0, records["Grid"][1]["fillType"]);
}

TEST(LevelEditorWriter, SaveLevelDataWritesTheLevelFolder) {
  TempFolder folder;
  const auto table = ReadJson(TestData("editor/full_level.json"));
  ASSERT_TRUE(LevelEditorWriter::saveLevelData(7, table["items"], table["cellData"], {3, 2}, table, folder.path()));
  const auto file = folder.path() / "Level" / "7.bytes";
  // Compares records rather than bytes, because two builders may lay out the same level
  // differently.
  EXPECT_EQ(Records(ReadBytes(FlatcLevel("full_level"))), Records(ReadBytes(file)));
  // Exactly one entry, so a save must not leave a temporary file beside the level.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(folder.path() / "Level"),
                             std::filesystem::directory_iterator()));

  LogCapture log;
  // The table's 6 items do not fit a 2x2 board of 4 cells, so the save is refused before 8.bytes
  // appears.
  EXPECT_FALSE(LevelEditorWriter::saveLevelData(8, table["items"], table["cellData"], {2, 2}, table, folder.path()));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Level" / "8.bytes"));
}

}  // namespace
}  // namespace Vantor::test
