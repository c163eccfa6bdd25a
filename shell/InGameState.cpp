/*
 * Starts the city scene and takes login and reload answers for as long as the state is current.
 * OnEnter registers two handlers with the static NetEventManager and OnLeave removes the same two,
 * so the calls have to stay paired. The handlers hold no pointer to the state: they look it up
 * through the state machine host on each event and pass the answer to onLoginResult or OnReload.
 */
#include "shell/InGameState.h"

#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/NetEventDefine.h"
#include "foundation/TimeManager.h"
#include "online/LoginResponse.h"
#include "online/LuaCallSDK.h"
#include "online/NetEventManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "play/ISdkServices.h"
#include "play/PlayServices.h"
#include "shell/ISceneService.h"
#include "shell/LoginState.h"
#include "shell/LuaRuntime.h"

namespace Vantor {

using platform::Format;
using platform::Log;

namespace {

constexpr int32_t kCitySceneStage = 6;
constexpr int32_t kCityScene = 2;

// OnEnter and OnLeave each build this handler anew, and the fixed listener key is what the two
// copies have in common. Change the key in one place only and the removal no longer matches the
// registration.
NetEventManager::Handler LoginHandler() {
  return NetEventManager::Handler(platform::ListenerKey("InGameState.onLoginResult"), [](const std::string& cmd,
                                                                                          const NetResult& result) {
    GameStateMachineMgr* host = GameStateMachineMgr::Existing();
    // The cast gives null when the host has no such state or it is of another type; the event is
    // then dropped.
    auto* state = host && host->machine() ? dynamic_cast<InGameState*>(host->machine()->GetState(GameStateDefine::InGame))
                                          : nullptr;
    if (state != nullptr) state->onLoginResult(cmd, result);
  });
}

NetEventManager::Handler ReloadHandler() {
  return NetEventManager::Handler(platform::ListenerKey("InGameState.OnReload"), [](const std::string& cmd,
                                                                                     const NetResult& result) {
    GameStateMachineMgr* host = GameStateMachineMgr::Existing();
    auto* state = host && host->machine() ? dynamic_cast<InGameState*>(host->machine()->GetState(GameStateDefine::InGame))
                                          : nullptr;
    if (state != nullptr) state->OnReload(cmd, result);
  });
}

}  // namespace

void InGameState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  Log::Info(Format("Enter In Game State Timestamp:{0}", TimeManager::GetCurrentClientTimestamp()));
  if (auto* sdk = PlayServices::Resolve<ISdkServices>()) {
    std::string version;
    // Without a resource manager the version stays empty and is still reported.
    if (GameResourceManager* resources = GameResourceManager::instance()) version = resources->GetResourceVersion();
    sdk->CrashReportPutUserData("ClientResVersion", version);
  }
  if (auto* scenes = PlayServices::Resolve<ISceneService>()) {
    // The trace is written before the load is requested, and only when a scene service is there to
    // take the request.
    LoginProcedure::LoginTrace(kCitySceneStage, 0);
    scenes->LoadScene(kCityScene, 0);
  }
  NetEventManager::AddEventHandler(std::string(NetEventDefine::Login), LoginHandler());
  NetEventManager::AddEventHandler(std::string(NetEventDefine::ReloadResponse), ReloadHandler());
}

void InGameState::OnLeave(GameStateMachineMgr* owner) {
  (void)owner;
  NetEventManager::RemoveEventHandler(std::string(NetEventDefine::Login), LoginHandler());
  NetEventManager::RemoveEventHandler(std::string(NetEventDefine::ReloadResponse), ReloadHandler());
  // The hook is a replaceable function and may be unset, hence the test before the call.
  if (LuaWindowHooks::closeAll) LuaWindowHooks::closeAll(true);
}

void InGameState::onLoginResult(const std::string& cmd, const NetResult& result) {
  if (cmd != NetEventDefine::Login) return;
  if (result.IsSuccess()) {
    LoginResponse::ParseLoginRespone(result);
    // Only a build strictly below the required one counts: with 120 required, build 119 publishes
    // the topic in Release mode, while build 120, or any build in Debug mode, publishes nothing.
    if (LuaCallSDK::GetAppBuildVersion() < Global::RequireAppBuild && Global::gameMode == Global::GameMode::Release)
      platform::Messenger::Default().Publish(std::string(LoginTopics::AppForceUpdate), std::string());
  } else {
    Log::Error(Format(LoginTopics::LoginErrorLog, result.ResponseCode, result.ServerCode, result.ErrorMsg));
    LoginProcedure::LoginResult(result.ResponseCode, result.ServerCode, result.ErrorMsg);
  }
}

void InGameState::OnReload(const std::string& cmd, const NetResult& result) {
  (void)cmd;
  if (result.IsSuccess()) LoginResponse::ParseReloadResponse(result);
}

}  // namespace Vantor
