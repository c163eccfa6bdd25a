#pragma once

#include "assets/Const.h"
#include "board/DamageParams.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// A per-level board manager of one item kind (safes, jelly, spawners...), made at the board build. The board
/// controller owns them for the level and calls these hooks; the item kinds fill them in.
class ISpecialItemMgr {
 public:
  virtual ~ISpecialItemMgr() = default;
  virtual void PreUpdate(float dt) { (void)dt; }
  virtual void AfterUpdate(float dt) { (void)dt; }
  /// Whether the manager counts the piece as an open level target.
  virtual bool IsTarget(Gemstone* gem) {
    (void)gem;
    return false;
  }
  /// A target piece was hit somewhere on the board.
  virtual void HandleHitCell(Gemstone* item) { (void)item; }
  /// A piece was removed by damage with these parameters.
  virtual void OnGemstoneDispose(Gemstone* gem, const DamageParams& damageParams) { (void)gem, (void)damageParams; }
  /// Damage reached a cell without a piece; `source` is the damaging piece's cell, (-1, -1) without one.
  virtual void OnEmptyGridDispose(platform::Vector2Int cell, Const::Trigger trigger, platform::Vector2Int source) {
    (void)cell, (void)trigger, (void)source;
  }
  /// Whether the manager lets a level whose targets are met finish (none of its effects still runs).
  virtual bool CanEnterResult() { return true; }
  virtual void Dispose() {}
};

}  // namespace Vantor
