#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Log.h"
#include "platform/core/LogReads.h"

namespace Vantor::testing {
namespace {

using platform::Log;
using platform::LogCapture;
using platform::LogErrorHold;
using platform::LogType;

// The test main turns the console off, so a line is read only by a hook or a hold.
TEST(LogReadsTest, ALineIsReadOnlyWhereSomeoneListens) {
  EXPECT_FALSE(platform::LogReads(LogType::Warning));
  EXPECT_FALSE(platform::LogReads(LogType::Error));
  {
    LogErrorHold hold;
    EXPECT_TRUE(platform::LogReads(LogType::Error));
    EXPECT_FALSE(platform::LogReads(LogType::Warning));
  }
  LogCapture capture;
  EXPECT_TRUE(platform::LogReads(LogType::Warning));
  EXPECT_TRUE(platform::LogReads(LogType::Log));
  Log::SetErrorsOnly(true);
  EXPECT_FALSE(platform::LogReads(LogType::Warning));
  EXPECT_TRUE(platform::LogReads(LogType::Assert));
  Log::SetErrorsOnly(false);
}

class RefillDrawTest : public PlayTest {
 protected:
  RefillDrawTest() { IHintManager::SetFactory({}); }
  std::vector<int32_t> Draws(int32_t seed, int count) {
    RandomUtils::InitLevelRandom(seed);
    std::vector<int32_t> tiles;
    for (int i = 0; i < count; ++i) tiles.push_back(controller().randomGemstoneTileid(i % 3, 2));
    tiles.push_back(RandomUtils::LevelRange(0, 1000000));  // the generator stands where it stood
    return tiles;
  }
};

TEST_F(RefillDrawTest, TheDrawsAreTheSameWhetherTheTextsAreReadOrNot) {
  AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}}, 20, {}));
  StartLevel(1);
  controller().SetData()["set1"][LevelKey::Ratios] = {0, 30, 60};
  const std::vector<int32_t> silent = Draws(5, 40);
  LogCapture capture;
  const std::vector<int32_t> heard = Draws(5, 40);
  EXPECT_EQ(silent, heard);
  // Each draw says its tile before any help changes it; with weight 0 for tile 1 only 2 and 3 come.
  std::vector<std::string> said;
  for (const std::string& text : capture.Texts(LogType::Warning))
    if (text.rfind("record: before tiledId ", 0) == 0) said.push_back(text);
  ASSERT_EQ(40u, said.size());
  for (const std::string& text : said)
    EXPECT_TRUE(text == "record: before tiledId 2" || text == "record: before tiledId 3") << text;
}

}  // namespace
}  // namespace Vantor::testing
