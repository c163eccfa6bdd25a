#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "online/NetResult.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/runtime/Coroutine.h"
#include "shell/InGameState.h"
#include "shell/StartupState.h"

namespace Vantor {

class IGemServices;
class IGuideService;

/// The messenger topics of the login and the script start (each with one text argument).
namespace LoginTopics {
inline constexpr std::string_view LoginSuccess = "LoginSuccess";
inline constexpr std::string_view LoginSuccessCSharp = "LoginSuccessCSharp";
inline constexpr std::string_view StartLocalGame = "StartLocalGame";
inline constexpr std::string_view AppForceUpdate = "AppForceUpdate";
inline constexpr std::string_view LoginErrorLog = "onLoginError httpStatus:{0} serverCode:{1} errorMsg:{2}";
}  // namespace LoginTopics

/// How the board and tutorial services for the scripts are made; an empty maker registers nothing.
struct ScriptBoardServices {
  std::function<std::shared_ptr<IGemServices>()> gem;
  std::function<std::shared_ptr<IGuideService>()> guide;
};

/// The makers the login state uses unless it is given others.
ScriptBoardServices DefaultScriptBoardServices();

/// Registers the board service as IGemServices and the tutorial service as IGuideService, unless the
/// container has an IGemServices already. True when it registered them now.
bool RegisterScriptBoardServices(platform::ServiceContainer& container, const ScriptBoardServices& make);

/// "Login": sends the login, starts the scripts, and enters the game once both the scripts run and the login
/// was answered, or once the login timed out (5000 ms of server time without an answer). A login answered
/// before the scripts start enters the game at the end of the start job; a time-out before the scripts start
/// only marks the time-out, and the start job enters the game (in local mode unless an answer came since)
/// right after the scripts started, so the city never opens script windows before the runtime is reset.
/// The game is entered once. A forced application update keeps the state in "Login" with the bar stopped.
class LoginState : public StartupState {
 public:
  static constexpr int64_t kLoginTimeoutMs = 5000;

  LoginState() : StartupState(GameStateDefine::Login) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
  void OnUpdate(GameStateMachineMgr* owner, float deltaTime) override;
  void OnLeave(GameStateMachineMgr* owner) override;

  platform::Coroutine InitAysnTask();
  void onLoginResult(const std::string& cmd, const NetResult& result);
  /// Enters "InGame" (bar target 0.9), unless a forced application update is pending or due now.
  void ChangeToGame();
  /// Renews the runtime, loads the script container and runs "require 'main'".
  void InitLua();

  /// A forced application update is pending.
  bool isNeeUpdate = false;
  /// The scripts have been started.
  bool enterFinish = false;
  /// The login timed out before the scripts started; the start job enters the game.
  bool timedOutBeforeStart = false;
  /// The board and tutorial services' makers.
  ScriptBoardServices boardServices = DefaultScriptBoardServices();
  /// Sends the login request; LoginRequest::RequestLogin unless set.
  std::function<void()> requestLogin;
  /// Whether the interface image configuration has loaded; the scripts start after it (one frame unless set).
  std::function<bool()> imageConfigLoaded;

 private:
  /// Publishes the login's outcome to the scripts: "LoginSuccess" with the answer and "LoginSuccessCSharp",
  /// or "StartLocalGame".
  static void PublishOutcome(bool loggedIn);
  bool entered_ = false;
};

}  // namespace Vantor
