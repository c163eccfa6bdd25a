/*
 * Checks the packed levels against the editor tables they come from, and the level tool as a
 * separate process. The first test loads the data tables once, then reads each built-in level
 * through LevelDataReader and compares it with its JSON source and with the tables. Along the way
 * it collects the features it meets in one set, which must cover a fixed list at the end. The tool
 * tests go through RunTool and judge the tool by its output, its status and the files it leaves.
 */
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "assets/DataManager.h"

namespace Vantor::test {
namespace {

// The loop runs from 1 to this number, so a level added beyond it stays unchecked until the number
// is raised.
constexpr int kBuiltinLevelCount = 10;

// Every built-in level is packed at build time from its editor table and reads back as that table says.
TEST(BuiltinLevels, ReadBackAsTheirEditorTablesSay) {
  DataManager tables;
  ASSERT_TRUE(tables.Init(FolderTextSource(ContentDir() / "tables")));
  std::set<std::string> features;
  for (int level = 1; level <= kBuiltinLevelCount; ++level) {
    SCOPED_TRACE(level);
    const auto source = ReadJson(ContentDir() / "levels" / (std::to_string(level) + ".json"));
    LevelDataReader reader;
    ASSERT_TRUE(reader.loadLevelFile(BuiltinLevel(level)));
    EXPECT_EQ(source["MoveNum"].get<int>(), reader.getMoveNum());
    // The move count is held in two places, the level file and the constants table, and both have
    // to agree.
    EXPECT_EQ(source["MoveNum"].get<int>(), tables.ConstDataConfig()->GetRealMoveNum(level));
    EXPECT_EQ(level, tables.ConstDataConfig()->GetRealLevel(level, "a"));
    EXPECT_EQ(source["TargetData"].size(), reader.getTargetData().size());

    const GridPoint size = reader.getGridSize();
    const auto grid = reader.getGridData();
    ASSERT_EQ(static_cast<size_t>(size.x * size.y), grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
      // Cells run row by row from the bottom. On a 3x2 board cells 3 to 5 give 3 / 3 = 1, which is
      // size.y - 1, so they form the top row and carry fillType 1.
      const bool topRow = static_cast<int32_t>(i) / size.x == size.y - 1;
      EXPECT_EQ(topRow ? 1 : 0, grid[i].Get(LevelKey::fillType)) << "cell " << i;
      // every tile the level places is known to the mechanism table
      for (const auto& [key, id] : grid[i]) {
        // fillType is a flag and not a tile id, and 0 places nothing, so neither can be looked up.
        if (key == LevelKey::fillType || id == 0) continue;
        EXPECT_NE(0, tables.MechanismDataConfig()->GetGemstoneTypeByTiledId(id)) << key << " " << id;
        // The main tile is recorded by its id, as "tile 41"; any other layer by its key, as
        // "grass".
        features.insert(key == LevelKey::tiledId ? "tile " + std::to_string(id) : key);
      }
    }
    const auto sets = reader.getSetData();
    ASSERT_TRUE(sets.Contains("set1"));
    for (const auto& [name, set] : sets) {
      features.insert(name);
      EXPECT_FALSE(set.Get(LevelKey::cols).empty()) << name;
      for (int32_t id : set.Get(LevelKey::ids))
        EXPECT_NE(0, tables.MechanismDataConfig()->GetGemstoneTypeByTiledId(id)) << name << " " << id;
    }
    for (const auto& column : reader.getPredefinedData())
      if (!column.empty()) features.insert("predefined");
    if (reader.getWindupPaintData()) features.insert("windupPaintData");
    if (reader.GetSafeDataList()) features.insert("safeData");
    if (reader.getGiftChestRation() != std::vector<int32_t>{2, 2, 2, 1, 1}) features.insert("giftRatios");
    if (reader.getWheelRation().Get(1) != 1) features.insert("wheelRatios");
  }
  for (const char* feature : {"grass", "chain", "glass", "icecream", "jelly", "windupPaint", "tile 41", "tile 151",
                              "set2", "predefined", "windupPaintData", "safeData", "giftRatios", "wheelRatios"})
    EXPECT_TRUE(features.contains(feature)) << feature;
}

// Runs the tool through the shell and returns its standard output. The status is what pclose
// reports, not the plain exit code: on Linux an exit with 1 arrives as 256, so callers compare it
// with 0 alone. A pipe that cannot be opened gives -1.
std::string RunTool(const std::string& arguments, int* status) {
  const std::string command = std::string(VANTOR_LEVELTOOL) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  if (!pipe) {
    *status = -1;
    return output;
  }
  char chunk[4096];
  while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
  *status = pclose(pipe);
  return output;
}

TEST(LevelTool, PacksAnEditorTableAndDumpsItsRecords) {
  TempFolder folder;
  const auto packed = folder.path() / "full.bytes";
  int status = 0;
  RunTool("pack " + TestData("editor/full_level.json").string() + " " + packed.string(), &status);
  ASSERT_EQ(0, status);
  const auto dumped = RunTool("dump " + packed.string(), &status);
  EXPECT_EQ(0, status);
  // ordered_json compares members in sequence, so the dump must match in key order as well as in
  // values.
  EXPECT_EQ(Records(ReadBytes(FlatcLevel("full_level"))), nlohmann::ordered_json::parse(dumped));
}

TEST(LevelTool, RefusesBrokenInput) {
  int status = 0;
  EXPECT_EQ("", RunTool("dump " + FlatcLevel("broken_no_grid").string(), &status));
  EXPECT_NE(0, status);
  TempFolder folder;
  RunTool("pack " + TestData("raw/not_a_level.bytes").string() + " " + (folder.path() / "x.bytes").string(), &status);
  EXPECT_NE(0, status);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "x.bytes"));
  RunTool("frobnicate", &status);
  EXPECT_NE(0, status);
}

}  // namespace
}  // namespace Vantor::test
