#pragma once

#include <cstdint>

#include "assets/Const.h"
#include "board/GemstoneRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// The parameters a hit comes with. The damage code starts from Default() and overwrites what it knows.
struct DamageParams {
  GemstoneRef SourceGemstone;
  int32_t SourceId = -1;
  /// The source's cell, (-1, -1) for none.
  platform::Vector2Int SourcePosition{-1, -1};
  Const::GemDamageType DamageType = static_cast<Const::GemDamageType>(0);
  Const::Trigger TriggerType = Const::Trigger::None;
  bool ExpandJelly = false;
  bool KillNeighbors = false;

  static DamageParams Default() { return DamageParams{}; }

  /// The id that tells one source of damage from another: SourceId when above 0, else the source piece's
  /// instance id while it lives, else -1.
  int32_t GetDamageId() const;
};

}  // namespace Vantor
