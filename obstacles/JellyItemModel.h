#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "board/Gemstone.h"
#include "board/GemstoneRef.h"
#include "board/ItemSwapArgs.h"
#include "platform/core/Vector.h"
#include "platform/framework/Messenger.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/ComboItemGroup.h"

namespace Vantor {

/// The jelly (tile 156): a cover under the cell's main piece that nothing can hit and nothing aims at. It only
/// spreads, decided by the JellyItemManager; a new jelly raises "GemstoneNew" so its view plays the spread.
class JellyItemModel final : public Gemstone {
 public:
  static constexpr int32_t kTile = 156;

  void init(int32_t tileId) override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  bool GetIsTarget() override { return false; }
  /// The jelly has just flowed into its cell.
  void HandleExpand();

 private:
  bool boardInitListening_ = false;
};

/// The level's jelly: which cells are jellied, and the spreading. Jelly flows into the cells that a match, a
/// special item or a booster cleared when some of that action touched jelly; every new jelly counts against
/// the level's jelly target. New cells of a frame redraw, with their neighbours, once at the frame's end.
///
/// The board controller makes it for boards that hold or may drop jelly (or hold a cola box) and owns it for
/// the level.
class JellyItemManager final : public BaseSpecialItemMgr {
 public:
  JellyItemManager();
  ~JellyItemManager() override;

  void BoardInit() override;
  void PreUpdate(float dt) override;
  void AfterUpdate(float dt) override;
  void Dispose() override;
  void OnGemstoneDispose(Gemstone* gemstone, DamageParams damageParams) override;
  void OnEmptyGridDispose(platform::Vector2Int pos, Const::Trigger trigger, platform::Vector2Int source) override;
  void OnLightSphereSelectGemstone(Gemstone* lightsphere, Gemstone* selected) override;

  /// Jelly flows into the cell unless the cell refuses it; true when a new jelly was made.
  bool ExpandJelly(platform::Vector2Int cell);
  /// Asks the cell's jelly to redraw, once per cell a frame.
  void NotifyUpdateShow(int32_t x, int32_t y);
  void OnMatchKillGemstone(const std::vector<GemstoneRef>& gemstones);
  void OnComboItemTrigger(const ComboItemGroupPtr& group);
  void OnItemSwap(const ItemSwapArgs& args);
  void OnRocketExpand(platform::Vector2Int pos) { ExpandJelly(pos); }

  /// Whether the cell is jellied by the manager's own record.
  bool IsCovered(int32_t column, int32_t row) const;
  const std::map<int32_t, platform::Vector2Int>& CoverGrids() const { return coverGrids; }
  const std::vector<platform::Vector2Int>& NewGrids() const { return newGrids; }

 private:
  static int32_t Key(int32_t column, int32_t row);
  void ExpandIfDry(Gemstone* removed);

  std::map<int32_t, platform::Vector2Int> coverGrids;
  std::vector<platform::Vector2Int> newGrids;
  std::set<int32_t> notifyIndex;
  platform::Subscription expandSubscription_, matchSubscription_, comboSubscription_, swapSubscription_;
};

}  // namespace Vantor
