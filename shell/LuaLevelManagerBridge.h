#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/LevelSafeDoorData.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptState.h"

namespace Vantor {

/// Lets the scripts' level editor save the level it edits as a level file, and hands a level's safe doors to
/// the scripts as a table. All operations are static.
class LuaLevelManagerBridge {
 public:
  LuaLevelManagerBridge() = delete;

  /// A level name the scripts may save under: one or more of A-Z, a-z, 0-9, '_' and '-' (it becomes a file
  /// name, so no separator, dot or empty name gets through).
  static bool IsLevelName(std::string_view name);

  /// Writes "<persistentDataPath>/Level/<level>.bytes" from the editor's tile ids, cell maps (one per tile id),
  /// packed size (width in the low, height in the high 32 bits) and its save table, through a temporary file
  /// and a rename (the folder is made when missing; an older file is replaced whole). False with an error log,
  /// and nothing written, for a refused name, a table that cannot make a level or a failed write.
  static bool saveLevelData(const std::string& level, const nlohmann::json& items, const nlohmann::json& cells,
                            int64_t packedSize, const nlohmann::json& table,
                            const std::filesystem::path& persistentDataPath);
  /// The same under the application's persistent data folder.
  static bool saveLevelData(const std::string& level, const nlohmann::json& items, const nlohmann::json& cells,
                            int64_t packedSize, const nlohmann::json& table);

  /// The safe doors as an array table from 1 of {"id", "order", "width", "height", "minX", "minY", "target":
  /// array of {"type", "count"}}; an empty table for no list.
  static platform::ScriptTable GetLuaSaveDataTable(platform::ScriptState& state,
                                                   const std::vector<LevelSafeDoorData>* doors);
  /// The same records as JSON (an array; empty for no list).
  static nlohmann::json SaveDataJson(const std::vector<LevelSafeDoorData>* doors);
};

}  // namespace Vantor
