#pragma once

#include <cstdint>

#include "obstacles/BlockerItemModel.h"

namespace Vantor {

/// The shared shape of the covers that lie over a cell in its chain, glass or ice-cream layer: static, never
/// matched, a cell item, each hit taking one life.
class CoverItemModel : public BlockerItemModel {
 public:
  void init(int32_t tileId) override;

 protected:
  /// Raises "BoardInit" on the piece's bus once the board is complete (the views draw then).
  void ListenBoardInit();
  /// When the cell's main piece is a normal gem, asks the level for a match around the cell, so a gem freed
  /// from its cover completes its line at once.
  void CheckFreedGem();

 private:
  bool boardInitListening_ = false;
};

/// The chain (tiles 149 and 150, one and two lives): holds the gem beneath it, stops pieces falling through
/// its cell, is not hurt by matches next to it and never counts as a collected piece itself.
class ChainItemModel final : public CoverItemModel {
 public:
  void init(int32_t tileId) override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  void OnDispose() override;
  /// Whether any piece of the chain's cell is still an open target of the level.
  bool GetIsTarget() override;

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The shared removal of the glass, the leaf and the ice cream: counted 0.04 s after its last life on the
/// level's clock, taken off the board 0.066 s after that on its own.
class TimedCoverItemModel : public CoverItemModel {
 public:
  static constexpr float kCountDelay = 0.04f;
  static constexpr float kRemoveDelay = 0.066f;

  void init(int32_t tileId) override;
  void OnDispose() override;

 protected:
  /// Runs right after the removal is scheduled.
  virtual void AfterRemovalScheduled() {}

 private:
  void Remove();
};

/// The glass (tile 153): one life, not hurt by matches next to it.
class GlassItemModel final : public TimedCoverItemModel {
 public:
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }

 protected:
  BlockerDef Def(int32_t tileId) const override;
};

/// The leaf (tiles 33 and 1092, one and two lives): lies on top of its cell and is hurt by matches next to
/// it. Its look depends on its cell, so it takes its cell before the rest of init.
class LeafItemModel final : public TimedCoverItemModel {
 public:
  /// The cell the factory made the leaf for; the plain init uses it.
  void SetMadeAt(int32_t column, int32_t row) {
    madeColumn_ = column;
    madeRow_ = row;
  }
  void init(int32_t tileId) override { init(tileId, madeColumn_, madeRow_); }
  void init(int32_t tileId, int32_t column, int32_t row);
  /// Whether the cell's main piece is falling.
  bool HasFallingGemstone() const;
  /// "LeafItem02" when column + row is odd, else "LeafItem".
  static const char* TemplateFor(int32_t column, int32_t row);

 protected:
  BlockerDef Def(int32_t tileId) const override;

 private:
  int32_t madeColumn_ = 0;
  int32_t madeRow_ = 0;
};

/// The ice cream: one life, joined to the ice creams around it; no tile makes one.
class IcecreamItemModel final : public TimedCoverItemModel {
 protected:
  BlockerDef Def(int32_t tileId) const override;
  /// Tells the ice creams of the eight neighbouring cells that this one goes.
  void AfterRemovalScheduled() override;
};

}  // namespace Vantor
