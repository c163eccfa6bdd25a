#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "assets/EventMsg.h"
#include "board/Gemstone.h"
#include "platform/framework/Messenger.h"
#include "play/PlayTexts.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
using GT = Const::GemstoneType;
using OS = Const::OverState;

class GemManagerTargetsTest : public PlayTest {
 protected:
  GemManagerTargetsTest() {
    auto& messenger = platform::Messenger::Default();
    subscriptions.emplace_back(messenger.Subscribe<OS>(std::string(PlayTexts::GameOverChannel), [this](OS state) {
      published.push_back("GameOver");
      gameOvers.push_back(state);
    }));
    for (std::string_view channel : {EventMsg::LevelTargetFinish, EventMsg::GameLastStep, EventMsg::MoveNumChange})
      subscriptions.emplace_back(
          messenger.Subscribe(std::string(channel), [this, channel] { published.emplace_back(channel); }));
  }
  void Start(int32_t moves, const std::vector<std::pair<int32_t, int32_t>>& targets) {
    AddLevel(5, LevelDoc(kOneMatch, moves, targets, 0));
    StartLevel(5);
    ASSERT_TRUE(controller().BoardInitFinish());
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
    published.clear();
  }
  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  /// Engine frames of 0.02 s until `done` holds: the frames taken, 0 when it never did within `max`.
  template <typename F>
  int FramesUntil(F done, int max = 500) {
    for (int i = 1; i <= max; ++i) {
      Step(0.02f);
      if (done()) return i;
    }
    return 0;
  }
  /// The swap that lines up the three 1s.
  void SwapInTheLine() { manager->DoSwap(At(2, 0), 3, 0); }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(published.begin(), published.end(), name));
  }

  std::vector<platform::ScopedSubscription> subscriptions;
  std::vector<std::string> published;
  std::vector<OS> gameOvers;
};

TEST_F(GemManagerTargetsTest, AMatchOfATargetColourCountsTowardItAndTheMoveIsUsed) {
  Start(12, {{1, 5}, {4, 2}});
  ASSERT_EQ(GT::Blue, At(0, 0)->gemstoneType());
  SwapInTheLine();
  ASSERT_GT(FramesUntil([&] { return manager->IsFinishMove() && manager->MatchGroupList().empty(); }), 0);
  EXPECT_EQ(2, manager->GetTargetDataByType(GT::Blue));
  EXPECT_EQ(2, manager->GetTargetDataByType(GT::Red));  // other colours are untouched
  EXPECT_EQ(4, manager->GetNowTargetNum());
  EXPECT_EQ(11, manager->MoveNum());
  EXPECT_EQ(1, manager->GetGemResult().UseMoveNum);
  EXPECT_EQ((std::vector<int32_t>{1, 1, 1}), services.targetEffects);
  // Targets and moves are left: the level plays on.
  for (int i = 0; i < 30; ++i) Step(0.02f);
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  EXPECT_FALSE(manager->IsOver());
  EXPECT_TRUE(services.overs.empty());
  EXPECT_EQ(0, Count("GameOver"));
}

TEST_F(GemManagerTargetsTest, MeetingEveryTargetWinsOnceTheBoardSettles) {
  Start(12, {{1, 3}});
  SwapInTheLine();
  ASSERT_GT(FramesUntil([&] { return manager->GetNowTargetNum() == 0; }), 0);
  // The target is met at once; the level waits for the board to settle before it is won.
  EXPECT_TRUE(manager->IsOver());
  EXPECT_TRUE(manager->IsWin());
  EXPECT_TRUE(manager->IsTargetFinish(GT::Blue));
  ASSERT_GT(FramesUntil([&] { return manager->NowGameState() != GS::IsGameing; }), 0);
  EXPECT_EQ(GS::IsWin, manager->NowGameState());
  // Stepping on changes nothing: the end is raised once.
  for (int i = 0; i < 50; ++i) Step(0.02f);
  EXPECT_EQ((std::vector<OS>{OS::VictoryResult}), services.overs);
  EXPECT_EQ((std::vector<OS>{OS::VictoryResult}), gameOvers);
  EXPECT_EQ(1, Count("LevelTargetFinish"));
  EXPECT_GT(manager->GetGemResult().EndTime, 0);
  EXPECT_FALSE(manager->IsTouchEnable());
  // The victory data: one reward rocket per move left, on distinct locked gems (13 gems stand on the board).
  const auto& gems = manager->ResultReplaceGemList();
  ASSERT_EQ(11u, gems.size());
  ASSERT_EQ(gems.size(), manager->ResultItemList().size());
  for (size_t i = 0; i < gems.size(); ++i) {
    ASSERT_NE(nullptr, gems[i].get());
    EXPECT_TRUE(gems[i]->DataModel().GetLock());
    for (size_t j = 0; j < i; ++j) EXPECT_NE(gems[i].get(), gems[j].get());
    const int32_t tile = manager->ResultItemList()[i];
    EXPECT_TRUE(tile == 20 || tile == 30) << tile;
  }
  // The scripts' victory sequence works out the reward: base coins (level 5's row is not an easy level: 50)
  // plus the moves left.
  manager->victoryResult({1.0f, 2.0f, 0.0f});
  EXPECT_EQ(GS::IsReward, manager->NowGameState());
  EXPECT_EQ(61, manager->ResultCoin());
  EXPECT_EQ(1, manager->ResultStar());
  EXPECT_EQ(61, manager->GetTargetDataByType(GT::Coin));
  EXPECT_EQ(1u, manager->GetTargetData().size());
}

