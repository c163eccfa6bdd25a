/*
 * Builds a key-to-value map in two steps: GetGemstoneConfig finds the file and loads its text, and
 * ParseGemstoneConfig works on that text alone. A missing or unreadable file gives an empty map,
 * while a repeated key or a setting cut off before its '=' ends the parsing and keeps the pairs
 * before it.
 */
#include <filesystem>

#include "online/OnlineTexts.h"
#include "online/UserDataManager.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

// The developer board configuration: a text file of "key=value" lines that a developer drops beside the
// game to try piece settings without a content build.

namespace Vantor {

namespace T = OnlineTexts;

// A few settings a developer typed; anything near this size is not such a file.
constexpr uint64_t kMaxConfigBytes = 1u << 20;
using platform::Format;
using platform::Log;

std::map<std::string, std::string> UserDataManager::GetGemstoneConfig() {
  const std::filesystem::path folder =
      configFolder.empty() ? std::filesystem::current_path() : std::filesystem::path(configFolder);
  const std::filesystem::path path = folder / T::GemstoneConfigFile;
  Log::Info(std::string(T::ConfigFileLine) + path.string());
  std::error_code ec;
  // With the error code passed in, a missing or barred path gives false instead of an exception.
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::string error;
  const std::optional<std::string> text = platform::ReadWholeFile(path, &error, kMaxConfigBytes);
  if (!text) {
    Log::Error(error);
    return {};
  }
  return ParseGemstoneConfig(*text);
}

std::map<std::string, std::string> UserDataManager::ParseGemstoneConfig(const std::string& text) {
  std::vector<std::string> lines;
  // A newline at the very end adds no empty line, so "a=1\r\nb=2\n" gives two lines.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  std::map<std::string, std::string> config;
  if (lines.size() <= 1) return config;
  for (size_t n = 0; n < lines.size(); ++n) {
    std::string line = lines[n];
    std::erase(line, ' ');
    if (line.find('=') == std::string::npos) continue;
    // Text from the first '-' on is dropped: "size=4-big" gives size the value 4, while "a-b=1"
    // loses its '=' and stops the parsing.
    const std::string setting = line.substr(0, line.find('-'));
    const size_t equals = setting.find('=');
    if (equals == std::string::npos) {
      Log::Warning(Format(T::ConfigFileStopped, n + 1, T::ConfigMissingValue));
      break;
    }
    std::string key = setting.substr(0, equals);
    // A second '=' ends the value, so "k=1=2" stores 1.
    const size_t valueEnd = setting.find('=', equals + 1);
    std::string value =
        setting.substr(equals + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - equals - 1);
    // The first value of a key stays.
    if (config.contains(key)) {
      Log::Warning(Format(T::ConfigFileStopped, n + 1, Format(T::ConfigDuplicateKey, key)));
      break;
    }
    config.emplace(std::move(key), std::move(value));
  }
  return config;
}

}  // namespace Vantor
