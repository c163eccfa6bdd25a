// The move-count tuner with a scripted runner: the next-count rule at both of its ends, a round accepted
// against the reference pass rate, and three failed rounds.

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/MoveAdjustController.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

using platform::LogCapture;

/// Plays nothing: each started level is answered by the test with the next scripted move count.
class ScriptedRunner : public IMoveAdjustRunner {
 public:
  void PlayLevel(int32_t level) override { started.push_back(level); }
  int32_t LevelMoveCount(int32_t) override { return moveCount; }
  bool SaveMoveNum(int32_t level, int32_t count) override {
    saved.emplace_back(level, count);
    return true;
  }
  void Finish() override { finished = true; }
  void AutoRunState(int32_t, const std::string& text) override { states.push_back(text); }

  int32_t moveCount = 10;
  std::vector<int32_t> started;
  std::vector<std::pair<int32_t, int32_t>> saved;
  std::vector<std::string> states;
  bool finished = false;
};

TEST(MoveAdjustTest, TheNextCountAtBothEndsOfTheRule) {
  // Sorted 5, 7, 9, 11: rate 0 gives i = 0, the smallest − 1; rate 1 gives i = 4 = n, the largest + 1;
  // rate 0.5 gives i = 2, the element 9; rate 0.3 gives ceil(1.2) = 2 as well.
  EXPECT_EQ(4, MoveAdjustController::NextMoveCount({9, 5, 11, 7}, 0.0f));
  EXPECT_EQ(12, MoveAdjustController::NextMoveCount({9, 5, 11, 7}, 1.0f));
  EXPECT_EQ(9, MoveAdjustController::NextMoveCount({9, 5, 11, 7}, 0.5f));
  EXPECT_EQ(9, MoveAdjustController::NextMoveCount({9, 5, 11, 7}, 0.3f));
}

class MoveAdjustRunTest : public ::testing::Test {
 protected:
  void Source(const std::string& json) { ASSERT_TRUE(platform::WriteFileAtomically(folder.path() / "source.json", json)); }
  bool Start(int32_t start, int32_t end, int32_t loop) {
    return adjust.StartAdjust(start, end, loop, folder.path() / "source.json", folder.path() / "result.json",
                              folder.path() / "LevelGem" / "adjustMoveNum.json");
  }
  void Runs(std::initializer_list<int32_t> moves) {
    for (int32_t m : moves) adjust.handleLevelResult(adjust.CurrentLevel(), m);
  }

  ScratchFolder folder{"autoplay-adjust"};
  ScriptedRunner runner;
  MoveAdjustController adjust{runner};
};

TEST_F(MoveAdjustRunTest, ARoundNearTheReferenceRateIsSaved) {
  // Level 4 passed 1 of 2 runs in the reference; level 5 has an entry without runs (counted as missing).
  Source(R"({"4": {"sucTimes": 1, "failTimes": 1, "failAverage": 12.0, "moveOrCoinNum": 10.5},
             "5": {"sucTimes": 0, "failTimes": 0}})");
  ASSERT_TRUE(Start(1, 9, 4));
  EXPECT_EQ(std::vector<int32_t>{4}, runner.started);
  // Count 10 under test: 8 and 10 pass, 12 and 14 fail: 0.5, within 0.08 of 0.5.
  Runs({8, 10, 12, 14});
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{4, 10}}), runner.saved);
  EXPECT_EQ(std::vector<std::string>{"下一关！"}, runner.states);
  EXPECT_TRUE(runner.finished);
  const auto saved = platform::ReadWholeFile(folder.path() / "LevelGem" / "adjustMoveNum.json").value_or("");
  EXPECT_EQ(0u, saved.find("//key 为关卡  ,orMoveNum 原始步数 , adJustMoveCount 调整后的步数\n"));
  const auto& data = adjust.Data().at(4);
  EXPECT_FLOAT_EQ(13.0f, data.adjustFailMoveNum);
  EXPECT_EQ((std::vector<int32_t>{10, 8, 10, 12, 14}), data.firstRoundResult);
}

TEST_F(MoveAdjustRunTest, ThreeFailedRoundsAreLoggedAndTheLevelLeft) {
  Source(R"({"2": {"sucTimes": 1, "failTimes": 3, "failAverage": 20.0, "moveOrCoinNum": 18}})");
  LogCapture log;
  ASSERT_TRUE(Start(2, 3, 2));
  // Round 1 at 10: 30 and 40 both fail (0 against 0.25). Next: ceil(0.25 × 2) = 1 → the 40.
  Runs({30, 40});
  EXPECT_EQ((std::vector<int32_t>{40}), adjust.Data().at(2).secondRoundResult);
  // Round 2 at 40: both pass (1.0). Next from 1, 2: i = 1 → 2.
  Runs({1, 2});
  EXPECT_EQ((std::vector<int32_t>{2}), adjust.Data().at(2).thirdRoundResult);
  Runs({1, 9});
  EXPECT_TRUE(runner.saved.empty());
  EXPECT_TRUE(log.Contains("关卡:2调整失败，具体数据请查看结果json数据"));
  EXPECT_TRUE(log.Contains("关卡2第1轮调整失败，调整前成功率:0.25, 调整后成功率:0"));
  EXPECT_TRUE(runner.finished);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "result.json"));
}

TEST_F(MoveAdjustRunTest, NoSourceFileOrNoLevelWithDataFails) {
  LogCapture log;
  EXPECT_FALSE(Start(1, 5, 2));
  EXPECT_TRUE(log.Contains("找不到SourceLevel.json"));
  Source(R"({"9": {"sucTimes": 1, "failTimes": 1}})");
  EXPECT_FALSE(Start(1, 5, 2));
}

}  // namespace
}  // namespace Vantor::testing
