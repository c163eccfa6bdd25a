#pragma once

#include <cstdint>
#include <string>

#include "assets/Const.h"

namespace Vantor {

/// Colour helpers of the normal gems: a gem type's level tile id and its coloured glow effect. Stateless.
class GemstoneUtils {
 public:
  GemstoneUtils() = delete;

  /// The tile id of a normal gem type; orange and every non-colour type give 0.
  static int32_t NormalGemstoneTypeToTiledId(Const::GemstoneType type);
  /// The safe's glow effect in the gem's colour, under the safe's break-effect folder; empty for orange and
  /// every non-colour type (no such effect exists).
  static std::string GetSafeEffectPath(Const::GemstoneType type);
};

}  // namespace Vantor
