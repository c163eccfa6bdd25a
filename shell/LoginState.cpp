/*
 * Sends the login, starts the script runtime in a coroutine and moves on to the game when both are
 * settled. OnEnter adds the answer's handler and has InitAysnTask started through the player data
 * service; after that the answer (onLoginResult), the time-out (OnUpdate) and the end of the
 * coroutine may come in different orders. enterFinish settles who acts: while it is false the
 * first two leave the entry to the coroutine, afterwards they enter the game themselves. Each of
 * these paths calls ChangeToGame and then PublishOutcome.
 */
#include "shell/LoginState.h"

#include "assets/Global.h"
#include "assets/NetEventDefine.h"
#include "foundation/TimeManager.h"
#include "online/HttpManager.h"
#include "online/LoginRequest.h"
#include "online/LoginResponse.h"
#include "online/LuaCallSDK.h"
#include "online/NetEventManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/GemServices.h"
#include "shell/GuideService.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaScriptManager.h"
#include "shell/LuaUtils.h"
#include "shell/StartupManagerBase.h"
#include "shell/StartupScreen.h"

namespace Vantor {

using platform::Format;
using platform::Log;

namespace {

constexpr int32_t kLoginStage = 1;
constexpr float kGameBarTarget = 0.9f;
constexpr std::string_view kConnectingTip = "Connecting";
constexpr std::string_view kMainChunk = "require 'main'";
constexpr std::string_view kMainChunkName = "chunk";

// Built anew for adding and for removing; the shared ListenerKey is what makes both mean the same
// handler. The state is looked up when the answer arrives, so no pointer to it is kept, and an
// answer without a login state is dropped.
NetEventManager::Handler LoginHandler() {
  return NetEventManager::Handler(platform::ListenerKey("LoginState.onLoginResult"), [](const std::string& cmd,
                                                                                        const NetResult& result) {
    GameStateMachineMgr* host = GameStateMachineMgr::Existing();
    auto* state = host && host->machine() ? dynamic_cast<LoginState*>(host->machine()->GetState(GameStateDefine::Login))
                                          : nullptr;
    if (state != nullptr) state->onLoginResult(cmd, result);
  });
}

void Publish(std::string_view topic, std::string payload = {}) {
  platform::Messenger::Default().Publish(std::string(topic), std::move(payload));
}

}  // namespace

// Only makers are returned, so no service is built until RegisterScriptBoardServices has decided
// to register them.
ScriptBoardServices DefaultScriptBoardServices() {
  return {[] { return std::make_shared<GemServices>(); }, [] { return std::make_shared<GuideService>(); }};
}

bool RegisterScriptBoardServices(platform::ServiceContainer& container, const ScriptBoardServices& make) {
  // All checks come before the first Register, so the two services go in together or not at all.
  if (container.IsRegistered<IGemServices>() || !make.gem || !make.guide) return false;
  container.Register<IGemServices>(make.gem());
  container.Register<IGuideService>(make.guide());
  return true;
}

void LoginState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  RegisterLuaComponents();
  // The state object can be entered again, so the marks of an earlier visit are cleared; an
  // entered_ left true would make ChangeToGame return at once.
  isNeeUpdate = false;
  enterFinish = false;
  timedOutBeforeStart = false;
  entered_ = false;
  // Added before `start` can send the request, so that an early answer finds its handler.
  NetEventManager::AddEventHandler(std::string(NetEventDefine::Login), LoginHandler());
  StartupScreen::SetTips(std::string(kConnectingTip));
  // May run later, from the player data service. It therefore finds the state again through the
  // owner and starts the job only if "Login" is still the current state.
  auto start = [owner = procedureOwner] {
    GameStateMachineMgr* host = owner.get();
    auto* state = host && host->machine() ? dynamic_cast<LoginState*>(host->machine()->GetState(GameStateDefine::Login))
                                          : nullptr;
    if (state != nullptr && host->CurrentState() == state) state->StartJob(state->InitAysnTask());
  };
  if (auto* userData = PlayServices::Resolve<IUserDataService>()) {
    userData->Init(start);
  } else {
    Log::Error("Login: no player data service; the scripts start without the player's data");
    start();
  }
}

