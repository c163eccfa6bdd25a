#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "board/GemstoneRef.h"
#include "obstacles/BlockerItemModel.h"
#include "platform/core/Listener.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// Soil (tiles 108, 109, 110 and 1097): four lives, in a cell's main place. After a move in which it lost no
/// life it grows one back (up to four). Soils of one tile that touch edge to edge fall together: a destroyed
/// soil tells its neighbours, one ring every 0.06 s on the level's clock.
class SoilItemModel final : public BlockerItemModel {
 public:
  static constexpr int32_t kMaxLife = 4;
  static constexpr float kRingDelay = 0.06f;
  static constexpr float kLockExtra = 0.1f;

  void init(int32_t tileId) override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  void OnDispose() override;
  void handleLifeChange(int32_t life);
  void HandleMoveStepFinish();
  void OnNeighborDispose(platform::Vector2Int pos);
  /// The groups of edge-connected soils of one tile found when the board was complete.
  static const std::vector<std::vector<GemstoneRef>>& GetSoilItemGroup();
  /// Empties the groups.
  static void Clear();
  int32_t currentStep = 0;

 protected:
  BlockerDef Def(int32_t tileId) const override;
  void OnDestroy() override;

 private:
  void SearchBrother();
  void DoSearchBtother(SoilItemModel* soil);
  static bool groupContains(int32_t id);
  void LeaveGroups();
  void StopListeningMoves();

  bool listening_ = false;
  bool movesListening_ = false;
  platform::Listener<void()> moveListener_;
};

/// The sunny-doll holder (tiles 115, 116 and 117): a cup of one life in a cell's main place, grouped with
/// the cups of its tile that touch it edge to edge. A hit breaks the cup, which stays; the others shake. The
/// hit on the last unbroken cup of a group takes every cup of the group away in the same frame.
class SunnyDollHolderItemModel final : public BlockerItemModel {
 public:
  static constexpr float kMaxShakeDelay = 0.1f;

  void init(int32_t tileId) override;
  void Dispose() override;
  using Gemstone::Dispose;
  void OnDispose() override;
  void onTouchEnd() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  bool isAlive() const override { return life() > 0; }
  /// True when exactly one cup of the group (itself included) is still unbroken.
  bool GetMultipleCombFlag() const override;
  void InitShow();
  void DestroySelf();
  /// The cups of the group, itself included once it has a brother; empty for a lone cup.
  const std::vector<GemstoneRef>& SiblingNode() const { return siblingNode; }

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  void SearchBrother(int32_t column, int32_t row);
  bool InGroup(const Gemstone* piece) const;
  void Break();
  void CheckDispose();

  std::vector<GemstoneRef> siblingNode;
  bool boardInitListening_ = false;
};

}  // namespace Vantor
