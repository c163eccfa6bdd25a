#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "assets/NetEventDefine.h"
#include "foundation/GameStateMachineMgr.h"
#include "foundation/TimeManager.h"
#include "online/HttpManager.h"
#include "online/LoginRequest.h"
#include "online/NetEventManager.h"
#include "platform/framework/Messenger.h"
#include "shell/ISceneService.h"
#include "shell/LoginState.h"
#include "shell/LuaRuntime.h"
#include "support/NullUserDataService.h"

namespace Vantor::test {
namespace {

using platform::LogType;
using platform::OrderedJson;

class QuietGem : public IGemServices {
 public:
  void RefreshTargetData(const LevelTargetRecord&, bool) override {}
  void GameState(int32_t) override {}
  void GameOver(Const::OverState) override {}
  void ClearGameTarget() override {}
  void ReceiveCoinReward(const GemResult&) override {}
};

class QuietGuide : public IGuideService {
 public:
  bool GetIsHasGuide() override { return false; }
  GuideState GetCurGuideState() override { return GuideState::None; }
  bool GetCurrentLvHasGuide(int32_t) override { return false; }
  bool GetIsEndAll() override { return true; }
  void InitCurLvGuide(int32_t) override {}
  void GamePostEventToGuid(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

class RecordingScenes : public ISceneService {
 public:
  void RegisterSceneEvent(SceneEventAction) override {}
  bool LoadScene(int32_t type, int32_t param) override {
    loads.push_back(std::to_string(type) + "," + std::to_string(param));
    return true;
  }
  int32_t GetCurSceneType() override { return 0; }
  std::vector<std::string> loads;
};

/// A state to leave "Login" for and come back from.
class ElsewhereState : public GameState {
 public:
  ElsewhereState() : GameState("Elsewhere") {}
};

class LoginStateTest : public LuaTest {
 protected:
  LoginStateTest() {
    TimeManager::initMgr();
    PlayServices::Container().Register<IUserDataService>(std::make_shared<testing::NullUserDataService>());
    // The main script tells which runtime heard the topics: each start of the scripts has its own.
    ServeScripts({{"main", R"lua(
      heard = {}
      for _, topic in ipairs({ "LoginSuccess", "LoginSuccessCSharp", "StartLocalGame", "AppForceUpdate" }) do
        Messenger.Default:Subscribe(topic, function(data) heard[#heard + 1] = topic .. "(" .. data .. ")" end)
      end
    )lua"}});
    host_ = GameStateMachineMgr::instance();
    login_ = std::make_shared<LoginState>();
    login_->requestLogin = [] { LoginRequest::MarkSent(TimeManager::Instance()->GetServerTimeStamp()); };
    login_->imageConfigLoaded = [this] { return imageConfigLoaded_; };
    login_->boardServices = {[this] {
                               ++gemMade_;
                               return std::make_shared<QuietGem>();
                             },
                             [this] {
                               ++guideMade_;
                               return std::make_shared<QuietGuide>();
                             }};
    host_->AddState(login_);
    host_->AddState(std::make_shared<InGameState>());
    host_->AddState(std::make_shared<ElsewhereState>());
    for (const char* topic : {"LoginSuccess", "LoginSuccessCSharp", "StartLocalGame", "AppForceUpdate"})
      subscriptions_.emplace_back(platform::Messenger::Default().Subscribe<std::string>(
          topic, [this, topic](const std::string& data) { topics_.push_back(std::string(topic) + "(" + data + ")"); }));
  }

  std::string Current() const { return host_->CurrentState() ? host_->CurrentState()->StateKey : std::string(); }
  /// What the main script heard, in order.
  static std::vector<std::string> ScriptHeard() {
    std::vector<std::string> out;
    auto heard = Lua().GetGlobal<platform::ScriptTable>("heard");
    for (int64_t i = 1; i <= heard.Length(); ++i) out.push_back(heard.Get<std::string>(i));
    return out;
  }
  size_t GameEntries() const { return Lines("Enter In Game State Timestamp:").size(); }
  std::vector<std::string> Lines(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& entry : log_.entries())
      if (entry.text.find(part) != std::string::npos) out.push_back(entry.text);
    return out;
  }
  static void Answer(const NetResult& result) { NetEventManager::RaiseEvent(std::string(NetEventDefine::Login), result); }
  static NetResult Success() {
    NetResult result;
    result.Id = "login";
    result.ResponseCode = 200;
    result.ResultData = OrderedJson::parse(R"({"id":"p-1","level":4})");
    return result;
  }
  static NetResult Failure() { return NetResult::Failure("login", 0, "no gateway"); }

  GameStateMachineMgr* host_ = nullptr;
  std::shared_ptr<LoginState> login_;
  bool imageConfigLoaded_ = true;
  int gemMade_ = 0, guideMade_ = 0;
  std::vector<std::string> topics_;
  std::vector<platform::ScopedSubscription> subscriptions_;
};

TEST_F(LoginStateTest, AnAnswerBeforeTheScriptStartEntersTheGameOnceTheScriptsRun) {
  host_->ChangeMode("Login");
  EXPECT_GT(LoginRequest::GetRequestLoginTimestamp(), 0);
  Answer(Success());
  EXPECT_EQ(LoginRequest::GetRequestLoginTimestamp(), 0) << "the answer was handled";
  EXPECT_EQ(Current(), "Login");
  EXPECT_TRUE(topics_.empty()) << "the scripts have not started";

  Step();
  EXPECT_TRUE(login_->enterFinish);
  EXPECT_EQ(Current(), "InGame");
  const std::vector<std::string> expected{R"(LoginSuccess({"id":"p-1","level":4}))", "LoginSuccessCSharp()"};
  EXPECT_EQ(topics_, expected);
  EXPECT_EQ(ScriptHeard(), expected) << "published after the main script ran in the fresh runtime";
  EXPECT_EQ(GameEntries(), 1u);
}

TEST_F(LoginStateTest, AnAnswerAfterTheScriptStartEntersTheGameAtOnce) {
  struct Case {
    const char* what;
    NetResult answer;
    std::vector<std::string> topics;
  };
  const std::vector<Case> cases{
      {"success", Success(), {R"(LoginSuccess({"id":"p-1","level":4}))", "LoginSuccessCSharp()"}},
      {"failure", Failure(), {"StartLocalGame()"}},
  };
  for (const Case& c : cases) {
    topics_.clear();
    Global::LoginSuccess = false;
    host_->ChangeMode("Login");
    Step();
    EXPECT_EQ(Current(), "Login") << c.what;
    Answer(c.answer);
    EXPECT_EQ(Current(), "InGame") << c.what;
    EXPECT_EQ(topics_, c.topics) << c.what;
    EXPECT_EQ(ScriptHeard(), c.topics) << c.what;
  }
  EXPECT_EQ(Lines("onLoginError httpStatus:0 serverCode:-1 errorMsg:no gateway").size(), 1u);
  EXPECT_EQ(GameEntries(), 2u);
}

TEST_F(LoginStateTest, NoAnswerWithin5000MsOfServerTimeEntersTheGameInLocalMode) {
  host_->ChangeMode("Login");
  Step();
  ASSERT_TRUE(login_->enterFinish);
  // The request went out at the entry; one frame (17 ms) has passed since.
  clock_.Advance(5000 - 17);
  Step(0.0f);
  EXPECT_EQ(Current(), "Login") << "exactly 5000 ms is not past the time-out";
  clock_.Advance(1);
  Step(0.0f);
  EXPECT_EQ(Current(), "InGame");
  EXPECT_EQ(topics_, std::vector<std::string>{"StartLocalGame()"});

  // A late answer is the game state's: parsed there, and the game is not entered again.
  Answer(Success());
  EXPECT_TRUE(Global::LoginSuccess);
  EXPECT_EQ(topics_, std::vector<std::string>{"StartLocalGame()"});
  EXPECT_EQ(GameEntries(), 1u);
}

TEST_F(LoginStateTest, ATimeOutBeforeTheScriptStartWaitsForTheScriptsAndEntersTheGameOnce) {
  struct Case {
    const char* what;
    bool answered;
    std::vector<std::string> topics;
  };
  const std::vector<Case> cases{
      {"never answered", false, {"StartLocalGame()"}},
      {"answered before the start", true, {R"(LoginSuccess({"id":"p-1","level":4}))", "LoginSuccessCSharp()"}},
  };
  for (const Case& c : cases) {
    topics_.clear();
    Global::LoginSuccess = false;
    imageConfigLoaded_ = false;
    host_->ChangeMode("Login");
    clock_.Advance(6000);
    Step(0.1f, 5);
    EXPECT_TRUE(login_->timedOutBeforeStart) << c.what;
    EXPECT_FALSE(login_->enterFinish) << c.what;
    EXPECT_EQ(Current(), "Login") << c.what << ": the city must not open before the scripts run";
    EXPECT_TRUE(topics_.empty()) << c.what;
    if (c.answered) Answer(Success());
    EXPECT_EQ(Current(), "Login") << c.what;

    imageConfigLoaded_ = true;
    Step();
    EXPECT_EQ(Current(), "InGame") << c.what;
    EXPECT_EQ(topics_, c.topics) << c.what;
    EXPECT_EQ(ScriptHeard(), c.topics) << c.what;
    Step(0.1f, 3);
    EXPECT_EQ(topics_, c.topics) << c.what << ": once";
    host_->ChangeMode("Elsewhere");
  }
  EXPECT_EQ(GameEntries(), 2u);
}

TEST_F(LoginStateTest, AForcedUpdateKeepsTheLoginStateAndTellsTheScripts) {
  Global::gameMode = Global::GameMode::Release;
  host_->ChangeMode("Login");
  NetResult answer = Success();
  answer.ResultData["require_app_build"] = 1000000;
  Answer(answer);
  Step();
  EXPECT_TRUE(login_->isNeeUpdate);
  EXPECT_EQ(Current(), "Login");
  EXPECT_EQ(topics_, (std::vector<std::string>{"AppForceUpdate()", R"(LoginSuccess({"id":"p-1","level":4,"require_app_build":1000000}))",
                                               "LoginSuccessCSharp()"}));
  EXPECT_EQ(Lines("Server versiong code = 1000000").size(), 1u);
  clock_.Advance(10000);
  Step(0.1f, 3);
  EXPECT_EQ(Current(), "Login") << "no time-out once logged in";
  EXPECT_EQ(GameEntries(), 0u);
}

TEST_F(LoginStateTest, ASecondEntryRegistersTheBoardAndGuideServicesOnce) {
  host_->ChangeMode("Login");
  Step();
  Answer(Failure());
  ASSERT_EQ(Current(), "InGame");
  IGemServices* gem = PlayServices::Resolve<IGemServices>();
  ASSERT_NE(gem, nullptr);
  EXPECT_NE(PlayServices::Resolve<IGuideService>(), nullptr);

  host_->ChangeMode("Login");
  Step();
  EXPECT_EQ(gemMade_, 1);
  EXPECT_EQ(guideMade_, 1);
  EXPECT_EQ(PlayServices::Resolve<IGemServices>(), gem);
}

TEST_F(LoginStateTest, TheGameLoadsTheCityHearsLaterAnswersAndClosesEveryWindowOnLeaving) {
  auto scenes = std::make_shared<RecordingScenes>();
  PlayServices::Container().Register<ISceneService>(scenes);
  std::vector<bool> closed;
  LuaWindowHooks::closeAll = [&closed](bool all) { closed.push_back(all); };
  HttpManager::Instance()->SetDetailLogEnable(true);

  host_->ChangeMode("Login");
  Step();
  Answer(Failure());
  ASSERT_EQ(Current(), "InGame");
  EXPECT_EQ(scenes->loads, std::vector<std::string>{"2,0"});
  bool cityStage = false;
  for (const std::string& line : Lines("LoginTrace"))
    cityStage = cityStage || line.find(R"("values":["6","0")") != std::string::npos;
  EXPECT_TRUE(cityStage) << "the stage of loading the city is posted";

  // A late answer in a release build too old for the server: the scripts are told, the game stays.
  Global::gameMode = Global::GameMode::Release;
  NetResult late = Success();
  late.ResultData["require_app_build"] = 1000000;
  topics_.clear();
  Answer(late);
  EXPECT_TRUE(Global::LoginSuccess);
  EXPECT_EQ(topics_, std::vector<std::string>{"AppForceUpdate()"});
  EXPECT_EQ(Current(), "InGame");
  const size_t errors = log_.Count(LogType::Error);
  NetEventManager::RaiseEvent("echo_reload", NetResult::Failure("echo_reload", 500, "down"));
  EXPECT_EQ(log_.Count(LogType::Error), errors) << "a failed reload is ignored";

  host_->ChangeMode("Elsewhere");
  EXPECT_EQ(closed, std::vector<bool>{true});
  Answer(late);
  EXPECT_EQ(topics_, std::vector<std::string>{"AppForceUpdate()"}) << "the handlers went with the state";

  LuaWindowHooks::closeAll = nullptr;
  PlayServices::Container().Unregister<ISceneService>();
}

}  // namespace
}  // namespace Vantor::test
