/*
 * Checks how PathUtils cuts a file name out of a path and converts between paths rooted at
 * "Assets", absolute paths and shorter relative ones. Expectations are exact strings, because
 * mixed slashes are partly kept rather than normalised.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/PathUtils.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

class PathUtilsTest : public platform::SceneTest {};

TEST_F(PathUtilsTest, FileNames) {
  struct Case {
    const char* path;
    const char* withoutSuffix;
  };
  for (const Case& c : {Case{"a/b/c.png", "c"}, Case{"c.tar.gz", "c.tar"}, Case{"Assets\\UI\\icon.png", "icon"},
                        Case{"noext", "noext"}, Case{"dir/", ""}, Case{"", ""}}) {
    EXPECT_EQ(PathUtils::FileNameWithoutSuffix(c.path), c.withoutSuffix) << c.path;
  }
  EXPECT_EQ(PathUtils::FileNameWithSuffix("a.png", "png"), "a.png");
  EXPECT_EQ(PathUtils::FileNameWithSuffix("a", "png"), "a.png");
  // The suffix counts as present only with its dot: "apng" ends in the letters "png" but still
  // becomes "apng.png".
  EXPECT_EQ(PathUtils::FileNameWithSuffix("apng", "png"), "apng.png");
}

TEST_F(PathUtilsTest, AssetPaths) {
  const std::string data = platform::Application::dataPath();
  EXPECT_EQ(PathUtils::AssetsPath2ABSPath("Assets/GameResources/Levels/1.bytes"),
            data + "/GameResources/Levels/1.bytes");
  // Only the separator after "Assets" turns into a slash; the later backslash survives.
  EXPECT_EQ(PathUtils::AssetsPath2ABSPath("Assets\\Config\\a.json"), data + "/Config\\a.json");

  struct Case {
    const char* path;
    const char* relative;
  };
  // "Assets" and the folder below it are both dropped, so "Assets/3rd/lib/x.dll" gives
  // "lib/x.dll"; a path outside "Assets" comes back unchanged.
  for (const Case& c :
       {Case{"Assets/GameResources/Prefabs/gem.prefab", "Prefabs/gem.prefab"},
        Case{"Assets\\Config\\data_config.json", "data_config.json"}, Case{"Assets/3rd/lib/x.dll", "lib/x.dll"},
        Case{"//\\\\a/b", "a/b"}, Case{"\\/a", "/a"},  // backslashes first, then a slash stays
        Case{"Other/file", "Other/file"}}) {
    EXPECT_EQ(PathUtils::AssetPath2ReltivePath(c.path), c.relative) << c.path;
  }
}

}  // namespace
}  // namespace Vantor
