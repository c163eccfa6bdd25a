#pragma once

#include <any>
#include <string>

#include "platform/runtime/Coroutine.h"
#include "shell/StartupState.h"

namespace Vantor {

/// "Patch": registers the player data service and starts the asset package; a package in the remote play
/// modes goes on to "UpdateVersion", one in the local modes straight to "Login". A failed start shows the
/// two-button box: OK starts the package again, cancel quits.
class PatchState : public StartupState {
 public:
  PatchState() : StartupState(GameStateDefine::Patch) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
  /// Sets the resource module up on the content root, waits 0.1 s and starts the default package.
  platform::Coroutine InitPackage();
  void OnInitPackageFailed(const std::string& message);
  void Retry();
};

}  // namespace Vantor
