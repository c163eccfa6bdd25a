#include "online/UserDataService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "PlayerStore.h"
#include "foundation/TimeManager.h"
#include "foundation/Timer.h"
#include "online/LoginRequest.h"
#include "online/LoginResponse.h"
#include "platform/framework/Messenger.h"
#include "play/PlayServices.h"

namespace Vantor::testing {
namespace {

using Json = nlohmann::json;
using UDM = UserDataManager;

// The player data service against the test gateway: the login's answer merged, then the changes synced
// once a second.
class UserDataServiceTest : public OnlineTest {
 protected:
  UserDataServiceTest() : store(dataRoot()) {
    TimeManager::initMgr();
    service = std::make_shared<UserDataService>();
    PlayServices::Container().Register<IUserDataService>(service);
    NetEventManager::AddEventHandler("login", NetEventManager::Handler(platform::ListenerKey("test.login"),
                                                                       [](const std::string&, const NetResult& r) {
                                                                         LoginResponse::ParseLoginRespone(r);
                                                                       }));
    NetEventManager::AddEventHandler(
        "echo_reload",
        NetEventManager::Handler(platform::ListenerKey("test.reload"), [](const std::string&, const NetResult& r) {
          LoginResponse::ParseReloadResponse(r);
        }));
  }
  ~UserDataServiceTest() override { PlayServices::Container().Unregister<IUserDataService>(); }

  /// A returning player on this device, loaded, with these items and level.
  void LocalPlayer(int32_t level, const ItemCounts& items) {
    platform::BinaryFilePreferences& prefs = store.Open();
    prefs.SetString("Token", "old-token");
    prefs.SetInt("Level", level);
    std::string list = "[";
    for (const auto& [id, count] : items)
      list += (list.size() > 1 ? "," : "") + Json{{"Key", id}, {"Value", count}}.dump();
    prefs.SetString("BagItem", list + "]");
    UDM::Init({});
  }
  /// Logs in and steps until the answer is merged.
  void LogIn(GatewayProcess& gateway) {
    UseGateway(gateway);
    // No gateway here is silent, so the usual time-out stays: on a loaded machine a one-second one turns a
    // late answer into a second try, which takes the scenario's next outcome and sends the message twice.
    Manager().client().webReqTimeout = 10;
    LoginRequest::RequestLogin();
    ASSERT_TRUE(StepUntil([] { return Global::LoginSuccess; }));
  }
  /// The game messages the gateway got with this id, in order (their "data").
  std::vector<Json> Sent(GatewayProcess& gateway, const std::string& id) {
    std::vector<Json> out;
    for (const Json& request : gateway.Requests())
      if (request["path"] == "/req")
        for (const Json& message : request["request"]["msg_list"])
          if (message["id"] == id) out.push_back(message["data"]);
    return out;
  }
  /// Frames that take no game time (no timer ticks) while the requests go out and come back.
  template <typename F>
  bool Pump(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine().Step(0.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  /// Frames without game time until every queued message has gone out and its answer (or failure) has been
  /// handed on; the gateway writes its line before it answers, so what it took is all in Requests() by then.
  [[nodiscard]] bool Idle() {
    const HttpClient& client = HttpManager::Instance()->client();
    return Pump([&] { return client.sendList().empty() && client.receiveList().empty(); });
  }

  PlayerStore store;
  std::shared_ptr<UserDataService> service;
};

TEST_F(UserDataServiceTest, AHigherServerLevelReplacesTheLocalItems) {
  LocalPlayer(3, ItemCounts{{7, 2}, {1000021, 10}});
  UDM::AddUnlimitedItem(1000022, 1000022, 600);
  UDM::AddFreeLife({FreeLife()});
  // No "limit_items" in the answer: the local ones stay; an empty "help_lifes": none are left.
  GatewayProcess gateway(key, Json::object(),
                         Json{{"level", 5},
                              {"help_lifes", Json::array()},
                              {"butler_gift_level", 2},
                              {"items", {{{"id", 7}, {"count", 9}}, {{"id", 1000020}, {"count", 4}}}},
                              {"superball_level", 3}});
  LogIn(gateway);
  EXPECT_EQ(UDM::GetLevel(), 5);
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{7, 9}, {1000020, 4}}));
  EXPECT_EQ(UDM::Life, 4);  // the lives came with the items
  EXPECT_EQ(UDM::GetUnlimitedItems().size(), 1u);
  EXPECT_TRUE(UDM::GetFreeLives().empty());
  EXPECT_EQ(UDM::GetButlersGitLv(), 2);
  EXPECT_EQ(UDM::GetIntConfig("SuperBallLevel"), 3);
  EXPECT_EQ(UDM::GetToken().rfind("gw-", 0), 0u);  // the gateway's token replaced the old one
  auto saved = store.Saved();
  EXPECT_EQ(saved->GetInt("Level"), 5);
  EXPECT_EQ(saved->GetString("BagItem"), R"([{"Key":7,"Value":9},{"Key":1000020,"Value":4}])");
  // Nothing goes back: the server's copy is what the player has now.
  service->SyncData();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(gateway.Requests().size(), 1u);
  EXPECT_TRUE(Sent(gateway, "user_data_save").empty());
  EXPECT_TRUE(Sent(gateway, "item_save").empty());
}

TEST_F(UserDataServiceTest, ALowerServerLevelGetsTheLocalCopyInFull) {
  LocalPlayer(8, ItemCounts{{7, 2}, {1000020, 3}});
  GatewayProcess gateway(key, Json::object(), Json{{"level", 6}, {"items", {{{"id", 7}, {"count", 40}}}}});
  LogIn(gateway);
  ASSERT_TRUE(StepUntil([&] { return !Sent(gateway, "item_save").empty(); }));
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{7, 2}, {1000020, 3}}));
  const std::vector<Json> userData = Sent(gateway, "user_data_save");
  ASSERT_EQ(userData.size(), 1u);
  EXPECT_EQ(userData[0], Json::parse(R"({"level":8,"butler_gift_level":0,"kings_level":0,"superball_level":0,)"
                                     R"("uuid":"device-1"})"));
  EXPECT_EQ(Sent(gateway, "item_save"),
            std::vector<Json>{Json::parse(R"({"type":1,"items":[{"id":7,"count":2},{"id":1000020,"count":3}],)"
                                          R"("limit_items":[],"help_lifes":[],"uuid":"device-1"})")});
}

