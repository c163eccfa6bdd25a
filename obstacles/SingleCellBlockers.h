#pragma once

#include <cstdint>

#include "assets/Const.h"
#include "obstacles/BlockerItemModel.h"

namespace Vantor {

// The single-cell blockers: each takes its own hits, one life a hit, and differs from its fellows only in
// what it is (Def), in which neighbouring matches hurt it and in the hooks below.

/// The apple basin (tile 207): two lives; the view sees its last life when it is destroyed.
class BellItemModel final : public BlockerItemModel {
 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The biscuit (tile 98): a neighbouring match hurts it only once it is down to one life.
class BiscuitItemModel final : public BlockerItemModel {
 public:
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The wooden box (tiles 21 to 24, one to four lives by tile) and the balloon (tile 9000, type 1000): static.
class BoxItemModel final : public BlockerItemModel {
 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The coin (tile 60): always a target; collected with a sound, and its view hidden at once.
class CoinItemModel final : public BlockerItemModel {
 public:
  void OnDispose() override;
  bool GetIsTarget() override { return true; }

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The colour box (tiles 81-85, 91-95, 101-105): lives from the tens (tile / 10 - 7), colour from the units
/// (1 blue, 2 green, 3 red, 4 yellow, 5 pink). Only a match of its colour next to it hurts it; special items
/// hurt it whatever their colour.
class ColorBoxItemModel final : public BlockerItemModel {
 public:
  void init(int32_t tileId) override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;
  /// None for a tile whose units digit names no colour.
  Const::GemstoneType color() const { return color_; }
  /// The colour a tile's units digit names; None (and the log line) for another digit.
  static Const::GemstoneType ColorOfTile(int32_t tileId);

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  Const::GemstoneType color_ = Const::GemstoneType::None;
};

/// The crystal vase (tile 25) and the bucket (tile 9001, type 1001): two lives.
class CrystalVaseItemModel final : public BlockerItemModel {
 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The egg (tile 26), also what the factory makes of a tile it has no kind for.
class EggItemModel final : public BlockerItemModel {
 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The flower pot (tile 88) where the mechanism table makes it an item model: once destroyed, the frame after
/// spreads purple grass over the square around it and counts the new covers as targets.
class FlowerPotItemModel final : public BlockerItemModel {
 public:
  void UpdateFrame(float deltaTime) override;
  void OnDispose() override;

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  bool spreadPending_ = false;
};

/// The gift chest (tile 151): three lives.
class GiftChestItemModel final : public BlockerItemModel {
 public:
  /// The chest puts nothing into its cell.
  void CreateItemInCurPosition() {}

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The soap duck (tile 157): four lives; its view breaks with the vase's effect.
class JadeiteItemModel final : public BlockerItemModel {
 protected:
  BlockerDef Def(int32_t tileId) const override;
  void BeforeBind() override;
};

/// The owl statue (tiles 27 to 29, one to three lives by tile): static, shuffled, and never hurt by a
/// neighbouring match; only special items wear it down.
class MelsonItemModel final : public BlockerItemModel {
 public:
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The scallop (tile 86): three lives, and it can never be locked.
class ScallopItemModel final : public BlockerItemModel {
 public:
  bool SetLock(float unlockTime) override {
    (void)unlockTime;
    return false;
  }
  /// The plain destruction: its view plays its own break.
  void OnDispose() override;

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The wennie (tile 59): one life, never hurt by a neighbouring match.
class WennieItemModel final : public BlockerItemModel {
 public:
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;

 protected:
  BlockerDef Def(int32_t tileId) const override;
  void AfterBind() override;
};

}  // namespace Vantor
