#pragma once

#include <cstdint>

#include "assets/Const.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"

namespace Vantor {

class GemDamageConfig;

/// One tile kind of a component-built piece: the flags, life and strategies a piece copies when it is set up.
/// The piece configuration table (display template, size, mechanism row) extends this.
class GemstoneConfig {
 public:
  Const::GemstoneType gemstoneType = Const::GemstoneType::None;
  int32_t tiledId = 0;
  int32_t life = 1;
  bool isStaticItem = false;
  bool isUnMatch = false;
  bool isAttackable = true;
  bool isUnDestroy = false;
  bool isFillInSide = false;
  bool isCellItem = false;
  bool isUnShuffe = false;
  bool isCantInDown = false;
  bool isStopFill = false;
  bool isUnFillInSide = false;
  bool isNormal = false;
  bool isItem = false;
  bool multipleCom = false;
  bool checkHitGemstone = true;
  HitTargetStrategyType hitTargetStrategyType = HitTargetStrategyType::None;
  HitStrategyType hitStrategyType = HitStrategyType::None;
  /// One of the shared presets, or null; never owned.
  const GemDamageConfig* gemDamageConfig = nullptr;

  static GemstoneConfig GetDefaultConfig() { return GemstoneConfig{}; }
};

}  // namespace Vantor
