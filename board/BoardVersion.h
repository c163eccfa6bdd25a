#pragma once

#include <cstdint>

namespace Vantor {

/// Counts the board's changes, so that work which found the board at rest can tell whether it still is.
/// Everything that writes what a resting piece's frame reads touches it: a piece's state, lock, place, flags
/// and links (through the piece's and its data model's setters), a cell's pieces and freeze, the fill points
/// and the refills entering. A write that bypasses those setters must touch it too.
class BoardVersion {
 public:
  BoardVersion() = delete;

  /// Moves on at every change of the board.
  static uint64_t Board() { return board_; }
  /// Moves on when a cell's main piece may have changed (set, taken, destroyed or given another type).
  static uint64_t Ground() { return ground_; }
  static void Touch() { ++board_; }
  static void TouchGround() {
    ++ground_;
    ++board_;
  }
  /// Moves on when some cell's main piece may have changed and the cell is not known (each cell's own stamp,
  /// CellGridInfo::MainStamp, says the rest): the cells were rebuilt, or a piece held by a cell it does not
  /// know was given another type or destroyed.
  static uint64_t Unlocated() { return unlocated_; }
  static void TouchUnlocated() {
    ++unlocated_;
    TouchGround();
  }

 private:
  static inline uint64_t board_ = 1;
  static inline uint64_t ground_ = 1;
  static inline uint64_t unlocated_ = 1;
};

}  // namespace Vantor
