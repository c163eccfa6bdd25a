/*
 * Checks the binary form of level files, below the level of the reader's records. SlotCount reads
 * a table's vtable, ForEachTable walks the level's tables with it, and ExpectFullSlotCounts
 * compares the results with the LevelTableWriter constants. The tests apply this to files from the
 * editor writer and to the reader's rewrites. Others go the opposite way and require the reader to
 * accept flatc-built files with short vtables, missing sections or a different identifier.
 */
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "assets/LevelTableWriter.h"

namespace Vantor::test {
namespace {

namespace ltw = LevelTableWriter;

// The slot count a table was written with: its vtable holds 4 bytes of sizes, then 2 bytes per slot.
int SlotCount(const void* table) {
  // A FlatBuffers table begins with a signed offset that is subtracted from the table's own
  // address to find its vtable.
  const auto* at = static_cast<const uint8_t*>(table);
  const uint8_t* vtable = at - flatbuffers::ReadScalar<flatbuffers::soffset_t>(at);
  // The vtable's first two bytes hold its own size in bytes. A size of 24 gives (24 - 4) / 2 = 10
  // slots.
  return (flatbuffers::ReadScalar<flatbuffers::voffset_t>(vtable) - 4) / 2;
}

// Calls `check(name, slots, expected)` for every table of the level.
void ForEachTable(const fb::FBGameData& root, const std::function<void(const char*, int, int)>& check) {
  check("FBGameData", SlotCount(&root), ltw::kGameDataSlots);
  // FlatBuffers accessors return null for an absent table or vector. Absent sections are passed
  // over without a failure here, so a test that needs a section must check its presence itself.
  if (const auto* grid = root.Grid()) {
    check("FBCheckerboardData", SlotCount(grid), ltw::kCheckerboardDataSlots);
    if (grid->Cells())
      for (const auto* cell : *grid->Cells()) check("FBCheckerboardCell", SlotCount(cell), ltw::kCheckerboardCellSlots);
  }
  if (root.Targets())
    for (const auto* t : *root.Targets()) check("FBTargetData", SlotCount(t), ltw::kTargetDataSlots);
  if (root.Predefined())
    for (const auto* p : *root.Predefined()) check("FBCellPreset", SlotCount(p), ltw::kCellPresetSlots);
  if (root.Sets()) {
    for (const auto* s : *root.Sets()) {
      check("FBCellSet", SlotCount(s), ltw::kCellSetSlots);
      if (s->Elements())
        for (const auto* e : *s->Elements()) check("FBCellSetInfo", SlotCount(e), ltw::kCellSetInfoSlots);
    }
  }
  if (root.WindupPaints())
    for (const auto* w : *root.WindupPaints()) check("FBWindupPaintData", SlotCount(w), ltw::kWindupPaintDataSlots);
  if (root.Save())
    for (const auto* s : *root.Save()) check("FBSaveData", SlotCount(s), ltw::kSaveDataSlots);
  if (const auto* chest = root.GiftChestConfig())
    check("FBGiftChestConfig", SlotCount(chest), ltw::kGiftChestConfigSlots);
}

void ExpectFullSlotCounts(const std::vector<uint8_t>& bytes) {
  // The first 4 bytes are the root offset and the next 4 the identifier, so the comparison below
  // needs 8. A failure here leaves only this helper; the calling test goes on.
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(0, std::memcmp(bytes.data() + 4, "vtrx", 4)) << "writers always put the identifier";
  // GetRoot follows offsets without verifying them, so pass only well-formed buffers.
  ForEachTable(*flatbuffers::GetRoot<fb::FBGameData>(bytes.data()),
               [](const char* name, int slots, int expected) { EXPECT_EQ(expected, slots) << name; });
}

// Every section present, every value 0: the stock builder would trim every one of these tables.
nlohmann::json AllZeroLevel() {
  // The size and the drop's x stay at 1, because the writer refuses a size of 0 and skips a drop
  // in column 0. The one item and one cell map match the 1x1 board.
  return nlohmann::json::parse(R"({
    "size": {"x": 1, "y": 1}, "items": [0], "cellData": [{}],
    "TargetData": [{"gemstoneType": 0, "count": 0}],
    "PredefinedData": [{"x": 1, "y": 0, "tiledId": 0}],
    "SetData": [{"name": "", "items": [0], "cols": [], "CreateRatio": 0}],
    "windupPaintData": [{}], "safeData": [{}], "giftRatios": {}, "wheelRatios": [0, 0, 0, 0, 0, 0]})");
}

TEST(LevelFileFormat, EveryWrittenTableKeepsItsFullSlotCount) {
  const auto full = Pack(ReadJson(TestData("editor/full_level.json")));
  {
    SCOPED_TRACE("editor writer, every field set");
    ExpectFullSlotCounts(full);
  }
  {
    SCOPED_TRACE("editor writer, every value 0");
    const auto zero = Pack(AllZeroLevel());
    ExpectFullSlotCounts(zero);
    // Points into the buffer of zero, which has to outlive it.
    const auto& root = *flatbuffers::GetRoot<fb::FBGameData>(zero.data());
    // The slot check skips absent sections, so their presence is required here. Otherwise a writer
    // that dropped an all-zero section would pass.
    EXPECT_TRUE(root.GiftChestConfig() && root.WheelConfig() && root.Save() && root.WindupPaints());
  }
  LevelDataReader reader;
  // The rewrites below start from the editor's bytes.
  ASSERT_TRUE(reader.loadLevelData(full));
  {
    SCOPED_TRACE("rewrite with a new move count");
    ExpectFullSlotCounts(reader.RewriteMoveNum(3));
  }
  {
    SCOPED_TRACE("rewrite with a new grid of empty cells");
    // Six cells for the 3x2 board; any other count would be refused and give an empty buffer.
    LevelGridRecord grid(6);
    // Only tiledId is set, so the other cell fields must get their slots without a value from the
    // caller.
    for (auto& cell : grid) cell.Set(LevelKey::tiledId, 0);
    ExpectFullSlotCounts(reader.UpdateGridData(grid));
  }
}

TEST(LevelFileFormat, FlatcBuiltFileReadsLikeOneOfOurOwn) {
  const auto foreign = ReadBytes(FlatcLevel("full_level"));
  const auto ours = Pack(ReadJson(TestData("editor/full_level.json")));
  const auto records = Records(foreign);
  ASSERT_FALSE(records.is_null());
  // Both files hold the same level but come from different builders, so equal records show that
  // the reader does not depend on our own layout.
  EXPECT_EQ(Records(ours), records);

  // A few values spelled out, so that both files being wrong the same way still fails.
  EXPECT_EQ(21, records["MoveNum"]);
  EXPECT_EQ(7, records["LuckyLockerReward"]);
  EXPECT_EQ((nlohmann::ordered_json{{"x", 3}, {"y", 2}}), records["GridSize"]);
  EXPECT_EQ(nlohmann::ordered_json::parse(R"({"tiledId":41,"grass":0,"icecream":0,"windupPaint":1019,"chain":0,
      "glass":153,"jelly":156,"mapJigsaw":0,"cape":0,"fillType":0})"),
            records["Grid"][2]);
  EXPECT_EQ(5, records["Grid"][0]["cape"]);
  EXPECT_EQ(158, records["Grid"][4]["mapJigsaw"]);
  EXPECT_EQ(2, records["Grid"][4]["fillType"]);
  EXPECT_EQ(nlohmann::ordered_json::parse(R"({"1":10,"13":4})"), records["Targets"]);
  EXPECT_EQ(nlohmann::ordered_json::parse("[40]"), records["Predefined"][0]);
  // Index 2 is the editor's column 3. Its two drops keep their order, 50 first.
  EXPECT_EQ(nlohmann::ordered_json::parse("[50,10]"), records["Predefined"][2]);
  // Three items share 100 as 33 each. The single item of set2 below gets the full 100.
  EXPECT_EQ(nlohmann::ordered_json::parse(R"({"ids":[1,2,3],"cols":[1,2],"Ratios":[33,33,33],"CreateRatio":[100]})"),
            records["Sets"]["set1"]);
  EXPECT_EQ(nlohmann::ordered_json::parse(R"({"ids":[4],"cols":[3],"Ratios":[100],"CreateRatio":[50]})"),
            records["Sets"]["set2"]);
  // A windup paint has a single ColorId and Target, while a safe door below has a list of each.
  EXPECT_EQ(
      nlohmann::ordered_json::parse(
          R"([{"Id":1,"ColorId":112,"CellCount":2,"Target":8,"MinX":0,"MinY":0,"Width":2,"Height":1,"Order":0}])"),
      records["WindupPaints"]);
  EXPECT_EQ(
      nlohmann::ordered_json::parse(
          R"([{"Id":1,"Order":1,"CellCount":0,"Width":1,"Height":2,"MinX":2,"MinY":0,"ColorId":[1,4],"Target":[3,5]}])"),
      records["SafeDoors"]);
  // The weights are in the order of tiles 50, 40, 10, 30, 20, so the 5 of tile 10 stands third and
  // not last.
  EXPECT_EQ(nlohmann::ordered_json::parse("[1,2,5,3,4]"), records["GiftChestRatios"]);
  EXPECT_EQ(nlohmann::ordered_json::parse(R"({"1":6,"2":5,"3":4,"4":3,"5":2,"6":1})"), records["WheelRatios"]);
}

