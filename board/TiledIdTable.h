#pragma once

#include <cstdint>

#include "assets/Const.h"

namespace Vantor {

class MechanismDataConfig;

/// Turns a level tile id (Const::TiledId) into a piece type (Const::GemstoneType). The mechanism table answers
/// first when it knows the tile; otherwise the built-in table, which every released level relies on. The board
/// grid's TiledIdToGemstoneType forwards here.
class TiledIdTable {
 public:
  TiledIdTable() = delete;

  /// A tile without a piece type (fill and defined markers, directions, unknown ids).
  static constexpr int32_t kNoType = -999;

  /// The mechanism table's type for the tile when the table is loaded and gives one other than 0, else the
  /// built-in table's. kNoType (as a GemstoneType number) for a tile without a type.
  static Const::GemstoneType TiledIdToGemstoneType(int32_t tiledId);
  static Const::GemstoneType TiledIdToGemstoneType(Const::TiledId tiledId) {
    return TiledIdToGemstoneType(static_cast<int32_t>(tiledId));
  }
  /// The same with the mechanism table given; null stands for a table not loaded.
  static Const::GemstoneType TiledIdToGemstoneType(int32_t tiledId, const MechanismDataConfig* mechanism);

  /// The built-in table alone.
  static Const::GemstoneType BuiltInGemstoneType(int32_t tiledId);
};

}  // namespace Vantor
