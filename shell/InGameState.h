#pragma once

#include <any>
#include <string>

#include "online/NetResult.h"
#include "shell/StartupState.h"

namespace Vantor {

/// "InGame", the last state of the chain: loads the city scene through the scene service (when one is
/// registered) and goes on hearing later login and reload answers; the scripts run the game from here.
class InGameState : public StartupState {
 public:
  InGameState() : StartupState(GameStateDefine::InGame) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
  void OnLeave(GameStateMachineMgr* owner) override;

  /// A login answer that came after the time-out: parsed on success, and a forced application update
  /// announced when the build is too old; a failure is logged and posted.
  void onLoginResult(const std::string& cmd, const NetResult& result);
  /// A reload answer: parsed on success; a failure is ignored.
  void OnReload(const std::string& cmd, const NetResult& result);
};

}  // namespace Vantor
