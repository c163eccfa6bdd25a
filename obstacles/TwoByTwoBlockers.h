#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assets/Const.h"
#include "obstacles/BlockerItemModel.h"

namespace Vantor {

/// The shared shape of the blockers that cover two by two cells: every cell is a piece of its own, the
/// bottom-left one (the main cell) carries the lives, the view and the end; the other three pass every hit on
/// to it. Rows count upward: the main cell's others are at (c + 1, r), (c, r + 1) and (c + 1, r + 1).
class TwoByTwoItemModel : public BlockerItemModel {
 public:
  void init(int32_t tileId) override;
  bool IsMain() const { return IsMainTile(tiledId()); }
  virtual bool IsMainTile(int32_t tileId) const = 0;

 protected:
  /// The main cell takes the hits; lives and flags per kind.
  void AfterInit();
  /// The kind's own listener on the data model's lives, on every cell.
  virtual void OnModelLifeChange(int32_t life) = 0;
  /// The removal with no extra delay of the pieces at the main cell's three other cells (order: above, above
  /// right, right, unless `rightFirst`).
  void KillOthers(bool rightFirst) const;
  Gemstone* HitTarget();

 private:
  bool modelListening_ = false;
};

/// The cellar of potions (tiles 43/44/53/54 plain, 61-80 one colour each): four lives, one quadrant colour
/// each; a neighbouring match hurts it only in a quadrant colour, a special item empties a quadrant drawn
/// from the level's generator.
class CellarItemModel final : public TwoByTwoItemModel {
 public:
  using ColorMap = std::vector<std::pair<std::string, Const::GemstoneType>>;

  void init(int32_t tileId) override;
  bool IsMainTile(int32_t tileId) const override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;
  void OnDispose() override;
  bool GetIsTarget() override;
  /// The quadrants BL, BR, TL, TR in that order with their colours (None once emptied).
  ColorMap& getTargetColorType() { return TargetColorType; }
  void setTargetColorType(const std::string& key, Const::GemstoneType type);

 protected:
  BlockerDef Def(int32_t tileId) const override;
  void OnModelLifeChange(int32_t life) override;

 private:
  ColorMap TargetColorType;
};

/// The safe door (47/48/57/58): five lives, never hurt by a neighbouring match, counted once when it goes.
class SafedoorItemModel final : public TwoByTwoItemModel {
 public:
  bool IsMainTile(int32_t tileId) const override { return tileId == 57; }
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  void OnDispose() override;

 protected:
  BlockerDef Def(int32_t tileId) const override;
  void OnModelLifeChange(int32_t life) override;
};

/// The tall grass machine (45/46/55/56, shown as a jam machine): five lives; 0.6 s after it reaches one life it
/// may finish, and when it does it spreads grass over the four by four around it.
class TallGrassItemModel final : public TwoByTwoItemModel {
 public:
  static constexpr float kFlowerDelay = 0.6f;

  void init(int32_t tileId) override;
  bool IsMainTile(int32_t tileId) const override { return tileId == 55; }
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  void OnDispose() override;
  bool CreateFlower() const { return createFlower; }

 protected:
  BlockerDef Def(int32_t tileId) const override;
  void OnModelLifeChange(int32_t life) override;

 private:
  bool createFlower = false;
  bool finished_ = false;
};

/// The pillow (161/162/171/172): seven lives; matches beside it hurt it only after its first loss; counted six
/// times.
class PillowItemModel final : public TwoByTwoItemModel {
 public:
  bool IsMainTile(int32_t tileId) const override { return tileId == 171; }
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;
  void OnDispose() override;
  PillowItemModel* findMainGemstone();

 protected:
  BlockerDef Def(int32_t tileId) const override;
  void OnModelLifeChange(int32_t life) override;

 private:
  PillowItemModel* mainGemstone_ = nullptr;  // a piece of the same machine, found lazily
  bool mainFound_ = false;
};

/// The nesting doll (41/42/51/52): eleven lives on the main cell, every reached cell taking its own life from
/// a special item; for 0.2 s after its first loss the plain hit is refused.
class RusDollItemModel final : public TwoByTwoItemModel {
 public:
  static constexpr float kGuardTime = 0.2f;

  using Gemstone::Dispose;
  void init(int32_t tileId) override;
  bool IsMainTile(int32_t tileId) const override { return tileId == 51; }
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  void Dispose() override;
  void OnDispose() override;
  bool DisposeFlag() const { return disposeFlag_; }

 protected:
  BlockerDef Def(int32_t tileId) const override;
  void OnModelLifeChange(int32_t life) override;

 private:
  bool disposeFlag_ = false;
};

}  // namespace Vantor
