#pragma once

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// What a special item in flight or in action aims at: target cells, each marked once it has been hit, and
/// target pieces by instance id. The board target scanner reads it so that other items aim elsewhere, and a
/// damager remembers through it which cells it has already hit. Set-target operations lock their cells in the
/// scanner only while the scanner's scan flag is set (in a frame in which the table was rebuilt).
///
/// Plain object; the damager that keeps one owns it, and a special item owns it through its component.
class GemstoneDamageTarget {
 public:
  /// A target of one piece or one cell.
  static constexpr int32_t PRIORITY_SINGLE = 1;
  /// A target of several cells (lines, crosses, rectangles).
  static constexpr int32_t PRIORITY_MULTIPLE = 2;

  /// One listed cell; hit is 0 or 1.
  struct TargetCell {
    int32_t x = 0;
    int32_t y = 0;
    int32_t hit = 0;
  };

  int32_t PriorityValue() const { return priorityValue; }
  void set_PriorityValue(int32_t value) { priorityValue = value; }
  const std::set<int32_t>& GetTargetGemstones() const { return targetGemstone; }
  /// The cell key x + y x 100 (boards have fewer than 100 columns).
  static int32_t GetCellIndex(int32_t x, int32_t y) { return x + y * 100; }

  /// The listed cells become these, each once (a repeat keeps its first place), none hit; locked in the
  /// scanner while it scans.
  void SetTargetCell(const std::vector<platform::Vector2Int>& cellList);
  /// The listed cells become this one, not hit; nothing is locked.
  void SetTargetCell(platform::Vector2Int cell);
  /// Every cell of the row.
  void SetTargetRow(int32_t row);
  /// Every cell of the column.
  void SetTargetColumn(int32_t column);
  /// The cells of columns lbx..lbx+width-1 and rows lby..lby+height-1, column by column, rows upwards.
  void SetTargetRect(int32_t lbx, int32_t lby, int32_t width, int32_t height);
  /// The target pieces become this one (none is ignored); its cell is locked while the scanner scans.
  void SetTargetGemstone(Gemstone* gemstone);
  bool ContainsGemstone(Gemstone* gemstone) const;
  void ClearGemstoneTarget() { targetGemstone.clear(); }

  /// The cell is listed and marked hit.
  bool ContainsPos(int32_t x, int32_t y) const;
  /// Marks the cell hit, listing it when it is not.
  void SetCellHit(int32_t x, int32_t y);
  /// Some listed cell is not hit.
  bool HasNotHitTarget() const;
  /// The listed cells not hit, in listing order.
  std::vector<platform::Vector2Int> GetNotHitTarget() const;
  /// The listed cells in listing order.
  const std::vector<TargetCell>& TargetCells() const { return targetCells; }

 private:
  void ClearCells();
  /// Lists the cell when it is not yet; the entry either way.
  TargetCell& AddCell(int32_t x, int32_t y);

  int32_t priorityValue = PRIORITY_SINGLE;
  // The cell map keyed by GetCellIndex, kept in listing order.
  std::vector<TargetCell> targetCells;
  std::unordered_map<int32_t, size_t> cellIndex;
  int32_t notHitCount = 0;
  std::set<int32_t> targetGemstone;
};

}  // namespace Vantor
