#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "assets/LevelDataChecker.h"
#include "board/Gemstone.h"
#include "platform/core/Clock.h"
#include "platform/framework/Messenger.h"
#include "platform/runtime/Screen.h"
#include "play/IGameMessagePost.h"
#include "play/ISdkServices.h"
#include "play/IUserDataService.h"
#include "play/PlayTexts.h"
#include "support/NullUserDataService.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;

class GemManagerLevelTest : public PlayTest {
 protected:
  void SetUp() override {
    AddLevel(7, LevelDoc(kStandingLine, 12, {{1, 5}, {4, 3}}, 0));
    AddLevel(8, LevelDoc(kOneMatch, 12, {{1, 5}}, 0));
  }
  /// Packs a level document as the named level `name`.
  void AddNamedLevel(const std::string& name, const nlohmann::json& doc) {
    auto bytes = LevelEditorWriter::BuildLevelDocument(doc);
    ASSERT_TRUE(bytes.has_value());
    levelBytes["Assets/Config/Level/" + name + ".bytes"] = *bytes;
  }
};

TEST_F(GemManagerLevelTest, AnExitFromPlayEndsOnceAsAManualExitWithItsEndTime) {
  std::vector<Const::OverState> heard;
  platform::ScopedSubscription listen = platform::Messenger::Default().Subscribe<Const::OverState>(
      std::string(PlayTexts::GameOverChannel), [&](Const::OverState state) { heard.push_back(state); });
  StartLevel(7);
  ASSERT_EQ(GS::IsGameing, manager->NowGameState());
  ASSERT_TRUE(manager->CheckMatches({1, 0}, 3, false, Const::GemstoneType::None));
  const MatchGroupPtr pending = manager->MatchGroupList().front();
  clock_.Advance(2500);  // the clock moves on (no level step: the group stays pending); the end time is the exit's
  const int64_t exitSeconds = platform::Clock::NowUtcMs() / 1000;

  manager->exitGame(false);
  EXPECT_EQ(std::vector<Const::OverState>{Const::OverState::ManulExit}, heard);
  EXPECT_EQ(std::vector<Const::OverState>{Const::OverState::ManulExit}, services.overs);
  EXPECT_EQ(exitSeconds, manager->GetGemResult().EndTime);
  // The pending group is emptied, not only dropped: the hints may still hold it.
  EXPECT_TRUE(manager->MatchGroupList().empty());
  EXPECT_EQ(0, pending->CellCount);
  EXPECT_EQ(Const::PatternType::None, pending->PatternType);

  // Leaving again from the menu ends nothing more, and the end time stays.
  clock_.Advance(2000);
  manager->exitGame(false);
  EXPECT_EQ(1u, heard.size());
  EXPECT_EQ(exitSeconds, manager->GetGemResult().EndTime);
}

TEST_F(GemManagerLevelTest, EachLevelStartLetsTheRunningCheckReportAgain) {
  LevelDataChecker checker(*levels);
  StartLevel(7);
  // No yellow piece is on the running board and none drops: a yellow target of 3 can no longer be met.
  LevelRuntimeBoard board;
  board.level = 7;
  board.targetData.Set(6, 3);
  EXPECT_EQ(std::vector<int32_t>{6}, checker.CheckRuntime(board));
  EXPECT_TRUE(checker.CheckRuntime(board).empty());  // once per level
  StartLevel(7);
  EXPECT_EQ(std::vector<int32_t>{6}, checker.CheckRuntime(board));
}

TEST_F(GemManagerLevelTest, ANamedLevelOfAnyTypeIsReadyOneSecondAfterItsEntryStarts) {
  AddNamedLevel("castle2", LevelDoc(kStandingLine, 9, {{1, 5}}));
  for (int32_t type : {1, 2}) {
    SCOPED_TRACE(type);
    manager->selectGame(std::string("castle2"), static_cast<Const::GameType>(type), Const::GameRunType::LimitMove, "");
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
    manager->CheckEnterScene();
    EXPECT_FALSE(manager->IsTouchEnable());
    Step(0.05f, 18);  // 0.9 s: the 0.5 s slide is over, the 0.5 s wait is not
    EXPECT_FALSE(controller().BoardInitFinish());
    Step(0.05f, 4);  // 1.1 s
    EXPECT_TRUE(controller().BoardInitFinish());
    EXPECT_NEAR((9 - 4) * 0.6f, controller().CheckBoard()->transform().localPosition().x, 1e-4f);
    Step(0.05f, 2);
    EXPECT_TRUE(manager->IsTouchEnable());
    manager->exitGame(false);
  }
  // A replay of a named level starts at rest, ready at once.
  manager->selectGame(std::string("castle2"), static_cast<Const::GameType>(1), Const::GameRunType::Replay, "");
  manager->CheckEnterScene();
  EXPECT_TRUE(controller().BoardInitFinish());
}

