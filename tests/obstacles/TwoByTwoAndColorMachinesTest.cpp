#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/TriggerInfo.h"
#include "foundation/RandomUtils.h"
#include "obstacles/ColorMachines.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/TwoByTwoBlockers.h"
#include "platform/core/Listener.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/LinearDamage.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using platform::Vector2Int;

// Boards of the obstacle fixture (tile (c + 2r) mod 5 + 1: 1 blue, 2 green, 3 red, 4 yellow, 5 pink; no line
// standing, no refill) with a two-by-two machine whose main cell is at (3, 3).
class TwoByTwoTest : public ObstaclesTest {
 protected:
  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets) {
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, targets, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  /// The machine's four tiles: BL (main) at (3, 3), BR, TL, TR.
  static std::map<Cell, int32_t> Machine(int32_t bl, int32_t br, int32_t tl, int32_t tr,
                                         std::map<Cell, int32_t> more = {}) {
    more[{3, 3}] = bl;
    more[{4, 3}] = br;
    more[{3, 4}] = tl;
    more[{4, 4}] = tr;
    return more;
  }
  // Red at (2, 5) and (3, 5); the red at (5, 5) swaps with the yellow at (4, 5) into a red line along the
  // machine's top, and (with `yellowToo`) the yellow completes a yellow column (5, 3)-(5, 5) beside its right.
  static std::map<Cell, int32_t> RedAbove(std::map<Cell, int32_t> tiles, bool yellowToo) {
    tiles[{3, 5}] = 3;
    tiles[{4, 5}] = 4;
    tiles[{5, 5}] = 3;
    if (yellowToo) {
      tiles[{5, 3}] = 4;
      tiles[{5, 4}] = 4;
    }
    return tiles;
  }
  void SwapRedIn() {
    Step60(5);
    manager->DoSwap(At(5, 5), 4, 5);
    Step60(60);
  }
  static DamageParams ItemHit() {
    DamageParams params = DamageParams::Default();
    params.DamageType = Const::GemDamageType::Item;
    return params;
  }
  /// A special item's hit on the piece through the level, as the damage processor gives it.
  void SpecialHit(Gemstone* piece) { manager->RemoveSelectGemstone(piece, ItemHit()); }
  /// A coloured match's hit beside the machine, when the machine accepts the colour.
  static bool NearMatch(Gemstone* main, GT color) {
    main->DataModel().triggerInfo = TriggerInfo{0, color, Const::Trigger::NearMatch};
    return main->DataModel().DecLife();
  }
  template <typename T>
  static T* Main() {
    return dynamic_cast<T*>(At(3, 3));
  }
  static std::vector<GT> Quadrants(CellarItemModel* cellar) {
    std::vector<GT> out;
    for (const auto& [key, color] : cellar->getTargetColorType()) out.push_back(color);
    return out;
  }
};

// ---- cellar ----

TEST_F(TwoByTwoTest, APlainCellarLosesItsRedQuadrantToARedMatchThenIgnoresRed) {
  Start(RedAbove(Machine(53, 54, 43, 44), false), {{19, 10}});
  auto* cellar = Main<CellarItemModel>();
  ASSERT_NE(cellar, nullptr);
  EXPECT_EQ(cellar->life(), 4);
  EXPECT_EQ(Quadrants(cellar), (std::vector<GT>{GT::Yellow, GT::Blue, GT::Red, GT::Green}));
  const GemstoneRef left(At(2, 5));
  SwapRedIn();
  EXPECT_TRUE(left.get() == nullptr || left->isDispose());
  EXPECT_EQ(cellar->life(), 3);
  EXPECT_EQ(Quadrants(cellar), (std::vector<GT>{GT::Yellow, GT::Blue, GT::None, GT::Green}));
  EXPECT_EQ(manager->GetTargetDataByType(GT::Cellar), 9);
  Gemstone* red = MakePiece(8, 8, GT::Red);
  EXPECT_FALSE(cellar->CanWithNeighborMatchExplode(red));
  Gemstone* blue = MakePiece(8, 7, GT::Blue);
  EXPECT_TRUE(At(4, 4)->CanWithNeighborMatchExplode(blue));  // a part asks its main cell
  EXPECT_TRUE(cellar->GetIsTarget());
  EXPECT_FALSE(At(4, 4)->GetIsTarget());
}

