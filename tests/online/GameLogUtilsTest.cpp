/*
 * Checks log records from their parameters to their arrival at a collector. Parameters become a
 * list of values ordered by key, the list goes into a JSON record with player and device fields,
 * and the record is sent over HTTP. The tests follow that path: ordering and padding first, then
 * the record, the level result with its minimum interval, and last a gateway that receives the
 * records. Player data sits in static fields and the service container, which the tests fill
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "online/GameLogUtils.h"
#include "online/UserDataService.h"
#include "play/GemResult.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"

namespace Vantor::testing {
namespace {

using Json = nlohmann::json;

class GameLogUtilsTest : public OnlineTest {
 protected:
  // One test registers the address of a service on its own stack. Emptying the container keeps
  // later tests from finding that pointer.
  ~GameLogUtilsTest() override { PlayServices::Container().Clear(); }
  // Counts the captured log lines that start with this key, not the requests that arrived. The
  // closing comma stops a key from also matching a longer one that begins the same way.
  size_t Sent(const std::string& key) const {
    size_t count = 0;
    for (const auto& entry : log_.entries())
      if (entry.text.rfind("SendHttpLog:" + key + ",", 0) == 0) ++count;
    return count;
  }
};

TEST_F(GameLogUtilsTest, ValuesFollowTheKeysAndFillUpToThirty) {
  const std::vector<std::string> three = GameLogUtils::Values({{"c_x", "3"}, {"a_x", "1"}, {"b_x", "2"}});
  std::vector<std::string> expected = {"1", "2", "3"};
  // The added entries are empty strings, the filler expected after the three real values.
  expected.resize(30);
  EXPECT_EQ(three, expected);

  LogCollectorParameters many;
  std::vector<std::string> inOrder;
  for (int i = 30; i >= 0; --i) {  // 31 keys, added backwards
    // Keys sort as text, so the leading zero matters: without it "k10" would come before "k2" and
    // the numeric order expected below would not hold.
    const std::string key = (i < 10 ? "k0" : "k") + std::to_string(i);
    many.Append(key, "v" + std::to_string(i));
  }
  for (int i = 0; i <= 30; ++i) inOrder.push_back("v" + std::to_string(i));
  EXPECT_EQ(GameLogUtils::Values(many), inOrder);  // all 31 are kept
}

TEST_F(GameLogUtilsTest, ARecordIsCompactWithItsFieldsInOrder) {
  std::vector<std::string> values = {"12", "Bird", "6"};
  values.resize(30);
  Json expected = {{"key", "LevelError"},    {"cause1", "User"},   {"cause2", ""},       {"cause3", ""},
                   {"values", values},       {"uuid", "device-1"}, {"channel", 0},       {"uid", ""},
                   {"app_version", "1.0.0"}, {"app_build", 1},     {"time", 1767225600}, {"register_time", 0},
                   {"cv", "0-0-0-0"}};
  UserDataManager::userId = "u7";
  const LogCollectorParameters parameters{{"a_Level", "12"}, {"b_GemstoneType", "Bird"}, {"c_Count", "6"}};
  const auto record = GameLogUtils::BuildRecord("LevelError", "User", "", "", parameters);
  // Keys in the order written, compact.
  std::string keys;
  // Order needs its own check, because Json sorts its keys and the comparison after it would pass
  // for fields written in any order.
  for (const auto& [name, value] : record.items()) keys += name + ",";
  EXPECT_EQ(keys, "key,cause1,cause2,cause3,values,uuid,channel,uid,app_version,app_build,time,register_time,cv,");
  EXPECT_EQ(Json::parse(record.dump()), expected);  // no user id without the player data service
  // The user id has been set since before the first record, but it shows up only now that a
  // service is registered. The service must stay alive while records are built.
  UserDataService service;
  PlayServices::Container().Register<IUserDataService>(&service);
  UserDataManager::registerTime = 1700000000;
  const auto withPlayer = GameLogUtils::BuildRecord("k", "", "", "", {});
  EXPECT_EQ(withPlayer["uid"], "u7");
  EXPECT_EQ(withPlayer["register_time"], 1700000000);
}

TEST_F(GameLogUtilsTest, ALevelResultListsTheRecordsFieldsByKey) {
  GemResult result;
  result.Level = 37;
  result.MoveNum = 25;
  result.UseMoveNum = 18;
  result.AddMoveCount = 5;
  result.ButlerLevel = 2;
  result.StartTime = 1000;
  result.EndTime = 1096;
  result.SetLevelPassType(2);
  result.BuyEndItem = "4,9";
  result.lightingEventStartTime = "2026-01-01";
  UserDataManager::abMode = "b";
  // Given out of order on purpose: the counts must appear as 0, 4, 7, following the ids 3, 12, 21.
  // Among the other values, 96 is the end time 1096 less the start time 1000.
  const LevelTargetRecord targets{{21, 7}, {3, 0}, {12, 4}};
  EXPECT_EQ(GameLogUtils::Values(GameLogUtils::LevelResultParameters(result, false, targets)),
            (std::vector<std::string>{"fail", "2", "37",  "25", "18",         "96", "2", "5", "0", "0",
                                      "0",    "0", "0",   "0",  "0",          "",   "0", "4", "7", "",
                                      "0",    "2", "4,9", "1",  "2026-01-01", "b",  "",  "",  "",  ""}));
  // A kingdom level name takes the place of the level number in the third value and turns the
  // second from 2 to 1.
  GemResult kingdom;
  kingdom.kingdomLevel = "castle-3";
  const auto values = GameLogUtils::Values(GameLogUtils::LevelResultParameters(kingdom, true, {}));
  EXPECT_EQ(values[0], "win");
  EXPECT_EQ(values[1], "1");
  EXPECT_EQ(values[2], "castle-3");
  EXPECT_EQ(values[22], "");  // nothing bought
  EXPECT_EQ(values[23], "0");
}

TEST_F(GameLogUtilsTest, LevelResultsWithinFiveSecondsOfTheLastAreNotSent) {
  Global::logUrl = "http://127.0.0.1:9/log";
  Manager();
  GemResult result;
  // Each step gives the milliseconds to advance and whether the result goes out. The calls fall at
  // 0, 4999, 5000, 9000 and 10000. Exactly 5000 after the last sent result is enough, and a
  // refused call does not restart the wait: the one at 5000 passes just 1 ms after a refusal.
  const std::pair<int64_t, bool> steps[] = {{0, true}, {4999, false}, {1, true}, {4000, false}, {1000, true}};
  size_t sent = 0;
  for (const auto& [advance, expectSent] : steps) {
    clock_.Advance(advance);
    // Cleared at each step, so the checks below see only the lines of that one call.
    log_.Clear();
    GameLogUtils::LogLevelResult(result, true, {});
    if (expectSent) ++sent;
    EXPECT_EQ(Sent("LevelResult"), expectSent ? 1u : 0u) << advance;
    EXPECT_EQ(log_.Contains(platform::LogType::Error, "Error LevelResult Log"), !expectSent) << advance;
    EXPECT_EQ(log_.Contains(platform::LogType::Log,
                            "Result:level_type = 2, level=, ButlerLevel=0, StartTime=0, EndTime=0, UseMoveNum=0, "
                            "MoveNum=0, AddMoveCount=0 \r\nboost index:1 count:0 boost index:2 count:0 "
                            "boost index:3 count:0 \r\n"
                            "game skill index:1 count:0 game skill index:2 count:0 game skill index:3 count:0 "
                            "game skill index:4 count:0 "),
              expectSent);
  }
  EXPECT_EQ(sent, 3u);
}

TEST_F(GameLogUtilsTest, TheCataloguesRecordsReachTheCollector) {
  GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  Manager();
  GameLogUtils::LogLoginTrace(3, 1);
  GameLogUtils::LogLoginResult(200, 1015, "stale");
  // The sign of the change moves into cause2 and the value keeps the amount: -30 is expected as
  // "-" with "30", and the gold gain of 50 as "+" with "50".
  GameLogUtils::LogItem("shop", 1000021, -30, 100, 70);
  GameLogUtils::LogGoldEvent("shop", 50, 70, 120, "buy");
  GameLogUtils::LogUnlimitedItem(1000022, 3600, 1767225600 + 3600);
  GameLogUtils::LogRefreshUserData(12, 15);
  HttpLogCollector collector;
  collector.SendHttpLog("LevelError", {{"a_Level", "12"}}, "User");
  // Seven records are due: six from the calls on GameLogUtils and one sent straight through the
  // collector.
  ASSERT_TRUE(StepUntil([&] { return gateway.Records().size() == 7; }));
  struct Expected {
    const char* key;
    const char* cause1;
    const char* cause2;
    std::vector<std::string> values;  // the first ones; the rest are ""
  };
  const Expected expected[] = {
      {"LoginTrace", "User", "", {"3", "1", "1767225600"}},
      {"LoginTrace", "User", "", {"LoginResult", "0", "1767225600", "200", "1015", "stale"}},
      {"item", "shop", "-", {"1000021", "30", "100", "70"}},
      {"gold_event", "shop", "+", {"50", "70", "120", "buy"}},
      {"unlimited_item", "", "", {"1000022", "3600", "2026-01-01 00:00:00", "2026-01-01 01:00:00"}},
      {"RefreshUserData", "token", "", {"12", "", "15", ""}},
      {"LevelError", "User", "", {"12"}},
  };
  // The unqueued requests may arrive in any order: match them by content.
  std::vector<Json> records = gateway.Records();
  for (const Expected& e : expected) {
    // Received records carry the full thirty values, so the short lists in the table are padded
    // before they are compared.
    std::vector<std::string> values = e.values;
    values.resize(30);
    // Matches are not removed from the list. The two LoginTrace rows share key and causes and are
    // told apart by their values alone, so seven different rows found among seven records account
    // for each of them once.
    const auto found = std::find_if(records.begin(), records.end(), [&](const Json& r) {
      return r["key"] == e.key && r["cause1"] == e.cause1 && r["cause2"] == e.cause2 && r["values"] == values;
    });
    EXPECT_NE(found, records.end()) << e.key << " " << e.cause1;
  }
}

}  // namespace
}  // namespace Vantor::testing
