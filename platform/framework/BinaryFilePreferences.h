#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/PreferenceEncryptor.h"
#include "platform/framework/PreferenceSerializer.h"

namespace Vantor::platform {

/// The framework's typed preference store: string, int, float, long (64-bit), bool and int-array values in
/// one binary file of our own format, sealed under the key from the settings (see PreferenceEncryptor).
///
///  - A key holds one kind; reading it as another kind, or reading a missing key, gives the default.
///  - Changes stay in memory until Save. A save writes a temporary file beside the target, syncs it,
///    renames it over the old file and syncs the folder: a crash at any moment leaves the old or the new
///    file whole.
///  - The file is outside input. One that cannot be read, is cut short, altered, of another format or
///    sealed under another key is logged as an error, renamed "<file>.damaged-<n>" (never overwritten
///    unseen) and the store starts empty. If the rename fails, Save refuses until it succeeds.
///  - Without a valid key (the setting missing or malformed) the file is left alone, values live in memory
///    only and Save fails with the reason: preferences are never written in clear.
/// Failures are logged with the file's path and the reason; the key itself is never logged.
///
/// One store is the global one, where the player's data lives: the start-up installs it on the player's
/// file (SetGlobal). Main thread only, like the rest of the framework.
class BinaryFilePreferences {
 public:
  /// Reads `path` at once. `keyText` is the key setting's value (FrameworkNames::kPreferencesKeySetting).
  BinaryFilePreferences(std::string path, std::string_view keyText);

  /// A store without a file: its values live in memory only; Save writes nothing and returns false,
  /// without a log (the one who made it knows).
  static std::unique_ptr<BinaryFilePreferences> InMemory();

  /// The global store. Until one is installed, a store without a file stands in, with one warning when it
  /// is made: nothing of that run is kept.
  static BinaryFilePreferences& Global();
  /// Installs `store` as the global one and hands back the one it replaces (null: the stand-in comes back
  /// at the next use). Whoever holds a reference from Global() must not use it past this call.
  static std::unique_ptr<BinaryFilePreferences> SetGlobal(std::unique_ptr<BinaryFilePreferences> store);

  std::string GetString(std::string_view key, const std::string& defaultValue = "") const {
    return Get(key, defaultValue);
  }
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const { return Get(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const { return Get(key, defaultValue); }
  int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const { return Get(key, defaultValue); }
  bool GetBool(std::string_view key, bool defaultValue = false) const { return Get(key, defaultValue); }
  std::vector<int32_t> GetIntArray(std::string_view key, const std::vector<int32_t>& defaultValue = {}) const {
    return Get(key, defaultValue);
  }

  void SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
  void SetInt(std::string_view key, int32_t value) { Put(key, value); }
  void SetFloat(std::string_view key, float value) { Put(key, value); }
  void SetLong(std::string_view key, int64_t value) { Put(key, value); }
  void SetBool(std::string_view key, bool value) { Put(key, value); }
  void SetIntArray(std::string_view key, std::vector<int32_t> value) { Put(key, std::move(value)); }

  bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every value to the file; false, with an error log naming the path and the reason, when it
  /// cannot (the old file then stays as it was).
  bool Save();

  bool dirty() const { return dirty_; }
  /// "" for a store without a file.
  const std::string& path() const { return path_; }
  bool inMemory() const { return inMemory_; }
  /// Where the last unreadable file was moved; empty when none was.
  const std::string& keptAsidePath() const { return keptAside_; }

 private:
  struct InMemoryTag {};
  explicit BinaryFilePreferences(InMemoryTag) : inMemory_(true) {}
  static std::unique_ptr<BinaryFilePreferences>& GlobalSlot();

  void Load();
  void RefuseFile(const std::string& reason);
  bool MoveAside(std::string* error);
  void Put(std::string_view key, PreferenceValue value);
  template <typename T>
  T Get(std::string_view key, const T& defaultValue) const {
    auto it = values_.find(key);
    const T* value = it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
  }

  std::string path_;
  std::optional<PreferenceEncryptor> encryptor_;
  std::string keyError_;
  PreferenceValues values_;
  std::string keptAside_;
  bool dirty_ = false;
  bool inMemory_ = false;
  bool unreadableInPlace_ = false;  // a refused file that could not be moved aside: never save over it
};

}  // namespace Vantor::platform
