#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Vantor {

/// Where configuration tables come from: the text of the named table ("data_config.json"), or nothing when it
/// is missing. The loading facade serves tables in the game; tools and tests read a folder.
using ConfigTextSource = std::function<std::optional<std::string>(const std::string& name)>;

/// Reads tables from files of the same name in `folder`.
ConfigTextSource FolderTextSource(std::filesystem::path folder);

/// The table's JSON, or nothing with an error log naming the table when the text is not JSON.
std::optional<nlohmann::json> ParseConfigJson(const std::string& text, const std::string& name);

}  // namespace Vantor
