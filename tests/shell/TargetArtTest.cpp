// The level window's target art: each picture is in the content's atlases, every target of the built-in levels
// has one, and the names spelt out for the rest.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "shell/ShellFixture.h"
#include "shell/TargetArt.h"

namespace Vantor::test {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
  auto text = platform::ReadWholeFile(path);
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

TEST(TargetArtTest, TheKnownPiecesArtIsInTheContentsAtlases) {
  EXPECT_EQ("Assets/ArtRes/Gem/Texture/GemArt.spriteatlas[gem_red]", TargetArt::SpriteOf(4));
  EXPECT_EQ("Assets/ArtRes/Gem/Texture/Machines.spriteatlas[crusher_base]", TargetArt::SpriteOf(1002));
  EXPECT_EQ("", TargetArt::SpriteOf(24)) << "the giant bird has no view of its own";
  EXPECT_EQ("", TargetArt::SpriteOf(-5));

  // Every target type of the built-in levels, and the picture each shows.
  std::set<int> types;
  for (const auto& file : std::filesystem::directory_iterator(SourceDir() / "content/levels")) {
    if (file.path().extension() != ".json") continue;
    const nlohmann::json level = ReadJson(file.path());
    ASSERT_TRUE(level.is_object()) << file.path();
    for (const auto& target : level.value("TargetData", nlohmann::json::array()))
      types.insert(target.value("gemstoneType", 0));
  }
  ASSERT_FALSE(types.empty());
  for (int type : types) {
    const std::string key = TargetArt::SpriteOf(type);
    ASSERT_FALSE(key.empty()) << "no art for target type " << type;
    // "Assets/…/<atlas>.spriteatlas[<sprite>]": the atlas file holds a sprite of that name.
    const size_t open = key.find('[');
    ASSERT_NE(std::string::npos, open) << key;
    const nlohmann::json atlas = ReadJson(SourceDir() / "content" / key.substr(0, open));
    ASSERT_TRUE(atlas.is_object()) << key;
    const std::string sprite = key.substr(open + 1, key.size() - open - 2);
    bool found = false;
    for (const auto& entry : atlas.value("sprites", nlohmann::json::array()))
      found = found || entry.value("name", std::string()) == sprite;
    EXPECT_TRUE(found) << key;
  }
}

TEST(TargetArtTest, ANameIsSpeltOutFromTheType) {
  struct Case {
    int type;
    const char* name;
  } cases[] = {{4, "Red"}, {1002, "Crystal crusher"}, {24, "Giant bird"}, {1017, "Fish tank big"}, {-5, "-5"},
               {47, "47"}};
  for (const Case& c : cases) EXPECT_EQ(c.name, TargetArt::NameOf(c.type)) << c.type;
}

}  // namespace
}  // namespace Vantor::test
