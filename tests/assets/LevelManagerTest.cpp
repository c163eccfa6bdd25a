#include <unistd.h>

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "ResourceTestFixture.h"
#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/LevelManager.h"
#include "board/TiledIdTable.h"
#include "platform/core/Log.h"
#include "support/ChildProcess.h"

namespace Vantor::test {
namespace {

using nlohmann::json;
using platform::LogCapture;
using platform::LogType;

// A level of `width` x 1 normal gems with the given moves and any more table keys.
std::vector<uint8_t> GemLevel(int32_t moves, int32_t width = 3, json table = json::object()) {
  table["size"] = {width, 1};
  table["MoveNum"] = moves;
  json items = json::array();
  for (int32_t i = 0; i < width; ++i) items.push_back(1 + i % 4);
  table["items"] = items;
  return Pack(table);
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A content folder, a player folder, the editor's folders and a level table of our own:
// level 12 is file 305 with 33 moves, level 13 is file 306 without table moves.
class LevelManagerTest : public ::testing::Test {
 protected:
  LevelManagerTest() {
    table_.SetCommonLevelText(R"({"common_level": [
        {"id": 12, "bytes_name": 305, "step_max": 33, "order": 12},
        {"id": 13, "bytes_name": 306, "step_max": 0, "order": 13}]})");
  }

  LevelManagerDef Def() {
    LevelManagerDef def;
    def.persistentDataPath = root_.path() / "persistent";
    def.dataPath = root_.path() / "data";
    def.projectPath = root_.path() / "project";
    def.loadAsset = LevelFolderAssetSource(content());
    def.levelTable = [this]() -> const ConstDataConfig* { return withTable_ ? &table_ : nullptr; };
    def.tiledIdToGemstoneType = [](int32_t id) {
      return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id, nullptr));
    };
    def.isPlaying = [] { return false; };
    return def;
  }
  std::filesystem::path content() const { return root_.path() / "content"; }
  std::filesystem::path player() const { return root_.path() / "persistent" / "Level"; }

  TempFolder root_;
  ConstDataConfig table_;
  bool withTable_ = true;
  LogCapture log_;
};

TEST_F(LevelManagerTest, LevelNumberReadsItsFileThroughTheLevelTable) {
  LevelManager levels(Def());
  WriteFile(content() / "305.bytes", GemLevel(10));
  WriteFile(content() / "306.bytes", GemLevel(11));

  ASSERT_TRUE(levels.loadLevelData(12));
  EXPECT_EQ(12, levels.currentLevel());
  EXPECT_EQ(33, levels.getMoveNum());  // the table's moves win over the file's 10
  EXPECT_EQ(10, levels.dataReader().getMoveNum());

  // Asked again, the loaded level answers at once: the file is not read again.
  std::filesystem::remove(content() / "305.bytes");
  EXPECT_TRUE(levels.loadLevelData(12));
  EXPECT_TRUE(levels.loadLevelData("12"));

  // No table moves: the file's.
  ASSERT_TRUE(levels.loadLevelData(13));
  EXPECT_EQ(0, levels.realMoveNum());
  EXPECT_EQ(11, levels.getMoveNum());
  EXPECT_FALSE(levels.loadLevelData(12));  // now it must be read, and it is gone
  EXPECT_EQ(13, levels.currentLevel());
}

TEST_F(LevelManagerTest, PlayerFolderWinsOverTheContent) {
  LevelManager levels(Def());
  WriteFile(content() / "306.bytes", GemLevel(11));
  WriteFile(player() / "306.bytes", GemLevel(22));
  ASSERT_TRUE(levels.loadLevelData(13));
  EXPECT_EQ(22, levels.getMoveNum());
  EXPECT_TRUE(levels.checkFileExists("306"));
}

TEST_F(LevelManagerTest, WithoutATableALevelIsItsOwnFile) {
  withTable_ = false;
  LevelManager levels(Def());
  WriteFile(content() / "12.bytes", GemLevel(17));
  ASSERT_TRUE(levels.loadLevelData(12));
  EXPECT_EQ(17, levels.getMoveNum());
}

