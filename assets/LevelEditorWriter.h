#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/LevelRecords.h"

namespace Vantor {

/// Keys of the level editor's table.
namespace EditorKey {
inline constexpr const char* MoveNum = "MoveNum";
inline constexpr const char* TargetData = "TargetData";
inline constexpr const char* gemstoneType = "gemstoneType";
inline constexpr const char* count = "count";
inline constexpr const char* PredefinedData = "PredefinedData";
inline constexpr const char* x = "x";
inline constexpr const char* y = "y";
inline constexpr const char* tiledId = "tiledId";
inline constexpr const char* giftRatios = "giftRatios";
inline constexpr const char* wheelRatios = "wheelRatios";
inline constexpr const char* windupPaintData = "windupPaintData";
inline constexpr const char* SetData = "SetData";
inline constexpr const char* name = "name";
inline constexpr const char* items = "items";
inline constexpr const char* cols = "cols";
inline constexpr const char* CreateRatio = "CreateRatio";
inline constexpr const char* safeData = "safeData";
inline constexpr const char* id = "id";
inline constexpr const char* order = "order";
inline constexpr const char* width = "width";
inline constexpr const char* height = "height";
inline constexpr const char* minX = "minX";
inline constexpr const char* minY = "minY";
inline constexpr const char* target = "target";
inline constexpr const char* type = "type";
inline constexpr const char* LuckyLockerReward = "LuckyLockerReward";
// one cell of the cell maps
inline constexpr const char* bottom = "bottom";
inline constexpr const char* fill = "fill";
inline constexpr const char* treasuremap = "treasuremap";
inline constexpr const char* grass = "grass";
inline constexpr const char* icecream = "icecream";
inline constexpr const char* chain = "chain";
inline constexpr const char* glass = "glass";
inline constexpr const char* jelly = "jelly";
inline constexpr const char* windupPaint = "windupPaint";
inline constexpr const char* curtain = "curtain";
// a whole level in one document (the level tool's input): the three parts beside the table's keys
inline constexpr const char* size = "size";
inline constexpr const char* cellData = "cellData";
}  // namespace EditorKey

/// The level editor's writer: a whole level file from the editor's item ids, cell maps, size and table.
///
/// The editor's values may be numbers or numeric texts. A size outside 1..20, or item or cell lists that are not
/// width x height long, cannot make a level: the writer refuses them with an error log. A predefined drop whose
/// 1-based "x" is outside 1..20 is skipped with an error log.
class LevelEditorWriter {
 public:
  /// `items`: one main tile id per cell, row by row from row 0. `cellData`: one map of layer ids per cell (null:
  /// no layers anywhere). `table`: the editor's table ("MoveNum", "TargetData", "PredefinedData", ...).
  static std::optional<std::vector<uint8_t>> BuildLevelData(const nlohmann::json& items, const nlohmann::json& cellData,
                                                            GridPoint size, const nlohmann::json& table);
  /// One document with "size" ({"x", "y"} or [x, y]), "items" and "cellData" beside the table's keys.
  static std::optional<std::vector<uint8_t>> BuildLevelDocument(const nlohmann::json& document);
  /// Writes "<persistentDataPath>/Level/<level>.bytes" (the folder is made when missing); false with an error
  /// log when the table is refused or the file cannot be written.
  static bool saveLevelData(int32_t level, const nlohmann::json& items, const nlohmann::json& cellData, GridPoint size,
                            const nlohmann::json& table, const std::filesystem::path& persistentDataPath);
};

}  // namespace Vantor
