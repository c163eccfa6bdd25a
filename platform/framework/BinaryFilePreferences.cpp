#include "platform/framework/BinaryFilePreferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/FrameworkNames.h"

namespace Vantor::platform {
namespace {

namespace fs = std::filesystem;

// "VPRF" and the format version; authenticated with the values, so a changed header is refused too.
constexpr uint8_t kHeader[] = {'V', 'P', 'R', 'F', 1};
constexpr size_t kMaxFileSize = 16u << 20;  // far beyond any preference file; a bigger one is not ours

std::string Reason(const char* step, const std::string& file) {
  return Format("{0} '{1}' failed ({2})", step, file, std::strerror(errno));
}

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

// The store's one write, every step in one place: a temporary file beside the target, written and synced,
// renamed over the target, then the folder synced so the rename itself survives a power cut.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ignored;
  fs::create_directories(folder, ignored);  // a failure shows at the open below, with its reason
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = Reason("creating", temporary);
    return false;
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    *error = Reason("writing", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    *error = Reason("closing", temporary);
    ::unlink(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = Reason("renaming over", path);
    ::unlink(temporary.c_str());
    return false;
  }
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0 || ::fsync(folderFd) != 0) {
    *error = Reason("syncing the folder", folder.string());
    if (folderFd >= 0) ::close(folderFd);
    return false;
  }
  ::close(folderFd);
  return true;
}

enum class ReadOutcome : int32_t { Read = 0, Missing = 1, Failed = 2 };

ReadOutcome ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    *error = Reason("opening", path);
    return ReadOutcome::Failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = S_ISDIR(info.st_mode) ? "it is a folder" : Reason("reading", path);
    ::close(fd);
    return ReadOutcome::Failed;
  }
  if (static_cast<uint64_t>(info.st_size) > kMaxFileSize) {
    *error = Format("it is {0} bytes, larger than any preference file", static_cast<int64_t>(info.st_size));
    ::close(fd);
    return ReadOutcome::Failed;
  }
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool whole = done == bytes.size();
  if (!whole) *error = Reason("reading", path);
  ::close(fd);
  return whole ? ReadOutcome::Read : ReadOutcome::Failed;
}

// Renames without ever replacing a file that is already there.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: check first (nothing else writes beside our file).
  std::error_code ec;
  if (fs::exists(to, ec)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

BinaryFilePreferences::BinaryFilePreferences(std::string path, std::string_view keyText) : path_(std::move(path)) {
  encryptor_ = PreferenceEncryptor::FromKeyText(keyText, &keyError_);
  Load();
}

void BinaryFilePreferences::Load() {
  values_.clear();
  if (!encryptor_) {
    Log::Error(Format("Preferences '{0}' are kept in memory only and not saved: {1}", path_, keyError_));
    return;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  switch (ReadFileBytes(path_, bytes, &error)) {
    case ReadOutcome::Missing: return;  // no file yet: empty
    case ReadOutcome::Failed: return RefuseFile(error);
    case ReadOutcome::Read: break;
  }
  const std::span<const uint8_t> header(kHeader);
  if (bytes.size() < header.size() || !std::equal(header.begin(), header.end() - 1, bytes.begin())) {
    return RefuseFile("it is not a preference file");
  }
  if (bytes[header.size() - 1] != header.back()) {
    return RefuseFile(Format("it has the unknown format version {0}", bytes[header.size() - 1]));
  }
  const CipherResult plain = encryptor_->Decrypt(std::span(bytes).subspan(header.size()), header);
  if (!plain.ok) return RefuseFile(plain.error);
  std::optional<PreferenceValues> values = PreferenceSerializer::Deserialize(plain.bytes, &error);
  if (!values) return RefuseFile("its values are malformed: " + error);
  values_ = std::move(*values);
}

void BinaryFilePreferences::RefuseFile(const std::string& reason) {
  std::string error;
  if (MoveAside(&error)) {
    Log::Error(Format("Preference file '{0}' is unreadable ({1}); kept as '{2}', starting with no preferences", path_,
                      reason, keptAside_));
  } else {
    unreadableInPlace_ = true;
    Log::Error(
        Format("Preference file '{0}' is unreadable ({1}) and could not be moved aside ({2}); starting "
               "with no preferences, and it is not saved over",
               path_, reason, error));
  }
}

bool BinaryFilePreferences::MoveAside(std::string* error) {
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = path_ + FrameworkNames::kDamagedSuffix + std::to_string(n);
    if (RenameNoReplace(path_, aside)) {
      keptAside_ = aside;
      unreadableInPlace_ = false;
      return true;
    }
    if (errno != EEXIST) {
      *error = Reason("renaming it to", aside);
      return false;
    }
  }
  *error = "a thousand damaged copies are already kept beside it";
  return false;
}

void BinaryFilePreferences::Put(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
}

void BinaryFilePreferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void BinaryFilePreferences::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

bool BinaryFilePreferences::Save() {
  auto fail = [&](const std::string& reason) {
    Log::Error(Format("Preferences not saved to '{0}': {1}", path_, reason));
    return false;
  };
  if (!encryptor_) return fail(keyError_);
  std::string error;
  if (unreadableInPlace_) {
    if (!MoveAside(&error)) return fail("the unreadable file there could not be moved aside (" + error + ")");
    Log::Warning(Format("Preference file '{0}', unreadable at start, is now kept as '{1}'", path_, keptAside_));
  }
  const std::span<const uint8_t> header(kHeader);
  CipherResult sealed = encryptor_->Encrypt(PreferenceSerializer::Serialize(values_), header);
  if (!sealed.ok) return fail(sealed.error);
  std::vector<uint8_t> file(header.begin(), header.end());
  file.insert(file.end(), sealed.bytes.begin(), sealed.bytes.end());
  if (!WriteFileAtomically(path_, file, &error)) return fail(error);
  dirty_ = false;
  return true;
}

}  // namespace Vantor::platform
