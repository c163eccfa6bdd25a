#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "platform/core/Log.h"

namespace Vantor::test {
namespace {

using platform::LogCapture;
using platform::LogType;

// Every broken file is either refused on load, or kept with the bad entry dropped and an error logged when the
// section is read. Reading every record of a kept file must never fail.
TEST(BrokenLevelFile, IsRefusedOrKeptWithItsErrorLog) {
  struct Case {
    std::filesystem::path file;
    bool kept;
    const char* error;
  };
  const Case cases[] = {
      {TestData("raw/not_a_level.bytes"), false, "level file is refused: its 25 bytes are not a sound level buffer"},
      {TestData("raw/empty.bytes"), false, "level file is refused: its 0 bytes are not a sound level buffer"},
      {FlatcLevel("broken_no_grid"), false, "level file is refused: it has no Grid"},
      {FlatcLevel("broken_cells_shorter"), false, "level file is refused: it has 2 Items and 1 Cells for a 2x1 board"},
      {FlatcLevel("broken_no_cells"), false, "level file is refused: it has 1 Items and 0 Cells for a 1x1 board"},
      {FlatcLevel("broken_not_width_by_height"), false,
       "level file is refused: it has 3 Items and 3 Cells for a 2x2 board"},
      {FlatcLevel("broken_width_0"), false, "level file is refused: its size 0x1 is outside 1..20"},
      {FlatcLevel("broken_width_21"), false, "level file is refused: its size 21x1 is outside 1..20"},
      {FlatcLevel("broken_height_21"), false, "level file is refused: its size 1x21 is outside 1..20"},
      {FlatcLevel("broken_negative_height"), false, "level file is refused: its size 1x-1 is outside 1..20"},
      {TestData("raw/missing.bytes"), false, "cannot be read"},
      // a column past the 20-column list would be written out of range; X < 0 and an entry without id are dropped
      {FlatcLevel("kept_predefined_column_20"), true,
       "level file predefined tile 40 names column 20, beyond the last column 19: skipped"},
      {FlatcLevel("kept_wheel_short"), true,
       "level file WheelConfig holds 2 weights instead of 6: the missing ones weigh 0"},
      {FlatcLevel("kept_set_without_name"), true, "level file set without a Name: skipped"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    LogCapture log;
    LevelDataReader reader;
    EXPECT_EQ(c.kept, reader.loadLevelFile(c.file));
    EXPECT_EQ(c.kept, reader.isLoaded());
    LevelRecordsToJson(reader);  // reading every record of a kept file logs its errors
    bool found = false;
    for (const auto& text : log.Texts(LogType::Error)) found = found || text.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << c.error;
  }
}

TEST(BrokenLevelFile, KeptFilesKeepTheirSoundEntries) {
  LevelDataReader reader;
  ASSERT_TRUE(reader.loadLevelFile(FlatcLevel("kept_predefined_column_20")));
  const auto presets = reader.getPredefinedData();
  for (size_t column = 0; column < presets.size(); ++column)
    EXPECT_EQ(column == 19 ? std::vector<int32_t>{10} : std::vector<int32_t>{}, presets[column]) << column;

  ASSERT_TRUE(reader.loadLevelFile(FlatcLevel("kept_wheel_short")));
  EXPECT_EQ((LevelWheelRecord{{1, 4}, {2, 3}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}), reader.getWheelRation());

  ASSERT_TRUE(reader.loadLevelFile(FlatcLevel("kept_set_without_name")));
  const auto sets = reader.getSetData();
  ASSERT_EQ(1u, sets.size());
  EXPECT_TRUE(sets.Contains("set1"));
}

// Cut or damaged copies of a sound file: each one is refused or read whole, never read out of bounds
// (the sanitizers watch every access).
TEST(BrokenLevelFile, TruncatedAndDamagedCopiesNeverReadOutOfBounds) {
  LogCapture log;
  const auto sound = Pack(ReadJson(TestData("editor/full_level.json")));
  for (size_t size = 0; size < sound.size(); ++size) {
    LevelDataReader reader;
    if (reader.loadLevelData(std::vector<uint8_t>(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(size))))
      LevelRecordsToJson(reader);
  }
  size_t refused = 0;
  for (size_t at = 0; at < sound.size(); ++at) {
    for (uint8_t value : {uint8_t{0x00}, uint8_t{0x7f}, uint8_t{0xff}}) {
      auto damaged = sound;
      damaged[at] = value;
      LevelDataReader reader;
      if (reader.loadLevelData(std::move(damaged)))
        LevelRecordsToJson(reader);
      else
        ++refused;
    }
  }
  EXPECT_GT(refused, 0u);
}

}  // namespace
}  // namespace Vantor::test
