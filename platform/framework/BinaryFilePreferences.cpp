#include "platform/framework/BinaryFilePreferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/Files.h"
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

enum class ReadOutcome : int32_t { Read = 0, Missing = 1, Failed = 2 };

ReadOutcome ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string* error) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return ReadOutcome::Missing;
  auto read = ReadWholeFileBytes(path, error, kMaxFileSize);
  if (!read) return ReadOutcome::Failed;
  bytes = std::move(*read);
  return ReadOutcome::Read;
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

std::unique_ptr<BinaryFilePreferences> BinaryFilePreferences::InMemory() {
  return std::unique_ptr<BinaryFilePreferences>(new BinaryFilePreferences(InMemoryTag{}));
}

std::unique_ptr<BinaryFilePreferences>& BinaryFilePreferences::GlobalSlot() {
  static std::unique_ptr<BinaryFilePreferences> slot;
  return slot;
}

BinaryFilePreferences& BinaryFilePreferences::Global() {
  std::unique_ptr<BinaryFilePreferences>& slot = GlobalSlot();
  if (!slot) {
    Log::Warning("No preference file is set up: the preferences of this run are kept in memory only");
    slot = InMemory();
  }
  return *slot;
}

std::unique_ptr<BinaryFilePreferences> BinaryFilePreferences::SetGlobal(std::unique_ptr<BinaryFilePreferences> store) {
  return std::exchange(GlobalSlot(), std::move(store));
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
  if (inMemory_) return false;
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
  AtomicWriteOptions ownerOnly;  // the file holds the player's values, sealed or not
  ownerOnly.newFileMode = 0600;
  if (!WriteFileAtomically(path_, file, &error, ownerOnly)) return fail(error);
  dirty_ = false;
  return true;
}

}  // namespace Vantor::platform
