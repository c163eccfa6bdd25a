#include "shell/LoginState.h"

#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "shell/ShellTexts.h"
#include "shell/StartupManagerBase.h"
#include "shell/StartupScreen.h"

namespace Vantor {

namespace T = ShellTexts;

void LoginState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  platform::Log::Info(T::HandOverLog);
  StartupScreen::SetTarget(1.0f);
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->finishLoading();
  platform::Messenger::Default().Publish(std::string(T::LevelPlayChannel));
}

}  // namespace Vantor
