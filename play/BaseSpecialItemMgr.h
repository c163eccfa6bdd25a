#pragma once

#include "assets/Const.h"
#include "board/DamageParams.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;
class ItemModel;

/// The base of the per-level board managers of the item kinds that need a board-wide view (packages,
/// mailboxes, jelly, safes, energy stones, ...). Every hook does nothing here: a manager lets the level end,
/// takes no gem and counts no piece as a target unless its kind says otherwise.
///
/// The board controller makes the managers a level needs when it builds the board (CreateSpecialItemMgr, from
/// the makers the kinds register), owns them for the level, and calls each hook on every manager in the order
/// they were registered, all from the level's frame.
class BaseSpecialItemMgr {
 public:
  BaseSpecialItemMgr() = default;
  virtual ~BaseSpecialItemMgr() = default;
  BaseSpecialItemMgr(const BaseSpecialItemMgr&) = delete;
  BaseSpecialItemMgr& operator=(const BaseSpecialItemMgr&) = delete;

  /// Once per level, when the board is built and before the first scan of the board's targets.
  virtual void BoardInit() {}
  /// First of all in every level step once the board is ready.
  virtual void PreUpdate(float dt) { (void)dt; }
  /// At the end of every such step.
  virtual void AfterUpdate(float dt) { (void)dt; }
  /// The level's managers are dropped (a new board, or the level is left).
  virtual void Dispose() {}
  /// A piece was removed from the board by a hit with these parameters; each manager gets its own copy.
  virtual void OnGemstoneDispose(Gemstone* gemstone, DamageParams damageParams) { (void)gemstone, (void)damageParams; }
  /// Damage reached a cell without a piece; `source` is the damaging piece's cell, (-1, -1) without one.
  virtual void OnEmptyGridDispose(platform::Vector2Int pos, Const::Trigger trigger, platform::Vector2Int source) {
    (void)pos, (void)trigger, (void)source;
  }
  /// A light sphere's ray reached the gem it picked.
  virtual void OnLightSphereSelectGemstone(Gemstone* lightsphere, Gemstone* selected) {
    (void)lightsphere, (void)selected;
  }
  /// A normal gem is being disposed: true takes it over (it is then neither broken nor counted the usual way).
  virtual bool HandleNormalGemstoneDispose(ItemModel* gemstone) {
    (void)gemstone;
    return false;
  }
  /// Whether the level may end and show its result (nothing of the manager's kind still runs).
  virtual bool CanFinishLevel() { return true; }
  /// Whether the manager counts the piece as a target when the piece does not itself.
  virtual bool IsTarget(Gemstone* gemstone) {
    (void)gemstone;
    return false;
  }
  /// A cell item was hit, before the hit counts against the level's targets.
  virtual void HandleHitCellItem(Gemstone* gemstone) { (void)gemstone; }
};

}  // namespace Vantor