// Checked as the two lines go, before the pieces above fall and match again.
TEST_F(TwoByTwoTest, TwoColoursInOneMoveCostTheCellarTwoLives) {
  Start(RedAbove(Machine(53, 54, 43, 44), true), {{19, 10}});
  auto* cellar = Main<CellarItemModel>();
  ASSERT_NE(cellar, nullptr);
  Step60(5);
  manager->DoSwap(At(5, 5), 4, 5);
  for (int i = 0; i < 60 && cellar->life() == 4; ++i) Step60(1);
  Step60(1);
  EXPECT_EQ(cellar->life(), 2);
  EXPECT_EQ(Quadrants(cellar), (std::vector<GT>{GT::None, GT::Blue, GT::None, GT::Green}));
  EXPECT_EQ(manager->GetTargetDataByType(GT::Cellar), 8);
}

// A special item empties the quadrant at the level generator's next draw in [0, 4); without a view the map
// keeps its four entries.
TEST_F(TwoByTwoTest, ASpecialItemEmptiesAQuadrantDrawnFromTheLevelsGenerator) {
  Start(Machine(53, 54, 43, 44), {{19, 10}});
  auto* cellar = Main<CellarItemModel>();
  ASSERT_NE(cellar, nullptr);
  const auto saved = *RandomUtils::levelRandom();
  const int32_t k = RandomUtils::LevelRange(0, 4);
  *RandomUtils::levelRandom() = saved;
  SpecialHit(cellar);
  EXPECT_EQ(cellar->life(), 3);
  std::vector<GT> expected{GT::Yellow, GT::Blue, GT::Red, GT::Green};
  expected[static_cast<size_t>(k)] = GT::None;
  EXPECT_EQ(Quadrants(cellar), expected);
}

// ---- safe door, pillow ----

TEST_F(TwoByTwoTest, ASafeDoorIgnoresMatchesBesideIt) {
  Start(RedAbove(Machine(57, 58, 47, 48), false), {{20, 1}});
  Gemstone* door = At(3, 3);
  ASSERT_NE(dynamic_cast<SafedoorItemModel*>(door), nullptr);
  EXPECT_EQ(door->life(), 5);
  SwapRedIn();
  EXPECT_EQ(door->life(), 5);
  for (int i = 0; i < 5; ++i) SpecialHit(door);
  Step60(5);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Safedoor), 0);  // counted once
}

TEST_F(TwoByTwoTest, APillowAtFullLivesIgnoresMatchesUntilItsFirstLoss) {
  Start(RedAbove(Machine(171, 172, 161, 162), false), {{45, 6}});
  Gemstone* pillow = At(3, 3);
  ASSERT_NE(dynamic_cast<PillowItemModel*>(pillow), nullptr);
  Gemstone* red = MakePiece(8, 8, GT::Red);
  EXPECT_FALSE(pillow->CanWithNeighborMatchExplode(red));
  EXPECT_FALSE(At(4, 4)->CanWithNeighborMatchExplode(red));
  SpecialHit(pillow);
  EXPECT_EQ(pillow->life(), 6);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Pillow), 6);  // the first loss is not counted
  EXPECT_TRUE(At(4, 4)->CanWithNeighborMatchExplode(red));
  SwapRedIn();
  EXPECT_EQ(pillow->life(), 5);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Pillow), 5);
}

// ---- nesting doll ----

// Right after the first loss the plain hit rests for 0.2 s; a rocket along row 3 still takes one life from each
// of the doll's two cells it crosses.
TEST_F(TwoByTwoTest, ARocketOverTwoCellsOfTheDollTakesTwoLivesJustAfterItsFirstLoss) {
  Start(Machine(51, 52, 41, 42), {{15, 10}});
  auto* doll = Main<RusDollItemModel>();
  ASSERT_NE(doll, nullptr);
  EXPECT_EQ(doll->life(), 11);
  SpecialHit(doll);
  EXPECT_EQ(doll->life(), 10);
  EXPECT_TRUE(doll->DisposeFlag());
  doll->Dispose();
  At(4, 3)->Dispose();
  EXPECT_EQ(doll->life(), 10);
  Gemstone* owner = MakePiece(8, 8, GT::Blue);
  auto* target = owner->sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  LinearDamage line(owner);
  line.set_TargetComponent(target);
  line.set_MoveSpeed(21.0f);
  line.AddRocket(LinearDamage::Direction::Right, {1.0f, 1.2f}, {0, 3});
  line.Update(0.5f);
  EXPECT_EQ(doll->life(), 8);
  EXPECT_EQ(manager->GetTargetDataByType(GT::RusDoll), 8);  // the first loss is not counted
  Step60(13);
  doll->Dispose();
  EXPECT_EQ(doll->life(), 7);
}

