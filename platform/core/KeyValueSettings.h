#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::platform {

/// Settings in "key=value" text, one a line, as the application's property files are written:
///  - blank lines and lines starting with '#' or '!' are skipped;
///  - the first '=' splits a line; key and value are trimmed of blanks (a value may hold further '=');
///  - a repeated key keeps its last value;
///  - a line without '=' or with an empty key is logged as a warning (with its line number) and skipped.
/// A leading UTF-8 byte-order mark and Windows line ends are accepted.
class KeyValueSettings {
 public:
  static KeyValueSettings Parse(std::string_view text, std::string_view what);
  /// The file's settings. A missing file gives none, quietly: settings files are optional. A file that
  /// exists but cannot be read is logged as an error and gives none.
  static KeyValueSettings Load(const std::string& path);

  std::optional<std::string> Find(std::string_view key) const;
  std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
  void Set(std::string key, std::string value);
  bool empty() const { return values_.empty(); }
  size_t size() const { return values_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> values_;  // looked up only, never iterated into state
};

}  // namespace Vantor::platform