TEST_F(LevelManagerTest, FailedLoadKeepsThePreviousLevel) {
  LevelManager levels(Def());
  WriteFile(content() / "306.bytes", GemLevel(11));
  WriteFile(content() / "7.bytes", ReadBytes(TestData("raw/not_a_level.bytes")));
  ASSERT_TRUE(levels.loadLevelData(13));

  EXPECT_FALSE(levels.loadLevelData(99));  // no file anywhere
  EXPECT_FALSE(levels.loadLevelData(7));   // a file the reader refuses
  EXPECT_EQ(13, levels.currentLevel());
  EXPECT_EQ(11, levels.getMoveNum());
  EXPECT_EQ((GridPoint{3, 1}), levels.getGridSize());

  // A fresh manager asked for level 0 has nothing loaded: it must not answer "loaded" at once.
  LevelManager fresh(Def());
  EXPECT_FALSE(fresh.loadLevelData(0));
  EXPECT_FALSE(fresh.loadLevelData("0"));
}

TEST_F(LevelManagerTest, LevelNamesFromScriptsNeverLeaveTheLevelFolders) {
  LevelManager levels(Def());
  // Files a path from outside could reach.
  WriteFile(root_.path() / "x.bytes", GemLevel(5));
  WriteFile(content() / "sub" / "y.bytes", GemLevel(5));
  WriteFile(root_.path() / "persistent" / "x.bytes", GemLevel(5));
  const std::string tooLong(201, 'a');
  for (const char* name : {"../x", "..", "sub/y", "sub\\y", "/tmp/x", "", " 12", "12 ", "1.5", "x.bytes", ".x",
                           "99999999999", "%2e%2e%2fx", "a\nb", "a b", "a+b", tooLong.c_str()}) {
    SCOPED_TRACE(name);
    log_.Clear();
    EXPECT_FALSE(levels.loadLevelData(std::string_view(name)));
    EXPECT_FALSE(levels.checkFileExists(name));
    EXPECT_EQ(2u, log_.Count(LogType::Error));  // each refusal is logged
  }
  EXPECT_EQ(0, levels.currentLevel());
  EXPECT_FALSE(levels.dataReader().isLoaded());
}

// The level editor saves under a name of letters, digits, "_" and "-" up to 200 long; each such level reads back.
TEST_F(LevelManagerTest, ANameTheLevelEditorSavesUnderReadsBack) {
  LevelManager levels(Def());
  const std::string longest(200, 'z');
  int32_t moves = 3;
  for (const std::string name : {"my-level", "w7-2", "-", "--1", "a_B-9", "-x", longest.c_str()}) {
    SCOPED_TRACE(name);
    WriteFile(player() / (name + ".bytes"), GemLevel(++moves));
    EXPECT_TRUE(levels.checkFileExists(name));
    ASSERT_TRUE(levels.loadLevelData(std::string_view(name)));
    EXPECT_EQ(0, levels.currentLevel());
    EXPECT_EQ(moves, levels.getMoveNum());
  }
  EXPECT_EQ(0u, log_.Count(LogType::Error));
}

TEST_F(LevelManagerTest, WholeNumbersAndPlainNamesAreLevels) {
  LevelManager levels(Def());
  WriteFile(content() / "305.bytes", GemLevel(10));
  WriteFile(content() / "7.bytes", GemLevel(7));
  WriteFile(player() / "Level_test2.bytes", GemLevel(9));

  struct Case {
    const char* text;
    int32_t currentLevel;
    int32_t moves;
  };
  for (const Case& c : {Case{"12", 12, 33}, Case{"007", 7, 7}, Case{"Level_test2", 0, 9}}) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(levels.loadLevelData(std::string_view(c.text)));
    EXPECT_EQ(c.currentLevel, levels.currentLevel());
    EXPECT_EQ(c.moves, levels.getMoveNum());
  }
  EXPECT_TRUE(levels.checkFileExists("Level_test2"));
  EXPECT_TRUE(levels.checkFileExists("305"));
  EXPECT_FALSE(levels.checkFileExists("12"));  // existence asks for the file itself, not the level table
  EXPECT_EQ(0u, log_.Count(LogType::Error));
}

