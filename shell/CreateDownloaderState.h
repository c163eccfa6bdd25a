#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/ResourceDownloaderOperation.h"
#include "platform/runtime/Coroutine.h"
#include "shell/StartupState.h"

namespace Vantor {

/// "CreateDownload": after 0.1 s counts the files the manifest in use needs; none goes on to "DownloadOver",
/// some to "Download".
class CreateDownloaderState : public StartupState {
 public:
  CreateDownloaderState() : StartupState(GameStateDefine::CreateDownload) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
  platform::Coroutine CreateDownloader();
  void StartDownFile();

  std::shared_ptr<platform::ResourceDownloaderOperation> downloader;
  int32_t totalDownloadCount = 0;
  /// The total size in MiB with one decimal, at least "0.1".
  std::string totalSizeMb;
};

}  // namespace Vantor
