#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "platform/assets/ContentList.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace Vantor::platform {
namespace {

namespace fs = std::filesystem;

class ContentPackerTest : public ::testing::Test {
 protected:
  ContentPackerTest() { fs::create_directories(root_ / "sources"); }

  // A package of two bundles whose files differ between versions in name, size and bytes.
  ContentBuild Build(const std::string& version, char fill, size_t size) {
    ContentBuild build{"DefaultPackage", version, {}};
    for (const char* bundle : {"config", "levels"}) {
      const fs::path source = root_ / "sources" / (version + "-" + bundle + ".txt");
      EXPECT_TRUE(WriteFileAtomically(source, std::string(size, fill)));
      ContentAsset asset{std::string("Assets/") + bundle + "/a.txt", "", AssetType::Text, {}, source};
      build.bundles.push_back(ContentBundle{bundle, {}, {asset}});
    }
    return build;
  }

  // Every file of the folder with its bytes.
  static std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
      files[entry.path().filename().string()] = ReadWholeFile(entry.path()).value_or("<unreadable>");
    return files;
  }

  Vantor::testing::ScratchFolder scratch_{"vantor-pack"};
  const fs::path root_ = scratch_.path();
  LogCapture log_;
};

TEST_F(ContentPackerTest, APackKilledAtAnyMomentLeavesTheOldOrTheNewPackageWhole) {
  const ContentBuild builds[2] = {Build("1", 'a', 150000), Build("2", 'b', 230000)};
  std::map<std::string, std::string> expected[2];
  for (int i = 0; i < 2; ++i) {
    std::string error;
    const fs::path reference = root_ / ("reference" + std::to_string(i));
    ASSERT_TRUE(ContentPacker::Pack(builds[i], reference, &error)) << error;
    expected[i] = Contents(reference / "DefaultPackage");
    ASSERT_EQ(expected[i].size(), 5u);  // two bundles, the manifest, its hash and the version file
  }
  const fs::path out = root_ / "out";
  std::string error;
  ASSERT_TRUE(ContentPacker::Pack(builds[0], out, &error)) << error;

  std::mt19937 random(8);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  int seen[2] = {0, 0};
  for (int round = 0; round < 100; ++round) {
    // The child says when its first pack is through; the kill then lands at a random moment of the packs
    // after it, however slow a loaded machine makes them.
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t packer = Vantor::testing::StartChild([&] {
      ::alarm(10);  // never outlive a test that went wrong
      ::close(done[0]);
      for (int i = round;; ++i) {
        if (!ContentPacker::Pack(builds[i % 2], out, nullptr)) ::_exit(3);
        if (i == round) (void)!::write(done[1], "x", 1);
      }
    });
    ::close(done[1]);
    char byte = 0;
    ASSERT_EQ(::read(done[0], &byte, 1), 1) << "round " << round << ": the packer stopped before its first pack";
    ::close(done[0]);
    ::usleep(static_cast<useconds_t>(delayUs(random)));
    Vantor::testing::KillChild(packer);
    const auto found = Contents(out / "DefaultPackage");
    const int which = found == expected[0] ? 0 : found == expected[1] ? 1 : -1;
    ASSERT_NE(which, -1) << "round " << round << ": the package is neither the old nor the new one";
    ++seen[which];
  }
  // Both packages turned up between the kills.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  // The next pack clears whatever a killed one left beside the package.
  ASSERT_TRUE(ContentPacker::Pack(builds[1], out, &error)) << error;
  EXPECT_EQ(Contents(out / "DefaultPackage"), expected[1]);
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

TEST_F(ContentPackerTest, AFileNameThatIsNoUtf8IsRefusedByNameNotAborted) {
  const fs::path content = root_ / "content";
  ASSERT_TRUE(WriteFileAtomically(content / "gems" / "ok.txt", std::string("ok")));
  ASSERT_TRUE(WriteFileAtomically(content / "gems" / "caf\xE9.txt", std::string("latin-1 name")));
  ASSERT_TRUE(WriteFileAtomically(content / "content.json", std::string(R"({"package": "DefaultPackage",
      "version": "1", "bundles": [{"name": "gems", "folders": [{"source": "gems"}]}]})")));
  std::string error;
  EXPECT_FALSE(ContentList::Load(content / "content.json", content, {}, true, &error));
  EXPECT_EQ(error, (content / "content.json").string() + ": the file name caf\xEF\xBF\xBD.txt in " + (content / "gems").string() + " is not UTF-8");

  // Simulate mode skips that file with a warning and keeps the rest.
  const auto lenient = ContentList::Load(content / "content.json", content, {}, false, &error);
  ASSERT_TRUE(lenient);
  ASSERT_EQ(lenient->bundles.size(), 1u);
  ASSERT_EQ(lenient->bundles[0].assets.size(), 1u);
  EXPECT_EQ(lenient->bundles[0].assets[0].assetPath, "gems/ok.txt");
  EXPECT_EQ(log_.Count(LogType::Warning), 1u);
}

}  // namespace
}  // namespace Vantor::platform
