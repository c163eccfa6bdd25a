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
  /// A change whose column is not named: every column's scan stamp moves on too.
  static void Touch() {
    ++board_;
    ++anyColumn_;
  }
  /// A change within one column of cells (a piece standing in it, one of its cells): that column's scan stamp
  /// moves on.
  static void Touch(int32_t column) {
    ++board_;
    TouchColumn(column);
  }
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
    ++anyColumn_;
    TouchGround();
  }

  /// The scan stamps: what the match scan and the hint search read of a column of cells (its cells' main
  /// pieces and their flags, the cells' layers, freeze and main slot) is written only with the column's stamp
  /// or the stamp of every column moving on, so answers worked out from a column stay true while both hold.
  /// Columns beyond the kept ones share the stamp of every column.
  static constexpr int32_t kStampColumns = 64;
  static uint64_t Column(int32_t column) {
    return static_cast<uint32_t>(column) < static_cast<uint32_t>(kStampColumns) ? columns_[column] : anyColumn_;
  }
  /// Moves on whenever the board's fill points change (one is set, a drop fill point's drop cell moves, or
  /// the points are cleared with the board).
  static uint64_t Fill() { return fill_; }
  static void TouchFill() { ++fill_; }

  /// Moves on at every change no column is named for (and with the board's cells rebuilt).
  static uint64_t AnyColumn() { return anyColumn_; }
  /// A column below 0 holds no cell: nothing moves.
  static void TouchColumn(int32_t column) {
    if (column < 0) return;
    if (column < kStampColumns)
      ++columns_[column];
    else
      ++anyColumn_;
  }

 private:
  static inline uint64_t board_ = 1;
  static inline uint64_t ground_ = 1;
  static inline uint64_t unlocated_ = 1;
  static inline uint64_t anyColumn_ = 1;
  static inline uint64_t fill_ = 1;
  static inline uint64_t columns_[kStampColumns] = {};
};

}  // namespace Vantor
