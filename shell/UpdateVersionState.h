#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Coroutine.h"
#include "shell/StartupState.h"

namespace Vantor {

/// "UpdateVersion": asks the content server for the package version and decides: a newer version goes on to
/// "UpdateManifest", one that needs a newer program shows the store box and the start-up ends there, any
/// other to "DownloadOver". A failed request shows the retry box and asks again, as often as it fails; no
/// network, or an error raised on the way, shows the same box, whose OK enters the state anew.
class UpdateVersionState : public StartupState {
 public:
  UpdateVersionState() : StartupState(GameStateDefine::UpdateVersion) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
  platform::Coroutine CheckVersionJob();

  /// Whether `remoteVersion` is newer than `localVersion` (both four numbers joined by "-"); `appStore` tells
  /// whether the remote first number is above the program's build code. Numbers 0 to 2 are each compared on
  /// their own (1-9-0-0 counts as newer than 2-0-0-0); the fourth only when the first three are equal.
  /// Throws std::invalid_argument for a part that is not a number.
  static bool CheckVersion(const std::string& remoteVersion, const std::string& localVersion, bool& appStore);
  /// The pieces of `text` between the separators, empty ones dropped, as integers.
  static std::vector<int32_t> SplitToIntArr(const std::string& text, const std::vector<std::string>& separators);
  static int32_t GetBuildCode();
  /// The one-button box of a failed check, OK running `action`.
  static void ShowUpdateErrorMsgBox(std::function<void()> action);

 private:
  void EnterAgain();
};

}  // namespace Vantor
