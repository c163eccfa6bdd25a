#include "platform/core/KeyValueSettings.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor::platform {
KeyValueSettings KeyValueSettings::Parse(std::string_view text, std::string_view what) {
  KeyValueSettings out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int32_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#' || line.front() == '!') continue;
    const size_t equals = line.find('=');
    const std::string_view key = equals == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, equals));
    if (key.empty()) {
      Log::Warning(Format("{0}: line {1} is not a key=value setting, skipped", what, lineNumber));
      continue;
    }
    out.Set(std::string(key), std::string(Trim(line.substr(equals + 1))));
  }
  return out;
}

KeyValueSettings KeyValueSettings::Load(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  const auto text = ReadWholeFile(path);
  if (!text) {
    Log::Error(Format("{0}: cannot read the settings file", path));
    return {};
  }
  return Parse(*text, path);
}

std::optional<std::string> KeyValueSettings::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::string KeyValueSettings::Get(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(defaultValue) : found->second;
}

void KeyValueSettings::Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

}  // namespace Vantor::platform
