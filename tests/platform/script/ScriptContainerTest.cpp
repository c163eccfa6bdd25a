/*
 * Checks the packed script format in both directions and the step that gathers a folder of Lua
 * files into entries for it. Encode and Decode are compared byte for byte, and damaged input has
 * to be refused as a whole with an error text. The folder tests write real files below a temporary
 * directory and look at the entry names, order and contents that CollectFolder returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/Files.h"
#include "platform/script/ScriptContainer.h"

namespace Vantor::platform {
namespace {

namespace fs = std::filesystem;

// Takes ints so that character literals and numeric byte values can share one list; each is cut to
// its low eight bits.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

TEST(ScriptContainer, EntriesComeBackInStoredOrderWithTheirExactBytes) {
  // The second entry holds a zero byte and bytes above 127, and the third is empty, so content
  // must be carried by its length and not treated as text.
  const std::vector<ScriptContainerEntry> entries{
      {"LuaScripts-main.lua.bytes", Bytes({'a', '=', '1'})},
      {"LuaScripts-ui-main.lua.bytes", Bytes({0xEF, 0xBB, 0xBF, 0x00, 0xFF})},
      {"LuaScripts-empty.lua.bytes", {}},
  };
  const std::vector<uint8_t> packed = ScriptContainer::Encode(entries);
  // "VLSC", count 3, then (4 + 25 + 4 + 3) + (4 + 28 + 4 + 5) + (4 + 26 + 4 + 0) bytes.
  EXPECT_EQ(packed.size(), 4u + 4u + 36u + 41u + 34u);
  // The count is stored with its lowest byte first, so 3 is 3, 0, 0, 0.
  EXPECT_EQ(std::vector<uint8_t>(packed.begin() + 4, packed.begin() + 8), Bytes({3, 0, 0, 0}));
  auto back = ScriptContainer::Decode(packed);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, entries);
}

TEST(ScriptContainer, BrokenFilesAreRefusedWhole) {
  // One entry "a" holding "xy": V L S C | 1 | 1 'a' | 2 'x' 'y'.
  const std::vector<uint8_t> good = Bytes({'V', 'L', 'S', 'C', 1, 0, 0, 0, 1, 0, 0, 0, 'a', 2, 0, 0, 0, 'x', 'y'});
  // The truncated and the extended case are built from these bytes, so they prove something only
  // if the unchanged bytes decode.
  ASSERT_TRUE(ScriptContainer::Decode(good).has_value());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Each case breaks one rule. The count 0, 0, 0, 0x10 reads as 268435456 entries with nothing
  // behind it; the name length 0x40 asks for 64 bytes where 5 remain; 0xFE, 0xFF, 0xFF, 0xFF is -2
  // as a signed length.
  const std::vector<Case> cases{
      {"empty", {}},
      {"other magic", Bytes({'V', 'L', 'S', 'X', 0, 0, 0, 0})},
      {"no count", Bytes({'V', 'L', 'S', 'C', 1, 0})},
      {"negative count", Bytes({'V', 'L', 'S', 'C', 0xFF, 0xFF, 0xFF, 0xFF})},
      {"more entries than bytes", Bytes({'V', 'L', 'S', 'C', 0, 0, 0, 0x10})},
      {"truncated content", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"name longer than the file", Bytes({'V', 'L', 'S', 'C', 1, 0, 0, 0, 0x40, 0, 0, 0, 'a', 0, 0, 0, 0})},
      {"negative content length", Bytes({'V', 'L', 'S', 'C', 1, 0, 0, 0, 1, 0, 0, 0, 'a', 0xFE, 0xFF, 0xFF, 0xFF})},
      {"bytes after the last entry", [&] {
         auto more = good;
         more.push_back(0);
         return more;
       }()},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptContainer::Decode(c.bytes, &error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

class ScriptFolderTest : public ::testing::Test {
 protected:
  // The process id keeps test runs in parallel processes apart. Tests within one process share the
  // path, so it is emptied before and after each of them.
  ScriptFolderTest() : folder_(fs::temp_directory_path() / ("vantor-scripts-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
  }
  ~ScriptFolderTest() override { fs::remove_all(folder_); }
  void Write(const std::string& relative, const std::string& text) {
    ASSERT_TRUE(WriteFileAtomically(folder_ / relative, text));
  }
  fs::path folder_;
};

TEST_F(ScriptFolderTest, EveryLuaFileIsPackedUnderItsModuleNameOrderedByPath) {
  Write("main.lua", "require 'ui.main'");
  Write("ui/main.lua", "return {}");
  Write("framework/System.lua", "return 1");
  Write("notes.txt", "not a script");
  auto entries = ScriptContainer::CollectFolder(folder_);
  ASSERT_TRUE(entries.has_value());
  std::vector<std::string> names;
  for (const auto& entry : *entries) names.push_back(entry.name);
  // The path separator becomes a dash, and the order follows the paths, not the order in which the
  // files were written.
  EXPECT_EQ(names, (std::vector<std::string>{"LuaScripts-framework-System.lua.bytes", "LuaScripts-main.lua.bytes",
                                             "LuaScripts-ui-main.lua.bytes"}));
  EXPECT_EQ(std::string((*entries)[2].content.begin(), (*entries)[2].content.end()), "return {}");
}

// Turning '/' into '-' makes ui/main.lua and ui-main.lua the same entry name, and one would
// otherwise hide the other.
TEST_F(ScriptFolderTest, TwoFilesWithTheSameEntryNameAreRefused) {
  Write("ui/main.lua", "return 1");
  Write("ui-main.lua", "return 2");
  std::string error;
  EXPECT_FALSE(ScriptContainer::CollectFolder(folder_, &error).has_value());
  // ui-main.lua is named first although it was written second, since '-' sorts before '/'.
  EXPECT_EQ(error, "scripts ui-main.lua and ui/main.lua both pack as LuaScripts-ui-main.lua.bytes");
}

}  // namespace
}  // namespace Vantor::platform
