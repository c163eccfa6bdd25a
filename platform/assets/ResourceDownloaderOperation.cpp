/*
 * Fetches a list of bundle files into a cache folder through a bounded number of parallel slots,
 * advanced by OnUpdate. Each update first settles the finished jobs, storing a good file or
 * queueing another try, then refills the free slots, reports progress and ends the operation once
 * nothing is left. Success, cancel and final failure all go through Stop, which drops the open
 * jobs before it finishes the operation and calls the over callback. The bytes of finished files
 * plus those of the live slots drive the progress.
 */
#include "platform/assets/ResourceDownloaderOperation.h"

#include <algorithm>

#include "platform/assets/AssetSystem.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/crypto/Md5.h"

namespace Vantor::platform {

// maxNumber_ is kept at 1 or more: with 0, OnUpdate would never start a file and waitLimitSeconds
// would divide by zero. Negative retry counts and timeouts become 0.
ResourceDownloaderOperation::ResourceDownloaderOperation(std::vector<BundleDesc> files,
                                                         std::filesystem::path cacheFolder,
                                                         std::shared_ptr<IRemoteServices> remote,
                                                         int32_t downloadingMaxNumber, int32_t failedTryAgain,
                                                         int32_t timeout)
    : files_(std::move(files)),
      cacheFolder_(std::move(cacheFolder)),
      remote_(std::move(remote)),
      maxNumber_(std::max(1, downloadingMaxNumber)),
      failedTryAgain_(std::max(0, failedTryAgain)),
      timeout_(std::max(0, timeout)) {
  for (const BundleDesc& file : files_) totalBytes_ += file.fileSize;
}

int64_t ResourceDownloaderOperation::CurrentDownloadBytes() const {
  int64_t bytes = doneBytes_;
  for (const Slot& slot : slots_) {
    // A job's count is capped at the listed size, so one file cannot add more than its share of
    // totalBytes_.
    if (slot.job)
      bytes += std::min<int64_t>(static_cast<int64_t>(slot.job->downloadedBytes()), files_[slot.file].fileSize);
  }
  return bytes;
}

float ResourceDownloaderOperation::waitLimitSeconds() const {
  // Estimates how many rounds of parallel tries the worst case takes: 10 files, 3 retries and 5
  // slots give 10 * 4 / 5 = 8. With a timeout of 60 the limit is then 61 * 9 + 5 = 554 seconds. A
  // timeout of 0 counts as 60 here.
  const auto rounds =
      static_cast<float>(files_.size()) * static_cast<float>(failedTryAgain_ + 1) / static_cast<float>(maxNumber_);
  return (static_cast<float>(timeout_ > 0 ? timeout_ : 60) + 1.0f) * (rounds + 1.0f) + 5.0f;
}

void ResourceDownloaderOperation::BeginDownload() {
  if (begun_) return;
  begun_ = true;
  // shared_from_this throws unless a shared_ptr already owns this object.
  Start(shared_from_this());
  if (files_.empty()) Stop(true, {});
}

void ResourceDownloaderOperation::CancelDownload() {
  if (!begun_ || isDone()) return;
  Stop(false, "Download canceled");
}

// Even attempts use the main address and odd ones the fallback, so with 3 retries the order is
// main, fallback, main, fallback. The start callback runs for attempt 0 only; a retry is not
// announced again.
void ResourceDownloaderOperation::StartFile(size_t file, int32_t attempt) {
  const BundleDesc& desc = files_[file];
  if (attempt == 0 && OnStartDownloadFileCallback) {
    try {
      OnStartDownloadFileCallback(desc.fileName, desc.fileSize);
    } catch (const std::exception& error) {
      AssetSystem::LogException(error);
    }
  }
  std::string url;
  if (remote_)
    url = attempt % 2 == 0 ? remote_->GetRemoteMainURL(desc.fileName) : remote_->GetRemoteFallbackURL(desc.fileName);
  // The manifest says how large the file is; anything larger is cut off, not held in memory.
  const uint64_t cap = static_cast<uint64_t>(std::max<int64_t>(desc.fileSize, 1));
  slots_.push_back(Slot{file, attempt, AssetSystem::fetcher().Fetch(url, timeout_, cap)});
}

bool ResourceDownloaderOperation::Store(const BundleDesc& file, const std::vector<uint8_t>& bytes, std::string& error) {
  std::string mismatch;
  // The size is compared first, so a truncated file is refused without hashing it. The MD5
  // comparison is on text, so letter case counts.
  if (static_cast<int64_t>(bytes.size()) != file.fileSize)
    mismatch = Format("size {0}, expected {1}", bytes.size(), file.fileSize);
  else if (Md5::ToHex(Md5::Hash(bytes), false) != file.fileHash)
    mismatch = "MD5 differs";
  if (!mismatch.empty()) {
    error =
        Format("The downloaded file {0} does not match its manifest ({1}); it is not cached", file.fileName, mismatch);
    return false;
  }
  return WriteFileAtomically(cacheFolder_ / file.fileName, bytes, &error);
}

void ResourceDownloaderOperation::OnUpdate() {
  if (!begun_) return;
  // The index moves on only past an unfinished job; erasing a settled slot shifts the next one
  // into the same place.
  for (size_t i = 0; i < slots_.size();) {
    Slot& slot = slots_[i];
    if (!slot.job->isDone()) {
      ++i;
      continue;
    }
    const BundleDesc& file = files_[slot.file];
    std::string error;
    // The comma expression takes over the job's error and yields false, so a failed fetch and a
    // refused file follow the same retry path.
    const bool ok = slot.job->succeeded() ? Store(file, slot.job->bytes(), error) : (error = slot.job->error(), false);
    if (ok) {
      ++doneCount_;
      doneBytes_ += file.fileSize;
    } else if (slot.attempt < failedTryAgain_) {
      // Attempts count from 0, so a failedTryAgain_ of 3 allows four tries, 0 to 3.
      AssetSystem::LogWarning(Format("Download of {0} failed ({1}); trying again", file.fileName, error));
      retries_.emplace_back(slot.file, slot.attempt + 1);
    } else {
      const std::string fileName = file.fileName;
      if (OnDownloadErrorCallback) {
        try {
          OnDownloadErrorCallback(fileName, error);
        } catch (const std::exception& e) {
          AssetSystem::LogException(e);
        }
      }
      Stop(false, Format("Failed to download {0}: {1}", fileName, error));
      // Stop has emptied slots_, so the slot reference is dead and the loop must not go on.
      return;
    }
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Waiting retries go before files not yet tried. StartFile appends to slots_, which can move its
  // elements, so refilling waits until the loop above no longer holds a reference into it.
  while (static_cast<int32_t>(slots_.size()) < maxNumber_) {
    if (!retries_.empty()) {
      const auto [file, attempt] = retries_.front();
      retries_.erase(retries_.begin());
      StartFile(file, attempt);
    } else if (next_ < files_.size()) {
      StartFile(next_++, 0);
    } else {
      break;
    }
  }
  ReportProgress();
  if (slots_.empty() && retries_.empty() && next_ >= files_.size()) Stop(true, {});
}

void ResourceDownloaderOperation::ReportProgress() {
  const int64_t bytes = CurrentDownloadBytes();
  set_progress(totalBytes_ > 0 ? static_cast<float>(static_cast<double>(bytes) / static_cast<double>(totalBytes_))
                               : 1.0f);
  // The last count starts at -1, so the first report goes out even at 0 bytes. The count can also
  // fall, because a failed try takes its partial bytes with it.
  if (bytes == lastReportedBytes_) return;
  lastReportedBytes_ = bytes;
  if (!OnDownloadProgressCallback) return;
  try {
    OnDownloadProgressCallback(TotalDownloadCount(), doneCount_, totalBytes_, bytes);
  } catch (const std::exception& error) {
    AssetSystem::LogException(error);
  }
}

void ResourceDownloaderOperation::Stop(bool succeed, const std::string& error) {
  slots_.clear();  // dropping a request in flight aborts it
  retries_.clear();
  if (succeed) ReportProgress();
  Finish(succeed, error);
  if (OnDownloadOverCallback) {
    try {
      OnDownloadOverCallback(succeed);
    } catch (const std::exception& e) {
      AssetSystem::LogException(e);
    }
  }
}

}  // namespace Vantor::platform
