/*
 * Counts what is left to fetch and picks the next state from the result. OnEnter starts a
 * coroutine that asks ResourceModule for a downloader: without one it logs an error and stays in
 * this state, with zero files it skips the download, and otherwise it stores count and size before
 * changing state.
 */
#include "shell/CreateDownloaderState.h"

#include "assets/ResourceModule.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "shell/ShellTexts.h"

namespace Vantor {

namespace T = ShellTexts;
using platform::Format;
using platform::Log;

void CreateDownloaderState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  Log::Info(T::CreateDownloaderLog);
  StartJob(CreateDownloader());
}

platform::Coroutine CreateDownloaderState::CreateDownloader() {
  co_await platform::WaitForSeconds(0.1f);
  downloader = ResourceModule::Instance()->CreateResourceDownloader("");
  if (!downloader) {
    Log::Error(std::string(T::NoDownloaderError));
    co_return;
  }
  if (downloader->TotalDownloadCount() == 0) {
    Log::Info(T::NothingToDownloadLog);
    ChangeTo(GameStateDefine::DownloadOver);
    co_return;
  }
  totalDownloadCount = downloader->TotalDownloadCount();
  Log::Info(Format(T::FoundFilesLog, totalDownloadCount));
  const float sizeMb = static_cast<float>(downloader->TotalDownloadBytes()) / 1048576.0f;
  // The floor keeps a tiny download visible: 20480 bytes are about 0.02 MiB, which would print as
  // 0.0 but reads 0.1 here.
  totalSizeMb = Format(T::OneDecimalFormat, platform::Mathf::Max(sizeMb, 0.1f));
  StartDownFile();
}

void CreateDownloaderState::StartDownFile() { ChangeTo(GameStateDefine::Download); }

}  // namespace Vantor
