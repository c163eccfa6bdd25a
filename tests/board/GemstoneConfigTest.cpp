/*
 * Checks the configuration that GemstoneConfigManager hands out for a tile id: defaults, size, the
 * settings of each kind of piece, and the independence of the returned copies. The sizes rest on
 * the mechanism table the fixture supplies, while the other settings are compared with values
 * written out here. Most of the coverage sits in one table of expected rows, which a single loop
 * compares field by field.
 */
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "board/GemDamageConfig.h"
#include "board/GemstoneConfig.h"

namespace Vantor::testing {
namespace {

using HT = HitTargetStrategyType;
using H = HitStrategyType;

class GemstoneConfigTest : public FactoryTest {};

TEST_F(GemstoneConfigTest, APlainTileKeepsTheDefaultsAndTakesItsSizeFromTheTable) {
  const GemstoneConfig config = GemstoneConfigManager::GetConfigByTiledId(1);
  EXPECT_EQ(config.gemstoneType, GT::Blue);
  EXPECT_EQ(config.tiledId, 1);
  EXPECT_EQ(config.life, 1);
  // Flags are joined by what they should be, so one wrong flag fails the whole line; look at them
  // singly to find which.
  EXPECT_TRUE(config.isAttackable && config.checkHitGemstone && config.defaultDisposeFunction);
  EXPECT_TRUE(config.damageTarget && config.interactable);
  EXPECT_FALSE(config.isStaticItem || config.isUnMatch || config.isNew || config.ShowDisplay);
  EXPECT_EQ(config.hitTargetStrategyType, HT::None);
  EXPECT_EQ(config.hitStrategyType, H::None);
  // No damage configuration at all, which differs from the shared default one that several special
  // pieces below point to.
  EXPECT_EQ(config.gemDamageConfig, nullptr);
  EXPECT_TRUE(config.GemPrefabName.empty());
  ASSERT_TRUE(config.mechanismData.has_value());
  EXPECT_EQ(config.width, 1);
  EXPECT_EQ(config.height, 1);

  // Without a row in the mechanism table the size stays 0 by 0.
  const GemstoneConfig unknown = GemstoneConfigManager::GetConfigByTiledId(2);
  // The missing row is no error: the caller still gets a configuration, and the empty optional
  // tells it that the 0 by 0 size was not read from the table.
  EXPECT_FALSE(unknown.mechanismData.has_value());
  EXPECT_EQ(unknown.width, 0);
  EXPECT_EQ(unknown.height, 0);
}

TEST_F(GemstoneConfigTest, SizesComeFromSizeAndSizeH) {
  const GemstoneConfig square = GemstoneConfigManager::GetConfigByTiledId(5000);  // size 2, size_h 0
  EXPECT_EQ(square.width, 2);
  // A size_h of 0 means no height of its own, so the height falls back to size and the piece is 2
  // by 2.
  EXPECT_EQ(square.height, 2);
  const GemstoneConfig tall = GemstoneConfigManager::GetConfigByTiledId(5001);  // size 2, size_h 3
  EXPECT_EQ(tall.width, 2);
  // A size_h above 0 replaces the height only; the width still comes from size.
  EXPECT_EQ(tall.height, 3);
}

// One expected configuration. The rows are filled by position, so a new field must go to the same
// place here and in every row.
struct RowCase {
  int32_t tile;
  GT type;
  int32_t life;
  HT hitTarget;
  H hit;
  // A function rather than a pointer, so the shared configuration is fetched when its row is
  // checked and not while the table is built.
  const GemDamageConfig* (*damage)();
  const char* prefab;
  // Nine flags in a row that the compiler cannot tell apart: swapping two in a row still builds
  // and only shows as a failed comparison.
  bool isStatic, unMatch, cellItem, attackable, defaultDispose, isNew, posBySize, damageTarget, interactable;
};

const GemDamageConfig* Default() { return &GemDamageConfig::DefaultConfig(); }
const GemDamageConfig* ItemOnly() { return &GemDamageConfig::ItemOnly(); }
const GemDamageConfig* NormalOnly() { return &GemDamageConfig::NormalOnly(); }
const GemDamageConfig* ColorType() { return &GemDamageConfig::ColorType(); }

// The flags vary independently, so none can be derived from another: tile 1007 is neither
// attackable nor a damage target yet interactable, while 1110 is a damage target but neither
// attackable nor interactable.
TEST_F(GemstoneConfigTest, EachTypeGetsItsRow) {
  // tile, type, life, target strategy, hit strategy, damage, template,
  //   static, unmatch, cell item, attackable, default dispose, new, by size, damage target, interactable
  const RowCase cases[] = {
      {88, GT::FlowerPot, 2, HT::HitSelf, H::DecLife, Default, "Assets/ArtRes/Gem/Prefab/CoffeeCup.prefab", false, true,
       false, true, true, false, false, true, true},
      {19, GT::PurpleGrass, 1, HT::HitSelf, H::DecLife, Default, "Assets/ArtRes/Gem/Prefab/CoffeeItem.prefab", true,
       true, true, true, true, false, false, true, true},
      {111, GT::WindupPaint, 1, HT::None, H::LoopHit, Default, "Assets/GameResources/Gem/Prefabs/Shutters.prefab", true,
       true, true, true, true, false, false, true, true},
      {1014, GT::CrystalCrusher, 1, HT::HitMainGemstone, H::Crusher, Default,
       "Assets/ArtRes/Gem/Prefab/CrystalCrusherItem.prefab", true, true, false, true, false, true, false, true, true},
      {1005, GT::Camera, 4, HT::HitMainGemstone, H::DecLife, ItemOnly, "Assets/ArtRes/Gem/Prefab/CameraItem.prefab",
       true, true, false, true, true, true, true, true, true},
      {1007, GT::CameraLock, 1, HT::HitSelf, H::DecLife, Default, "Assets/ArtRes/Gem/Prefab/CameraFocusItem.prefab",
       true, true, true, false, true, true, false, false, true},
      {1008, GT::Snail, 1, HT::HitSelf, H::LoopHit, NormalOnly, "Assets/ArtRes/Gem/Prefab/NewSnailItem.prefab", false,
       true, false, true, true, true, false, true, true},
      {1050, GT::Mortar, 4, HT::HitMainGemstone, H::ColorGrid, ColorType, "Assets/ArtRes/Gem/Prefab/MortarItem.prefab",
       true, true, false, true, false, true, false, true, true},
      {1053, GT::NewCellar, 1, HT::HitMainGemstone, H::ColorGrid, Default,
       "Assets/ArtRes/Gem/Prefab/NewCellarItem.prefab", true, true, false, true, false, true, true, true, true},
      {1042, GT::Trap, 2, HT::HitSelf, H::DecLife, ItemOnly, "Assets/ArtRes/Gem/Prefab/TrapItem.prefab", true, true,
       true, true, false, true, false, true, true},
      {1110, GT::Battery, 1, HT::HitMainGemstone, H::DecLife, ItemOnly, "Assets/ArtRes/Gem/Prefab/BatteryItem.prefab",
       true, true, false, false, false, true, true, true, false},
  };
  for (const RowCase& c : cases) {
    // Adds the tile id to every failure inside the loop, since the comparisons themselves do not
    // say which row they belong to.
    SCOPED_TRACE(c.tile);
    const GemstoneConfig config = GemstoneConfigManager::GetConfigByTiledId(c.tile);
    EXPECT_EQ(config.gemstoneType, c.type);
    EXPECT_EQ(config.life, c.life);
    EXPECT_EQ(config.hitTargetStrategyType, c.hitTarget);
    EXPECT_EQ(config.hitStrategyType, c.hit);
    // Compares addresses: the configuration has to point to the shared object itself, and an equal
    // copy would fail.
    EXPECT_EQ(config.gemDamageConfig, c.damage());
    EXPECT_EQ(config.GemPrefabName, c.prefab);
    EXPECT_EQ(config.isStaticItem, c.isStatic);
    EXPECT_EQ(config.isUnMatch, c.unMatch);
    EXPECT_EQ(config.isCellItem, c.cellItem);
    EXPECT_EQ(config.isAttackable, c.attackable);
    EXPECT_EQ(config.defaultDisposeFunction, c.defaultDispose);
    EXPECT_EQ(config.isNew, c.isNew);
    EXPECT_EQ(config.calculatorPosBySize, c.posBySize);
    EXPECT_EQ(config.damageTarget, c.damageTarget);
    EXPECT_EQ(config.interactable, c.interactable);
  }
}

TEST_F(GemstoneConfigTest, NewGrassLivesAndTheDiamondRowGoByTile) {
  // Neighbouring tiles, different lives: the tile id, not just the kind of piece, sets the value.
  EXPECT_EQ(GemstoneConfigManager::GetConfigByTiledId(1031).life, 1);
  EXPECT_EQ(GemstoneConfigManager::GetConfigByTiledId(1032).life, 2);

  // Tiles 1081 and 1057 differ in template, hit strategy and disposal: the first loses life and
  // has no default dispose, the second uses the loop hit and keeps it.
  const GemstoneConfig diamond = GemstoneConfigManager::GetConfigByTiledId(1081);
  EXPECT_EQ(diamond.gemstoneType, GT::DiamondCabinet);
  EXPECT_EQ(diamond.GemPrefabName, "Assets/ArtRes/Gem/Prefab/Diamond.prefab");
  EXPECT_EQ(diamond.hitStrategyType, H::DecLife);
  EXPECT_FALSE(diamond.defaultDisposeFunction);

  const GemstoneConfig cabinet = GemstoneConfigManager::GetConfigByTiledId(1057);
  EXPECT_EQ(cabinet.GemPrefabName, "Assets/ArtRes/Gem/Prefab/DiamondCabinetItem.prefab");
  EXPECT_EQ(cabinet.hitStrategyType, H::LoopHit);
  EXPECT_TRUE(cabinet.defaultDisposeFunction);
}

TEST_F(GemstoneConfigTest, EveryCallGivesItsOwnConfiguration) {
  GemstoneConfig first = GemstoneConfigManager::GetConfigByTiledId(1047);
  // Fetched before the first copy is changed, to show that the two share nothing. The fetch at the
  // end of the test comes after the change and shows that the source was not altered either.
  const GemstoneConfig second = GemstoneConfigManager::GetConfigByTiledId(1047);
  first.ShowDisplay = true;
  first.life = 9;
  EXPECT_FALSE(second.ShowDisplay);
  EXPECT_EQ(second.life, 1);
  EXPECT_FALSE(GemstoneConfigManager::GetConfigByTiledId(1047).ShowDisplay);
}

}  // namespace
}  // namespace Vantor::testing
