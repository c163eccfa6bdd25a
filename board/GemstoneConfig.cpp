/*
 * Turns a tile id into a complete configuration value for a piece. The id is first resolved to a
 * piece type, then RowFor picks a compact constant row by type and, in a few places, by tile, and
 * Apply unpacks that row over the defaults. The size comes last and from elsewhere, the mechanism
 * table, so a tile can have a size without a row or a row without a size. Nothing is cached here:
 * the result is built anew on each call, and only the damage presets are shared between results.
 */
#include "board/GemstoneConfig.h"

#include "assets/DataManager.h"
#include "assets/MechanismDataConfig.h"
#include "board/GemDamageConfig.h"
#include "board/TiledIdTable.h"

namespace Vantor {

namespace {

using GT = Const::GemstoneType;
using HT = HitTargetStrategyType;
using H = HitStrategyType;

// Flags of a row; only those a row sets are named.
enum Flag : uint32_t {
  kStatic = 1u << 0,
  kUnMatch = 1u << 1,
  kCellItem = 1u << 2,
  kUnShuffe = 1u << 3,
  kStopFill = 1u << 4,
  kUnDestroy = 1u << 5,
  kMultipleCom = 1u << 6,
  // Inverted, like kNoDefaultDispose, kNoDamageTarget and kNotInteractable: the config field
  // behind it is true by default, so a row names the flag only to turn the field off.
  kNotAttackable = 1u << 7,
  kNoDefaultDispose = 1u << 8,
  kNew = 1u << 9,
  kPosBySize = 1u << 10,
  kNoDamageTarget = 1u << 11,
  kNotInteractable = 1u << 12,
};

// Stands in for the preset's address, which keeps a row plain data; PresetOf turns it into the
// pointer.
enum class Preset : int32_t { Default = 0, ItemOnly = 1, NormalOnly = 2, ColorType = 3 };

// Rows are filled by position, so the member order must match each initializer in RowFor.
// wholePath comes last with a default so that a row may leave it out.
struct Row {
  int32_t life;
  uint32_t flags;
  HT hitTarget;
  H hit;
  Preset damage;
  const char* prefab;  // under kPrefabRoot unless `wholePath`
  bool wholePath = false;
};

// Hands out the address of a shared preset. Copies of a config copy this pointer, so the presets
// must outlive every config.
const GemDamageConfig* PresetOf(Preset preset) {
  switch (preset) {
    case Preset::ItemOnly: return &GemDamageConfig::ItemOnly();
    case Preset::NormalOnly: return &GemDamageConfig::NormalOnly();
    case Preset::ColorType: return &GemDamageConfig::ColorType();
    case Preset::Default: break;
  }
  // Preset::Default breaks out of the switch to here, so a row never yields null; a null damage
  // config is left only to types without a row.
  return &GemDamageConfig::DefaultConfig();
}

constexpr uint32_t kSU = kStatic | kUnMatch;

// The row of a piece type. Tile 1081 (the diamond) is looked at after the types up to 1015 and the new cellar,
// and before the others, so a diamond tile of any of those types keeps that type's row.
std::optional<Row> RowFor(int32_t type, int32_t tiledId) {
  switch (type) {
    case 29: return Row{2, kUnMatch | kUnShuffe, HT::HitSelf, H::DecLife, Preset::Default, "CoffeeCup.prefab"};
    case 30: return Row{1, kSU | kCellItem, HT::HitSelf, H::DecLife, Preset::Default, "CoffeeItem.prefab"};
    case 56:
      // The one row with wholePath set: its template lies outside kPrefabRoot, and without the
      // trailing true Apply would put the root in front of a path that is already complete.
      return Row{1,
                 kSU | kCellItem | kStopFill,
                 HT::None,
                 H::LoopHit,
                 Preset::Default,
                 "Assets/GameResources/Gem/Prefabs/Shutters.prefab",
                 true};
    case 1002:
      return Row{1,
                 kSU | kNoDefaultDispose | kNew,
                 HT::HitMainGemstone,
                 H::Crusher,
                 Preset::Default,
                 "CrystalCrusherItem.prefab"};
    case 1003:
      return Row{4, kSU | kNew | kPosBySize, HT::HitMainGemstone, H::DecLife, Preset::ItemOnly, "CameraItem.prefab"};
    case 1004:
      // With kNotAttackable the data model's CanDecLife answers false, so DecLife leaves the life
      // at 1 for as long as the piece stays unattackable.
      return Row{1,
                 kSU | kCellItem | kNotAttackable | kNew | kNoDamageTarget,
                 HT::HitSelf,
                 H::DecLife,
                 Preset::Default,
                 "CameraFocusItem.prefab"};
    case 1005:
      return Row{1,
                 kUnMatch | kUnDestroy | kUnShuffe | kNew,
                 HT::HitSelf,
                 H::LoopHit,
                 Preset::NormalOnly,
                 "NewSnailItem.prefab"};
    case 1006:
      return Row{1,
                 kSU | kMultipleCom | kNoDefaultDispose | kNew,
                 HT::HitMainGemstone,
                 H::Crusher,
                 Preset::Default,
                 "BoxingItem.prefab"};
    case 1007:
      return Row{1, kSU | kCellItem | kStopFill | kNew, HT::HitSelf, H::LoopHit, Preset::Default, "NewSafeItem.prefab"};
    case 1008:
      return Row{3,
                 kSU | kNoDefaultDispose | kNew | kPosBySize,
                 HT::HitMainGemstone,
                 H::DecLife,
                 Preset::Default,
                 "ColaBoxItem.prefab"};
    case 1009:
      return Row{3, kSU | kNew | kPosBySize, HT::HitMainGemstone, H::DecLife, Preset::ItemOnly, "TotemItem2.prefab"};
    case 1010:
      return Row{
          1, kUnMatch | kUnDestroy | kUnShuffe | kNew, HT::HitSelf, H::LoopHit, Preset::ItemOnly, "WizardItem2.prefab"};
    case 1011:
      return Row{1,
                 kSU | kUnDestroy | kCellItem | kNotAttackable | kNew,
                 HT::HitSelf,
                 H::LoopHit,
                 Preset::ItemOnly,
                 "WizardLockItem.prefab"};
    case 1012:
      return Row{2,
                 kSU | kCellItem | kUnShuffe | kNoDefaultDispose | kNew,
                 HT::HitSelf,
                 H::DecLife,
                 Preset::ItemOnly,
                 "TrapItem.prefab"};
    case 1013:
      // Life depends on the tile here: for 1031 a single successful DecLife brings it to 0 and the
      // piece to Disposed, while other tiles of this type take two.
      return Row{tiledId == 1031 ? 1 : 2, kSU | kCellItem | kNew, HT::HitSelf, H::DecLife,
                 Preset::Default,         "NewGrassItem.prefab"};
    case 1014: return Row{1, kSU | kNew, HT::HitSelf, H::LoopHit, Preset::Default, "EnergyStoneItem.prefab"};
    case 1015:
      return Row{
          4, kSU | kNoDefaultDispose | kNew, HT::HitMainGemstone, H::ColorGrid, Preset::ColorType, "MortarItem.prefab"};
    case 1019:
      return Row{1,
                 kSU | kNoDefaultDispose | kNew | kPosBySize,
                 HT::HitMainGemstone,
                 H::ColorGrid,
                 Preset::Default,
                 "NewCellarItem.prefab"};
    default: break;
  }
  // Splits the two switches on purpose: tile 1081 with type 1016 gets Diamond.prefab here, while
  // any other tile of type 1016 goes on to DiamondCabinetItem.prefab. Moving a case across this
  // line changes what tile 1081 gets.
  if (tiledId == 1081)
    return Row{1, kSU | kNoDefaultDispose | kNew, HT::HitSelf, H::DecLife, Preset::ItemOnly, "Diamond.prefab"};
  switch (type) {
    case 1016: return Row{1, kSU | kNew, HT::HitSelf, H::LoopHit, Preset::ItemOnly, "DiamondCabinetItem.prefab"};
    case 1017:
      return Row{4,
                 kSU | kNoDefaultDispose | kNew | kPosBySize,
                 HT::HitMainGemstone,
                 H::DecLife,
                 Preset::Default,
                 "FishTankItem.prefab"};
    case 1018:
      return Row{2,
                 kUnMatch | kUnShuffe | kNoDefaultDispose | kNew | kPosBySize,
                 HT::HitMainGemstone,
                 H::DecLife,
                 Preset::Default,
                 "FishTankMediumItem.prefab"};
    case 1020:
      return Row{2,
                 kUnMatch | kUnShuffe | kNoDefaultDispose | kNew,
                 HT::HitSelf,
                 H::DecLife,
                 Preset::Default,
                 "FishItem.prefab"};
    case 1021:
      return Row{
          2, kSU | kNoDefaultDispose | kNew, HT::HitSelf, H::DecLife, Preset::Default, "DinosaurSkeletonItem.prefab"};
    case 1022:
      return Row{1,
                 kSU | kUnDestroy | kNotAttackable | kNoDefaultDispose | kNew | kPosBySize,
                 HT::HitMainGemstone,
                 H::DecLife,
                 Preset::ItemOnly,
                 "StoneTreasureItem.prefab"};
    case 1023:
      return Row{1,
                 kSU | kUnDestroy | kNotAttackable | kNoDefaultDispose | kNew | kPosBySize | kNotInteractable,
                 HT::HitMainGemstone,
                 H::DecLife,
                 Preset::ItemOnly,
                 "BatteryItem.prefab"};
    default: break;
  }
  // No row is a normal outcome, not an error; the caller then leaves the defaults alone, including
  // the None strategies and an empty template path.
  return std::nullopt;
}

// Writes both outcomes of every flag, so a flag missing from the row resets its field instead of
// keeping an earlier value. Fields without a flag, such as isNormal, isItem and isFillInSide, are
// not touched and keep their defaults.
void Apply(const Row& row, GemstoneConfig& config) {
  const auto has = [&](Flag flag) { return (row.flags & flag) != 0; };
  config.life = row.life;
  config.isStaticItem = has(kStatic);
  config.isUnMatch = has(kUnMatch);
  config.isCellItem = has(kCellItem);
  config.isUnShuffe = has(kUnShuffe);
  config.isStopFill = has(kStopFill);
  config.isUnDestroy = has(kUnDestroy);
  config.multipleCom = has(kMultipleCom);
  config.isAttackable = !has(kNotAttackable);
  config.defaultDisposeFunction = !has(kNoDefaultDispose);
  config.isNew = has(kNew);
  config.calculatorPosBySize = has(kPosBySize);
  config.damageTarget = !has(kNoDamageTarget);
  config.interactable = !has(kNotInteractable);
  config.hitTargetStrategyType = row.hitTarget;
  config.hitStrategyType = row.hit;
  config.gemDamageConfig = PresetOf(row.damage);
  // For example, CoffeeCup.prefab becomes Assets/ArtRes/Gem/Prefab/CoffeeCup.prefab. The root is
  // made a std::string first because two character pointers cannot be added.
  config.GemPrefabName =
      row.wholePath ? std::string(row.prefab) : std::string(GemstoneConfigManager::kPrefabRoot) + row.prefab;
}

}  // namespace

GemstoneConfig GemstoneConfigManager::GetConfigByTiledId(int32_t tiledId) {
  // The shared table is asked for on each call rather than kept, and a null one is passed on as it
  // is.
  return GetConfigByTiledId(tiledId, DataManager::Instance().MechanismDataConfig());
}

GemstoneConfig GemstoneConfigManager::GetConfigByTiledId(int32_t tiledId, const MechanismDataConfig* mechanism) {
  const GT type = TiledIdTable::TiledIdToGemstoneType(tiledId, mechanism);
  GemstoneConfig config = GemstoneConfig::GetDefaultConfig();
  config.gemstoneType = type;
  config.tiledId = tiledId;
  // Type and tile id are set before this and Apply leaves them alone, so they hold with or without
  // a row.
  if (const std::optional<Row> row = RowFor(static_cast<int32_t>(type), tiledId)) Apply(*row, config);
  // Without a table, or without an entry for the tile, mechanismData stays empty and width and
  // height stay 0. The entry is copied, so the config does not depend on the table afterwards.
  if (const MechanismData* data = mechanism != nullptr ? mechanism->GetData(tiledId) : nullptr) {
    config.mechanismData = *data;
    config.width = data->size;
    // A size_h of 0 or less means a square piece: size 2 with size_h 0 gives 2 by 2, and with
    // size_h 3 it gives 2 wide by 3 high.
    config.height = data->size_h > 0 ? data->size_h : data->size;
  }
  return config;
}

}  // namespace Vantor
