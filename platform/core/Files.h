#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// Every file the game reads or writes goes through these functions: one place decides how a file is
/// opened, how large it may be, and how it is replaced. None of them throws; a failure answers false or
/// nothing, with `error` (when given) naming the file and the system's reason ("No space left on device").

inline constexpr uint64_t kNoFileSizeLimit = std::numeric_limits<uint64_t>::max();

/// The whole file, or nothing. A file larger than `maxBytes` is refused unread.
std::optional<std::vector<uint8_t>> ReadWholeFileBytes(const std::filesystem::path& path, std::string* error = nullptr,
                                                       uint64_t maxBytes = kNoFileSizeLimit);
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                         uint64_t maxBytes = kNoFileSizeLimit);

/// A file read piece by piece (formats whose header says where to look, hashes of large files).
class FileReader {
 public:
  static std::optional<FileReader> Open(const std::filesystem::path& path, std::string* error = nullptr);
  FileReader(FileReader&& other) noexcept;
  FileReader& operator=(FileReader&& other) noexcept;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  uint64_t size() const { return size_; }
  /// Fills `out` from `offset` on; the count read (short only at the end of the file), nothing on an error.
  std::optional<size_t> ReadAt(uint64_t offset, std::span<uint8_t> out) const;

 private:
  FileReader(int fd, uint64_t size) : fd_(fd), size_(size) {}
  int fd_ = -1;
  uint64_t size_ = 0;
};

/// How WriteFileAtomically makes a file.
struct AtomicWriteOptions {
  /// The permissions of a file that did not exist yet (a replaced file keeps its own); 0600 for private data.
  uint32_t newFileMode = 0644;
  /// For tests of an interrupted write: runs once the temporary file is complete, and returning false
  /// abandons the write there, as a crash would (the temporary file is left behind).
  std::function<bool()> beforeRename;
};

/// Replaces the file so that at every moment, even when the program is killed or the disk fills, the path
/// holds either the old file or the new one whole: the bytes go to "<path>.tmp" beside it (a stale one is
/// removed first), are synced to disk, the temporary file is renamed over the target, and the folder is
/// synced. Parent folders are made. A symbolic link at the target or at the temporary name is refused, never
/// followed. On a failure the old file stays as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr, const AtomicWriteOptions& options = {});
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr,
                         const AtomicWriteOptions& options = {});

/// Adds the text at the end of the file, made (with its folders) when missing; for logs, which only grow.
/// A symbolic link at the path is refused.
bool AppendToFile(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

/// Puts the completely written folder `staged` in the place of `target` in one step (the two are swapped
/// by the file system, then the old one is deleted), so that `target` is always the old folder or the new
/// one whole. Both must lie in the same file system; a symbolic link at `target` is refused.
bool ReplaceFolder(const std::filesystem::path& staged, const std::filesystem::path& target,
                   std::string* error = nullptr);

}  // namespace Vantor::platform
