#pragma once

#include <cstdint>
#include <map>

#include "assets/Const.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

class Gemstone;

/// The quota of one thrown piece type for a level: how many pieces of the type the throwers may still put on
/// the board. Without an explicit quota the level's remaining target of the type is the base; pieces already
/// on the board (or held to be removed later) and pieces in flight are taken off it.
///
/// The board controller owns one per type for the level (see GemController::InitSpawnItemMgr); throwers ask it
/// before each throw, report their pieces in flight by owner and tell it when each one lands.
class SpawnItemMgr final : public ISpawnItemMgr {
 public:
  explicit SpawnItemMgr(Const::GemstoneType type) : ISpawnItemMgr(type) {}

  /// The quota of a board controller's type, or null when the level has none.
  static SpawnItemMgr* Of(Const::GemstoneType type);

  /// Sets an explicit quota (count > 0 only).
  void SetTargetCount(int32_t count);
  void ReduceLeftCount(int32_t count);
  /// Pieces of the type on the board, with those the level holds to remove later.
  int32_t GetCountInBoard() const;
  /// Pieces of the type in flight, all throwers together.
  int32_t GetCountInProgress() const;
  /// max(0, base - in flight - on board).
  int32_t GetLeftCount() const;
  /// min(count, left count), never below 0.
  int32_t GetCanSpwanCount(int32_t count) const;
  /// Takes up to `count` pieces of the quota for the source's flights; returns how many it may throw.
  int32_t TrySpawnItem(Gemstone* source, int32_t count);
  /// One piece of the source has landed.
  void FinishSpawnItem(Gemstone* source);

  /// Pieces in flight by the throwing piece's instance id.
  std::map<int32_t, int32_t> inProgress;
  int32_t targetCount = -1;
  int32_t targetLeftCount = -1;
  bool logEnable = false;
};

}  // namespace Vantor
