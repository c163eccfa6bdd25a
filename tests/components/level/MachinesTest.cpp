// Crushers, boxing gloves, cola boxes, traps and new cellars on 9 x 9 levels without refills (colour
// (c + 2r) mod 5 + 1, no line standing), stepped at 60 frames a second.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/ColorGridComponent.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/TriggerInfo.h"
#include "components/ColaBoxAndTrap.h"
#include "components/Components.h"
#include "components/CrusherItem.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Listener.h"
#include "play/GemController.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using platform::Vector2Int;

class MachinesTest : public SpecialsTest {
 protected:
  MachinesTest() {
    RegisterObstacles();
    RegisterComponents();
  }
  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets,
             const std::map<Cell, std::map<std::string, int32_t>>& layers = {}) {
    nlohmann::json doc = LevelDoc(NineByNine(tiles), 20, targets, 0);
    for (const auto& [cell, entries] : layers)
      for (const auto& [key, tile] : entries)
        doc["cellData"][static_cast<size_t>(cell.second * 9 + cell.first)][key] = tile;
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static GemstoneEntity* EntityAt(int32_t c, int32_t r) { return dynamic_cast<GemstoneEntity*>(At(c, r)); }
  static CellGridInfo& CellAt(int32_t c, int32_t r) { return CellGridManager::GetCellItem(c, r); }
  static DamageParams ItemHit() {
    DamageParams params = DamageParams::Default();
    params.DamageType = Const::GemDamageType::Item;
    return params;
  }
  /// The arm cells of the crusher still standing, left to right.
  static std::vector<int32_t> ArmColumns(int32_t row, int32_t armTile) {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < 9; ++c)
      if (const Gemstone* piece = At(c, row); piece != nullptr && piece->tiledId() == armTile && !piece->isDestroy)
        out.push_back(c);
    return out;
  }
};

// ---- crushers ----

// The base at (1, 4), its arm of three left-arm cells (1001) at (2, 4) to (4, 4): two ice lives, then one arm
// cell goes 0.3 s after each accepted hit, the farthest first; a hit while a retraction waits is refused.
TEST_F(MachinesTest, ACrystalCrusherTakesTwoIceHitsThenRetractsOneCellPerHit) {
  Start({{{1, 4}, 1014}, {{2, 4}, 1001}, {{3, 4}, 1001}, {{4, 4}, 1001}}, {{1002, 1}});
  GemstoneEntity* base = EntityAt(1, 4);
  ASSERT_NE(base, nullptr);
  auto* crusher = base->GetEntityComponent<CrusherItem>();
  ASSERT_NE(crusher, nullptr);
  EXPECT_EQ(crusher->Dir(), Const::Direction::Left);
  EXPECT_EQ(crusher->ArmLength(), 3);
  EXPECT_EQ(base->life(), 5);
  // A hit on an arm cell reaches the base.
  At(3, 4)->Dispose();
  EXPECT_EQ(base->life(), 4);
  base->Dispose();
  EXPECT_EQ(base->life(), 3);
  Frames(30);
  EXPECT_EQ(ArmColumns(4, 1001), (std::vector<int32_t>{2, 3, 4}));  // the ice went, the arm stays
  for (int32_t hit = 0; hit < 3; ++hit) {
    SCOPED_TRACE(hit);
    base->Dispose();
    base->Dispose();  // refused: the retraction of the first has not happened yet
    EXPECT_EQ(base->life(), 2 - hit);
    Frames(16);  // 0.27 s
    EXPECT_EQ(static_cast<int32_t>(ArmColumns(4, 1001).size()), 3 - hit);
    Frames(4);  // 0.33 s
    EXPECT_EQ(static_cast<int32_t>(ArmColumns(4, 1001).size()), 2 - hit);
  }
  EXPECT_EQ(manager->GetTargetDataByType(GT::CrystalCrusher), 1);
  Frames(10);  // counted 0.1 s after the last retraction
  EXPECT_EQ(manager->GetTargetDataByType(GT::CrystalCrusher), 0);
  EXPECT_TRUE(At(1, 4) == nullptr || At(1, 4)->gemstoneType() != GT::CrystalCrusher);
}

