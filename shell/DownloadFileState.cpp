/*
 * Runs the download that ResourceModule's Downloader holds and reports it on the loading screen.
 * BeginDownload clears the speed figures, hooks up the two callbacks, starts the operation and
 * then sleeps until it is done. While it waits, the progress callback feeds the tip, the bar and
 * the log, taking the speed from CurrentSpeed, which carries its running sum from one call to the
 * next. Success leads on through the coroutine; a failed file leads back through the error
 * callback.
 */
#include "shell/DownloadFileState.h"

#include <memory>

#include "assets/ResourceModule.h"
#include "platform/assets/AssetTypes.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "shell/ShellTexts.h"
#include "shell/StartupScreen.h"
#include "shell/UpdateManifestState.h"

namespace Vantor {

namespace T = ShellTexts;
using platform::Format;
using platform::Log;

namespace {

constexpr float kBytesPerMb = 1048576.0f;

}  // namespace

void DownloadFileState::OnEnter(GameStateMachineMgr* owner, const std::any& userData) {
  (void)userData;
  KeepOwner(owner);
  Log::Info(T::BeginDownloadLog);
  StartJob(BeginDownload());
}

platform::Coroutine DownloadFileState::BeginDownload() {
  StartupScreen::SetTarget(0.6f);
  std::shared_ptr<platform::ResourceDownloaderOperation> downloader = ResourceModule::Instance()->Downloader;
  if (!downloader) {
    Log::Error(std::string(T::NoDownloaderError));
    co_return;
  }
  // The speed figures restart with each download. After a retry the byte count begins anew, and an
  // old lastUpdateDownloadedSize would turn the first difference negative.
  lastUpdateDownloadedSize = 0.0f;
  totalSpeed = 0.0f;
  speedSampleCount = 0;
  // Both callbacks are set before the operation starts, so that its first report or error already
  // has a receiver.
  downloader->OnDownloadErrorCallback = Later(&DownloadFileState::OnDownloadErrorCallback);
  downloader->OnDownloadProgressCallback = Later(&DownloadFileState::OnDownloadProgressCallback);
  downloader->BeginDownload();
  // The lambda may hold the local by reference because the coroutine's frame keeps it alive while
  // suspended.
  co_await platform::WaitUntil([&downloader] { return downloader->isDone(); });
  // Done is not the same as succeeded: with another status the coroutine ends without a change of
  // state, and the retry box is the way on.
  if (downloader->status() == platform::OperationStatus::Succeed) ChangeTo(GameStateDefine::DownloadOver);
}

// Neither argument is used, so the box is the same whichever file failed and for whatever reason.
void DownloadFileState::OnDownloadErrorCallback(const std::string& fileName, const std::string& error) {
  (void)fileName, (void)error;
  UpdateManifestState::ShowUpdateErrorMsgBox(Later(&DownloadFileState::BackToCreateDownload));
}

void DownloadFileState::BackToCreateDownload() { ChangeTo(GameStateDefine::CreateDownload); }

void DownloadFileState::OnDownloadProgressCallback(int32_t totalDownloadCount, int32_t currentDownloadCount,
                                                   int64_t totalDownloadBytes, int64_t currentDownloadBytes) {
  const float currentMb = static_cast<float>(currentDownloadBytes) / kBytesPerMb;
  const float totalMb = static_cast<float>(totalDownloadBytes) / kBytesPerMb;
  StartupScreen::SetTips(Format(StartupScreen::Text(std::string(T::DownloadTip)), currentDownloadCount,
                                totalDownloadCount, Format(T::OneDecimalFormat, currentMb),
                                Format(T::OneDecimalFormat, totalMb)));
  // A total of zero bytes gives share 0 instead of a division by zero.
  const float share =
      totalDownloadBytes > 0 ? static_cast<float>(currentDownloadBytes) / static_cast<float>(totalDownloadBytes) : 0.0f;
  // Half of the bytes puts the bar at 0.3 + 0.5 * 0.5 = 0.55.
  StartupScreen::SetProgress(0.3f + 0.5f * share);

  const std::shared_ptr<platform::ResourceDownloaderOperation>& downloader = ResourceModule::Instance()->Downloader;
  const float percent = downloader ? downloader->progress() * 100.0f : 0.0f;
  const float speed = CurrentSpeed(currentDownloadBytes);
  Log::Info(Format(T::ProgressCountLog, currentDownloadCount, totalDownloadCount, percent) + " " +
            Format(T::ProgressSizeLog, Format(T::OneDecimalFormat, currentMb), Format(T::OneDecimalFormat, totalMb)) +
            " " +
            Format(T::ProgressSpeedLog, GetLengthString(platform::Mathf::TruncToLong(speed)),
                   GetRemainingTime(totalDownloadBytes, currentDownloadBytes, speed)));
}

float DownloadFileState::CurrentSpeed(int64_t currentDownloadBytes) {
  const float now = static_cast<float>(currentDownloadBytes);
  const float since = now - lastUpdateDownloadedSize;
  lastUpdateDownloadedSize = now;
  // With 1000 bytes in 0.02 s the sample is 50000; 2000 more in a 0.001 s frame count as 0.01 s
  // and give 200000, so the mean becomes 125000.
  totalSpeed += since / platform::Mathf::Max(platform::Time::deltaTime(), 0.01f);
  ++speedSampleCount;
  return totalSpeed / static_cast<float>(speedSampleCount);
}

std::string DownloadFileState::GetLengthString(int64_t bytes) {
  if (bytes < 1024) return Format(T::BytesFormat, bytes);
  if (bytes < 1048576) return Format(T::KilobytesFormat, static_cast<float>(bytes) / 1024.0f);
  // The bound is one byte below 1024 * 1024 * 1024, so exactly 1073741824 bytes is the first size
  // shown in GB.
  if (bytes <= 1073741823) return Format(T::MegabytesFormat, static_cast<float>(bytes) / 1048576.0f);
  return Format(T::GigabytesFormat, static_cast<float>(bytes) / 1073741824.0f);
}

std::string DownloadFileState::GetRemainingTime(int64_t totalBytes, int64_t currentBytes, float speed) {
  int64_t seconds = 0;
  if (speed > 0.0f) seconds = platform::Mathf::TruncToInt(static_cast<float>(totalBytes - currentBytes) / speed);
  if (seconds < 0) seconds = 0;  // a time past what a whole number holds reads as none, not as a negative one
  // TimeSpan takes milliseconds here: 2000000 bytes left at 50000 a second are 40 seconds, passed
  // as 40000 and shown as "00:40".
  return Format(T::RemainingTimeFormat, platform::TimeSpan{seconds * 1000});
}

}  // namespace Vantor