TEST_F(UserDataServiceTest, AtEqualLevelsTheDifferencesGoOutWithTheLocalCounts) {
  LocalPlayer(4, ItemCounts{{7, 2}, {8, 1}, {1000020, 5}});
  // The server has 7 at 3 (differs), 1000020 at 5 (the same), and does not know 8.
  GatewayProcess gateway(key, Json::object(),
                         Json{{"level", 4},
                              {"items", {{{"id", 7}, {"count", 3}}, {{"id", 1000020}, {"count", 5}}}},
                              {"help_lifes", {{{"id", 31}, {"user_id", "u-5"}, {"user_name", "Eve"}}}}});
  LogIn(gateway);
  ASSERT_TRUE(StepUntil([&] { return !Sent(gateway, "item_save").empty(); }));
  EXPECT_EQ(Sent(gateway, "item_save"),
            std::vector<Json>{Json::parse(R"({"type":0,"items":[{"id":7,"count":2},{"id":8,"count":0}],)"
                                          R"("limit_items":[],"uuid":"device-1"})")});
  EXPECT_TRUE(Sent(gateway, "user_data_save").empty());  // the same level and butler level
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{7, 2}, {8, 1}, {1000020, 5}}));
  ASSERT_EQ(UDM::GetFreeLives().size(), 1u);
  EXPECT_EQ(UDM::GetFreeLives()[0].HelpId(), 31);
}

