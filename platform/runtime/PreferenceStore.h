#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Vantor::platform {

/// The engine's key-value preference store (int, float, string) in one JSON file.
/// A key holds one kind: reading it as another kind gives the default. Saving is atomic: the values go to
/// a temporary file in the same folder, which is flushed to disk and then renamed over the old file, and
/// the folder is synced; a crash at any point leaves either the old or the new file whole. A damaged
/// file is logged as an error and read as empty.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::string path);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Writes the values to disk; false (with an error log) when the file cannot be written.
  bool Save();
  bool dirty() const { return dirty_; }
  const std::string& path() const { return path_; }

  /// For tests of an interrupted save: runs after the temporary file is written and flushed, just before
  /// the rename; returning false abandons the save there, as a crash would.
  void set_beforeRenameHook(std::function<bool()> hook) { beforeRename_ = std::move(hook); }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  void Load();

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;  // sorted keys: the file reads the same on every save
  std::function<bool()> beforeRename_;
  bool dirty_ = false;
};

/// The engine's store at "<persistent data>/prefs.json", opened on first use. Saved when the application quits.
class Prefs {
 public:
  static PreferenceStore& Store();
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(std::string_view key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }
  /// Saves when there are unsaved changes (the engine calls it at quit).
  static void SaveIfDirty();
  /// Forgets the open store (unsaved changes are dropped); the next use opens the file again.
  static void Close();

 private:
  static std::unique_ptr<PreferenceStore>& instance();
};

}  // namespace Vantor::platform
