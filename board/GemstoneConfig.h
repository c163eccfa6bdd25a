#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "assets/Const.h"
#include "assets/MechanismData.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"

namespace Vantor {

class GemDamageConfig;
class MechanismDataConfig;

/// One tile kind of a component-built piece: its flags, life, strategies, damage rules, display template and
/// size on the board. A plain value: every call of the configuration table makes a fresh one, and the entity
/// piece keeps its own copy.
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
  /// Asset path of the display template; empty for none.
  std::string GemPrefabName;
  /// Set by the factory: the piece builds its display (display wanted and main cell).
  bool ShowDisplay = false;
  /// The entity finishes the piece itself when it enters Disposed.
  bool defaultDisposeFunction = true;
  bool isNew = false;
  /// The display is placed by the piece's size (width by height) rather than on its cell.
  bool calculatorPosBySize = false;
  bool damageTarget = true;
  /// The tile's row of the mechanism table, when it has one.
  std::optional<MechanismData> mechanismData;
  int32_t width = 0;
  int32_t height = 0;
  /// The piece gets the touch-enabled scene template.
  bool interactable = true;

  static GemstoneConfig GetDefaultConfig() { return GemstoneConfig{}; }
};

/// The per-tile configuration table of the component-built kinds.
class GemstoneConfigManager {
 public:
  GemstoneConfigManager() = delete;

  /// Where every template path but the shutter's begins.
  static constexpr const char* kPrefabRoot = "Assets/ArtRes/Gem/Prefab/";

  /// A new configuration for the tile: the defaults, the row of its piece type, and its size from the shared
  /// mechanism table. Never fails: a tile of a type without a row keeps the defaults.
  static GemstoneConfig GetConfigByTiledId(int32_t tiledId);
  /// The same against the given mechanism table (null: no table loaded).
  static GemstoneConfig GetConfigByTiledId(int32_t tiledId, const MechanismDataConfig* mechanism);
};

}  // namespace Vantor