platform::Coroutine LoginState::InitAysnTask() {
  LoginProcedure::LoginTrace(kLoginStage, 0);
  if (requestLogin)
    requestLogin();
  else
    LoginRequest::RequestLogin();
  // Done before InitLua, so the services are in the container when the main script first runs.
  RegisterScriptBoardServices(PlayServices::Container(), boardServices);
  if (Global::gameMode == Global::GameMode::Debug) HttpManager::Instance()->SetDetailLogEnable(true);
  platform::Task<void> imageConfig = LuaUtils::LoadUIImageConfig();
  co_await platform::NextFrame();  // the interface image configuration's job takes a frame at least
  if (imageConfigLoaded) {
    auto wait = platform::WaitUntil(imageConfigLoaded);
    co_await wait;
  }
  // The load was started before the frame's wait and may be finished by now; it is awaited only if
  // it is not.
  if (!imageConfig.isDone()) co_await imageConfig;
  InitLua();
  isNeeUpdate = false;
  // Set only after the main script has run; any earlier, an answer could enter the game without a
  // script runtime.
  enterFinish = true;
  // A timestamp of 0 is read as "no request open": an answer that came earlier reset the request
  // and left the entry to this place. If a request is still open and has not timed out,
  // onLoginResult or OnUpdate enters the game later.
  if (LoginRequest::GetRequestLoginTimestamp() == 0 || timedOutBeforeStart) {
    ChangeToGame();
    PublishOutcome(Global::LoginSuccess);
  }
}

void LoginState::onLoginResult(const std::string& cmd, const NetResult& result) {
  if (cmd != NetEventDefine::Login) return;
  // Stays false both for a failed request and for an answer that does not parse, and either way
  // the scripts are told to start the local game.
  bool loggedIn = false;
  if (result.IsSuccess()) {
    loggedIn = LoginResponse::ParseLoginRespone(result);
  } else {
    Log::Error(Format(LoginTopics::LoginErrorLog, result.ResponseCode, result.ServerCode, result.ErrorMsg));
    LoginProcedure::LoginResult(result.ResponseCode, result.ServerCode, result.ErrorMsg);
  }
  // Done for failed answers too, so that OnUpdate no longer counts an answered login as waiting.
  LoginRequest::Reset();
  if (enterFinish) {
    ChangeToGame();
    PublishOutcome(loggedIn);
  }
}

void LoginState::OnUpdate(GameStateMachineMgr* owner, float deltaTime) {
  (void)owner, (void)deltaTime;
  const int64_t sent = LoginRequest::GetRequestLoginTimestamp();
  if (Global::LoginSuccess || sent <= 0 || timedOutBeforeStart) return;
  TimeManager* clock = TimeManager::Instance();
  // The limit itself still waits: a request sent at 10000 is open at 15000 and times out at 15001.
  if (clock->GetServerTimeStamp() - sent <= kLoginTimeoutMs) return;
  if (!enterFinish) {
    // The city opens script windows as it starts: it must wait for the scripts' runtime.
    timedOutBeforeStart = true;
    Log::Info("Login: timed out before the scripts started; the game is entered once they have");
    return;
  }
  ChangeToGame();
  PublishOutcome(false);
}

void LoginState::OnLeave(GameStateMachineMgr* owner) {
  (void)owner;
  NetEventManager::RemoveEventHandler(std::string(NetEventDefine::Login), LoginHandler());
}

void LoginState::ChangeToGame() {
  if (isNeeUpdate || entered_) return;
  // All three conditions must hold. In a release build after a successful login, build 120 against
  // a required 121 stops here, while 121 goes on; other game modes are not held back.
  if (Global::LoginSuccess && LuaCallSDK::GetAppBuildVersion() < Global::RequireAppBuild &&
      Global::gameMode == Global::GameMode::Release) {
    Log::Info("Server versiong code = " + std::to_string(Global::RequireAppBuild));
    Publish(LoginTopics::AppForceUpdate);
    isNeeUpdate = true;
    StartupManagerBase* screen = StartupManagerBase::Instance();
    if (screen != nullptr && screen->isShow()) screen->set_AutoEnable(false);
    return;
  }
  // Set before the change of state, so a further call during the change returns at the guard
  // above.
  entered_ = true;
  StartupScreen::SetTarget(kGameBarTarget);
  ChangeTo(GameStateDefine::InGame);
}

void LoginState::PublishOutcome(bool loggedIn) {
  if (loggedIn) {
    Publish(LoginTopics::LoginSuccess, LoginResponse::GetResultData());
    Publish(LoginTopics::LoginSuccessCSharp);
  } else {
    Publish(LoginTopics::StartLocalGame);
  }
}

void LoginState::InitLua() {
  // The hook is optional; when set, it runs before the runtime is renewed.
  if (LuaWindowHooks::initMainContainer) LuaWindowHooks::initMainContainer();
  LuaRuntime& runtime = LuaRuntime::Instance();
  runtime.Reset();
  LuaScriptManager& scripts = LuaScriptManager::GetInstance();
  scripts.LoadLuaAsset();
  // Has to follow Reset and come before DoString, because "require 'main'" finds its module
  // through this loader. The loader keeps a reference to the script manager, which must outlive
  // its use.
  runtime.state().AddLoader([&scripts](std::string& modulePath) { return scripts.LuaLoader(modulePath); });
  runtime.state().DoString(kMainChunk, kMainChunkName);
}

}  // namespace Vantor