// ---- tall grass ----

// Its last two lives go 0.2 s apart: the machine stays broken until 0.6 s after it reached one life, and only
// then spreads its grass over columns 2 to 5 and rows 2 to 5.
TEST_F(TwoByTwoTest, TallGrassSpreadsOnlyOnceItsLastLifeStood06Seconds) {
  Start(Machine(55, 56, 45, 46), {{22, 1}, {13, 5}});
  auto* machine = Main<TallGrassItemModel>();
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->life(), 5);
  EXPECT_EQ(At(4, 4)->life(), 1);
  for (int i = 0; i < 4; ++i) SpecialHit(machine);
  EXPECT_EQ(machine->life(), 1);
  Step60(12);  // 0.2 s
  SpecialHit(machine);
  EXPECT_TRUE(machine->isDispose());
  Step60(20);  // 0.53 s after life 1
  EXPECT_EQ(CellGridManager::GetCellItem(2, 2).grass.get(), nullptr);
  EXPECT_EQ(manager->GetTargetDataByType(GT::TallGrass), 1);
  Step60(6);  // 0.63 s
  EXPECT_EQ(manager->GetTargetDataByType(GT::TallGrass), 0);
  EXPECT_NE(CellGridManager::GetCellItem(2, 2).grass.get(), nullptr);
  EXPECT_NE(CellGridManager::GetCellItem(5, 5).grass.get(), nullptr);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Grass), 5 + 16);
}

// ---- drop lamp ----

class DropLampTest : public TwoByTwoTest {
 protected:
  void StartLamp(int32_t main) {
    std::map<Cell, int32_t> tiles;
    const int32_t others[3][3] = {{0, 139, 140}, {128, 129, 130}, {118, 119, 120}};
    for (int32_t r = 0; r < 3; ++r)
      for (int32_t c = 0; c < 3; ++c) tiles[{3 + c, 3 + r}] = r == 0 && c == 0 ? main : others[r][c];
    Start(tiles, {{36, 6}});
    lamp = Main<DropLampItemModel>();
    ASSERT_NE(lamp, nullptr);
  }
  /// One move's end: "OneDamageStart" once (or twice, as a level with packages sends it), then the frames of
  /// the colour window.
  std::vector<GT> Moves(int32_t count, int32_t messages = 1) {
    std::vector<GT> seen{lamp->CurrentColor()};
    for (int32_t i = 0; i < count; ++i) {
      for (int32_t m = 0; m < messages; ++m) Publish(EventMsg::OneDamageStart, static_cast<int32_t>(GT::DropLamp));
      Step60(40);
      seen.push_back(lamp->CurrentColor());
    }
    return seen;
  }
  DropLampItemModel* lamp = nullptr;
};

TEST_F(DropLampTest, ABlueLampStepsOneColourPerMove) {
  StartLamp(126);
  EXPECT_EQ(lamp->life(), 6);
  Gemstone* green = MakePiece(8, 8, GT::Green);
  Gemstone* blue = MakePiece(8, 7, GT::Blue);
  EXPECT_TRUE(At(5, 5)->CanWithNeighborMatchExplode(blue));
  EXPECT_FALSE(lamp->CanWithNeighborMatchExplode(green));
  EXPECT_EQ(Moves(4), (std::vector<GT>{GT::Blue, GT::Green, GT::Red, GT::Yellow, GT::Blue}));
}