TEST(LevelFileFormat, ShortVtablesAndAbsentSectionsReadAsDefaults) {
  // flatc leaves out zero fields and ends each vtable at its last field: the reader must not care.
  const auto bytes = ReadBytes(FlatcLevel("minimal_level"));
  const auto& root = *flatbuffers::GetRoot<fb::FBGameData>(bytes.data());
  // Makes sure the fixture really has short vtables. If it were rebuilt with full ones, the checks
  // below would pass without testing anything.
  EXPECT_LT(SlotCount(&root), ltw::kGameDataSlots);
  EXPECT_LT(SlotCount(root.Grid()->Cells()->Get(0)), ltw::kCheckerboardCellSlots);

  LevelDataReader reader;
  ASSERT_TRUE(reader.loadLevelData(bytes));
  EXPECT_EQ(0, reader.getMoveNum());
  EXPECT_EQ(0, reader.GetLuckLockerReward());
  EXPECT_EQ((GridPoint{1, 1}), reader.getGridSize());
  const auto grid = reader.getGridData();
  ASSERT_EQ(1u, grid.size());
  // The lone cell has item 1, so tiledId is the one key that is not 0.
  for (const auto& [key, value] : grid[0]) EXPECT_EQ(key == LevelKey::tiledId ? 1 : 0, value) << key;
  EXPECT_TRUE(reader.getTargetData().empty());
  for (const auto& column : reader.getPredefinedData()) EXPECT_TRUE(column.empty());
  EXPECT_TRUE(reader.getSetData().empty());
  // These two lists tell absent from empty by returning no value, whereas targets, drops and sets
  // come back as empty containers.
  EXPECT_FALSE(reader.getWindupPaintData().has_value());
  EXPECT_FALSE(reader.GetSafeDataList().has_value());
  // A missing weight section gives the same defaults as one whose weights are all 0.
  EXPECT_EQ((std::vector<int32_t>{2, 2, 2, 1, 1}), reader.getGiftChestRation());
  EXPECT_EQ((LevelWheelRecord{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}), reader.getWheelRation());
}

