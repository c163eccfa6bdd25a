/*
 * Tests the way from the login request to the merged player data. One group hands ready-made
 * answers straight to the response parser, and another sends a real login through the manager to a
 * gateway process, with a handler that passes the result to the same parser. Nearly all of them
 * start from a stored local player at level 6, so a rejected answer can be recognised by level,
 * items and token staying as they were. The outcome is also read from the log, where each login
 * attempt leaves a trace record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "PlayerStore.h"
#include "foundation/TimeManager.h"
#include "online/LoginRequest.h"
#include "online/LoginResponse.h"
#include "online/UserDataService.h"
#include "platform/framework/Messenger.h"
#include "play/PlayServices.h"

namespace Vantor::testing {
namespace {

using Json = nlohmann::json;
using UDM = UserDataManager;
using platform::OrderedJson;

class LoginTest : public OnlineTest {
 protected:
  LoginTest() : store(dataRoot()) {
    TimeManager::initMgr();
    // The container and the fixture share one object, so the tests can read through this pointer
    // what the merge wrote to the service.
    service = std::make_shared<UserDataService>();
    PlayServices::Container().Register<IUserDataService>(service);
    Manager();
  }
  // The container outlives the fixture, so the service is taken out again for the next test.
  ~LoginTest() override { PlayServices::Container().Unregister<IUserDataService>(); }

  /// A returning player at level 6 with one item.
  void LocalPlayer() {
    // The preferences have to be written before Init, which loads the player from them.
    platform::BinaryFilePreferences& prefs = store.Open();
    prefs.SetString("Token", "old-token");
    prefs.SetInt("Level", 6);
    prefs.SetString("BagItem", R"([{"Key":7,"Value":2}])");
    UDM::Init({});
  }
  // Builds a login result as it would arrive with HTTP status 200. The server code keeps its
  // default, which shows up as "0" in the traces.
  static NetResult Answer(const std::string& data) {
    NetResult result;
    result.Id = "login";
    result.ResponseCode = 200;
    result.ResultData = OrderedJson::parse(data);
    return result;
  }
  /// The values of the last "LoginTrace" record written: stage, sub index, time, HTTP code, server code, text.
  std::vector<std::string> LastTrace() const {
    const std::string prefix = "SendHttpLog:LoginTrace, data:";
    std::vector<std::string> values;
    // Later matches overwrite earlier ones, so the newest record remains.
    for (const auto& entry : log_.entries())
      if (entry.text.rfind(prefix, 0) == 0)
        values = Json::parse(entry.text.substr(prefix.size()))["values"].get<std::vector<std::string>>();
    // With no record found this gives six empty strings, so a comparison fails in the ordinary way
    // and an index up to 5 stays valid.
    values.resize(6);
    values[2] = "";  // the time
    return values;
  }

  PlayerStore store;
  std::shared_ptr<UserDataService> service;
};

// The build number is lifted from the device information to the top level with its type unchanged:
// 12 stays a number and "12b" stays text. If it is missing, the member is left out. Empty
// information is quietly skipped, while broken JSON, or JSON that is no object, is left out and
// logged.
TEST_F(LoginTest, TheLoginObjectCarriesTheDeviceInformationWhenItParses) {
  const struct {
    const char* deviceInfo;
    const char* expect;
    bool logged;
  } cases[] = {
      {R"({"app_build":12,"platform":"desktop"})",
       R"({"uuid":"device-1","channel":"desktop","app_build":12,"device_info":{"app_build":12,"platform":"desktop"}})",
       false},
      {R"({"app_build":"12b"})",
       R"({"uuid":"device-1","channel":"desktop","app_build":"12b","device_info":{"app_build":"12b"}})", false},
      {R"({"platform":"x"})", R"({"uuid":"device-1","channel":"desktop","device_info":{"platform":"x"}})", false},
      {"", R"({"uuid":"device-1","channel":"desktop"})", false},
      {"{app_build", R"({"uuid":"device-1","channel":"desktop"})", true},
      {"[12]", R"({"uuid":"device-1","channel":"desktop"})", true},
  };
  for (const auto& c : cases) {
    log_.Clear();
    // Comparing the dumped text checks the order of the members as well as their values.
    EXPECT_EQ(LoginRequest::LoginObject(c.deviceInfo).dump(), c.expect) << c.deviceInfo;
    EXPECT_EQ(AnyLineContains("Parse device json failed:"), c.logged) << c.deviceInfo;
  }
  // "desktop" above is merely the default; a configured channel takes its place.
  platform::NativeSdk::SetConfigValue("native.channel", "store-3");
  EXPECT_EQ(LoginRequest::LoginObject("")["channel"], "store-3");
}

// Two kinds of failure are told apart by the trace. An answer with no data is recorded with -1 for
// both codes, and data without a usable id and level, or with a member of the wrong type, with the
// codes it came with. One bad member rejects the whole answer: level 9 in the later cases is
// readable, yet the player stays at 6.
TEST_F(LoginTest, ABadAnswerIsTracedAndLeavesTheLocalDataAlone) {
  LocalPlayer();
  const struct {
    const char* what;
    const char* data;
    std::vector<std::string> trace;
    const char* error;
  } cases[] = {
      {"no data", R"("")", {"LoginResult", "0", "", "-1", "-1", "no response data"}, nullptr},
      {"no data at all", "null", {"LoginResult", "0", "", "-1", "-1", "no response data"}, nullptr},
      {"an error answer", R"({"err_message":"x"})", {"LoginResult", "0", "", "200", "0", "core data missing"}, nullptr},
      {"no level", R"({"id":"p-1"})", {"LoginResult", "0", "", "200", "0", "core data missing"}, nullptr},
      {"level as text",
       R"({"id":"p-1","level":"9"})",
       {"LoginResult", "0", "", "200", "0", "core data missing"},
       R"("level" is not an integer)"},
      {"items not a list",
       R"({"id":"p-1","level":9,"items":{"7":3}})",
       {"LoginResult", "0", "", "200", "0", "core data missing"},
       R"("items" is not a list)"},
      {"an item without a count",
       R"({"id":"p-1","level":9,"items":[{"id":7,"count":3},{"id":8}]})",
       {"LoginResult", "0", "", "200", "0", "core data missing"},
       R"(an entry of "items" is unreadable: {"id":8})"},
      {"a timed item's end as text",
       R"({"id":"p-1","level":9,"limit_items":[{"id":7,"timestamp":"soon"}]})",
       {"LoginResult", "0", "", "200", "0", "core data missing"},
       R"(an entry of "limit_items" is unreadable)"},
      {"registration time as text",
       R"({"id":"p-1","level":9,"register_time":"today"})",
       {"LoginResult", "0", "", "200", "0", "core data missing"},
       R"("register_time" is not an integer)"},
  };
  for (const auto& c : cases) {
    log_.Clear();
    EXPECT_FALSE(LoginResponse::ParseLoginRespone(Answer(c.data))) << c.what;
    EXPECT_EQ(LastTrace(), c.trace) << c.what;
    // For cases without an expected error the bare prefix is searched, so no message of this kind
    // may appear, whatever its reason.
    const std::string unreadable = "LoginResponse: the player data of the answer is unreadable (";
    EXPECT_EQ(AnyLineContains(unreadable + (c.error != nullptr ? c.error : "")), c.error != nullptr) << c.what;
    EXPECT_FALSE(Global::LoginSuccess) << c.what;
    EXPECT_EQ(UDM::GetLevel(), 6) << c.what;
    // Item 7 keeps its stored count. The second entry wasn't stored by LocalPlayer; it is part of
    // the bag with a count of 0.
    EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{7, 2}, {1000020, 0}})) << c.what;
    EXPECT_EQ(UDM::GetToken(), "old-token") << c.what;
    EXPECT_TRUE(UDM::UserId().empty()) << c.what;
  }
}

TEST_F(LoginTest, AGoodAnswerLogsThePlayerInAndMergesTheServersCopy) {
  LocalPlayer();
  // Switched off beforehand, so that the check further down proves the answer switched it on
  // again.
  Manager().SetDetailLogEnable(false);
  ASSERT_TRUE(LoginResponse::ParseLoginRespone(
      Answer(R"({"id":"p-1","level":9,"name":"Ann","refresh_token":"tok-2","register_time":1700000000,)"
             R"("platform":{"platform_id":"g-77"},"require_app_build":31,"is_gm":1,"ab_mode":"b","ability":3,)"
             R"("items":[{"id":7,"count":3}],"help_lifes":[{"id":5,"user_id":"u-2","user_name":"Bo"}]})")));
  EXPECT_EQ(LastTrace(), (std::vector<std::string>{"LoginResult", "0", "", "200", "0", "success"}));
  EXPECT_TRUE(Global::LoginSuccess);
  EXPECT_EQ(Global::dataMode, Global::DataMode::Net);
  EXPECT_EQ(Global::RequireAppBuild, 31);
  EXPECT_TRUE(log_.Contains("RequireAppBuild:31"));
  EXPECT_TRUE(Manager().client().detailLog);
  EXPECT_EQ(service->GetUserId(), "p-1");
  EXPECT_EQ(service->GetUserName(), "Ann");
  EXPECT_EQ(service->GetRegisterTime(), 1700000000);
  // This value comes from the nested "platform" object, not from the top level of the answer.
  EXPECT_EQ(service->GetGoogleAccount(), "g-77");
  EXPECT_EQ(service->GetUserABMode(), "b");
  EXPECT_EQ(service->GetUserAbility(), 3);
  EXPECT_EQ(service->GetLevel(), 9);                                  // the server's higher level wins
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{7, 3}, {1000020, 0}}));  // the server sent no lives: the local ones stay
  ASSERT_EQ(service->GetFreeLives().size(), 1u);
  EXPECT_EQ(service->GetFreeLives()[0].UserName(), "Bo");
  // The new token is stored in place of "old-token", while the log check below makes sure it isn't
  // written there.
  EXPECT_EQ(UDM::GetToken(), "tok-2");
  EXPECT_EQ(Json::parse(LoginResponse::GetResultData())["name"], "Ann");
  EXPECT_FALSE(AnyLineContains("tok-2"));
  // The value is global and would otherwise carry over into later tests.
  Global::RequireAppBuild = 0;
}

// A reload counts when it brings both an id and a token. The first two answers lack one of them,
// so level, data mode and the message count stay untouched; the third has both and moves the level
// from 6 to 9.
TEST_F(LoginTest, AReloadAnswerWithoutATokenIsDropped) {
  LocalPlayer();
  int reloaded = 0;
  // Declared after the counter and so destroyed before it: the subscription ends while the
  // variable it refers to still exists.
  platform::ScopedSubscription heard =
      platform::Messenger::Default().Subscribe("ReloadUserBaseData", [&] { ++reloaded; });
  Global::dataMode = Global::DataMode::Refreshing;
  LoginResponse::ParseReloadResponse(Answer(R"({"id":"p-1","level":9})"));
  EXPECT_TRUE(log_.Contains("Reload Event with empty token"));
  LoginResponse::ParseReloadResponse(Answer(R"({"level":9})"));  // no id: ignored
  EXPECT_EQ(reloaded, 0);
  EXPECT_EQ(UDM::GetLevel(), 6);
  EXPECT_EQ(Global::dataMode, Global::DataMode::Refreshing);

  LoginResponse::ParseReloadResponse(Answer(R"({"id":"p-1","level":9,"refresh_token":"tok-3"})"));
  EXPECT_EQ(reloaded, 1);
  EXPECT_EQ(UDM::GetLevel(), 9);
  // A reload leaves the mode at Readonly, unlike a login, which sets it to Net.
  EXPECT_EQ(Global::dataMode, Global::DataMode::Readonly);
}

TEST_F(LoginTest, TheLoginGoesToTheGatewayAloneAndItsAnswerIsMerged) {
  LocalPlayer();
  // The server's copy has the same level and item count as the local player, so the refresh record
  // checked at the end shows 6 on both sides.
  GatewayProcess gateway(key, Json::object(), Json{{"level", 6}, {"items", {{{"id", 7}, {"count", 2}}}}});
  UseGateway(gateway);
  NetEventManager::AddEventHandler("login", NetEventManager::Handler(platform::ListenerKey("test.login"),
                                                                     [](const std::string&, const NetResult& r) {
                                                                       LoginResponse::ParseLoginRespone(r);
                                                                     }));
  LoginRequest::RequestLogin();
  // The request notes the time of the test clock at once, before any answer has come.
  EXPECT_EQ(LoginRequest::GetRequestLoginTimestamp(), clock_.now());
  EXPECT_TRUE(log_.Contains("Device ID:device-1"));
  ASSERT_TRUE(StepUntil([] { return Global::LoginSuccess; }));
  const std::vector<Json> requests = gateway.Requests();
  // The log posts and other messages may follow, so the login is looked for in first place and the
  // total isn't fixed.
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0]["path"], "/login");
  const Json& login = requests[0]["request"];
  EXPECT_EQ(login["uuid"], "device-1");
  EXPECT_EQ(login["channel"], "desktop");
  EXPECT_EQ(login["app_build"], 1);  // the desktop stand-in's build code
  EXPECT_EQ(login["device_info"]["app_build"], 1);
  EXPECT_EQ(UDM::UserId(), "player-device-1");
  // rfind with position 0 tests the beginning: the token now has the gateway's prefix, so
  // "old-token" has been replaced.
  EXPECT_EQ(UDM::GetToken().rfind("gw-", 0), 0u);
  // The trace reached the log collector, and so did the token change, with both tokens left out.
  auto record = [&](const std::string& key) {
    for (const Json& r : gateway.Records())
      if (r["key"] == key) return r;
    // A null value means that the record hasn't arrived yet; the wait below relies on it.
    return Json();
  };
  // The records travel in posts of their own, so they may reach the gateway some time after the
  // login has succeeded.
  ASSERT_TRUE(StepUntil([&] { return !record("LoginTrace").is_null() && !record("RefreshUserData").is_null(); }));
  EXPECT_EQ(record("LoginTrace")["values"][5], "success");
  const std::vector<std::string> refresh = record("RefreshUserData")["values"].get<std::vector<std::string>>();
  // Just the first four values are compared: each level is followed by an empty text where the
  // token would be.
  EXPECT_EQ(std::vector<std::string>(refresh.begin(), refresh.begin() + 4),
            (std::vector<std::string>{"6", "", "6", ""}));
  LoginRequest::Reset();
  EXPECT_EQ(LoginRequest::GetRequestLoginTimestamp(), 0);
}

TEST_F(LoginTest, AGatewayAnswerThatIsNoLoginDataChangesNothing) {
  LocalPlayer();
  // An answer that is no JSON; one without "data"; one whose "level" is text.
  GatewayProcess gateway(key, Json{{"login", {"notjson", "nolist", "ok"}}}, Json{{"level", "7"}});
  UseGateway(gateway);
  int answers = 0;
  NetEventManager::AddEventHandler("login", NetEventManager::Handler(platform::ListenerKey("test.login"),
                                                                     [&](const std::string&, const NetResult& r) {
                                                                       ++answers;
                                                                       LoginResponse::ParseLoginRespone(r);
                                                                     }));
  // The first two faults are found by the HTTP client and reach the parser without data, so they
  // share one trace text. In the third case data is there but isn't usable.
  const char* traces[] = {"no response data", "no response data", "core data missing"};
  for (const char* trace : traces) {
    // Waiting for the count to rise above this value ties each round to its own answer and not to
    // an earlier one.
    const int before = answers;
    LoginRequest::RequestLogin();
    ASSERT_TRUE(StepUntil([&] { return answers > before; })) << trace;
    EXPECT_EQ(LastTrace()[5], trace);
    EXPECT_FALSE(Global::LoginSuccess) << trace;
    EXPECT_EQ(UDM::GetLevel(), 6) << trace;
    EXPECT_EQ(UDM::GetToken(), "old-token") << trace;
    EXPECT_TRUE(UDM::UserId().empty()) << trace;
  }
  EXPECT_TRUE(log_.Contains(R"(HttpClient: the answer to "login" is unreadable: the answer is no JSON)"));
  EXPECT_TRUE(
      AnyLineContains(R"(LoginResponse: the player data of the answer is unreadable ("level" is not an integer))"));
}

}  // namespace
}  // namespace Vantor::testing
