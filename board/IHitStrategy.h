#pragma once

#include <cstdint>

#include "platform/core/SmallBlocks.h"

namespace Vantor {

class Gemstone;
class GemstoneDataModel;
class GemstoneEntity;

/// How an accepted hit changes a piece. Owned by the piece's data model; each piece has its own.
class IHitStrategy : public platform::SmallBlockAllocated {
 public:
  virtual ~IHitStrategy() = default;
  /// May a hit change the piece now.
  virtual bool CanHit(GemstoneDataModel& model) = 0;
  /// May a match next to the piece hit it; `entity` is the piece's hit target when that is a component-built
  /// piece, else null; `fromGemstone` is the matched gem.
  virtual bool CanNeighborHit(GemstoneEntity* entity, Gemstone* fromGemstone) = 0;
  /// Applies the hit.
  virtual void DoBeHit(GemstoneDataModel& model) = 0;
};

/// Which selector a piece configuration names for its hit strategy (0 = none).
enum class HitStrategyType : int32_t { None = 0, DecLife = 1, LoopHit = 2, Crusher = 3, ColorGrid = 4 };

/// A hit takes one life.
class DecLifeStrategy : public IHitStrategy {
 public:
  bool CanHit(GemstoneDataModel& model) override;
  bool CanNeighborHit(GemstoneEntity* entity, Gemstone* fromGemstone) override;
  void DoBeHit(GemstoneDataModel& model) override;
};

/// Every hit is accepted and counted; the life never changes (spawners that are hit forever).
class LoopHitStrategt : public IHitStrategy {
 public:
  bool CanHit(GemstoneDataModel& model) override;
  bool CanNeighborHit(GemstoneEntity* entity, Gemstone* fromGemstone) override;
  void DoBeHit(GemstoneDataModel& model) override;
  int32_t hitCount = 0;
};

/// Staged lives: below maxIndex one hit per stage, until the owner finishes the stage.
class CrusherHitStrategy : public IHitStrategy {
 public:
  bool CanHit(GemstoneDataModel& model) override;
  bool CanNeighborHit(GemstoneEntity* entity, Gemstone* fromGemstone) override;
  void DoBeHit(GemstoneDataModel& model) override;
  void SetMaxIndex(int32_t max);
  void SetIndexHitFinish(int32_t index);

  int32_t currentIndex = 0;
  int32_t maxIndex = 0;
  bool hitFlag = false;
};

/// A hit takes one life; the colour cells decide which neighbouring matches count.
class ColorGridStrategy : public IHitStrategy {
 public:
  bool CanHit(GemstoneDataModel& model) override;
  bool CanNeighborHit(GemstoneEntity* entity, Gemstone* fromGemstone) override;
  void DoBeHit(GemstoneDataModel& model) override;
};

}  // namespace Vantor
