/*
 * Compares the package version the server reports with the local one and picks the next start-up
 * state from the result. OnEnter checks the network and starts CheckVersionJob, which requests the
 * version, stores it in the ResourceModule for UpdateManifestState to read, and lets CheckVersion
 * decide. Standard exceptions thrown on the way, also from parsing a version, end in the job's
 * handler; the box shown after it leads back to OnEnter through EnterAgain.
 */
#include "shell/UpdateVersionState.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "assets/ResourceModule.h"
#include "foundation/StringUtils.h"
#include "platform/assets/PackageOperations.h"
#include "platform/core/Log.h"
#include "shell/ShellTexts.h"
#include "shell/StartupScreen.h"
#include "shell/StartupSdk.h"

namespace Vantor {

namespace T = ShellTexts;
using platform::Log;

void UpdateVersionState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  // Kept before the network check, since the box shown without a network leads to EnterAgain,
  // which needs the owner.
  KeepOwner(owner);
  StartupScreen::SetTips(StartupScreen::Text(std::string(T::CheckingVersionTip)));
  if (!StartupSdk::Current().HasNetwork()) {
    ShowUpdateErrorMsgBox(Later(&UpdateVersionState::EnterAgain));
    return;
  }
  Log::Info(T::CheckVersionLog);
  StartJob(CheckVersionJob());
}

void UpdateVersionState::EnterAgain() { OnEnter(procedureOwner.get(), {}); }

platform::Coroutine UpdateVersionState::CheckVersionJob() {
  co_await platform::WaitForSeconds(0.1f);
  bool failed = false;
  try {
    ResourceModule* module = ResourceModule::Instance();
    const std::string localVersion = module->GetPackageVersion("");
    auto request = module->UpdatePackageVersionAsync(false, 60, "");
    if (!request) throw std::runtime_error(std::string(T::NoPackageError));
    co_await platform::WaitUntil([&request] { return request->isDone(); });
    while (request->status() != platform::OperationStatus::Succeed) {
      Log::Error(std::string(T::UpdateVersionError) + request->error());
      std::shared_ptr<bool> confirmed = StartupScreen::ShowRetryBox(
          StartupScreen::Text(std::string(T::UpdateErrorTitle)), StartupScreen::Text(std::string(T::UpdateErrorText)));
      co_await platform::WaitUntil([&confirmed] { return *confirmed; });
      request = module->UpdatePackageVersionAsync(false, 60, "");
      if (!request) throw std::runtime_error(std::string(T::NoPackageError));
      co_await platform::WaitUntil([&request] { return request->isDone(); });
    }
    StartupScreen::SetTarget(0.4f);
    const std::string remoteVersion = request->packageVersion();
    module->PackageVersion = remoteVersion;
    Log::Info(std::string(T::UpdatedVersionLog) + remoteVersion);

    // CheckVersion returns without touching appStore when a version is empty or does not have four
    // parts, so it needs a value here.
    bool appStore = false;
    if (CheckVersion(remoteVersion, localVersion, appStore)) {
      if (appStore) {
        // The player has to install a newer program; the start-up goes no further.
        StartupScreen::ShowBox(StartupScreen::Text(std::string(T::StoreBoxTitle)),
                               StartupScreen::Text(std::string(T::UpdateErrorText)), [] {});
        co_await platform::WaitForSeconds(0.1f);
        co_return;
      }
      ChangeTo(GameStateDefine::UpdateManifest);
    } else {
      ChangeTo(GameStateDefine::DownloadOver);
    }
  } catch (const std::exception& error) {
    Log::Error(error.what());
    failed = true;
  }
  if (failed) ShowUpdateErrorMsgBox(Later(&UpdateVersionState::EnterAgain));
}

bool UpdateVersionState::CheckVersion(const std::string& remoteVersion, const std::string& localVersion,
                                      bool& appStore) {
  if (remoteVersion.empty() || localVersion.empty()) return false;
  const std::vector<std::string> separators{std::string(T::VersionSeparator)};
  const std::vector<int32_t> remote = SplitToIntArr(remoteVersion, separators);
  const std::vector<int32_t> local = SplitToIntArr(localVersion, separators);
  // A version without exactly four parts counts as not newer, which sends the job on to
  // DownloadOver.
  if (remote.size() != 4 || local.size() != 4) return false;
  // Set even when the result turns out false; the job looks at it only after a true result. With
  // build code 3, remote 4-0-0-0 sets it and 3-9-0-0 does not.
  appStore = remote[0] > GetBuildCode();
  for (size_t part = 0; part < 3; ++part)
    if (remote[part] > local[part]) return true;
  // Reached when none of the first three remote parts is greater. Remote 2-1-0-7 against local
  // 2-1-0-5 gives true; 2-0-0-7 against 2-1-0-5 gives false, as the second parts differ.
  return remote[0] == local[0] && remote[1] == local[1] && remote[2] == local[2] && remote[3] > local[3];
}

std::vector<int32_t> UpdateVersionState::SplitToIntArr(const std::string& text,
                                                       const std::vector<std::string>& separators) {
  std::vector<int32_t> numbers;
  for (const std::string& piece : StringUtils::splitToStr(text, separators)) {
    int32_t value = 0;
    // The exception passes through CheckVersion and is caught in CheckVersionJob, so a malformed
    // version shows the error box instead of counting as an old one.
    if (!StringUtils::TryParseInt(piece, value))
      throw std::invalid_argument("The version part '" + piece + "' is not a number");
    numbers.push_back(value);
  }
  return numbers;
}

int32_t UpdateVersionState::GetBuildCode() { return StartupSdk::Current().GetBuildCode(); }

void UpdateVersionState::ShowUpdateErrorMsgBox(std::function<void()> action) {
  StartupScreen::ShowBox(StartupScreen::Text(std::string(T::UpdateErrorTitle)),
                         StartupScreen::Text(std::string(T::UpdateErrorText)), [action] {
                           // Hidden before the action runs: an action that shows a box again would
                           // otherwise have its own box taken down.
                           StartupScreen::HideBox();
                           if (action) action();
                         });
}

}  // namespace Vantor
