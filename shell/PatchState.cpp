/*
 * Registers the player data service, then runs a coroutine that starts the asset package and picks
 * the next state from the play mode. A start that fails, by result or by exception, ends in one
 * message box whose OK runs the coroutine again.
 */
#include "shell/PatchState.h"

#include <exception>

#include "assets/Global.h"
#include "assets/ResourceModule.h"
#include "online/UserDataService.h"
#include "platform/assets/PackageOperations.h"
#include "platform/core/Log.h"
#include "platform/runtime/Application.h"
#include "play/PlayServices.h"
#include "shell/ShellTexts.h"
#include "shell/StartupScreen.h"

namespace Vantor {

namespace T = ShellTexts;

void PatchState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  // Done on entry only: Retry repeats just InitPackage and so keeps this same service.
  PlayServices::Container().Register<IUserDataService>(std::make_shared<UserDataService>());
  StartJob(InitPackage());
}

platform::Coroutine PatchState::InitPackage() {
  ResourceModule* module = ResourceModule::Instance();
  module->Init(Global::remote_res_url);
  co_await platform::WaitForSeconds(0.1f);

  std::string failure;
  try {
    auto started = module->InitPackage("", std::string(T::BuiltinBuildPipeline));
    // The result is read only once the start is done; `started` lives in the coroutine's frame, so
    // the reference holds across the wait.
    co_await platform::WaitUntil([&started] { return started.isDone(); });
    std::shared_ptr<platform::InitializationOperation> operation = started.result();
    if (!operation) {
      failure = "the package could not be started";
    } else if (operation->status() != platform::OperationStatus::Succeed) {
      failure = operation->error();
    } else {
      switch (module->PlayMode()) {
        case platform::PlayMode::Host:
        case platform::PlayMode::Web: ChangeTo(GameStateDefine::UpdateVersion); break;
        case platform::PlayMode::EditorSimulate:
        case platform::PlayMode::Offline: ChangeTo(GameStateDefine::Login); break;
      }
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Empty text stands for success. The box opens outside the try, so an error from showing it is
  // not taken for a package failure.
  if (!failure.empty()) OnInitPackageFailed(failure);
}

void PatchState::OnInitPackageFailed(const std::string& message) {
  platform::Log::Error(message);
  auto retry = Later(&PatchState::Retry);
  StartupScreen::ShowBox(
      "", StartupScreen::Text(std::string(T::UpdateErrorText)),
      [retry] {
        // Hidden before the retry, so that this call cannot close a box the new attempt opens.
        StartupScreen::HideBox();
        retry();
      },
      [] { platform::Application::Quit(); });
}

void PatchState::Retry() { StartJob(InitPackage()); }

}  // namespace Vantor