TEST_F(UserDataServiceTest, ChangesWithinASecondLeaveInOneUpdateWithTheFinalCount) {
  LocalPlayer(1, ItemCounts{{1000021, 10}});
  GatewayProcess gateway(key, Json::object(), Json{{"level", 1}});
  // Before the login no user id is known: a sync step sends nothing, and there is no timer yet.
  service->AddBagItem(1000021, 5, "shop");
  UseGateway(gateway);
  service->SyncData();
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(gateway.Requests().empty());
  EXPECT_FALSE(service->syncDataTimer);
  LogIn(gateway);
  ASSERT_TRUE(service->syncDataTimer);
  EXPECT_TRUE(service->syncDataTimer->isRunning());
  // The login's own comparison: equal levels, no items from the server, an empty update.
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Sent(gateway, "item_save").size(), 1u);
  EXPECT_EQ(Sent(gateway, "item_save")[0], Json::parse(R"({"type":0,"items":[],"limit_items":[],"uuid":"device-1"})"));
  EXPECT_EQ(service->GetLife(), 5);
  service->AddBagItem(1000021, 5, "shop");
  service->AddBagItem(1000021, 7, "shop");
  service->SubLife(1);
  // A second and a bit of frames: the timer's tick (or two) send one update; a second more sends nothing.
  Step(1.0f / 60.0f, 70);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent(gateway, "item_save").size(), 2u);
  Step(1.0f / 60.0f, 70);
  ASSERT_TRUE(Idle());
  const std::vector<Json> updates = Sent(gateway, "item_save");
  ASSERT_EQ(updates.size(), 2u);
  EXPECT_EQ(updates.back(), Json::parse(R"({"type":0,"items":[{"id":1000021,"count":27},{"id":1000020,"count":4}],)"
                                        R"("limit_items":[],"uuid":"device-1"})"));
}

TEST_F(UserDataServiceTest, AGatewayFailingWithStatus500LosesNoChange) {
  LocalPlayer(2, ItemCounts{{1000021, 10}});
  GatewayProcess gateway(key, Json{{"item_save", {"ok", "500"}}}, Json{{"level", 2}});
  LogIn(gateway);
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Sent(gateway, "item_save").size(), 1u);  // the login's comparison: ok
  service->AddBagItem(1000021, 1, "shop");
  service->SyncData();
  ASSERT_TRUE(Idle());  // sent, answered 500 and failed at once: marked again
  ASSERT_EQ(Sent(gateway, "item_save").size(), 2u);
  EXPECT_EQ(service->updateBagItem, std::vector<int32_t>{1000021});
  service->AddBagItem(7, 1, "shop");
  service->SyncData();
  ASSERT_TRUE(Idle());
  const std::vector<Json> updates = Sent(gateway, "item_save");
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_EQ(updates[1]["items"], Json::parse(R"([{"id":1000021,"count":11}])"));
  // The failed change goes out again beside the new one.
  EXPECT_EQ(updates[2]["items"], Json::parse(R"([{"id":1000021,"count":11},{"id":7,"count":1}])"));
  service->SyncData();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent(gateway, "item_save").size(), 3u);  // answered: nothing more to send
}

TEST_F(UserDataServiceTest, AChangedTokenReloadsTheServersCopyAndLeavesTheDataReadOnly) {
  LocalPlayer(3, ItemCounts{{1000021, 10}});
  GatewayProcess gateway(key, Json{{"user_data_save", {"token:another-token"}}}, Json{{"level", 3}});
  LogIn(gateway);
  int reloaded = 0;
  platform::ScopedSubscription heardReload =
      platform::Messenger::Default().Subscribe("ReloadUserBaseData", [&] { ++reloaded; });
  ASSERT_TRUE(Pump([&] { return gateway.Requests().size() == 2; }));  // the login's comparison
  const Timer* timer = service->syncDataTimer.get();
  service->SetLevel(4, true);
  service->SyncData();
  ASSERT_TRUE(Pump([&] { return reloaded > 0; }));
  EXPECT_EQ(service->syncDataTimer.get(), timer);  // made once, at the first merge
  EXPECT_EQ(Global::dataMode, Global::DataMode::Readonly);
  std::vector<std::string> ids;
  for (const Json& request : gateway.Requests()) ids.push_back(request["ids"][0]);
  ASSERT_GE(ids.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 4),
            (std::vector<std::string>{"login", "item_save", "user_data_save", "reload"}));
  // The reloaded copy has the lower level: the local one goes back to the server.
  ASSERT_TRUE(Pump([&] { return Sent(gateway, "user_data_save").size() == 2; }));
  EXPECT_EQ(Sent(gateway, "user_data_save")[1]["level"], 4);
}