TEST_F(LevelManagerTest, EditorAndTemporaryLevels) {
  LevelManager levels(Def());
  WriteFile(root_.path() / "project" / "Assets" / "Config" / "Level" / "305.bytes", GemLevel(14));
  WriteFile(root_.path() / "data" / "Editor" / "Level" / "LevelTemp.bytes", GemLevel(6, 2));

  ASSERT_TRUE(levels.loadLevelDataInEditor(12));  // the project folder on disk, not the content
  EXPECT_EQ(12, levels.currentLevel());
  EXPECT_EQ(33, levels.getMoveNum());
  withTable_ = false;
  EXPECT_FALSE(levels.loadLevelDataInEditor(12));  // without a table, level 12 is file 12
  EXPECT_EQ(12, levels.currentLevel());

  ASSERT_TRUE(levels.loadLevelTempData());
  EXPECT_EQ(0, levels.currentLevel());
  // The temporary level has no table row: its moves are the file's, not those of the level before it.
  EXPECT_EQ(6, levels.getMoveNum());
  EXPECT_EQ((GridPoint{2, 1}), levels.getGridSize());
  // Nothing is written for the temporary level.
  EXPECT_FALSE(levels.UpdateTargetData(LevelTargetRecord{{1, 5}}));
  EXPECT_FALSE(std::filesystem::exists(player()));
}

TEST_F(LevelManagerTest, RewritesGoToThePlayerFolder) {
  LevelManager levels(Def());
  WriteFile(content() / "306.bytes", GemLevel(11));
  ASSERT_TRUE(levels.loadLevelData(13));
  ASSERT_TRUE(levels.UpdateTargetData(LevelTargetRecord{{4, 25}}));
  EXPECT_TRUE(log_.Contains(LogType::Log, "成功保存关卡13数据， 保存路径:" + player().string()));

  LevelDataReader reader;
  ASSERT_TRUE(reader.loadLevelFile(player() / "13.bytes"));
  EXPECT_EQ((LevelTargetRecord{{4, 25}}), reader.getTargetData());

  // A grid that does not fit the board is refused and nothing is written.
  std::filesystem::remove(player() / "13.bytes");
  EXPECT_FALSE(levels.UpdateGridData(LevelGridRecord(2)));
  EXPECT_FALSE(std::filesystem::exists(player() / "13.bytes"));

  // The tuning tools' move count, outside the running game: the editor's load, then the rewrite.
  WriteFile(root_.path() / "project" / "Assets" / "Config" / "Level" / "306.bytes", GemLevel(11));
  EXPECT_TRUE(levels.SaveMoveNum(13, 40));
  ASSERT_TRUE(reader.loadLevelFile(player() / "13.bytes"));
  EXPECT_EQ(40, reader.getMoveNum());
  EXPECT_FALSE(levels.SaveMoveNum(99, 40));
}

TEST_F(LevelManagerTest, SetSummary) {
  LevelManager levels(Def());
  const json sets = json::parse(R"([
      {"name": "set1", "items": [1, 2], "cols": [1, 2, 3], "CreateRatio": 100},
      {"name": "set2", "items": [35], "cols": [], "CreateRatio": 50},
      {"name": "set3", "items": [87], "cols": [2], "CreateRatio": 0}])");
  WriteFile(content() / "1.bytes", GemLevel(10, 3, {{"SetData", sets}}));
  withTable_ = false;
  ASSERT_TRUE(levels.loadLevelData(1));
  // Every column has a set, so set2 without columns creates nothing; set3 is switched off.
  EXPECT_EQ((std::set<int32_t>{1, 2}), levels.SetGemstoneTypes());
  EXPECT_FALSE(levels.IsSetEmpty("set1"));
  EXPECT_TRUE(levels.IsSetEmpty("set4"));

  // Column 3 uncovered: set2 without columns counts again.
  json partial = sets;
  partial[0]["cols"] = {1, 2};
  WriteFile(content() / "2.bytes", GemLevel(10, 3, {{"SetData", partial}}));
  ASSERT_TRUE(levels.loadLevelData(2));
  EXPECT_EQ((std::set<int32_t>{1, 2, static_cast<int32_t>(Const::GemstoneType::Bird)}), levels.SetGemstoneTypes());
}

