#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AsyncOperation.h"
#include "platform/assets/PackageManifest.h"
#include "platform/assets/RemoteFetcher.h"
#include "platform/assets/Services.h"

namespace Vantor::platform {

/// Downloads the bundles a manifest needs into the package cache, a few at a time. A file whose bytes do
/// not match its manifest entry (size or MD5) is refused, never cached, and counts as a failed try. When a
/// file has used up its tries the download stops as failed.
///
///     auto downloader = package->CreateResourceDownloader(10, 3, 60);
///     downloader->OnDownloadProgressCallback = [](int32_t total, int32_t count, int64_t bytes, int64_t now) {...};
///     downloader->BeginDownload();
///     co_await WaitFor(*downloader);
class ResourceDownloaderOperation : public AsyncOperation {
 public:
  using ErrorCallback = std::function<void(const std::string& fileName, const std::string& error)>;
  using ProgressCallback = std::function<void(int32_t totalDownloadCount, int32_t currentDownloadCount,
                                              int64_t totalDownloadBytes, int64_t currentDownloadBytes)>;
  using OverCallback = std::function<void(bool succeed)>;
  using StartFileCallback = std::function<void(const std::string& fileName, int64_t sizeBytes)>;

  ResourceDownloaderOperation(std::vector<BundleDesc> files, std::filesystem::path cacheFolder,
                              std::shared_ptr<IRemoteServices> remote, int32_t downloadingMaxNumber,
                              int32_t failedTryAgain, int32_t timeout);

  int32_t TotalDownloadCount() const { return static_cast<int32_t>(files_.size()); }
  int64_t TotalDownloadBytes() const { return totalBytes_; }
  int32_t CurrentDownloadCount() const { return doneCount_; }
  /// Finished files plus the bytes of those on their way.
  int64_t CurrentDownloadBytes() const;
  const std::vector<BundleDesc>& files() const { return files_; }

  ErrorCallback OnDownloadErrorCallback;
  ProgressCallback OnDownloadProgressCallback;
  OverCallback OnDownloadOverCallback;
  StartFileCallback OnStartDownloadFileCallback;

  /// Starts the download; nothing to download succeeds at once. A second call does nothing.
  void BeginDownload();
  /// Stops every file in flight; the download fails with "Download canceled".
  void CancelDownload();

 protected:
  void OnUpdate() override;
  float waitLimitSeconds() const override;

 private:
  struct Slot {
    size_t file;
    int32_t attempt;
    std::unique_ptr<FetchJob> job;
  };
  void StartFile(size_t file, int32_t attempt);
  bool Store(const BundleDesc& file, const std::vector<uint8_t>& bytes, std::string& error);
  void Stop(bool succeed, const std::string& error);
  void ReportProgress();

  std::vector<BundleDesc> files_;
  std::filesystem::path cacheFolder_;
  std::shared_ptr<IRemoteServices> remote_;
  int32_t maxNumber_;
  int32_t failedTryAgain_;
  int32_t timeout_;
  int64_t totalBytes_ = 0;
  int64_t doneBytes_ = 0;
  int32_t doneCount_ = 0;
  int64_t lastReportedBytes_ = -1;
  size_t next_ = 0;
  std::vector<std::pair<size_t, int32_t>> retries_;  // file, attempt
  std::vector<Slot> slots_;
  bool begun_ = false;
};

}  // namespace Vantor::platform
