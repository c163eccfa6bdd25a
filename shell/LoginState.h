#pragma once

#include <any>

#include "shell/StartupState.h"

namespace Vantor {

/// "Login". Until the login and the scripts take this state over, it hands the run to the level play: the
/// bar goes on to 1, the loading is marked finished (the screen hides once the bar is full), and the
/// messenger channel "StartupHandOver" is published for the program to go on with.
class LoginState : public StartupState {
 public:
  LoginState() : StartupState(GameStateDefine::Login) {}
  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
};

/// "InGame", the last state of the chain; the scripts run the game from there.
class InGameState : public StartupState {
 public:
  InGameState() : StartupState(GameStateDefine::InGame) {}
};

}  // namespace Vantor