TEST(LevelFileFormat, ValuesOfOneSurviveWriteAndRead) {
  // The cell maps use the editor's keys, and some differ from the reader's: bottom, fill and
  // treasuremap do not appear among the record keys, which have cape, fillType and mapJigsaw.
  const auto records = Records(Pack(nlohmann::json::parse(R"({
    "size": [1, 1], "items": [1], "MoveNum": 1, "LuckyLockerReward": 1,
    "cellData": [{"bottom": 1, "fill": 1, "treasuremap": 1, "grass": 1, "icecream": 1, "chain": 1, "glass": 1,
                  "jelly": 1, "windupPaint": 1}]})")));
  EXPECT_EQ(1, records["MoveNum"]);
  EXPECT_EQ(1, records["LuckyLockerReward"]);
  EXPECT_EQ((nlohmann::ordered_json{{"x", 1}, {"y", 1}}), records["GridSize"]);
  // A value lost on the way would read back as 0, and the message names its key.
  for (const auto& [key, value] : records["Grid"][0].items()) EXPECT_EQ(1, value) << key;
}

// The fields no reader looks at still carry what the writers promise, in the editor's file and in a rewrite.
TEST(LevelFileFormat, WritersFillTheFieldsNobodyReads) {
  const auto editor = Pack(ReadJson(TestData("editor/full_level.json")));
  LevelDataReader reader;
  ASSERT_TRUE(reader.loadLevelData(editor));
  // Kept in a local because the loop takes its address and the root points into its bytes.
  const auto rewrite = reader.RewriteMoveNum(5);
  // Holds pointers, so the buffers are not copied and the address can tell the two apart in the
  // trace.
  for (const auto* bytes : {&editor, &rewrite}) {
    SCOPED_TRACE(bytes == &editor ? "editor" : "rewrite");
    const auto& root = *flatbuffers::GetRoot<fb::FBGameData>(bytes->data());
    EXPECT_EQ("g1", root.Name()->str());
    for (const auto* target : *root.Targets()) {
      EXPECT_FALSE(target->IsFromSettings());
      EXPECT_EQ(0, target->BoardId());
    }
    for (const auto* cell : *root.Grid()->Cells()) EXPECT_FALSE(cell->IsPredefined());
    // Each drop is stored as its own preset with one id, even when two share a column. The stored
    // X counts from 0, so the editor's column 3 appears as 2, here with rows 12 and 13.
    std::vector<std::pair<int32_t, int32_t>> presets;
    for (const auto* preset : *root.Predefined()) {
      presets.emplace_back(preset->X(), preset->Y());
      EXPECT_EQ(1u, preset->Ids()->size());
    }
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{0, 12}, {2, 12}, {2, 13}}), presets);
    for (const auto* set : *root.Sets()) {
      EXPECT_FALSE(set->CanFall());
      EXPECT_EQ(0, set->BirdMax());
      EXPECT_EQ(0, set->SpringToyMax());
      EXPECT_EQ((std::vector<int32_t>{0}),
                std::vector<int32_t>(set->TargetFills()->begin(), set->TargetFills()->end()));
      // The expected list has a 1 for each target column, so set1 with two columns gives {1, 1}.
      // The parentheses matter: braces would make a list of the size and the 1.
      EXPECT_EQ(std::vector<int32_t>(set->TargetColumns()->size(), 1),
                std::vector<int32_t>(set->TargetFillRatios()->begin(), set->TargetFillRatios()->end()));
      // The stored share is 0 although the reader reports ratios such as 33, so those do not come
      // from this field.
      for (const auto* element : *set->Elements()) EXPECT_EQ(0, element->CreateRatio());
    }
    for (const auto* paint : *root.WindupPaints()) EXPECT_EQ(0, paint->Order());
    for (const auto* door : *root.Save()) EXPECT_EQ(0, door->CellCount());
    EXPECT_FALSE(root.GiftChestConfig()->IsAvailableFalling());
  }
}

TEST(LevelFileFormat, TheIdentifierIsNotRequired) {
  auto bytes = Pack(ReadJson(TestData("editor/full_level.json")));
  // Taken before the identifier is overwritten, as the reference for the patched bytes.
  const auto expected = Records(bytes);
  // Replaces bytes 4 to 7 only. The root offset in bytes 0 to 3 stays, so the level can still be
  // found.
  std::memcpy(bytes.data() + 4, "xxxx", 4);
  EXPECT_EQ(expected, Records(bytes));
}

}  // namespace
}  // namespace Vantor::test
