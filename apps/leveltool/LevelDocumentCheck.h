#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vantor {

/// The level tool's strict reading of a level document (the editor's table with "size", "items" and
/// "cellData"). The writer itself is lenient, as the editor's values may arrive as numbers or numeric texts
/// and a bad one reads as 0; the tool refuses such a document instead, so that no level is packed from a typo.
/// Each problem names its field ("MoveNum", "items[12]", "TargetData[0].gemstoneType"); none means sound.
std::vector<std::string> CheckLevelDocument(const nlohmann::json& document);

}  // namespace Vantor
