/*
 * Reads, replaces and appends to files through POSIX descriptors, turning each failure into a
 * false or empty result plus a message. Whole-file reads go through FileReader, which fixes the
 * size when it opens the file and then reads by offset. Replacement depends on its order: write a
 * temporary file beside the target, sync it, close it, rename it, then sync the folder. Small
 * local helpers own the descriptor, finish partial writes and build the messages.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace fs = std::filesystem;

namespace Vantor::platform {
namespace {

std::string Reason(int code) { return std::strerror(code); }

// Returns false so that a caller can report and leave in one statement; a null `error` just drops
// the text.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Closes on every way out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // Hands the descriptor over and leaves -1 behind, so the destructor does not close it a second
  // time.
  int release() { return std::exchange(fd, -1); }
};

// One write may take only part of the bytes, so the loop goes on from `done`; a call interrupted
// by a signal is repeated. On false, errno still holds the reason and part of the data may already
// be in the file.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  // Makes the rename itself durable. Some file systems cannot sync a folder; the rename still stands.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A bare name such as "save.dat" has no parent path; "." stands in, because an empty path cannot
// be opened for the sync.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

bool MakeFolders(const fs::path& folder, const fs::path& forFile, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec)
    return Fail(error, "cannot write " + forFile.string() + ": cannot make " + folder.string() + ": " + ec.message());
  return true;
}

// lstat looks at the link itself, where stat would report on the file it points to. A path that
// does not exist is no link.
bool IsLink(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFileBytes(const fs::path& path, std::string* error, uint64_t maxBytes) {
  auto reader = FileReader::Open(path, error);
  if (!reader) return std::nullopt;
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (reader->size() > maxBytes) {
    Fail(error, "cannot read " + path.string() + ": it is " + std::to_string(reader->size()) +
                    " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    return std::nullopt;
  }
  // Sized from the length seen at opening: bytes added since then are not read. An empty file
  // gives an empty vector, which differs from the nullopt of a failure.
  std::vector<uint8_t> bytes(static_cast<size_t>(reader->size()));
  const auto read = reader->ReadAt(0, bytes);
  if (!read) {
    Fail(error, "cannot read " + path.string() + ": " + Reason(errno));
    return std::nullopt;
  }
  bytes.resize(*read);  // a file that shrank meanwhile
  return bytes;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error, uint64_t maxBytes) {
  auto bytes = ReadWholeFileBytes(path, error, maxBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::optional<FileReader> FileReader::Open(const fs::path& path, std::string* error) {
  // Fd closes the descriptor on the error returns below; only the last line passes ownership to
  // the FileReader.
  Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    Fail(error, "cannot read " + path.string() + ": " + Reason(errno));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    Fail(error, "cannot read " + path.string() + ": " + Reason(errno));
    return std::nullopt;
  }
  // The check asks the open descriptor, not the path, so it describes the very file that will be
  // read, even if the name is replaced meanwhile.
  if (!S_ISREG(info.st_mode)) {
    Fail(error, "cannot read " + path.string() + ": " + (S_ISDIR(info.st_mode) ? "it is a folder" : "it is no file"));
    return std::nullopt;
  }
  return FileReader(file.release(), static_cast<uint64_t>(info.st_size));
}

FileReader::FileReader(FileReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0)) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
  // Without this test a self-move would close the descriptor and then keep its number.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

// pread takes its own offset and leaves the descriptor's position alone, so calls do not depend on
// their order. With a 10-byte file, 4 bytes asked from offset 8 give a count of 2.
std::optional<size_t> FileReader::ReadAt(uint64_t offset, std::span<uint8_t> out) const {
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    // Zero means the end of the file; without the break the loop would never finish.
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

bool WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes, std::string* error,
                         const AtomicWriteOptions& options) {
  const fs::path folder = FolderOf(path);
  if (!MakeFolders(folder, path, error)) return false;
  struct stat target {};
  // lstat again, so that a link at the target is seen as a link and refused below.
  const bool exists = ::lstat(path.c_str(), &target) == 0;
  if (exists && S_ISLNK(target.st_mode))
    return Fail(error, "cannot write " + path.string() + ": it is a symbolic link, which is never followed");
  if (exists && S_ISDIR(target.st_mode)) return Fail(error, "cannot write " + path.string() + ": it is a folder");

  // It lies in the target's own folder because rename cannot move a file across file systems.
  const fs::path temporary = path.string() + ".tmp";
  if (IsLink(temporary))
    return Fail(error, "cannot write " + path.string() + ": " + temporary.string() +
                           " is a symbolic link, which is never followed");
  // A temporary file left by a killed run goes first; the new one is made afresh, never opened through a
  // name that another file (a hard link) shares.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
    return Fail(error, "cannot write " + path.string() + ": cannot remove " + temporary.string() + ": " +
                           Reason(errno));
  // O_EXCL makes the open fail if anything has appeared under the name since the unlink. The mode
  // given here is still narrowed by the process's umask.
  Fd file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 static_cast<mode_t>(options.newFileMode & 07777))};
  if (file.fd < 0) return Fail(error, "cannot write " + path.string() + ": " + Reason(errno));
  // The new file keeps the old one's permissions.
  if (exists) ::fchmod(file.fd, target.st_mode & 07777);
  // The order matters: the data must be on disk before the rename makes it visible, or a power
  // loss could leave the new name on incomplete content. close is checked too, since some file
  // systems report a write error only there.
  if (!WriteAll(file.fd, bytes) || ::fsync(file.fd) != 0 || ::close(file.release()) != 0) {
    // Saved first, because unlink may overwrite errno.
    const int code = errno;
    ::unlink(temporary.c_str());
    return Fail(error, "cannot write " + path.string() + ": " + Reason(code));
  }
  if (options.beforeRename && !options.beforeRename()) return Fail(error, "cannot write " + path.string() + ": interrupted");
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return Fail(error, "cannot write " + path.string() + ": " + Reason(code));
  }
  SyncFolder(folder);
  return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text, std::string* error,
                         const AtomicWriteOptions& options) {
  return WriteFileAtomically(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                             error, options);
}

bool AppendToFile(const fs::path& path, std::string_view text, std::string* error) {
  if (!MakeFolders(FolderOf(path), path, error)) return false;
  // O_APPEND puts each write at the current end of the file, even when another process appends as
  // well.
  Fd file{::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644)};
  if (file.fd < 0) {
    const int code = errno;
    // O_NOFOLLOW makes open answer ELOOP for a symbolic link at the path, which gets the clearer
    // message.
    if (code == ELOOP)
      return Fail(error, "cannot write " + path.string() + ": it is a symbolic link, which is never followed");
    return Fail(error, "cannot write " + path.string() + ": " + Reason(code));
  }
  const auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (!WriteAll(file.fd, bytes) || ::close(file.release()) != 0)
    return Fail(error, "cannot write " + path.string() + ": " + Reason(errno));
  return true;
}

bool ReplaceFolder(const fs::path& staged, const fs::path& target, std::string* error) {
  if (IsLink(target))
    return Fail(error, "cannot replace " + target.string() + ": it is a symbolic link, which is never followed");
  std::error_code ec;
  // The exchange below needs both names to exist, so a first installation is a plain rename.
  if (!fs::exists(target, ec)) {
    if (::rename(staged.c_str(), target.c_str()) != 0)
      return Fail(error, "cannot replace " + target.string() + ": " + Reason(errno));
    SyncFolder(FolderOf(target));
    return true;
  }
  // One step: the file system swaps the two names, so no moment passes without a whole folder at `target`.
  if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0)
    return Fail(error, "cannot replace " + target.string() + ": " + Reason(errno));
  SyncFolder(FolderOf(target));
  // The new folder is already in place, so a failed deletion is not reported as an error.
  fs::remove_all(staged, ec);  // the old folder, now under the staged name
  return true;
}

}  // namespace Vantor::platform
