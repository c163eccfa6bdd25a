/*
 * Follows a script module from the packed container to the running chunk: its name becomes a
 * dashed key, the key is looked up, and a leading byte order mark is cut from the text. A
 * container with a repeated name or unreadable bytes must be refused and logged, and the manager
 * then has none. The manager is a singleton, so each test relies on the LuaTest destructor to
 * unload it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "platform/core/Errors.h"
#include "shell/LuaScriptManager.h"

namespace Vantor::test {
namespace {

// Lets one list mix character literals with values such as 0xEF; the cast keeps the low eight bits
// of each int.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

class LuaScriptManagerTest : public LuaTest {};

TEST_F(LuaScriptManagerTest, ModulesAreFoundByTheirDashedKeyAndLoseALeadingByteOrderMark) {
  LuaAssetContainer container;
  container.luaAssets = {
      {"LuaScripts-ui-main.lua.bytes", Bytes({'r', 'e', 't'})},
      {"LuaScripts-bom.lua.bytes", Bytes({0xEF, 0xBB, 0xBF, 'x', '=', '1'})},
      {"LuaScripts-onlybom.lua.bytes", Bytes({0xEF, 0xBB, 0xBF})},
      {"LuaScripts-twobytes.lua.bytes", Bytes({0xEF, 0xBB})},
      {"LuaScripts-late.lua.bytes", Bytes({'a', 0xEF, 0xBB, 0xBF})},
      {"LuaScripts-empty.lua.bytes", {}},
  };
  LuaScriptManager& scripts = LuaScriptManager::GetInstance();
  ASSERT_TRUE(scripts.SetContainer(container));
  struct Case {
    std::string module;
    std::optional<std::string> bytes;
  };
  // "ui.main" is found under LuaScripts-ui-main.lua.bytes, but a slash is not treated like a dot.
  // An empty string means a module that was found and has no text, while nullopt means not found,
  // so "onlybom" and "missing" must give different results.
  const std::vector<Case> cases{
      {"ui.main", "ret"},
      {"bom", "x=1"},
      {"onlybom", ""},
      {"twobytes", std::string("\xEF\xBB")},  // two bytes are not a mark
      {"late", std::string("a\xEF\xBB\xBF")},  // only at the start
      {"empty", ""},
      {"ui-main", "ret"},  // dots and dashes give the same key
      {"missing", std::nullopt},
      {"ui/main", std::nullopt},
  };
  for (const Case& c : cases) {
    // Loaders take the path as a mutable reference, so the const case is copied into a local
    // first.
    std::string path = c.module;
    EXPECT_EQ(scripts.LuaLoader(path), c.bytes) << c.module;
  }
  EXPECT_TRUE(LuaScriptManager::HasBOMFlag(Bytes({0xEF, 0xBB, 0xBF})));
  EXPECT_FALSE(LuaScriptManager::HasBOMFlag(Bytes({0xEF, 0xBB})));
  EXPECT_FALSE(LuaScriptManager::HasBOMFlag(Bytes({0xEF, 0xBF, 0xBB, 'a'})));
}

TEST_F(LuaScriptManagerTest, ANameTwiceIsAnErrorAndLeavesNoContainer) {
  LuaAssetContainer container;
  container.luaAssets = {{"LuaScripts-a.lua.bytes", Bytes({'1'})},
                         {"LuaScripts-b.lua.bytes", Bytes({'2'})},
                         {"LuaScripts-a.lua.bytes", Bytes({'3'})}};
  EXPECT_THROW(container.GeneraLuaAssetsDict(), platform::ArgumentError);
  ASSERT_NE(container.Find("LuaScripts-b.lua.bytes"), nullptr) << "the entries before the second name stay";

  LuaScriptManager& scripts = LuaScriptManager::GetInstance();
  // Given to the manager, the same container yields false and a log line instead of an exception.
  // The partly filled index must not be used, so even "b", which occurs once, is missing.
  EXPECT_FALSE(scripts.SetContainer(container));
  EXPECT_FALSE(scripts.HasContainer());
  std::string path = "b";
  EXPECT_EQ(scripts.LuaLoader(path), std::nullopt) << "without a container every module is missing";
  EXPECT_TRUE(Logged(platform::LogType::Error, "the script container holds LuaScripts-a.lua.bytes twice"));
}

TEST_F(LuaScriptManagerTest, ABrokenContainerIsLoggedAndItsModulesAreNotFound) {
  LuaScriptManager::containerBytes = [] { return std::optional<std::vector<uint8_t>>(Bytes({'V', 'L', 'S'})); };
  LuaScriptManager& scripts = LuaScriptManager::GetInstance();
  scripts.LoadLuaAsset();
  EXPECT_FALSE(scripts.HasContainer());
  EXPECT_TRUE(Logged(platform::LogType::Error, "LuaAssetContainer.asset: not a script container"));

  // A good container loaded after the failed one is accepted, so the failure does not stick. The
  // text starts with a byte order mark, which must be gone before Lua parses the chunk.
  ServeScripts({{"main", "\xEF\xBB\xBFloaded = 'main'"}});
  scripts.LoadLuaAsset();
  ASSERT_TRUE(scripts.HasContainer());
  Lua().AddLoader([&scripts](std::string& path) { return scripts.LuaLoader(path); });
  Run("require 'main'");
  EXPECT_EQ(Lua().GetGlobal<std::string>("loaded"), "main");
  // The loader's nullopt makes require fail with its own error, which names the module.
  auto missing = Lua().DoString("require 'absent'", "test");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("absent"), std::string::npos);
}

}  // namespace
}  // namespace Vantor::test
