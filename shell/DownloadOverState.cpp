/*
 * Passes straight through: OnEnter logs, updates the loading screen's bar target and tip, and asks
 * for the next state in the same call, without a coroutine.
 */
#include "shell/DownloadOverState.h"

#include "platform/core/Log.h"
#include "shell/ShellTexts.h"
#include "shell/StartupScreen.h"

namespace Vantor {

namespace T = ShellTexts;

void DownloadOverState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  platform::Log::Info(T::DownloadOverLog);
  StartupScreen::SetTarget(0.7f);
  StartupScreen::SetTips(StartupScreen::Text(std::string(T::DownloadOverTip)));
  ChangeTo(GameStateDefine::Login);
}

}  // namespace Vantor
