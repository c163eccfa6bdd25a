#pragma once

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Vector.h"
#include "specials/ITargetScanner.h"

namespace Vantor {

class BoardTargetScanner;
class Gemstone;
class GemstoneDamageTargetComponent;

/// Chooses what a flying damager aims at, and keeps choosing while it flies: one piece, a row, a column or a
/// rectangle of cells. The choice follows the level controller's board target table (the cells that still
/// hold unlocked target lives) and is written into the flyer's damage target component, whose cells the table
/// locks, so that several flyers spread over the targets. A choice changes only once it has lost its worth.
///
/// Normal gems taken as single targets are recorded in one set shared by all selectors, so that while no level
/// target is left, planes set off together prefer different gems; every board build empties it.
///
/// Plain object owned by the flyer; main thread only. The component is held by pointer and must outlive the
/// selector (the flyer owns both). Random choices draw from the level-seeded generator.
class DamageTargetSelector {
 public:
  enum class TargetType : int32_t { Single = 1, Row = 2, Column = 3, Rect = 4 };
  using Cell = platform::Vector2Int;
  using UpdateTargetFunc = std::function<void(Gemstone*, Cell)>;

  DamageTargetSelector(TargetType targetType, GemstoneDamageTargetComponent* targetComponent, ScanInput scanInput);

  void SetTargetUpdateFunc(UpdateTargetFunc func) { _updateTargetFunc = std::move(func); }
  void SetRectSize(Cell size) { _size = size; }
  bool IsTargetGemstone() const { return _targetType == TargetType::Single; }
  TargetType GetTargetType() const { return _targetType; }
  Cell TargetCellPos() const { return _targetCellPos; }
  int32_t TargetGemstoneId() const { return _targetGemstoneId; }

  /// Single: the current target piece, chosen again when it has lost its worth; none for the other types.
  Gemstone* UpdateTargetGemstone();
  /// Row, Column, Rect: the cell aimed at, (-1, -1) while nothing could be chosen; (-1, -1) for Single.
  Cell UpdateTargetPos();

  /// The single-target choice over the table as it stands (no state changes but the draws).
  Gemstone* GetSingleTarget() const;

  static void ClearNormalTargets() { normalTargets().clear(); }
  static const std::unordered_set<int32_t>& NormalTargets() { return normalTargets(); }

 private:
  static std::unordered_set<int32_t>& normalTargets();
  /// The level controller's table, or null without a level.
  static BoardTargetScanner* Scanner();

  Gemstone* UpdateSingle();
  Cell UpdateLine(bool alongRow);
  Cell UpdateRect();
  Cell GetLineTarget(bool alongRow) const;
  Cell GetRectTarget() const;
  void SetRectTarget(Cell centre);

  TargetType _targetType;
  int32_t _targetGemstoneId = 0;
  GemstoneDamageTargetComponent* _targetComponent;
  ScanInput _scanInput;
  Cell _targetCellPos{-1, -1};
  Cell _size{0, 0};
  UpdateTargetFunc _updateTargetFunc;
};

}  // namespace Vantor
