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
  /// A change within one column of cells (a piece standing in it, one of its cells) whose cell is not named:
  /// that column's scan stamp and its stamp of unnamed changes move on.
  static void Touch(int32_t column) {
    ++board_;
    TouchColumn(column);
  }
  /// A change within one cell (the piece standing in it, the cell itself): its column's scan stamp and the
  /// cell's own stamp move on.
  static void Touch(int32_t column, int32_t row) {
    ++board_;
    TouchCell(column, row);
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
    return static_cast<uint32_t>(column) < static_cast<uint32_t>(kStampColumns)
               ? stamps_.shapes[column] + stamps_.places[column]
               : anyColumn_;
  }
  /// The shape stamps: a column's scan stamp less its moves for a write of a piece's place alone (its local
  /// position, TouchPlace). What a column's cells hold, their layers and freeze, and their pieces' flags,
  /// states, types and cells are written only with it (or the stamp of every column) moving on; the pieces'
  /// positions and fall times are not. Columns beyond the kept ones share the stamp of every column.
  static uint64_t Shape(int32_t column) {
    return static_cast<uint32_t>(column) < static_cast<uint32_t>(kStampColumns) ? stamps_.shapes[column] : anyColumn_;
  }
  /// Touch(column, row) for a write of a piece's place alone: the shape stamps hold (the column's scan stamp
  /// moves with its count of place writes).
  static void TouchPlace(int32_t column, int32_t row) {
    ++board_;
    if (static_cast<uint32_t>(column) < static_cast<uint32_t>(kStampColumns)) [[likely]] {
      // (Indexed unsigned: both are known to be in range.)
      const auto c = static_cast<uint32_t>(column);
      ++stamps_.places[c];
      if (static_cast<uint32_t>(row) < static_cast<uint32_t>(kStampRows))
        ++stamps_.cells[c][static_cast<uint32_t>(row)];
      else
        ++stamps_.unnamed[c];
      return;
    }
    if (column >= kStampColumns) ++anyColumn_;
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
    if (column < kStampColumns) {
      ++stamps_.shapes[column];
      ++stamps_.unnamed[column];
    } else {
      ++anyColumn_;
    }
  }

  /// The cell stamps, within a column's scan stamp: a change whose cell is named moves the cell's stamp (and
  /// the column's), one whose cell is not named moves the column's stamp of unnamed changes. So while that
  /// one holds, the column's answers worked out from its cells below a cell whose stamp moved stay true.
  /// Rows beyond the kept ones count as unnamed changes; a row below 0 holds no cell, so its column's change
  /// is an unnamed one too.
  static constexpr int32_t kStampRows = 64;
  static uint64_t Cell(int32_t column, int32_t row) { return stamps_.cells[column][row]; }
  /// The column's stamp of changes whose cell is not named (for a column beyond the kept ones, the stamp of
  /// every column).
  static uint64_t Unnamed(int32_t column) {
    return static_cast<uint32_t>(column) < static_cast<uint32_t>(kStampColumns) ? stamps_.unnamed[column] : anyColumn_;
  }
  static void TouchCell(int32_t column, int32_t row) {
    if (column < 0) return;
    if (column >= kStampColumns) {
      ++anyColumn_;
      return;
    }
    ++stamps_.shapes[column];
    if (static_cast<uint32_t>(row) < static_cast<uint32_t>(kStampRows))
      ++stamps_.cells[column][row];
    else
      ++stamps_.unnamed[column];
  }

 private:
  static inline uint64_t board_ = 1;
  static inline uint64_t ground_ = 1;
  static inline uint64_t unlocated_ = 1;
  static inline uint64_t anyColumn_ = 1;
  static inline uint64_t fill_ = 1;
  // The stamps kept by column, in one block (a place write moves two of them). A column's scan stamp is the
  // sum of its moves for every other change (its shape stamp) and for the writes of a piece's place alone,
  // so a place write moves one count only.
  // (Zero at the start, as a static.)
  struct Stamps {
    uint64_t cells[kStampColumns][kStampRows];
    uint64_t places[kStampColumns];
    uint64_t shapes[kStampColumns];
    uint64_t unnamed[kStampColumns];
  };
  static inline Stamps stamps_{};
};

}  // namespace Vantor
