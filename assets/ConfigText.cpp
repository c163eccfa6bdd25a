/*
 * Fetching a table's text and parsing it are separate steps, and each reports failure as an empty
 * optional that the caller must test.
 */
#include "assets/ConfigText.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor {

ConfigTextSource FolderTextSource(std::filesystem::path folder) {
  // The closure owns the moved path, so the source stays usable after this call returns.
  return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
    return platform::ReadWholeFile(folder / name);
  };
}

std::optional<nlohmann::json> ParseConfigJson(const std::string& text, const std::string& name) {
  auto json = platform::JsonUtils::TryParse(text);
  if (!json)
    platform::Log::Error(platform::Format("config table {0} is not valid JSON: its rows are not loaded", name));
  return json;
}

}  // namespace Vantor