// The glove's base at (6, 4) with a right-arm of two cells (1013) at (5, 4) and (4, 4): the line goes the
// other way from the arm's facing, left along row 4 to the edge, and leaves new grass on every cell it reaches.
TEST_F(MachinesTest, AGloveFiresLeftAlongItsRowAndTheLevelWaitsForItsBase) {
  Start({{{6, 4}, 1017}, {{5, 4}, 1013}, {{4, 4}, 1013}}, {{1006, 1}, {1013, 1}});
  GemstoneEntity* base = EntityAt(6, 4);
  ASSERT_NE(base, nullptr);
  auto* crusher = base->GetEntityComponent<CrusherItem>();
  ASSERT_NE(crusher, nullptr);
  EXPECT_EQ(crusher->Dir(), Const::Direction::Right);
  EXPECT_EQ(base->life(), 2);
  EXPECT_FALSE(controller().IsItemManagerCanEnterResult());
  base->Dispose();
  Frames(20);
  base->Dispose();
  Frames(20);  // the last arm cell and then the base go: the base leaves the grid
  EXPECT_NE(At(6, 4), base);
  EXPECT_TRUE(controller().IsItemManagerCanEnterResult());
  Frames(60);  // the glove leaves 0.56 s after the break and crosses the row
  for (int32_t c = 0; c <= 6; ++c) {
    Gemstone* grass = CellAt(c, 4).grass.get();
    EXPECT_TRUE(grass != nullptr && grass->gemstoneType() == GT::NewGrass && grass->life() == 2) << c;
  }
  EXPECT_EQ(CellAt(7, 4).grass.get(), nullptr);
  EXPECT_EQ(manager->GetTargetDataByType(GT::NewGrass), 1 + 7);
}

// A base standing without its arm: a boxing base (no lives) is counted and removed at set-up and fires
// nothing; a crystal base keeps its two ice lives, then goes.
TEST_F(MachinesTest, ArmlessBasesEndByTheirOwnLives) {
  Start({{{2, 2}, 1017}, {{6, 6}, 1014}}, {{1006, 1}, {1002, 1}, {1013, 5}});
  Frames(10);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Boxing), 0);
  EXPECT_TRUE(At(2, 2) == nullptr || At(2, 2)->gemstoneType() != GT::Boxing);
  Frames(60);
  EXPECT_EQ(CellAt(2, 2).grass.get(), nullptr);
  EXPECT_EQ(manager->GetTargetDataByType(GT::NewGrass), 5);
  EXPECT_TRUE(controller().IsItemManagerCanEnterResult());
  GemstoneEntity* crystal = EntityAt(6, 6);
  ASSERT_NE(crystal, nullptr);
  EXPECT_EQ(crystal->life(), 2);
  crystal->Dispose();
  crystal->Dispose();
  Frames(10);
  EXPECT_EQ(manager->GetTargetDataByType(GT::CrystalCrusher), 0);
}

// ---- cola box ----

TEST_F(MachinesTest, ColaFiresAlongItsAxisByTile) {
  using Dir = LinearDamage::Direction;
  for (int32_t tile : {1045, 1055})
    EXPECT_EQ(ColaBoxItemComponent::DirectionFor(tile), static_cast<int32_t>(Dir::Left));
  for (int32_t tile : {1046, 1056})
    EXPECT_EQ(ColaBoxItemComponent::DirectionFor(tile), static_cast<int32_t>(Dir::Down));
}

// A horizontal box at (3, 4)-(4, 4) over jelly at (4, 4): three hits, half a second, then both lines run
// along row 4 spreading jelly; the cell jellied already takes no second jelly.
TEST_F(MachinesTest, AColaBoxSpraysJellyBothWaysAlongItsRow) {
  Start({{{3, 4}, 1045}, {{4, 4}, 1055}}, {{1008, 1}, {49, 20}}, {{{4, 4}, {{"jelly", 156}}}});
  GemstoneEntity* box = EntityAt(3, 4);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->life(), 3);
  for (int i = 0; i < 3; ++i) At(4, 4)->Dispose();
  EXPECT_TRUE(box->isDispose());
  Frames(25);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Cola), 1);  // not yet: it bursts after 0.5 s
  Frames(60);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Cola), 0);
  for (int32_t c = 0; c < 9; ++c) EXPECT_NE(CellAt(c, 4).jelly.get(), nullptr) << c;
  EXPECT_EQ(manager->GetTargetDataByType(GT::Marble), 20 - 8);
  EXPECT_EQ(CellAt(4, 3).jelly.get(), nullptr);
}

// ---- trap ----

