#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/SmallBlocks.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// Which piece takes a hit aimed at a piece. Owned by the piece; each piece has its own.
class IHitTargetStrategy : public platform::SmallBlockAllocated {
 public:
  virtual ~IHitTargetStrategy() = default;
  /// The piece that takes a hit landing on `source`; may be null.
  virtual Gemstone* GetHitTarget(Gemstone& source) = 0;
};

enum class HitTargetStrategyType : int32_t { None = 0, HitSelf = 1, HitMainGemstone = 2 };

/// The piece itself takes its hits.
class HitSelfStrategy : public IHitTargetStrategy {
 public:
  Gemstone* GetHitTarget(Gemstone& source) override { return &source; }
};

/// A part of a multi-cell piece hands its hits to the main cell. The offset to the main cell is worked out on
/// the first call that finds it and kept, so the parts must not move relative to their main cell.
class HitMainGemstoneStrategy : public IHitTargetStrategy {
 public:
  Gemstone* GetHitTarget(Gemstone& source) override;

  platform::Vector2Int posOffset;
  bool initPos = false;
};

}  // namespace Vantor
