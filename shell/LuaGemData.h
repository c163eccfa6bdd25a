#pragma once

#include <cstdint>
#include <map>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// The data of one board cell as the scripts and the board pass it: the piece type, the cell, its tile id,
/// fill, main tile and lock, and the items layered on the cell (piece type -> tile id).
class LuaGemData : public platform::Component {
 public:
  int32_t gemstoneType = 0;
  int32_t rowIndex = 0;
  int32_t colIndex = 0;
  int32_t tiledId = 0;
  int32_t fill = 0;
  /// The main cell of a piece over several cells.
  platform::Vector2Int TiledIdMain;
  bool isLock = false;
  std::map<int32_t, int32_t> targetData;

  /// Sets or replaces the item of that type.
  void setCellItemData(int32_t type, int32_t itemTiledId) { targetData[type] = itemTiledId; }
  /// The tile id of the item of that type; 0 when there is none.
  int32_t getCellItemData(int32_t type) const {
    auto found = targetData.find(type);
    return found == targetData.end() ? 0 : found->second;
  }
  std::map<int32_t, int32_t>& getAllCellItemData() { return targetData; }
  void removeCellItemData(int32_t type) { targetData.erase(type); }
  void removeAllCellItemData() { targetData.clear(); }
};

}  // namespace Vantor
