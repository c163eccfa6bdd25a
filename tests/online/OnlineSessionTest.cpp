/*
 * Plays one level to its win beside a local gateway process and checks the single result record
 * that reaches the collector. The fixture resets the online globals and sets a fresh gateway key;
 * the test then writes the gateway's addresses into the settings, and constructing OnlineSession
 * carries them into Global. The addresses must therefore be set before the session exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GatewayProcess.h"
#include "OnlineFixture.h"
#include "board/Gemstone.h"
#include "online/OnlineSession.h"
#include "play/PlayFixture.h"

namespace Vantor::testing {
namespace {

using Json = nlohmann::json;
using GS = Const::GameState;

// Four columns, four rows (top row first), no fill points. Swapping the bottom row's last two gems lines up
// three 1s, which is the whole target.
const std::vector<std::vector<int32_t>> kOneMatch = {
    {5, 4, 5, 4},
    {4, 5, 4, 5},
    {2, 3, 2, 3},
    {1, 1, 2, 1},
};

class OnlineSessionTest : public PlayTest {
 protected:
  OnlineSessionTest() : key(RandomGatewayKey()) {
    ResetOnlineGlobals();
    platform::NativeSdk::SetConfigValue("application.config-group", "develop");
    platform::NativeSdk::SetConfigValue("application.develop.gateway_key", key);
  }
  ~OnlineSessionTest() override { ResetOnlineGlobals(); }

  std::string key;
};

TEST_F(OnlineSessionTest, AWonLevelPostsItsResultRecordToTheCollector) {
  GatewayProcess gateway(key, Json::object());
  ASSERT_TRUE(gateway.running());
  platform::NativeSdk::SetConfigValue("application.develop.gateway", gateway.Address());
  platform::NativeSdk::SetConfigValue("application.develop.log", gateway.LogAddress());
  // The reset left "device-1" here. Emptied, the id checked below can only come from the native
  // setting.
  Global::DeviceUUID.clear();
  platform::NativeSdk::SetConfigValue("native.device-id", "desk-7");
  OnlineSession session(engine(), "");
  EXPECT_EQ(Global::gatewayUrl, gateway.Address());
  EXPECT_EQ(Global::logUrl, gateway.LogAddress());
  EXPECT_EQ(Global::DeviceUUID, "desk-7");

  AddLevel(5, LevelDoc(kOneMatch, 12, {{1, 3}}, 0));
  StartLevel(5);
  ASSERT_EQ(GS::IsGameing, manager->NowGameState());
  // Column 2 of the bottom row holds the 2 and column 3 a 1, so 1 1 2 1 becomes 1 1 1 2 and meets
  // the target of three.
  manager->DoSwap(CellGridManager::GetGemstone(2, 0, true, false), 3, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for the record, not for the win: the post needs real time as well as frames, which the
  // short sleep provides.
  while (gateway.Records().empty() && std::chrono::steady_clock::now() < deadline) {
    Step(0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(GS::IsWin, manager->NowGameState());
  const auto records = gateway.Records();
  ASSERT_EQ(records.size(), 1u);
  const Json& record = records[0];
  EXPECT_EQ(record["key"], "LevelResult");
  EXPECT_EQ(record["cause1"], "User");
  EXPECT_EQ(record["uuid"], "desk-7");
  const auto values = record["values"].get<std::vector<std::string>>();
  // Fatal on purpose, because the fixed indexes below, up to 25, rely on this size.
  ASSERT_EQ(values.size(), 30u);
  // win, a numbered level, level 5, 12 moves given, 1 used; the blue target met (0 left).
  const std::vector<std::string> head = {"win", "2", "5", "12", "1"};
  EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 5), head);
  EXPECT_EQ(values[16], "0");  // q_target_1
  EXPECT_EQ(values[17], "");   // no second target
  EXPECT_EQ(values[25], "a");  // z_abMode
}

}  // namespace
}  // namespace Vantor::testing