// Row 4 holds blue at (2, 4) and (3, 4); the blue at (4, 5) is swapped down into (4, 4) and the three go. The
// trap lies under (3, 4).
TEST_F(MachinesTest, ATrapSleepsThroughAMatchAndWakesForASpecialItem) {
  Start({{{3, 4}, 1}, {{4, 5}, 1}}, {{1012, 1}}, {{{3, 4}, {{"grass", 1042}}}});
  auto* trap = dynamic_cast<GemstoneEntity*>(CellAt(3, 4).grass.get());
  ASSERT_NE(trap, nullptr);
  auto* logic = trap->GetEntityComponent<TrapItemComponent>();
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(trap->life(), 2);
  std::vector<std::string> shown;
  trap->Event().AddEventListener(
      GemstoneEventType::DisplayEvent,
      platform::Listener<void(std::string)>("test", [&shown](std::string action) { shown.push_back(action); }));
  Frames(5);
  manager->DoSwap(At(4, 5), 4, 4);
  Frames(60);
  ASSERT_NE(At(2, 4), nullptr);
  EXPECT_FALSE(logic->Awake());
  EXPECT_EQ(trap->life(), 2);
  EXPECT_TRUE(shown.empty());
  // The gem that fell onto the trap goes to a special item's hit.
  ASSERT_TRUE(manager->RemoveSelectGemstone(Vector2Int(3, 4), ItemHit()));
  Frames(30);
  EXPECT_TRUE(logic->Awake());
  EXPECT_EQ(trap->life(), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"TrapActive"}));
  trap->Dispose(ItemHit());
  EXPECT_EQ(shown.back(), "TrapClose");
  Frames(6);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Trap), 1);
  Frames(6);  // 0.2 s
  EXPECT_EQ(manager->GetTargetDataByType(GT::Trap), 0);
}

// ---- new cellar ----

class NewCellarTest : public MachinesTest {
 protected:
  void StartCellar(int32_t mainTile) {
    Start({{{3, 3}, mainTile}, {{4, 3}, 1054}, {{3, 4}, 1043}, {{4, 4}, 1044}}, {{1019, 10}});
    cellar = EntityAt(3, 3);
    ASSERT_NE(cellar, nullptr);
    grid = cellar->GetEntityComponent<ColorGridComponent>();
    ASSERT_NE(grid, nullptr);
  }
  /// A match of the colour beside the cellar: taken only when the grid accepts it.
  bool NearMatch(GT color) {
    Gemstone* gem = MakePiece(8, 0, color);
    gem->set_isNormal(true);
    const bool accepted = cellar->CanWithNeighborMatchExplode(gem);
    platform::DestroyImmediate(&gem->sceneObject());
    if (!accepted) return false;
    cellar->DataModel().triggerInfo = TriggerInfo{0, color, Const::Trigger::NearMatch};
    return cellar->DataModel().DecLife();
  }
  std::vector<int32_t> Lives() const {
    std::vector<int32_t> out;
    for (const ColorGridData& entry : grid->GetColorLife()) out.push_back(entry.Life);
    return out;
  }
  GemstoneEntity* cellar = nullptr;
  ColorGridComponent* grid = nullptr;
};

TEST_F(NewCellarTest, AFourColourCellarLosesOnlyItsRedToARedMatch) {
  StartCellar(20001);
  EXPECT_EQ(cellar->life(), 4);
  EXPECT_TRUE(NearMatch(GT::Red));
  EXPECT_EQ(Lives(), (std::vector<int32_t>{0, 1, 1, 1}));  // red, yellow, blue, green
  EXPECT_EQ(manager->GetTargetDataByType(GT::NewCellar), 9);
  Step(kFrame, 2);
  EXPECT_FALSE(NearMatch(GT::Red));  // no red left
  EXPECT_EQ(Lives(), (std::vector<int32_t>{0, 1, 1, 1}));
}

// Tile 1053 starts with five lives, one above the grid's four: its first hit spends no colour and counts
// nothing; the next red one empties the red.
TEST_F(NewCellarTest, The1053CellarsFirstHitSpendsNoColour) {
  StartCellar(1053);
  EXPECT_EQ(cellar->life(), 5);
  cellar->Dispose();
  EXPECT_EQ(cellar->life(), 4);
  EXPECT_EQ(Lives(), (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(manager->GetTargetDataByType(GT::NewCellar), 10);
  Step(kFrame, 2);
  EXPECT_TRUE(NearMatch(GT::Red));
  EXPECT_EQ(Lives(), (std::vector<int32_t>{0, 1, 1, 1}));
  EXPECT_EQ(manager->GetTargetDataByType(GT::NewCellar), 9);
}

}  // namespace
}  // namespace Vantor::testing
