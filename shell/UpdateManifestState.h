#pragma once

#include <any>
#include <functional>

#include "platform/runtime/Coroutine.h"
#include "shell/StartupState.h"

namespace Vantor {

/// "UpdateManifest": after 0.5 s fetches the manifest of the version "UpdateVersion" found, saves the version
/// and goes on to "CreateDownload". A failed request shows the retry box and asks again, as often as it fails.
class UpdateManifestState : public StartupState {
 public:
  UpdateManifestState() : StartupState(GameStateDefine::UpdateManifest) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
  platform::Coroutine UpdateManifest();
  /// The one-button box of a failed manifest or download ("Check Resources Update Failed, Click OK to
  /// Retry" over "Tips"), OK running `action`.
  static void ShowUpdateErrorMsgBox(std::function<void()> action);
};

}  // namespace Vantor
