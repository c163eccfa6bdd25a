/*
 * Pins down the content formats: bundle files survive a round trip, manifests are refused when a
 * name or index in them is unusable, and the path rules behind those checks hold. The tests start
 * from valid data and spoil it one step at a time, so a refusal can be put down to that one
 * change.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetTypes.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/PackageManifest.h"

namespace Vantor::platform {
namespace {

TEST(BundleFileTest, RoundTripsAndRefusesEveryTruncation) {
  // The middle entry is empty on purpose: an asset without bytes must come back as an entry and
  // not be dropped.
  const std::vector<BundleEntry> entries = {
      {"Assets/a.txt", {'h', 'i'}}, {"Assets/b.bytes", {}}, {"Assets/c.prefab", {'{', '}'}}};
  const auto file = BundleFile::Write(entries);
  auto back = BundleFile::Read(file, BundleFile::kFrontPadSize);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 3u);
  EXPECT_EQ((*back)[0].assetPath, "Assets/a.txt");
  EXPECT_EQ((*back)[0].bytes, entries[0].bytes);
  EXPECT_TRUE((*back)[1].bytes.empty());
  // Without skipping the pad there is no header.
  EXPECT_FALSE(BundleFile::Read(file, 0));
  // Tries each shorter length from 0 to one byte less than the file, including those that end
  // inside the front pad. The span views the same buffer, so nothing is copied.
  for (size_t size = 0; size < file.size(); ++size) {
    std::string error;
    EXPECT_FALSE(BundleFile::Read(std::span(file.data(), size), BundleFile::kFrontPadSize, &error)) << size;
  }
}

TEST(PackageManifestTest, RefusesNamesThatCouldLeaveItsFolder) {
  PackageManifest manifest;
  manifest.packageName = "DefaultPackage";
  manifest.packageVersion = "1-0-0-1";
  manifest.bundleList.push_back(BundleDesc{"config", "config_x.bundle", std::string(32, 'a'), 0, 10, true, {}});
  manifest.assetList.push_back(AssetDesc{"", "Assets/a.txt", AssetType::Text, 0, {}});
  const std::string good = manifest.ToJson();
  // The unchanged text must parse first, or the refusals below would prove nothing.
  ASSERT_TRUE(PackageManifest::FromJson(good, nullptr));

  struct Case {
    std::string from, to;
  };
  // Each pair replaces one piece of the valid text. The manifest has a single bundle, so 0 is the
  // only valid bundleId and 5 points past the list.
  const Case cases[] = {
      {"config_x.bundle", "../config_x.bundle"},
      {"config_x.bundle", "/etc/passwd"},
      {"\"1-0-0-1\"", "\"../1\""},
      {"\"DefaultPackage\"", "\"a/b\""},
      {"Assets/a.txt", "../a.txt"},
      {"\"bundleId\": 0", "\"bundleId\": 5"},
      {std::string(32, 'a'), "short"},
      {"\"Text\"", "\"Nonsense\""},
  };
  for (const Case& c : cases) {
    std::string text = good;
    const size_t at = text.find(c.from);
    // A change in how ToJson writes its output, such as its spacing, would leave a case without
    // effect; this stops the test instead.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::string error;
    EXPECT_FALSE(PackageManifest::FromJson(text, &error)) << c.to;
    EXPECT_FALSE(error.empty());
  }
  // Text that breaks off is refused as well, and passing nullptr for the error must be allowed on
  // failure.
  EXPECT_FALSE(PackageManifest::FromJson("{\"fileVersion\": 1", nullptr));
}

TEST(AssetTypesTest, LocationAndFileNameRules) {
  EXPECT_TRUE(IsSafeRelativePath("Assets/ArtRes/Gem/Prefab/Gemstone.prefab"));
  EXPECT_TRUE(IsSafeRelativePath("external_res/sounds/music"));
  // Covers the empty path, steps upward, absolute paths, empty or "." segments, backslashes and a
  // drive letter.
  for (const char* bad : {"", "../x", "a/../b", "/abs", "a//b", "a/", "./a", "a\\b", "C:/x"})
    EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
  EXPECT_TRUE(IsSafeFileName("config_0123.bundle"));
  for (const char* bad : {"", ".hidden", "a/b", "..", "a b"}) EXPECT_FALSE(IsSafeFileName(bad)) << bad;
  EXPECT_EQ(AssetTypeForPath("Assets/x/A.spriteatlas"), AssetType::SpriteAtlas);
  EXPECT_EQ(AssetTypeForPath("Assets/x/a.png"), AssetType::Sprite);
  EXPECT_EQ(AssetTypeForPath("Assets/Config/Level/1.bytes"), AssetType::Text);
  // The dot belongs to a folder, so the last part has no extension and the type is Text.
  EXPECT_EQ(AssetTypeForPath("Assets/x.y/noext"), AssetType::Text);
}

}  // namespace
}  // namespace Vantor::platform
