#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// The board target table that planes and extra moves read. The special-item code fills it in and registers
/// its maker with SetFactory; this quiet base (scans nothing, no lives) stands in until then.
class IBoardTargetScanner {
 public:
  using Factory = std::function<std::unique_ptr<IBoardTargetScanner>()>;

  virtual ~IBoardTargetScanner() = default;
  virtual void ClearScanFlag() {}
  /// Whether the table was rebuilt since the flag was last cleared (this frame); the damage targets lock their
  /// cells only then.
  virtual bool ScanFlag() const { return false; }
  /// Rebuilds the table over the cell grid's board data.
  virtual void Scan() {}
  virtual void SetBoardSize(int32_t columns, int32_t rows) { (void)columns, (void)rows; }
  /// Takes the freshly built board.
  virtual void Init() {}
  virtual void Reset() {}
  virtual int32_t GetTotalUnlockLife() { return 0; }
  /// The board's empty cells at the last scan.
  virtual int32_t emptyGridCount() { return 0; }
  /// Adds the per-kind scanner of that name ("JellyItemTargetScanner", "ItemOnlyTargetScanner").
  virtual void AddTargetScanner(std::string_view kind) { (void)kind; }
  /// Reserves one target life of the cell for an item on its way; a cell off the board is ignored.
  virtual void LockTargetCell(platform::Vector2Int cell) { (void)cell; }
  /// One life of each listed cell, in order.
  virtual void LockTargetCell(const std::vector<platform::Vector2Int>& cells) {
    for (const platform::Vector2Int& cell : cells) LockTargetCell(cell);
  }
  /// The target cells of the row or the column, asked without a move (a multi-cell piece once); -1 off the
  /// board. A rocket placed for the player runs along the line that holds more.
  virtual int32_t GetRowTargetNum(int32_t row) const {
    (void)row;
    return 0;
  }
  virtual int32_t GetColTargetNum(int32_t column) const {
    (void)column;
    return 0;
  }
  /// A rocket or a plane that fires reserves what its damage target aims at.
  virtual void DealUsingItem(Gemstone* gemstone) { (void)gemstone; }

  static void SetFactory(Factory factory);
  /// Whether a maker is registered (a test's own table stays in place when the special items register).
  static bool HasFactory();
  /// A new table from the registered maker, else the quiet base.
  static std::unique_ptr<IBoardTargetScanner> Create();
};

}  // namespace Vantor
