#pragma once

// What matching and hints ask of the board controller that the board grid cannot answer. The board
// controller installs its own; until then the quiet default answers (no colour is being cleared).

#include "assets/Const.h"

namespace Vantor {

class IMatchBoard {
 public:
  virtual ~IMatchBoard() = default;
  /// Whether light spheres are clearing gems of this type right now (the board controller's special-item
  /// registry); such gems take no part in matches.
  virtual bool IsLightTarget(Const::GemstoneType type) {
    (void)type;
    return false;
  }

  /// The installed board controller side, or the quiet default.
  static IMatchBoard& Get();
  /// Not owned: the installer keeps it alive until it installs null.
  static void Set(IMatchBoard* board);
};

}  // namespace Vantor
