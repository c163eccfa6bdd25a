#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "platform/runtime/Coroutine.h"
#include "shell/StartupState.h"

namespace Vantor {

/// "Download": fetches the files "CreateDownload" counted, with the count, the sizes and the bar on the
/// loading screen (from 0.3 to 0.8 by the bytes' share), then goes on to "DownloadOver". A file that fails
/// shows the retry box, whose OK goes back to "CreateDownload" (the files are counted again).
class DownloadFileState : public StartupState {
 public:
  DownloadFileState() : StartupState(GameStateDefine::Download) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;
  platform::Coroutine BeginDownload();
  void OnDownloadErrorCallback(const std::string& fileName, const std::string& error);
  void OnDownloadProgressCallback(int32_t totalDownloadCount, int32_t currentDownloadCount, int64_t totalDownloadBytes,
                                  int64_t currentDownloadBytes);
  /// The mean download speed in bytes a second: each call adds the bytes since the last call over the frame
  /// time (at least 0.01 s) as one more sample.
  float CurrentSpeed(int64_t currentDownloadBytes);

  /// "1023 Bytes", "1.00 KB", "1.00 MB", "1.00 GB".
  static std::string GetLengthString(int64_t bytes);
  /// The time left at `speed` bytes a second as minutes and seconds, "mm:ss"; "00:00" at a speed of 0 or less.
  static std::string GetRemainingTime(int64_t totalBytes, int64_t currentBytes, float speed);

  float lastUpdateDownloadedSize = 0.0f;
  float totalSpeed = 0.0f;
  int32_t speedSampleCount = 0;

 private:
  void BackToCreateDownload();
};

}  // namespace Vantor