class FakeUserData : public NullUserDataService {
 public:
  int32_t GetLife() override { return 5; }
  int32_t GetLevel() override { return 12; }
  std::string GetLightingEventStartTime() override { return ""; }
  void SaveLocalData() override {}
  int32_t GetButlersGitLv() override { return 3; }
  void TempResetButlersGitLv() override {}
  std::map<std::string, std::string> GetGemstoneConfig() override { return {}; }
  int32_t GetBulterGiftLevel() override { return 3; }
  int32_t GetKingsLevel() override { return 5; }
  std::vector<std::pair<int32_t, int32_t>> GetBagItems() override { return {{101, 2}, {7, 1}}; }
  std::vector<std::pair<int32_t, int64_t>> GetUnlimitedItems() override { return {{205, 1700000000123}}; }
};

class FakeClient : public IGameMessagePost {
 public:
  std::vector<std::pair<std::string, std::string>> posted;
  void HttpPost(std::string_view messageId, const nlohmann::ordered_json& params) override {
    posted.emplace_back(std::string(messageId), params.dump());
  }
};

TEST_F(GemManagerLevelTest, TheSyncsPostThePlayersProgressAndBag) {
  FakeUserData userData;
  FakeClient client;
  PlayServices::Container().Register<IUserDataService>(&userData);
  manager->SyncUserData();
  // Without a network client nothing is sent, and that is said.
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning, "user_data_save not sent: there is no network client"));

  PlayServices::Container().Register<IGameMessagePost>(&client);
  manager->SyncUserData();
  manager->SyncItemData();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"user_data_save", R"({"level":12,"butler_gift_level":3,"kings_level":5})"},
      {"item_save",
       R"({"items":[{"id":101,"count":2},{"id":7,"count":1}],"limit_items":[{"id":205,"timestamp":1700000000123}]})"},
  };
  EXPECT_EQ(expected, client.posted);
  PlayServices::Container().Clear();  // the fakes go before the level controller
}

class ZeroSafeArea : public ISdkServices {
 public:
  platform::Rect GetScreenSafeArea() override { return {}; }
};

TEST_F(GemManagerLevelTest, ALevelRunsWithoutServicesAndWithAnEmptySafeArea) {
  ZeroSafeArea sdk;
  for (const bool withSdk : {false, true}) {
    SCOPED_TRACE(withSdk ? "zero safe area" : "no services");
    PlayServices::Container().Clear();
    if (withSdk) PlayServices::Container().Register<ISdkServices>(&sdk);
    // Headless the screen is the platform's phone screen, so nothing divides by 0.
    ASSERT_EQ(1080, platform::Screen::width());
    ASSERT_EQ(1920, platform::Screen::height());
    StartLevel(8);
    ASSERT_TRUE(controller().BoardInitFinish());
    manager->DoSwap(CellGridManager::GetGemstone(2, 0, true, false), 3, 0);
    Step(1.0f / 60.0f, 300);
    EXPECT_EQ(GS::IsGameing, manager->NowGameState());
    EXPECT_EQ(1.0f, manager->CheckBordScale());
    // (4 - 1) x -0.6 + 5.75 - 0.6 for four rows, nothing for the even safe area, 20 / 1920 x -140 x 0.5.
    EXPECT_NEAR(2.6208333f, controller().NormalCheckBordYPos(), 1e-5f);
    // The move lined up the three 1s; they are gone and the columns above fell by one.
    EXPECT_EQ(11, manager->MoveNum());
    EXPECT_EQ(2, manager->ComposeMatchGroupIndex());
    std::vector<int32_t> bottom;
    for (int32_t c = 0; c < 4; ++c) {
      Gemstone* piece = CellGridManager::GetGemstone(c, 0, true, false);
      bottom.push_back(piece != nullptr ? piece->tiledId() : -1);
    }
    EXPECT_EQ((std::vector<int32_t>{2, 3, 2, 2}), bottom);
    EXPECT_EQ(withSdk, log_.Contains(platform::LogType::Warning,
                                     "the reported safe area (x:0, y:0, width:0, height:0) is empty; the "
                                     "whole screen is used"));
    manager->exitGame(false);
  }
  PlayServices::Container().Clear();
}

}  // namespace
}  // namespace Vantor::testing
