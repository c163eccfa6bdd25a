#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LuaFixture.h"
#include "assets/LevelDataReader.h"
#include "platform/runtime/Application.h"
#include "shell/LuaLevelManagerBridge.h"
#include "shell/ScriptJson.h"

namespace Vantor::test {
namespace {

namespace fs = std::filesystem;
using platform::LogType;

class LevelEditorBridgeTest : public LuaTest {
 protected:
  static fs::path LevelFolder() { return fs::path(platform::Application::persistentDataPath()) / "Level"; }
};

// A 3x2 board, the size packed as width + height * 2^32; every layer key on its own cell, cell 5 with both a
// curtain and a wind-up paint.
constexpr const char* kSave = R"(
  local items = {1, 2, 3, 4, 5, 6}
  local cells = {
    {bottom = 7, fill = 1}, {chain = 2, grass = 3}, {icecream = 4, jelly = 5},
    {glass = 6, treasuremap = 8}, {curtain = 9, windupPaint = 11}, {curtain = 12},
  }
  local table = {
    MoveNum = 23, LuckyLockerReward = 4,
    TargetData = {{gemstoneType = 2, count = 15}, {gemstoneType = 5, count = 7}},
    PredefinedData = {{x = 1, y = 3, tiledId = 40}, {x = 3, y = 1, tiledId = 50}},
    giftRatios = {[50] = 1, [40] = 2, [30] = 3, [20] = 4, [10] = 5},
  }
  saved = LuaLevelManagerBridge.saveLevelData(NAME, items, cells, 3 + 2 * 4294967296, table)
)";

TEST_F(LevelEditorBridgeTest, ASavedLevelReadsBackWithTheSameFields) {
  Lua().SetGlobal("NAME", std::string("701"));
  Run(kSave);
  ASSERT_TRUE(Lua().GetGlobal<bool>("saved"));

  LevelDataReader reader;
  ASSERT_TRUE(reader.loadLevelFile(LevelFolder() / "701.bytes"));
  EXPECT_EQ(23, reader.getMoveNum());
  EXPECT_EQ(4, reader.GetLuckLockerReward());
  EXPECT_EQ(3, reader.getGridSize().x);
  EXPECT_EQ(2, reader.getGridSize().y);
  EXPECT_EQ(std::string("g1"), reader.leveldata()->Name()->str());

  const auto grid = reader.getGridData();
  ASSERT_EQ(6u, grid.size());
  struct Layer {
    size_t cell;
    const char* key;
    int32_t value;
  };
  const Layer layers[] = {
      {0, "tiledId", 1}, {0, "cape", 7},    {0, "fillType", 1},  {1, "chain", 2},       {1, "grass", 3},
      {2, "icecream", 4}, {2, "jelly", 5},  {3, "glass", 6},     {3, "mapJigsaw", 8},   {4, "tiledId", 5},
      {4, "windupPaint", 11},  // the paint wins over the curtain on one cell
      {5, "windupPaint", 12}, {5, "chain", 0}, {0, "windupPaint", 0},
  };
  for (const auto& layer : layers) {
    SCOPED_TRACE(std::to_string(layer.cell) + " " + layer.key);
    const int32_t* value = grid[layer.cell].Find(std::string(layer.key));
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(layer.value, *value);
  }

  const auto targets = reader.getTargetData();
  ASSERT_NE(nullptr, targets.Find(2));
  EXPECT_EQ(15, *targets.Find(2));
  EXPECT_EQ(7, *targets.Find(5));

  // Columns 1 and 3 of the script are 0 and 2 of the file.
  const auto predefined = reader.getPredefinedData();
  EXPECT_EQ(std::vector<int32_t>{40}, predefined[0]);
  EXPECT_EQ(std::vector<int32_t>{50}, predefined[2]);
  EXPECT_TRUE(predefined[1].empty());

  // [LightSphere, Bomb, Plane, RocketHorizontal, RocketVertical] from the keys 50, 40, 10, 30, 20.
  EXPECT_EQ((std::vector<int32_t>{1, 2, 5, 3, 4}), reader.getGiftChestRation());
}

TEST_F(LevelEditorBridgeTest, NamesThatAreNotPlainAreRefusedAndNothingIsWritten) {
  for (const char* name : {"../x", "a/b", "", "7.bytes", "a b", "..", "\\x"}) {
    SCOPED_TRACE(name);
    Lua().SetGlobal("NAME", std::string(name));
    Run(kSave);
    EXPECT_FALSE(Lua().GetGlobal<bool>("saved"));
    EXPECT_TRUE(Logged(LogType::Error, "level not saved: the name \"" + std::string(name) + "\""));
  }
  EXPECT_FALSE(fs::exists(LevelFolder()));
  EXPECT_FALSE(fs::exists(fs::path(platform::Application::persistentDataPath()) / "x.bytes"));

  for (const char* name : {"a-b_C9", "x"}) EXPECT_TRUE(LuaLevelManagerBridge::IsLevelName(name)) << name;
  // A number from the script is its digits.
  std::string byNumber = kSave;
  byNumber.replace(byNumber.find("NAME"), 4, "702");
  Run(byNumber);
  EXPECT_TRUE(Lua().GetGlobal<bool>("saved"));
  EXPECT_TRUE(fs::exists(LevelFolder() / "702.bytes"));
}

TEST_F(LevelEditorBridgeTest, ScriptTablesBecomeArraysFromIndexOneAndObjectsOtherwise) {
  struct Case {
    const char* script;
    const char* json;
  };
  const Case cases[] = {
      {"{5, 6}", "[5, 6]"},
      {"{[1] = 5, [3] = 7}", "[5, null, 7]"},  // a gap leaves an empty entry
      {"{[50] = 1, [10] = 2}", R"({"10": 2, "50": 1})"},
      {"{x = 1.5, y = true, z = 'a', w = {}}", R"({"x": 1.5, "y": true, "z": "a", "w": {}})"},
      {"{{count = 3}}", R"([{"count": 3}])"},
      {"{[1] = 1, name = 'n'}", R"({"1": 1, "name": "n"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Run(std::string("value = ") + c.script);
    EXPECT_EQ(nlohmann::json::parse(c.json), ScriptTableToJson(Lua().GetGlobal<platform::ScriptTable>("value")));
  }
}

TEST_F(LevelEditorBridgeTest, SafeDoorsReachTheScriptsAsOneTablePerDoor) {
  const std::vector<LevelSafeDoorData> doors{LevelSafeDoorData({2, 4}, {10, 12}, 3, 1, 6, 2, 3, 4, 5)};
  Lua().SetGlobal("doors", LuaLevelManagerBridge::GetLuaSaveDataTable(Lua(), &doors));
  Lua().SetGlobal("none", LuaLevelManagerBridge::GetLuaSaveDataTable(Lua(), nullptr));
  Run(R"(
    local d = doors[1]
    text = table.concat({#doors, d.id, d.order, d.width, d.height, d.minX, d.minY, #d.target,
                         d.target[1].type, d.target[1].count, d.target[2].type, d.target[2].count, #none}, ",")
  )");
  EXPECT_EQ("1,3,1,2,3,4,5,2,2,10,4,12,0", Lua().GetGlobal<std::string>("text"));
}

}  // namespace
}  // namespace Vantor::test
