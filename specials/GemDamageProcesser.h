#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "assets/Const.h"
#include "board/GemstoneRef.h"
#include "platform/core/Vector.h"
#include "play/IGemDamageProcesser.h"

namespace Vantor {

class Gemstone;

/// The one road by which a damage source hits pieces: each report that the source reaches a piece becomes at
/// most one hit per target, by the target's damage rules. A hit goes to the main piece of a multi-cell machine;
/// an immune piece and a cell under a live wind-up paint refuse it; what was hit is remembered until Reset, so
/// once per source means once per processor. An accepted hit goes to the level controller's removal of a
/// selected piece.
///
/// Every damage source owns one: the level controller for matches (type Normal, reset for every group), and
/// each rocket animation, damager and light sphere (type Item). A refusal is a false result; nothing is logged.
class GemDamageProcesser : public IGemDamageProcesser {
 public:
  GemDamageProcesser() = default;

  /// The source piece; the source id and cell become -1 and (-1, -1).
  void SetDamageSource(Gemstone* source) override;
  /// A source known only by its id and cell; the source piece becomes none.
  void SetDamageSource(int32_t id, platform::Vector2Int pos);
  Const::GemDamageType DamageType() const override { return damageType; }
  void set_DamageType(Const::GemDamageType type) override { damageType = type; }
  /// Both forget every piece and cell hit so far.
  void Reset() override;
  void ClearTargetData();

  /// One hit on the piece; true when it was handed on and the removal took it. The id or cell key is recorded
  /// before the removal is tried, so a refused removal is not tried again by this processor.
  bool ApplyDamage(Gemstone* gemstone, bool killNeighbor, bool expandJelly) override;
  /// A hit on every piece of the list; with killNeighbor, each piece next to them then takes neighbour damage
  /// once, by its rules, from the listed pieces that touch it.
  void ApplyDamage(const std::vector<Gemstone*>& gemstoneList, bool killNeighbor, bool expandJelly);
  /// Neighbour damage of one target by the matched gems next to it.
  void ApplyNeighborDamage(Gemstone* target, const std::vector<Gemstone*>& sourceGemstoneList);
  /// One Item hit without de-duplication.
  static bool ApplyItemDamage(Gemstone* gemstone);

  /// The per-cell key of a cell: column + row x the board's columns, unique on the board.
  static int32_t GridKey(int32_t column, int32_t row);
  bool HasDamaged(int32_t instanceId) const { return damagedGemstone.contains(instanceId); }
  bool HasDamagedGrid(int32_t key) const { return damagedGrid.contains(key); }
  Gemstone* DamageSource() const { return damageSource.get(); }
  int32_t DamageSourceId() const { return damageSourceId; }
  platform::Vector2Int DamageSourcePosition() const { return damageSourcePosition; }

 private:
  std::unordered_set<int32_t> damagedGemstone;
  std::unordered_set<int32_t> damagedGrid;
  GemstoneRef damageSource;
  int32_t damageSourceId = -1;
  platform::Vector2Int damageSourcePosition{-1, -1};
  Const::GemDamageType damageType = static_cast<Const::GemDamageType>(0);
};

}  // namespace Vantor
