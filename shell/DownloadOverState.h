#pragma once

#include <any>

#include "shell/StartupState.h"

namespace Vantor {

/// "DownloadOver": the content is up to date; the bar's target goes to 0.7 and the chain on to "Login".
class DownloadOverState : public StartupState {
 public:
  DownloadOverState() : StartupState(GameStateDefine::DownloadOver) {}
  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
};

}  // namespace Vantor
