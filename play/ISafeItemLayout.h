#pragma once

#include <cstdint>

#include "assets/LevelSafeDoorData.h"

namespace Vantor {

class Gemstone;

/// What the board build asks of the level's safe records while it lays the cover layer: which safe a cell
/// belongs to, whether it is the safe's main cell, and the set-up of a main piece once it is placed.
class ISafeItemLayout {
 public:
  virtual ~ISafeItemLayout() = default;
  /// The id of the first record whose rectangle holds the cell, else -1.
  virtual int32_t GetSafeId(int32_t column, int32_t row) const = 0;
  /// The record with the id; an empty record when there is none.
  virtual LevelSafeDoorData GetSafeData(int32_t id) const = 0;
  /// A record's main (lower left) cell is the cell.
  virtual bool IsMainTiled(int32_t column, int32_t row) const = 0;
  /// Sizes the placed main piece by the record, gives it the record's targets in order and registers it.
  virtual void SetUpMainPiece(Gemstone* piece, const LevelSafeDoorData& record) = 0;
};

}  // namespace Vantor
