/*
 * Runs one start-up step as a coroutine: OnEnter starts the job, which requests the manifest,
 * waits for it and changes the state. The job reads PackageVersion from the ResourceModule, so
 * UpdateVersionState must have stored it there before this state is entered.
 */
#include "shell/UpdateManifestState.h"

#include <memory>

#include "assets/ResourceModule.h"
#include "platform/assets/PackageOperations.h"
#include "platform/core/Log.h"
#include "shell/ShellTexts.h"
#include "shell/StartupScreen.h"

namespace Vantor {

namespace T = ShellTexts;
using platform::Log;

void UpdateManifestState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  Log::Info(T::UpdateManifestLog);
  StartJob(UpdateManifest());
}

platform::Coroutine UpdateManifestState::UpdateManifest() {
  co_await platform::WaitForSeconds(0.5f);
  ResourceModule* module = ResourceModule::Instance();
  auto request = module->UpdatePackageManifestAsync(module->PackageVersion, true, 60, "");
  if (!request) {
    Log::Error(std::string(T::NoPackageError));
    co_return;
  }
  co_await platform::WaitUntil([&request] { return request->isDone(); });
  // isDone tells only that the request has ended; status tells how. The loop is left with a
  // successful request, so the version is saved and the state changed for a manifest that has
  // arrived.
  while (request->status() != platform::OperationStatus::Succeed) {
    Log::Error(std::string(T::UpdateVersionError) + request->error());
    auto confirmed = StartupScreen::ShowRetryBox(std::string(T::ManifestErrorTitle), std::string(T::ManifestErrorText));
    co_await platform::WaitUntil([&confirmed] { return *confirmed; });
    // The wait below captures request by reference and so polls the new one. Without a request the
    // job ends and the state does not change.
    request = module->UpdatePackageManifestAsync(module->PackageVersion, true, 60, "");
    if (!request) {
      Log::Error(std::string(T::NoPackageError));
      co_return;
    }
    co_await platform::WaitUntil([&request] { return request->isDone(); });
  }
  StartupScreen::SetTarget(0.5f);
  request->SavePackageVersion();
  ChangeTo(GameStateDefine::CreateDownload);
}

void UpdateManifestState::ShowUpdateErrorMsgBox(std::function<void()> action) {
  StartupScreen::ShowBox(std::string(T::ManifestErrorTitle), std::string(T::ManifestErrorText), [action] {
    StartupScreen::HideBox();
    if (action) action();
  });
}

}  // namespace Vantor