TEST_F(LevelManagerTest, SetColumnOutsideTheBoardIsWarnedAndNotCounted) {
  LevelManager levels(Def());
  // Column 10 on a board of 9, and a column 0: neither is a column.
  const json sets = json::parse(R"([
      {"name": "set1", "items": [1], "cols": [1, 2, 3, 4, 5, 6, 7, 8, 9], "CreateRatio": 100},
      {"name": "set2", "items": [35], "cols": [10, 0], "CreateRatio": 50},
      {"name": "set3", "items": [], "cols": [9], "CreateRatio": 50}])");
  WriteFile(content() / "306.bytes", GemLevel(10, 9, {{"SetData", sets}}));
  ASSERT_TRUE(levels.loadLevelData(13));
  EXPECT_EQ((std::vector<std::string>{"=====Set Col 超出范围====13", "=====Set Col 超出范围====13"}),
            log_.Texts(LogType::Warning));
  // The set still creates its pieces; the empty set3 creates nothing and is empty.
  EXPECT_EQ((std::set<int32_t>{1, static_cast<int32_t>(Const::GemstoneType::Bird)}), levels.SetGemstoneTypes());
  EXPECT_TRUE(levels.IsSetEmpty("set3"));
}

TEST_F(LevelManagerTest, RecordsAndInstance) {
  EXPECT_EQ(nullptr, LevelManager::Instance());
  {
    LevelManager first(Def());
    LevelManager second(Def());
    EXPECT_EQ(&first, LevelManager::Instance());
    EXPECT_FALSE(first.IsSetEmpty("set1"));  // nothing loaded yet

    WriteFile(content() / "305.bytes", Pack(ReadJson(TestData("editor/full_level.json"))));
    ASSERT_TRUE(first.loadLevelData(12));
    EXPECT_EQ((RecordMap<int32_t, int32_t>{{50, 1}, {40, 2}, {10, 5}, {30, 3}, {20, 4}}), first.getGiftChestRation());
    EXPECT_EQ((LevelTargetRecord{{1, 10}, {13, 4}}), first.getTargetData());
    EXPECT_EQ(7, first.GetLuckLockerReward());
    ASSERT_TRUE(first.GetSafeDataList().has_value());
    EXPECT_EQ(1u, first.GetSafeDataList()->size());
    EXPECT_EQ((std::vector<int32_t>{40}), first.getPredefinedData()[0]);
    EXPECT_EQ(6u, first.getGridData().size());
    EXPECT_EQ(2u, first.getSetData().size());
  }
  EXPECT_EQ(nullptr, LevelManager::Instance());
}