TEST_F(DropLampTest, APinkLampCyclesThroughPinkAndTwoMessagesStepOnce) {
  StartLamp(138);
  EXPECT_EQ(Moves(5, 2), (std::vector<GT>{GT::Pink, GT::Blue, GT::Green, GT::Red, GT::Yellow, GT::Pink}));
}

TEST_F(DropLampTest, OneMatchGroupHitsTheLampOnce) {
  StartLamp(126);
  Gemstone* a = MakePiece(2, 3, GT::Blue);
  Gemstone* b = MakePiece(2, 4, GT::Blue);
  a->DataModel().matchGroupIndex = 7;
  b->DataModel().matchGroupIndex = 7;
  EXPECT_TRUE(lamp->DisposeByNeighbor(a));
  EXPECT_FALSE(At(3, 4)->DisposeByNeighbor(b));
  EXPECT_EQ(lamp->life(), 5);
  EXPECT_EQ(manager->GetTargetDataByType(GT::DropLamp), 5);
}

// ---- explosive box ----

class ExplosiveBoxTest : public TwoByTwoTest {
 protected:
  void SetUp() override {
    // One more than the box gives, so the level stays in play after the box.
    Start(Machine(106, 107, 96, 97), {{31, 9}});
    box = Main<ExplosiveBoxItemModel>();
    ASSERT_NE(box, nullptr);
    box->Event().AddEventListener(GemstoneEventType::BeHit,
                                  platform::Listener<void(GT)>("test", [this](GT color) { spent.push_back(color); }));
    for (const char* name : {"ExplosiveBoxPreTrigger", "ExplosiveBoxTrigger"})
      box->Event().AddEventListener(
          name, platform::Listener<void()>("test", [this, name] { heard.emplace_back(name, frame); }));
  }
  ExplosiveBoxItemModel* box = nullptr;
  std::vector<GT> spent;
  std::vector<std::pair<std::string, int32_t>> heard;
};

TEST_F(ExplosiveBoxTest, AMatchSpendsItsColourASpecialItemAnyColourLeft) {
  EXPECT_EQ(box->life(), 8);
  Gemstone* green = MakePiece(8, 8, GT::Green);
  EXPECT_TRUE(box->CanWithNeighborMatchExplode(green));
  ASSERT_TRUE(NearMatch(box, GT::Green));
  ASSERT_TRUE(NearMatch(box, GT::Green));
  EXPECT_EQ(spent, (std::vector<GT>{GT::Green, GT::Green}));
  EXPECT_EQ(box->Charges(GT::Green), 0);
  EXPECT_FALSE(box->CanWithNeighborMatchExplode(green));  // a third green match does nothing
  // Special items: any colour still charged, never green.
  for (int i = 0; i < 6; ++i) SpecialHit(box);
  ASSERT_EQ(spent.size(), 8u);
  for (size_t i = 2; i < spent.size(); ++i) EXPECT_NE(spent[i], GT::Green);
  for (GT color : {GT::Yellow, GT::Blue, GT::Red, GT::Green}) EXPECT_EQ(box->Charges(color), 0);
  EXPECT_EQ(manager->GetTargetDataByType(GT::ExplosiveBox), 1);
}

// Empty at frame 0: the fuse burns 0.6 s (36 frames), the blast comes 0.2 s later (12 frames) and the four cells
// go 0.1 s after that.
TEST_F(ExplosiveBoxTest, TheBoxBlowsAfterItsFuse) {
  for (int i = 0; i < 8; ++i) SpecialHit(box);
  ASSERT_TRUE(box->isDispose());
  Gemstone* part = At(4, 4);
  const GemstoneRef beside(At(2, 3));
  frame = 0;
  Step60(70);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, "ExplosiveBoxPreTrigger");
  EXPECT_NEAR(heard[0].second, 36, 1);
  EXPECT_EQ(heard[1].first, "ExplosiveBoxTrigger");
  EXPECT_NEAR(heard[1].second - heard[0].second, 12, 1);
  EXPECT_NE(At(3, 3), box);
  EXPECT_NE(At(4, 4), part);
  // The blast grows over the board: the gem beside the box goes once the circle reaches its centre.
  Step60(90);
  EXPECT_TRUE(beside.get() == nullptr || beside->isDispose());
}

}  // namespace
}  // namespace Vantor::testing
