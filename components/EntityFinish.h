#pragma once

namespace Vantor {

class GemstoneEntity;

/// How a kind that finishes itself ends: the piece is counted with the level (hitCellItem, which also lets
/// the special-item managers see it), the pieces on its connected cells die, it may leave the board at once
/// (removed from the grid, killed after at most 5 s), and it kills itself.
struct EntityFinish {
  static constexpr float kEarlyRemovalLimit = 5.0f;

  /// With `leaveBoardFirst` the piece is taken off the grid before it dies, so its cell refills at once.
  static void FinishSelf(GemstoneEntity& piece, bool leaveBoardFirst);
};

}  // namespace Vantor