TEST_F(UserDataServiceTest, ForwardersMarkWhatTheServerMustHear) {
  LocalPlayer(3, ItemCounts{{7, 2}});
  EXPECT_EQ(service->GetLife(), 5);
  // The lives are brought to a count by adding or taking the difference; an addition stops at the maximum.
  service->SetLife(2);
  EXPECT_EQ(service->GetLife(), 2);
  service->SetLife(4);
  EXPECT_EQ(service->GetLife(), 4);
  service->SetLife(9);
  EXPECT_EQ(service->GetLife(), 5);
  EXPECT_FALSE(service->SubBagItem(7, 3, "shop"));  // nothing taken: nothing to tell
  service->SetKingsLevel(2);                        // the kings level is not the server's
  service->SetLevel(4, false);
  EXPECT_EQ(service->updateBagItem, std::vector<int32_t>{1000020});
  EXPECT_FALSE(service->baseDataDirty);
  EXPECT_TRUE(service->SubBagItem(7, 2, "shop"));
  service->AddUnlimitedItemTime(1000022, 1000022, 60);
  service->SetBulterGiftLevel(1);
  EXPECT_EQ(service->updateBagItem, (std::vector<int32_t>{1000020, 7}));
  EXPECT_EQ(service->updateUnlimitedItem, std::vector<int32_t>{1000022});
  EXPECT_TRUE(service->baseDataDirty);
  EXPECT_TRUE(AnyLineContains(R"(SendHttpLog:item, data:{"key":"item","cause1":"shop","cause2":"-",)"));
}

TEST_F(UserDataServiceTest, FreeLivesFromTheScriptsAreTakenOnlyWhenTheyAllRead) {
  LocalPlayer(3, {});
  service->UpdateFreeLifeByJson(R"([{"id":5,"user_id":"u-2","user_name":"Bo"},{"id":6}])");
  ASSERT_EQ(service->GetFreeLives().size(), 2u);
  EXPECT_EQ(store.Saved()->GetString("FreeLives"),
            R"([{"HelpId":5,"UserId":"u-2","UserName":"Bo"},{"HelpId":6,"UserId":"","UserName":""}])");
  const std::pair<const char*, const char*> refused[] = {
      {"not json", "UpdateFreeLifeByJson:it is not JSON not json"},
      {R"({"id":5})", R"(UpdateFreeLifeByJson:it is not a JSON array {"id":5})"},
      {R"([{"id":7},{"user_id":"u-3"}])",
       R"(UpdateFreeLifeByJson:a free life without an integer "id" [{"id":7},{"user_id":"u-3"}])"},
  };
  for (const auto& [json, line] : refused) {
    service->UpdateFreeLifeByJson(json);
    EXPECT_TRUE(log_.Contains(line)) << json;
    EXPECT_EQ(service->GetFreeLives().size(), 2u) << json;
  }
  EXPECT_EQ(service->GetLife(), 5);
  EXPECT_FALSE(service->UseFreeLife(6));  // at the maximum
  service->SubLife(1);
  EXPECT_TRUE(service->UseFreeLife(6));
  EXPECT_EQ(service->GetLife(), 5);
  EXPECT_FALSE(service->UseFreeLife(6));
  ASSERT_EQ(service->updateFreeLives.size(), 1u);
  EXPECT_EQ(service->updateFreeLives[0].HelpId(), 6);
}

TEST_F(UserDataServiceTest, AResetGivesANewPlayersDataAndSendsItInFull) {
  LocalPlayer(9, ItemCounts{{7, 2}, {1000021, 400}});
  UDM::ButlersGitLv = 3;
  service->AddUnlimitedItemTime(1000022, 1000022, 60);
  Manager().client().Clear();
  service->ResetUserData();
  EXPECT_EQ(UDM::GetLevel(), 1);
  EXPECT_EQ(UDM::GetButlersGitLv(), 0);
  EXPECT_TRUE(UDM::GetUnlimitedItems().empty());
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{1000021, 0}, {1000020, 0}}));  // no "default_gold" configured
  auto saved = store.Saved();
  EXPECT_EQ(saved->GetInt("Level"), 1);
  EXPECT_EQ(saved->GetString("UnlimitedItem"), "[]");
  std::vector<std::string> queued;
  for (const HttpNetMsgPtr& msg : Manager().client().sendList()) queued.push_back(msg->id);
  EXPECT_EQ(queued, (std::vector<std::string>{"user_data_save", "item_save"}));
  Manager().client().Clear();
}

}  // namespace
}  // namespace Vantor::testing
