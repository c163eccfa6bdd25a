#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;
class IMainWindupPaint;

/// The level's registry of what special items are busy with: the gem colours that light spheres are clearing
/// right now (the match finder leaves those gems alone), and the main wind-up paint chains with their target
/// counts, to which normal gems fly. The board controller owns one from its set-up on (GetSpecialItemMgr);
/// the level controller empties it when the level is left.
///
/// Chains are not owned: a chain unregisters itself (RemoveWinChain) before it goes, and a flight that ends
/// after its chain was unregistered leaves the list alone.
class SpecialItemMgr {
 public:
  SpecialItemMgr() = default;
  SpecialItemMgr(const SpecialItemMgr&) = delete;
  SpecialItemMgr& operator=(const SpecialItemMgr&) = delete;

  // ---- colours the light spheres are clearing ----
  /// Appends the type unless it is listed already.
  void AddLightTarget(Const::GemstoneType gemstoneType);
  void AddLightTarget(int32_t gemstoneType) { AddLightTarget(static_cast<Const::GemstoneType>(gemstoneType)); }
  void AddLightTarget(const std::vector<Const::GemstoneType>& gemstoneTypes);
  void AddLightTarget(const std::vector<int32_t>& gemstoneTypes);
  /// Takes out the first entry of the type.
  void RemoveLightTarget(Const::GemstoneType gemstoneType);
  void RemoveLightTarget(int32_t gemstoneType) { RemoveLightTarget(static_cast<Const::GemstoneType>(gemstoneType)); }
  void RemoveLightTarget(const std::vector<Const::GemstoneType>& gemstoneTypes);
  void RemoveLightTarget(const std::vector<int32_t>& gemstoneTypes);
  bool IsLightTarget(Const::GemstoneType gemstoneType) const;
  const std::vector<Const::GemstoneType>& GetLightTarget() const { return lightTarget; }

  // ---- main wind-up paint chains ----
  /// Registers a chain once; null is ignored.
  void AddWinUp(IMainWindupPaint* chain);
  void RemoveWinChain(IMainWindupPaint* targetWinUp);
  /// The registered chains, in registration order.
  std::vector<IMainWindupPaint*> GetMainWindupPaintList() const;
  /// A gem of the tile set off towards a chain: the first chain of that tile with gems still to come counts
  /// one less on its way.
  void SubtractTargetNum(int32_t tileId);
  void DealWinChain(Gemstone* gemstone);
  /// Some chain of the tile still asks for gems.
  bool IsNeedRefreshTargetNum(int32_t tileId) const;
  /// A gem reached the first chain of the tile that still asks for gems: the chain counts it when one is on
  /// its way to it, else a warning.
  void RefreshTargetNum(int32_t tileId);
  /// The world position of the end node of the first chain of the tile that still asks for gems; zero when
  /// there is none (the gem then does not fly).
  platform::Vector3 GetTargetPos(int32_t tiledId) const;
  platform::Vector3 GetWinChainPos(int32_t tiledId) const { return GetTargetPos(tiledId); }
  bool ContainsCurrentItem(int32_t tileId) const {
    (void)tileId;
    return false;
  }
  void ClearMember() {}

  // ---- flights ----
  /// Flies the piece along a curve to the chain's end node in Const::gemRunRate seconds, drawn above the
  /// board; on arrival the piece is killed and a chain that asks for nothing more is unregistered.
  void FlyToTargetWinChain(Gemstone* now, IMainWindupPaint* targetWinUP, float dir);
  /// Flies the piece to another piece (locked meanwhile) in 0.8 × Const::gemRunRate seconds; on arrival the
  /// flying piece is killed.
  void FlyToTarget(Gemstone* now, Gemstone* target, float dir);

  /// Empties both lists.
  void Dispose();

 private:
  struct Chain {
    IMainWindupPaint* chain = nullptr;
    /// Tells a chain registered later at the same address from the one a flight set off to.
    uint64_t key = 0;
  };
  IMainWindupPaint* FirstAskingChain(int32_t tileId) const;
  void OnChainFlightEnd(uint64_t chainKey);

  std::vector<Chain> winChainList;
  std::vector<Const::GemstoneType> lightTarget;
  uint64_t nextChainKey_ = 1;
  /// What a flight that outlives the registry finds gone.
  std::shared_ptr<SpecialItemMgr*> self_ = std::make_shared<SpecialItemMgr*>(this);
};

}  // namespace Vantor
