/*
 * Tests the manager in front of the HTTP client: which messages it lets into the queue, and what
 * it does with an answer before and while handing it to the event handlers. Most tests start a
 * gateway with scripted outcomes, register listeners, post messages and step until results are
 * heard; the rest inspect the send list without any traffic. Data mode, login flag, tokens and
 * handlers are global state, so the tests set what they depend on themselves. Log lines are
 * checked too, both for messages that must appear and for tokens that must not. The last test
 * covers the token masking on plain strings.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OnlineFixture.h"
#include "online/HttpNetMsg.h"
#include "online/NetLogText.h"
#include "platform/scene/SceneObject.h"
#include "play/GemManager.h"

namespace Vantor::testing {
namespace {

using Json = nlohmann::json;
using DM = Global::DataMode;
using GS = Const::GameState;

class HttpManagerTest : public OnlineTest {};

// The gate needs three things to close: no login yet, a mode of Refreshing or Readonly, and an id
// other than "login" or "reload". With "item_save" in Readonly the message is refused before the
// login and queued after it.
TEST_F(HttpManagerTest, BeforeLoginOnlyLoginAndReloadPassWhileTheDataIsRefreshingOrReadOnly) {
  struct Case {
    DM mode;
    const char* id;
    bool loggedIn;
    bool queued;
  };
  const Case cases[] = {
      {DM::Local, "item_save", false, true},       {DM::Net, "item_save", false, true},
      {DM::Refreshing, "item_save", false, false}, {DM::Readonly, "item_save", false, false},
      {DM::Refreshing, "login", false, true},      {DM::Readonly, "login", false, true},
      {DM::Refreshing, "reload", false, true},     {DM::Readonly, "reload", false, true},
      {DM::Refreshing, "item_save", true, true},   {DM::Readonly, "item_save", true, true},
  };
  HttpManager& manager = Manager();
  for (const Case& c : cases) {
    Global::dataMode = c.mode;
    Global::LoginSuccess = c.loggedIn;
    EXPECT_EQ(HttpManager::CanSendMessage(c.id), c.queued) << c.id << " mode " << static_cast<int>(c.mode);
    // Emptied first, so the size checked below counts the messages of this case alone.
    manager.client().Clear();
    manager.HttpPost(NetMsgFactory::CreateGameMsg(c.id, "{}"));
    manager.SendMsg(NetMsgFactory::CreateGameMsg(c.id, "{}"));
    manager.HttpPost("http://127.0.0.1:9/req", c.id, "{}");
    manager.HttpGet("http://127.0.0.1:9/req", c.id);
    // All four ways of sending must obey the same gate, hence 4 or 0 and nothing in between.
    EXPECT_EQ(manager.client().sendList().size(), c.queued ? 4u : 0u) << c.id;
  }
  manager.client().Clear();
}

TEST_F(HttpManagerTest, AChangedTokenDropsTheAnswerAndTheNextRequestAsksForAReload) {
  GatewayProcess gateway(key, Json{{"a", {"token:NEW-TOKEN-41"}}});
  UseGateway(gateway);
  // Differs from the token scripted for the answer to "a", which is what triggers the reload.
  UserDataManager::Token = "OLD-TOKEN-17";
  Listen({"a", "echo_reload"});
  Manager().HttpPost(NetMsgFactory::CreateGameMsg("a", "{}"));
  // The first result heard already belongs to the reload, as the answer to "a" is dropped without
  // reaching its handler.
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(Global::dataMode, DM::Refreshing);
  const auto requests = gateway.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1]["request"]["msg_list"],
            Json::parse(R"([{"id":"reload","timestamp":0}])"));  // an empty parameter: no data
  // Nothing of "a" was dispatched; the reload's answer is, although its token differs too.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].id, "echo_reload");
  // The gateway's reload answer brings a token of its own, so it joins the strings that the log
  // must not show.
  const std::string serverToken = heard[0].result.ResultData["refresh_token"].get<std::string>();
  for (const std::string& secret : {std::string("NEW-TOKEN-41"), std::string("OLD-TOKEN-17"), serverToken, key})
    EXPECT_FALSE(AnyLineContains(secret)) << "a log line shows " << secret;
  EXPECT_TRUE(log_.Contains("HttpManager: the package token differs from the local token, reload"));
}

TEST_F(HttpManagerTest, TheLoginAnswersTokenNeverReachesTheLog) {
  GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  Listen({"login"});
  HttpNetMsgPtr login = NetMsgFactory::CreatePostNetMsg("login", "login");
  // An unbatchable message is sent as it is: the request body checked below equals the parameter,
  // with no msg_list around it.
  login->canBatch = false;
  login->param = R"({"uuid":"device-1","channel":"desktop"})";
  Manager().HttpPost(login);
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  ASSERT_TRUE(heard[0].result.IsSuccess());
  const std::string token = heard[0].result.ResultData["refresh_token"].get<std::string>();
  ASSERT_FALSE(token.empty());
  EXPECT_EQ(gateway.Requests().at(0)["request"], Json::parse(*login->param));
  // Shows that the answer was logged with its token masked. Without this check, the absence of the
  // token below would also hold if nothing had been logged.
  EXPECT_TRUE(AnyLineContains("\"refresh_token\": \"***\""));  // the gateway writes JSON with spaces
  EXPECT_FALSE(AnyLineContains(token));
  EXPECT_FALSE(AnyLineContains(key));
}

// Server code 1015 has two effects. The reload mark is set in either case, but leaving the level
// and giving the boosters back happen just when a level is being played.
TEST_F(HttpManagerTest, StaleDataEndsALevelInPlayAndAlwaysMarksTheReload) {
  for (const bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "in a level" : "outside a level");
    heard.clear();
    UserDataManager::needReload = false;
    int boostersBack = 0;
    // Counts the calls of the hook; set anew each round because the counter it refers to belongs
    // to that round.
    HttpManager::returnBoosters = [&boostersBack] { ++boostersBack; };
    platform::SceneObject* board = platform::SceneObject::Create("board");
    GemManager* level = board->AddComponent<GemManager>();
    level->set_NowGameState(playing ? GS::IsGameing : GS::InMenu);
    GatewayProcess gateway(key, Json{{"a", {"1015"}}});
    UseGateway(gateway);
    Listen({"a"});
    Manager().HttpPost(NetMsgFactory::CreateGameMsg("a", "{}"));
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0].result.ServerCode, 1015);  // still delivered
    EXPECT_EQ(heard[0].result.ErrorMsg, "data is stale");
    EXPECT_TRUE(UserDataManager::needReload);
    EXPECT_EQ(boostersBack, playing ? 1 : 0);
    // Both rounds end in the menu state: the first was moved there by the answer, the second
    // started there.
    EXPECT_EQ(level->NowGameState(), GS::InMenu);
    EXPECT_EQ(level->GetGemResult().LevelPassType(), playing ? 2 : 0);  // left as from the interface
    // The board goes before the next round creates its own, so that two levels never exist side by
    // side.
    platform::DestroyImmediate(board);
    NetEventManager::ClearEventHandle();
  }
}

TEST_F(HttpManagerTest, AThrowingHandlerIsLoggedAndTheOtherHandlersAndResultsStillRun) {
  GatewayProcess gateway(key, Json::object());
  UseGateway(gateway);
  // Registered ahead of the listeners, so it throws before the second handler of "a" has run. That
  // "a" is still heard proves the exception stayed inside the one handler.
  NetEventManager::AddEventHandler(
      "a", NetEventManager::Handler(platform::ListenerKey("faulty"), [](const std::string&, const NetResult&) {
        throw std::runtime_error("screen gone");
      }));
  Listen({"a", "b"});
  Manager().HttpPost(NetMsgFactory::CreateGameMsg("a", "{}"));
  Manager().HttpPost(NetMsgFactory::CreateGameMsg("b", "{}"));
  ASSERT_TRUE(StepUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard[0].id, "a");
  EXPECT_EQ(heard[1].id, "b");
  EXPECT_TRUE(log_.Contains(platform::LogType::Exception, "NetEventManager: a handler of \"a\" failed: screen gone"));
}

TEST_F(HttpManagerTest, HandlersAreRemovedByEqualityOneAtATime) {
  int calls = 0;
  const NetEventManager::Handler counter(platform::ListenerKey("counter"),
                                         [&calls](const std::string&, const NetResult&) { ++calls; });
  // Adding an equal handler again doesn't replace the first one: one event then makes two calls.
  // Each removal takes away a single entry, so the next event adds one call, 2 + 1 = 3. Once the
  // second entry is gone the event itself is gone, and a further removal returns false.
  NetEventManager::AddEventHandler("a", counter);
  NetEventManager::AddEventHandler("a", counter);
  EXPECT_TRUE(log_.Contains("==Add Net Event Msga"));
  NetEventManager::RaiseEvent("a", NetResult{});
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(NetEventManager::RemoveEventHandler("a", counter));
  NetEventManager::RaiseEvent("a", NetResult{});
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(NetEventManager::RemoveEventHandler("a", counter));
  EXPECT_FALSE(NetEventManager::RemoveEventHandler("a", counter));
  EXPECT_FALSE(NetEventManager::HasEvent("a"));
  NetEventManager::RaiseEvent("nobody", NetResult{});  // no handlers: nothing happens
}

TEST_F(HttpManagerTest, TheDictionaryFormOfAGetPercentEncodesItsPairsInOrder) {
  HttpManager& manager = Manager();
  // Encoding works byte by byte: the space becomes %20 and "&" becomes %26, so a value can't split
  // the pair, and the two UTF-8 bytes of the accented letter become %C3%A9. The pairs keep the
  // order in which they were given.
  manager.HttpGet("http://127.0.0.1:9/q", "g", {{"name", "a b&c"}, {"x", "\xC3\xA9/=?"}, {"n", "1"}});
  manager.HttpGet("http://127.0.0.1:9/q", "h", std::vector<std::pair<std::string, std::string>>{});
  ASSERT_EQ(manager.client().sendList().size(), 2u);
  EXPECT_EQ(manager.client().sendList()[0]->param, "name=a%20b%26c&x=%C3%A9%2F%3D%3F&n=1");
  EXPECT_EQ(manager.client().sendList()[0]->httpType, HttpType::Get);
  // An empty list of pairs leaves the parameter unset, which is not the same as an empty string.
  EXPECT_FALSE(manager.client().sendList()[1]->param.has_value());
  manager.client().Clear();
}

// The first round gets a 500 and the second an "ok", so the callback must have run exactly once at
// the end.
TEST_F(HttpManagerTest, AnImmediatePostCallsItsFinishOnlyWhenItSucceeded) {
  GatewayProcess gateway(key, Json{{"sync_user_play_time", {"500", "ok"}}});
  UseGateway(gateway);
  Listen({"sync_user_play_time"});
  int finished = 0;
  for (int round = 0; round < 2; ++round) {
    Manager().HttpPostImmi(NetMsgFactory::CreateGameMsg("sync_user_play_time", R"({"start_time":1,"end_time":2})"),
                           [&finished] { ++finished; });
    // An immediate post bypasses the send list.
    EXPECT_TRUE(Manager().client().sendList().empty());
    // Nothing is dispatched for this kind of post, so the wait has to go by the gateway's own log:
    // one request after round 0, two after round 1.
    ASSERT_TRUE(StepUntil([&] { return gateway.Requests().size() == static_cast<size_t>(round + 1); }));
    // Leaves time for the answer to come back, and for an unwanted retry of the 500 to show up as
    // an extra request.
    StepFor(150);
  }
  EXPECT_EQ(finished, 1);      // the 500 was not retried and called nothing
  EXPECT_TRUE(heard.empty());  // nothing is dispatched
  EXPECT_EQ(gateway.Requests()[1]["request"]["msg_list"][0]["data"],
            Json::parse(R"({"start_time":1,"end_time":2,"uuid":"device-1"})"));
}

TEST(NetLogTextTest, TokenValuesAreMaskedInEveryForm) {
  struct Case {
    const char* text;
    const char* masked;
  };
  // Text values of keys ending in "token" are masked, also inside JSON that is itself a string
  // with escaped quotes. An escaped quote within a value doesn't end it, and a value cut off
  // before its closing quote is masked to the end. "tokens", numbers and plain text stay as they
  // are. In an address the value runs up to the next "&", so "refresh_token=t%3D1&b=2" keeps its
  // "&b=2".
  const Case cases[] = {
      {R"({"refresh_token":"abc","a":1})", R"({"refresh_token":"***","a":1})"},
      {R"({"data":{"id":"u","refresh_token" : "x\"y"}})", R"({"data":{"id":"u","refresh_token" : "***"}})"},
      {R"({"client_token":"c","server_token":"s"})", R"({"client_token":"***","server_token":"***"})"},
      {R"({"msg":"{\"refresh_token\":\"t1\",\"k\":2}"})", R"({"msg":"{\"refresh_token\":\"***\",\"k\":2}"})"},
      {R"(<html>token: none</html>)", R"(<html>token: none</html>)"},
      {R"({"tokens":3,"token":5})", R"({"tokens":3,"token":5})"},
      {R"(cut "refresh_token":"abc)", R"(cut "refresh_token":"***)"},
      {"http://gw/q?a=1&refresh_token=t%3D1&b=2", "http://gw/q?a=1&refresh_token=***&b=2"},
      {"http://gw/q?token=abc", "http://gw/q?token=***"},
      {"http://gw/q?tokens=3", "http://gw/q?tokens=3"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskTokens(c.text), c.masked) << c.text;
}

}  // namespace
}  // namespace Vantor::testing
