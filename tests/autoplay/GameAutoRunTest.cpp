// The automatic player on built-in levels, silent and headless: every run starts on its own seed (logged),
// and a batch of two levels writes an entry for each into the result file.

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "autoplay/GameAutoRun.h"
#include "autoplay/SaveLevelTestData.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "play/IHintManager.h"
#include "specials/SpecialsFixture.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

using platform::LogCapture;
using platform::LogType;

// Loads levels 1 and 2 from the content folder, starts the player on a fixed seed base and sends
// its output to a scratch folder. The player is held by reference only, so the callback and seed
// base set on it are cleared again in the destructor.
class GameAutoRunTest : public SpecialsTest {
 protected:
  GameAutoRunTest() : player(InstallGameAutoRun()) {
    // An empty factory selects the real hint search instead of the level tests' own.
    IHintManager::SetFactory({});
    SaveLevelTestData::SetFolders(folder.path(), folder.path());
    for (int32_t level : {1, 2}) {
      // A missing file becomes empty text, which does not parse, so that level is left out here
      // without a failure.
      const auto text = platform::ReadWholeFile(SourceRoot() / "content" / "levels" / (std::to_string(level) + ".json"));
      const auto doc = platform::JsonUtils::Parse(text.value_or(""), "level");
      if (doc) AddLevel(level, *doc);
    }
    player.Init(*manager);
    // Runs count from 0 and add to this base: run 9 of level 1 logs seed 1009.
    player.seedBase = 1000;
    player.onFinished = [this] { finished = true; };
  }
  ~GameAutoRunTest() override {
    // The callback captures this fixture and writes to its finished flag, so it must not stay on
    // the player once the fixture is gone.
    player.onFinished = {};
    player.seedBase.reset();
    SaveLevelTestData::SetFolders({}, {});
  }
  /// Frames of 1/60 s until the batch ends; false when it did not within the limit.
  bool RunToEnd(int32_t maxFrames = 200000) {
    // The default limit of 200000 frames is about 55 minutes of game time; it turns a batch that
    // never ends into a failed test.
    for (int32_t i = 0; i < maxFrames && !finished; ++i) Step(kFrame);
    return finished;
  }

  ScratchFolder folder{"autoplay-run"};
  GameAutoRun& player;
  bool finished = false;
};

TEST_F(GameAutoRunTest, TenRunsOfOneLevelStartOnTenSeedsEachLogged) {
  LogCapture log;
  player.SetLoopCount(10);
  player.SetAutoRunLevel(1, true);
  ASSERT_TRUE(RunToEnd());
  std::set<std::string> seeds;
  int32_t lines = 0;
  for (const std::string& text : log.Texts(LogType::Log)) {
    if (!text.starts_with("auto run: level 1, run ")) continue;
    ++lines;
    seeds.insert(text.substr(text.find("seed ")));
  }
  EXPECT_GE(lines, 10);
  // The set drops duplicates, so equal sizes mean that no seed was logged twice.
  EXPECT_EQ(static_cast<size_t>(lines), seeds.size());
  EXPECT_TRUE(log.Contains("auto run: level 1, run 9, seed 1009"));
  for (int32_t moves : player.runTestResult.autoTimesMoveNum) EXPECT_GT(moves, 0);
}

TEST_F(GameAutoRunTest, TwoLevelsOfThreeRunsWriteBothEntries) {
  player.SetLoopCount(3);
  player.SetAutoRunLevelRange(1, 2, true);
  ASSERT_TRUE(RunToEnd());
  const auto text = platform::ReadWholeFile(SaveLevelTestData::ResultFilePath()).value_or("");
  // The JSON starts after the file's first line. Without a line break, find gives npos, adding 1
  // wraps to 0, and the whole text is parsed.
  const auto doc = platform::JsonUtils::TryParseOrdered(std::string_view(text).substr(text.find('\n') + 1));
  ASSERT_TRUE(doc.has_value());
  for (const char* level : {"1", "2"}) {
    ASSERT_TRUE(doc->contains(level)) << level;
    const auto& entry = (*doc)[level];
    // Wins and losses may fall either way; only their sum is fixed, at one entry per run.
    EXPECT_EQ(3, entry["sucTimes"].get<int32_t>() + entry["failTimes"].get<int32_t>()) << level;
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "TestData" / "1_1.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "TestData" / "2_1.txt"));
}

}  // namespace
}  // namespace Vantor::testing
