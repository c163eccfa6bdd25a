#include "online/PlayerSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "board/Gemstone.h"
#include "online/UserDataService.h"
#include "platform/crypto/Hex.h"
#include "platform/runtime/Application.h"
#include "play/PlayFixture.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;

// Four columns, four rows (top row first), no fill points: swapping the bottom row's last two gems lines up
// three 1s.
const std::vector<std::vector<int32_t>> kOneMatch = {
    {5, 4, 5, 4},
    {4, 5, 4, 5},
    {2, 3, 2, 3},
    {1, 1, 2, 1},
};

class PlayerSessionTest : public PlayTest {
 protected:
  PlayerSessionTest() {
    ResetOnlineGlobals();
    UserDataManager::Reset();
    platform::NativeSdk::SetConfigValue("framework.preferences-key", "00112233445566778899aabbccddeeff");
  }
  ~PlayerSessionTest() override {
    UserDataManager::Reset();
    ResetOnlineGlobals();
  }

  /// Plays the level with its one matching swap and steps until it has ended.
  void PlayOneSwap(int32_t level, int32_t moves, int32_t targetCount) {
    AddLevel(level, LevelDoc(kOneMatch, moves, {{1, targetCount}}, 0));
    StartLevel(level);
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
    manager->DoSwap(CellGridManager::GetGemstone(2, 0, true, false), 3, 0);
    for (int i = 0; i < 600 && manager->NowGameState() == GS::IsGameing; ++i) Step(0.02f);
  }
  /// A new run: the player data forgotten, then read from the file again.
  void Restart(std::unique_ptr<PlayerSession>& session) {
    session.reset();
    UserDataManager::Reset();
    session = std::make_unique<PlayerSession>();
  }
};

TEST_F(PlayerSessionTest, AWinMovesThePlayersLevelOnAndALossTakesALifeBothKeptAcrossRuns) {
  auto session = std::make_unique<PlayerSession>();
  EXPECT_TRUE(std::filesystem::exists(platform::Application::persistentDataPath() + "/player.prefs"));
  EXPECT_EQ(session->service().GetLevel(), 1);
  EXPECT_EQ(session->service().GetLife(), 5);

  PlayOneSwap(1, 12, 3);
  EXPECT_EQ(GS::IsWin, manager->NowGameState());
  EXPECT_EQ(session->service().GetLevel(), 2);
  Restart(session);
  EXPECT_EQ(session->service().GetLevel(), 2);
  EXPECT_EQ(session->service().GetLife(), 5);

  // One move, ten blue gems wanted: three are not enough.
  PlayOneSwap(2, 1, 10);
  EXPECT_EQ(GS::IsLost, manager->NowGameState());
  EXPECT_EQ(session->service().GetLife(), 4);
  EXPECT_EQ(session->service().GetLevel(), 2);
  Restart(session);
  EXPECT_EQ(session->service().GetLife(), 4);
  // The refill clock started at the loss, moments ago.
  EXPECT_GE(session->service().GetLastLifeTime(), 595);
  EXPECT_LE(session->service().GetLastLifeTime(), 600);
}

}  // namespace
}  // namespace Vantor::testing
