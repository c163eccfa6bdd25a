#include "assets/ConfigText.h"

#include <fstream>
#include <sstream>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

ConfigTextSource FolderTextSource(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
}

std::optional<nlohmann::json> ParseConfigJson(const std::string& text, const std::string& name) {
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    platform::Log::Error(platform::Format("config table {0} is not valid JSON: its rows are not loaded", name));
    return std::nullopt;
  }
  return json;
}

}  // namespace Vantor