TEST_F(GemManagerTargetsTest, RunningOutOfMovesLosesOnlyAfterTheLastMoveHasSettled) {
  Start(2, {{1, 5}});
  // The first move leaves one: "GameLastStep" comes before "MoveNumChange".
  manager->ChangeMoveNum();
  EXPECT_EQ((std::vector<std::string>{"GameLastStep", "MoveNumChange"}), published);
  SwapInTheLine();
  ASSERT_GT(FramesUntil([&] { return manager->MoveNum() == 0; }, 20), 0);
  // Out of moves, but the matched gems are still on their way out.
  EXPECT_TRUE(manager->IsOver());
  EXPECT_FALSE(manager->canEnterResult());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  ASSERT_GT(FramesUntil([&] { return manager->NowGameState() != GS::IsGameing; }), 0);
  EXPECT_EQ(GS::IsLost, manager->NowGameState());
  EXPECT_EQ(2, manager->GetTargetDataByType(GT::Blue));  // the last match still counted
  for (int i = 0; i < 50; ++i) Step(0.02f);
  EXPECT_EQ((std::vector<OS>{OS::Lost}), services.overs);
  EXPECT_EQ((std::vector<OS>{OS::Lost}), gameOvers);
  EXPECT_EQ(0, Count("LevelTargetFinish"));
  EXPECT_TRUE(manager->ResultReplaceGemList().empty());
  // Extra moves with no items: the level plays on from the next step.
  manager->addMove({5});
  manager->DoUpdate(0.02f);
  EXPECT_EQ(5, manager->MoveNum());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  EXPECT_EQ(1, manager->GetGemResult().AddMoveCount);
  EXPECT_EQ(5, services.movesSeen.back());
}

TEST_F(GemManagerTargetsTest, AnOverLevelWaitsAFifthOfASecondBeforeItsResult) {
  Start(1, {{1, 5}});
  manager->set_MoveNum(0);
  int steps = 0;
  while (manager->NowGameState() == GS::IsGameing && steps < 100) {
    manager->DoUpdate(0.02f);
    ++steps;
  }
  EXPECT_EQ(GS::IsLost, manager->NowGameState());
  EXPECT_GE(steps, 10);
  EXPECT_LE(steps, 12);
}

TEST_F(GemManagerTargetsTest, PassAndReplayRunsCountMovesUp) {
  for (Const::GameRunType run : {Const::GameRunType::PassLevel, Const::GameRunType::Replay}) {
    Start(1, {{1, 5}});
    manager->set_GameRunType(run);
    manager->ChangeMoveNum();
    EXPECT_EQ(2, manager->MoveNum());
    EXPECT_EQ(0, manager->GetGemResult().UseMoveNum);
    EXPECT_EQ((std::vector<std::string>{"MoveNumChange"}), published);
    manager->set_GameRunType(Const::GameRunType::LimitMove);
  }
}

TEST_F(GemManagerTargetsTest, HitsOnTargetPiecesCountByTheirKindsRules) {
  Start(12, {{1, 5}, {13, 2}, {21, 1}, {39, 1}});
  Gemstone* gem = At(0, 3);
  // Grass counts once per piece.
  gem->set_gemstoneType(GT::Grass);
  manager->hitCellItem(gem);
  manager->hitCellItem(gem);
  EXPECT_EQ(1, manager->GetTargetDataByType(GT::Grass));
  // Coins may go below 0 and always fly.
  gem->set_gemstoneType(GT::Coin);
  manager->hitCellItem(gem);
  manager->hitCellItem(gem);
  EXPECT_EQ(-1, manager->GetTargetDataByType(GT::Coin));
  // A cookie flies to its counter and holds the board busy; once met, further hits do nothing.
  gem->set_gemstoneType(GT::Cookie);
  manager->hitCellItem(gem);
  EXPECT_FLOAT_EQ(1.7f, manager->WaitAniTime());
  EXPECT_FALSE(manager->isAllGemIdle());
  manager->hitCellItem(gem);
  EXPECT_EQ(0, manager->GetTargetDataByType(GT::Cookie));
  EXPECT_TRUE(manager->IsTargetFinish(GT::Cookie));
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{21, 0}, {21, -1}, {39, 0}}), services.flights);
  // A type that is not a target changes nothing.
  gem->set_gemstoneType(GT::Green);
  manager->hitCellItem(gem);
  EXPECT_EQ(0, manager->GetTargetDataByType(GT::Green));
  EXPECT_FALSE(manager->IsTargetFinish(GT::Green));
  // Only the positive counts are left.
  EXPECT_EQ(6, manager->GetNowTargetNum());
  manager->AddTargetCount(GT::Grass, 2);
  EXPECT_EQ(3, manager->GetTargetDataByType(GT::Grass));
  manager->AddTargetCount(GT::Green, 2);
  EXPECT_FALSE(manager->GetTargetData().Contains(static_cast<int32_t>(GT::Green)));
}

}  // namespace
}  // namespace Vantor::testing
