/*
 * Runs Lua snippets against the level functions of LuaUtils and checks the results from both
 * sides, in Lua globals and in the C++ objects. Level files are built from JSON by the editor's
 * writer, read into a Lua table, turned into a save table by the editor script and written under a
 * new number, which LevelManager then loads. The fixture connects the level manager, the board
 * service and the listeners through static members and a shared container, so state set by one
 * test can reach the next unless it is put back. Most tests need their level file on disk before
 * the script runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "LuaFixture.h"
#include "ShellFixture.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "assets/LevelDataReader.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelManager.h"
#include "online/UserDataManager.h"
#include "platform/core/Files.h"
#include "platform/runtime/Application.h"
#include "play/GemController.h"
#include "shell/LuaLevelManagerBridge.h"
#include "shell/LuaUtilsLevel.h"

namespace Vantor::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::LogType;

// Keeps the state codes in the order in which they arrive; the other calls of the interface stay
// as the base class has them.
class StateRecorder : public IGemServices {
 public:
  void GameState(int32_t code) override { states.push_back(code); }
  std::vector<int32_t> states;
};

// A 3x2 level: targets 2 x15 and 5 x7, 23 moves, drops 40 then 41 in column 1 and 50 in column 3, the gift
// weights keyed by tile id, one set, a curtain with a paint id on cell 5.
const char* kLevel = R"({
  "size": [3, 2], "items": [1, 2, 3, 4, 5, 6],
  "cellData": [{"bottom": 7}, {"chain": 2}, {}, {"glass": 6}, {"curtain": 9, "windupPaint": 11}, {"fill": 1}],
  "MoveNum": 23, "LuckyLockerReward": 4,
  "TargetData": [{"gemstoneType": 2, "count": 15}, {"gemstoneType": 5, "count": 7}],
  "PredefinedData": [{"x": 1, "y": 0, "tiledId": 40}, {"x": 1, "y": 1, "tiledId": 41},
                     {"x": 3, "y": 0, "tiledId": 50}],
  "SetData": [{"name": "a", "items": [1, 2], "cols": [0, 2], "CreateRatio": 30}],
  "giftRatios": {"50": 1, "40": 2, "30": 3, "20": 4, "10": 5}
})";

class LevelDataHooksTest : public LuaTest {
 protected:
  LevelDataHooksTest() {
    LevelManagerDef def;
    // No asset and no level table is on offer, so a level can come only from a file that the test
    // itself has written.
    def.loadAsset = [](const std::string&) { return std::optional<std::vector<uint8_t>>(); };
    def.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
    manager_ = std::make_unique<LevelManager>(def);
    // A static pointer to an object owned by this fixture; the destructor has to clear it before
    // manager_ is released.
    LuaUtilsLevel::levelManager = manager_.get();
    PlayServices::Container().Register<IGemServices>(&recorder_);
  }
  ~LevelDataHooksTest() override {
    LuaUtilsLevel::levelManager = nullptr;
    // These static callbacks may lead to listeners registered from this test's scripts, so they
    // are dropped along with the test.
    UserDataManager::OnItemUpdate = nullptr;
    UserDataManager::OnUnlimitItemUpdate = nullptr;
    Global::GuideEnable = true;
  }

  static fs::path LevelFile(const std::string& name) {
    return fs::path(platform::Application::persistentDataPath()) / "Level" / (name + ".bytes");
  }
  // The assertions leave only this helper, not the calling test, so after a failed write the test
  // goes on and fails again at its own checks.
  static void WriteLevel(const fs::path& path, const json& document) {
    const auto bytes = LevelEditorWriter::BuildLevelDocument(document);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(platform::WriteFileAtomically(path, *bytes));
  }
  static std::string EditorScript() {
    std::ifstream in(SourceDir() / "content/scripts/game/LevelEditorData.lua");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The built-in editor script, reachable as require("game.LevelEditorData").
  void PreloadEditorScript() {
    auto editor = Lua().Load(EditorScript(), "game.LevelEditorData");
    ASSERT_TRUE(editor) << editor.error;
    // A chunk stored in package.preload is what require() runs for that name, so this has to
    // happen before the first require of the script.
    Lua().GetGlobal<platform::ScriptTable>("package").Get<platform::ScriptTable>("preload").Set(
        "game.LevelEditorData", editor.value);
  }

  std::unique_ptr<LevelManager> manager_;
  StateRecorder recorder_;
};

TEST_F(LevelDataHooksTest, AMissingLevelTellsTheBoardServiceAndCallsNothing) {
  // The return value is true even though the file is missing. The failure shows only in the
  // callback that never runs and in the state -1 sent to the board service.
  Run(R"(ok = LuaUtils.getLevelData("nolevel", function(d) called = true end, {}))");
  EXPECT_TRUE(Lua().GetGlobal<bool>("ok"));
  EXPECT_FALSE(Lua().Globals().Has("called"));
  EXPECT_EQ(std::vector<int32_t>{-1}, recorder_.states);
}

TEST_F(LevelDataHooksTest, TheLevelTableHoldsTheFileAndNoChainsKeyWithoutChains) {
  WriteLevel(LevelFile("plain"), json::parse(kLevel));
  // The values are joined in a fixed order. The file's "bottom" 7 arrives as cape, and cell 5 gets
  // tiledId 5. predefinedData has 20 lists, of which column 1 holds 40 and 41, column 3 holds 50
  // and column 2 is empty. Wheel ratios, which the file lacks, read 1. The callback receives the
  // very table that was passed in.
  Run(R"(
    data = {}
    ok = LuaUtils.getLevelData("plain", function(d) seen = d end, data)
    local d = seen
    text = table.concat({d.moveNum, d.targetData[2], d.targetData[5], d.gridSize.x, d.gridSize.y,
      #d.getGridData, d.getGridData[1].cape, d.getGridData[5].windupPaint, d.getGridData[5].tiledId,
      #d.predefinedData, d.predefinedData[1][1], d.predefinedData[1][2], d.predefinedData[3][1], #d.predefinedData[2],
      d.giftRatios[50], d.giftRatios[40], d.giftRatios[30], d.giftRatios[20], d.giftRatios[10],
      d.wheelRatios[1], d.wheelRatios[6], #d.safeData, d.luckyLockerReward,
      d.setData.a.ids[2], d.setData.a.cols[2], d.setData.a.CreateRatio[1]}, ",")
    noChains = d.windupPainData == nil and seen == data
  )");
  EXPECT_TRUE(Lua().GetGlobal<bool>("ok"));
  EXPECT_TRUE(Lua().GetGlobal<bool>("noChains"));
  EXPECT_EQ("23,15,7,3,2,6,7,11,5,20,40,41,50,0,1,2,3,4,5,1,1,0,4,2,2,30", Lua().GetGlobal<std::string>("text"));
  EXPECT_TRUE(recorder_.states.empty());

  json chained = json::parse(kLevel);
  // The file spells the key "windupPaintData" while the Lua table has "windupPainData"; the key
  // exists there only when the level has chains.
  chained["windupPaintData"] = json::parse(
      R"([{"Id": 3, "ColorId": 2, "Target": 4, "CellCount": 2, "Width": 2, "Height": 1, "MinX": 0, "MinY": 1}])");
  WriteLevel(LevelFile("chained"), chained);
  Run(R"(
    LuaUtils.getLevelData("chained", function(d) seen = d end, {})
    chain = seen.windupPainData[1].Id .. "," .. seen.windupPainData[1].Target .. "," .. #seen.windupPainData
  )");
  EXPECT_EQ("3,4,1", Lua().GetGlobal<std::string>("chain"));
}

TEST_F(LevelDataHooksTest, TheTemporaryLevelHasNoTargets) {
  // As with a numbered level, a missing file still returns true and the callback is not run.
  Run(R"(missing = LuaUtils.getLevelTempData(function(d) called = true end, {}))");
  EXPECT_TRUE(Lua().GetGlobal<bool>("missing"));
  EXPECT_FALSE(Lua().Globals().Has("called"));

  // The temporary level lies under the data path, not under the persistent path used by LevelFile.
  WriteLevel(fs::path(platform::Application::dataPath()) / "Editor/Level/LevelTemp.bytes", json::parse(kLevel));
  // The file holds two targets, so an empty targetData shows that this call leaves them out, while
  // the 23 moves are kept.
  Run(R"(
    LuaUtils.getLevelTempData(function(d) seen = d end, {})
    empty = next(seen.targetData) == nil and seen.moveNum == 23
  )");
  EXPECT_TRUE(Lua().GetGlobal<bool>("empty"));
}

TEST_F(LevelDataHooksTest, ALevelReadConvertedAndSavedUnderANewNumberPlaysTheSame) {
  WriteLevel(LevelFile("plain"), json::parse(kLevel));
  auto editor = Lua().Load(EditorScript(), "game.LevelEditorData");
  ASSERT_TRUE(editor) << editor.error;
  Lua().GetGlobal<platform::ScriptTable>("package").Get<platform::ScriptTable>("preload").Set("game.LevelEditorData",
                                                                                            editor.value);
  // ToSaveTable receives 31 as the new number of moves, so the saved copy differs from the source,
  // which has 23, in that one value.
  Run(R"(
    local Editor = require("game.LevelEditorData")
    LuaUtils.getLevelData("plain", function(d) seen = d end, {})
    local save = Editor.ToSaveTable(seen, 31)
    targets = Editor.TargetText(save)
    saved = LuaUtils.saveLevelData(704, save)
  )");
  ASSERT_TRUE(Lua().GetGlobal<bool>("saved"));
  EXPECT_EQ("2x15 5x7", Lua().GetGlobal<std::string>("targets"));
  // Saving must not load the level or switch to it: the manager still stands at 0.
  EXPECT_EQ(0, manager_->currentLevel());

  // The source file is read directly, without passing through Lua, to serve as the reference for
  // the saved copy.
  LevelDataReader original;
  ASSERT_TRUE(original.loadLevelFile(LevelFile("plain")));
  // Loads by text; "704" still has to set the current level to the number 704.
  ASSERT_TRUE(manager_->loadLevelData(std::string_view("704")));
  EXPECT_EQ(704, manager_->currentLevel());
  EXPECT_EQ(31, manager_->getMoveNum());
  EXPECT_EQ(original.getTargetData(), manager_->getTargetData());
  EXPECT_EQ(original.getPredefinedData(), manager_->getPredefinedData());
  EXPECT_EQ(original.getGridData(), manager_->getGridData());
  EXPECT_EQ(original.getSetData(), manager_->getSetData());
  EXPECT_EQ(original.getGiftChestRation(), manager_->dataReader().getGiftChestRation());
  EXPECT_EQ(4, manager_->GetLuckLockerReward());
}

TEST_F(LevelDataHooksTest, ALevelSavedAgainUnderTheNumberLastLoadedIsReadFromItsNewFile) {
  WriteLevel(LevelFile("plain"), json::parse(kLevel));
  PreloadEditorScript();
  Run(R"(
    LuaUtils.getLevelData("plain", function(d) seen = d end, {})
    LuaUtils.saveLevelData(705, require("game.LevelEditorData").ToSaveTable(seen, 31))
  )");
  ASSERT_TRUE(manager_->loadLevelData(705));
  EXPECT_EQ(31, manager_->getMoveNum());
  // The global "seen" survives from the earlier run, so only the number of moves changes, from 31
  // to 33.
  Run(R"(LuaUtils.saveLevelData(705, require("game.LevelEditorData").ToSaveTable(seen, 33)))");
  // The same number is asked for twice in a row. If the manager kept what it had loaded for 705,
  // the moves would still read 31.
  ASSERT_TRUE(manager_->loadLevelData(705));
  EXPECT_EQ(33, manager_->getMoveNum());
}

TEST_F(LevelDataHooksTest, SwitchesListenersAndTheGuideLog) {
  // Two item listeners are added, and both have to be called in order. The table without a
  // function must be accepted and stay silent, and the unlimited items have a list of their own.
  Run(R"(
    LuaUtils.SetSuperBallEnable(true)
    LuaUtils.SetSuperPlaneEnable(false)
    LuaUtils.SetShockBaseValue(12)
    LuaUtils.SetTestAddRation(-5, 6)
    local r = LuaUtils.GetTestAddRation()
    bounds = r.x .. "," .. r.y
    ball = LuaUtils.IsSuperBallEnable()
    LuaUtils.SetGuideEnable(false)
    LuaUtils.SetGuideEnable(true)
    LuaUtils.CheckLvTarget()
    got = {}
    LuaUtils.AddItemUpdateDelegate({OnItemUpdate = function(id, count) got[#got + 1] = id .. ":" .. count end})
    LuaUtils.AddItemUpdateDelegate({OnItemUpdate = function(id, count) got[#got + 1] = "second" end})
    LuaUtils.AddItemUpdateDelegate({})
    LuaUtils.AddUnlimitItemUpdateDelegate({OnUnlimitItemUpdate = function(id, t) got[#got + 1] = id .. "@" .. t end})
  )");
  EXPECT_TRUE(GemController::SuperBallEnable);
  EXPECT_FALSE(GemController::SuperPlaneEnable);
  EXPECT_EQ(12, GlobalDefine::ShockBaseValue);
  EXPECT_EQ("-5,6", Lua().GetGlobal<std::string>("bounds"));
  EXPECT_TRUE(Lua().GetGlobal<bool>("ball"));
  EXPECT_TRUE(Logged(LogType::Log, "新手引导Off"));
  EXPECT_TRUE(Logged(LogType::Log, "新手引导On"));
  EXPECT_TRUE(Global::GuideEnable);
  ASSERT_TRUE(UserDataManager::OnItemUpdate);
  // The update is raised from C++ as the game would do it: 7 and 3 give "7:3", then the second
  // listener adds its word.
  UserDataManager::OnItemUpdate(7, 3);
  UserDataManager::OnUnlimitItemUpdate(9, 1700000000);
  Run("text = table.concat(got, ' ')");
  EXPECT_EQ("7:3 second 9@1700000000", Lua().GetGlobal<std::string>("text"));
  // These are static values that would carry over into later tests, so they are put back by hand.
  GemController::SuperBallEnable = false;
  GlobalDefine::ShockBaseValue = 8;
  GlobalDefine::addRationMin = -3;
  GlobalDefine::addRationMax = 3;
}

TEST_F(LevelDataHooksTest, TheLevelScreenIsCapturedAtTheEndOfTheFrame) {
  const fs::path file = fs::path(platform::Application::dataPath()) / "CaptureRM" / "12.png";
  Run("LuaUtils.CaptureLevelScreen(12, function() captured = true end)");
  // The request alone does nothing yet: neither the callback nor the file may appear before the
  // frame has ended.
  EXPECT_FALSE(Lua().Globals().Has("captured"));
  EXPECT_FALSE(fs::exists(file));
  Step();
  EXPECT_TRUE(Lua().GetGlobal<bool>("captured"));
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // A PNG file begins with the byte 0x89 followed by the letters PNG. The length is given
  // explicitly so that exactly four bytes are compared.
  EXPECT_EQ(std::string("\x89PNG", 4), std::string(magic, 4));
  // Another frame must not capture again; the folder still holds a single file.
  Step();  // once only
  EXPECT_EQ(1, std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()));
}

}  // namespace
}  // namespace Vantor::test