TEST_F(LevelManagerTest, ATileTheMechanismTableLacksMapsThroughTheBoardsTileTable) {
  // The mechanism table knows only tile 1, as Red; the manager is given no table of its own.
  DataManager::Instance().Init([](const std::string& name) -> std::optional<std::string> {
    if (name != ConfigTable::MechanismFile) return std::nullopt;
    return R"({"mechanism": [{"id": 1, "tiledId": 1, "gemstoneType": 4}]})";
  });
  LevelManagerDef def = Def();
  def.tiledIdToGemstoneType = nullptr;
  LevelManager levels(def);
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {1, 4},        // the mechanism table answers first
      {6, 6},        // Orange tile: Yellow
      {207, 41},     // Bell
      {148, 59},     // BellBag
      {1014, 1002},  // CrystalCrusherBase: CrystalCrusher
      {9000, 1000},  // Ballon
      {7, -999},     // a tile without a piece type
  };
  for (const auto& [tile, type] : cases) EXPECT_EQ(type, levels.TiledIdToGemstoneType(tile)) << "tile " << tile;

  const json sets = json::parse(R"([{"name": "set1", "items": [6, 207], "cols": [1, 2, 3], "CreateRatio": 100}])");
  WriteFile(content() / "1.bytes", GemLevel(10, 3, {{"SetData", sets}}));
  withTable_ = false;
  ASSERT_TRUE(levels.loadLevelData(1));
  EXPECT_EQ((std::set<int32_t>{6, 41}), levels.SetGemstoneTypes());
  DataManager::Instance().Init([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
}

// Levels read through the loading facade over the packed built-in content, as the game reads them.
class LevelFacadeTest : public ResourceTest {
 protected:
  LevelManagerDef Def() const {
    LevelManagerDef def;
    def.persistentDataPath = dataRoot();
    def.levelTable = []() -> const ConstDataConfig* { return nullptr; };
    return def;
  }
};

TEST_F(LevelFacadeTest, ContentLevelsComeThroughTheFacadeAndThePlayersFileStillWins) {
  StartModule();
  LevelManager levels(Def());
  ASSERT_TRUE(levels.loadLevelData(1));
  EXPECT_EQ(25, levels.getMoveNum());  // the built-in level 1: 9 x 9, 25 moves
  EXPECT_EQ(9, levels.getGridSize().x);
  EXPECT_EQ(9, levels.getGridSize().y);
  EXPECT_TRUE(levels.checkFileExists("2"));
  EXPECT_FALSE(levels.checkFileExists("999"));
  EXPECT_FALSE(levels.loadLevelData(999));

  // The player's folder is read first, straight from disk.
  WriteFile(std::filesystem::path(dataRoot()) / "Level" / "2.bytes", GemLevel(7));
  ASSERT_TRUE(levels.loadLevelData(2));
  EXPECT_EQ(7, levels.getMoveNum());
  EXPECT_EQ(3, levels.getGridSize().x);
}

TEST_F(LevelManagerTest, APlayerLevelThatCannotBeReadGivesWayToTheBuiltInOne) {
  // What a write cut short used to leave behind: an empty file, or the first block of one.
  const std::vector<uint8_t> whole = GemLevel(22);
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> broken = {
      {"empty", {}},
      {"cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2))},
      {"zeros", std::vector<uint8_t>(4096, 0)},
  };
  WriteFile(content() / "306.bytes", GemLevel(11));
  for (const auto& [what, bytes] : broken) {
    SCOPED_TRACE(what);
    log_.Clear();
    WriteFile(player() / "306.bytes", bytes);
    LevelManager levels(Def());
    ASSERT_TRUE(levels.loadLevelData(13));
    EXPECT_EQ(11, levels.getMoveNum());
    EXPECT_TRUE(log_.Contains(LogType::Error, "player level file " + (player() / "306.bytes").string() +
                                                  " cannot be read; the built-in level is used"));
  }
}

TEST_F(LevelManagerTest, ALevelSaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  LevelDataReader reader;
  ASSERT_TRUE(reader.loadLevelData(GemLevel(11, 9)));
  ASSERT_TRUE(reader.SaveMoveNum(13, 40, root_.path() / "persistent"));
  std::mt19937 random(27);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  for (int round = 0; round < 100; ++round) {
    const pid_t writer = Vantor::testing::StartChild([&] {
      ::alarm(10);  // never outlive a test that went wrong
      platform::LogCapture quiet;
      for (int32_t i = 0;; ++i)
        if (!reader.SaveMoveNum(13, 40 + i % 2, root_.path() / "persistent")) ::_exit(3);
    });
    ::usleep(static_cast<useconds_t>(delayUs(random)));
    Vantor::testing::KillChild(writer);
    LevelDataReader after;
    ASSERT_TRUE(after.loadLevelFile(player() / "13.bytes")) << "round " << round;
    EXPECT_TRUE(after.getMoveNum() == 40 || after.getMoveNum() == 41) << "round " << round;
    EXPECT_EQ((GridPoint{9, 1}), after.getGridSize()) << "round " << round;
  }
  EXPECT_EQ(0u, log_.Count(LogType::Error));
}

}  // namespace
}  // namespace Vantor::test
