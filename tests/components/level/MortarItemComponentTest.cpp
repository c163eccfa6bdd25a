// The mortar on a 9 x 9 level without refills, its four cells at columns 3-4 and rows 3-4: it takes red,
// yellow, green and blue in that order only, waits for its turning, then fires four shells whose three-by-three
// hits land a second after each leaves, and ends counted 1.9 s after the first shell.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/TriggerInfo.h"
#include "components/Components.h"
#include "components/MortarItemComponent.h"
#include "foundation/RandomUtils.h"
#include "play/IBoardTargetScanner.h"
#include "specials/ITargetScanner.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

/// A piece the board target table counts as one target life.
class TargetPiece : public Gemstone {
 public:
  bool GetIsTarget() override { return true; }
};

class MortarItemComponentTest : public SpecialsTest {
 protected:
  void SetUp() override {
    RegisterComponents();
    manager->SetFixedSeed(11);
    // The only target is a type the board does not hold, so no gem counts as a target.
    auto rows = NineByNine({{{3, 3}, 1050}, {{4, 3}, 1051}, {{3, 4}, 1052}, {{4, 4}, 1060}});
    AddLevel(7, LevelDoc(rows, 20, {{11, 5}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    mortar = dynamic_cast<GemstoneEntity*>(At(3, 3));
    ASSERT_NE(nullptr, mortar);
    logic = mortar->GetEntityComponent<MortarItemComponent>();
    ASSERT_NE(nullptr, logic);
    mortar->Event().AddEventListener(GemstoneEventType::MortarFire, fireListener);
  }
  void TearDown() override {
    if (mortar != nullptr && !mortar->isDestroy)
      mortar->Event().RemoveEventListener(GemstoneEventType::MortarFire, fireListener);
  }
  /// A coloured match beside the mortar: the mortar takes it only when its grid accepts the gem's colour.
  bool NearMatch(GT color) {
    Gemstone* gem = MakePiece(8, 0, color);
    gem->set_isNormal(true);
    const bool accepted = mortar->CanWithNeighborMatchExplode(gem);
    platform::DestroyImmediate(&gem->sceneObject());
    if (!accepted) return false;
    mortar->DataModel().triggerInfo = TriggerInfo{0, color, Const::Trigger::NearMatch};
    return mortar->DataModel().DecLife();
  }
  void FourColours() {
    for (GT color : {GT::Red, GT::Yellow, GT::Green, GT::Blue}) {
      ASSERT_TRUE(NearMatch(color));
      Step(kFrame);
    }
  }

  /// The four colours one frame apart, then the frames until the turning has run out and the first shell left.
  void FourColoursThenFire() {
    FourColours();
    for (int32_t i = 0; i < 120 && !logic->Firing(); ++i) Step(kFrame);
    ASSERT_TRUE(logic->Firing());
    ASSERT_GE(1u, shots.size());  // the first shell leaves at the next step of the level's clock
  }

  GemstoneEntity* mortar = nullptr;
  MortarItemComponent* logic = nullptr;
  std::vector<std::pair<int32_t, Vector3Int>> shots;
  platform::Listener<void(int32_t, Vector3Int)> fireListener{
      "mortar", [this](int32_t index, Vector3Int cell) { shots.emplace_back(index, cell); }};
};

TEST_F(MortarItemComponentTest, ColoursOutOfOrderDoNothing) {
  // Blue, green and yellow before red: none of them is taken.
  for (GT color : {GT::Blue, GT::Green, GT::Yellow, GT::Orange}) EXPECT_FALSE(NearMatch(color));
  EXPECT_EQ(4, mortar->life());
  EXPECT_TRUE(NearMatch(GT::Red));
  Step(kFrame);
  EXPECT_EQ(3, mortar->life());
  EXPECT_FALSE(NearMatch(GT::Green));  // yellow comes next
  EXPECT_TRUE(NearMatch(GT::Yellow));
  EXPECT_EQ(2, mortar->life());
}

TEST_F(MortarItemComponentTest, QuickColoursLeaveTurningTimeThatDelaysTheFiring) {
  // Red, yellow and green one frame apart: 0 + 0.3 + 0.64 s of turning, less the two frames between.
  for (GT color : {GT::Red, GT::Yellow, GT::Green}) {
    ASSERT_TRUE(NearMatch(color));
    Step(kFrame);
  }
  EXPECT_NEAR(0.94f - 2 * kFrame, logic->DisposeTime(), 0.02f);
  ASSERT_TRUE(NearMatch(GT::Blue));
  EXPECT_TRUE(mortar->isDispose());
  EXPECT_FALSE(logic->Firing());
  Step(kFrame, 45);  // 0.75 s: still turning
  EXPECT_FALSE(logic->Firing());
  EXPECT_TRUE(shots.empty());
  Step(kFrame, 15);  // past 0.94 s
  EXPECT_TRUE(logic->Firing());
  EXPECT_EQ(1u, shots.size());  // the first shell leaves at once
}

TEST_F(MortarItemComponentTest, FourShellsGoToTheBestSquareAndHitItsNineCellsASecondLater) {
  // Targets at (6, 6), (7, 7), (8, 8) and (0, 0): the square around (7, 7) holds three, those around (6, 6)
  // and (8, 8) two, the one around (0, 0) one.
  for (auto [c, r] : {std::pair{6, 6}, std::pair{7, 7}, std::pair{8, 8}, std::pair{0, 0}})
    PutMain(c, r, MakePiece<TargetPiece>(c, r, GT::Box));
  manager->TargetScanner().ClearScanFlag();
  manager->TargetScanner().Scan();
  const GemstoneRef self(mortar);
  const auto before = Snapshot();
  FourColoursThenFire();
  Step(kFrame, 60);  // 1 s: every shell has left (the last at 0.95 s), none has landed
  ASSERT_EQ(4u, shots.size());
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(i, shots[static_cast<size_t>(i)].first);
    EXPECT_EQ(Vector3Int(7, 7, 0), shots[static_cast<size_t>(i)].second) << i;
  }
  EXPECT_TRUE(Cleared(before, {{3, 3}, {4, 3}, {3, 4}, {4, 4}}).empty());
  Step(kFrame, 60);  // 2 s: all four have hit
  // The nine cells of columns 6-8 and rows 6-8, nothing else (the mortar's own cells aside).
  const auto cleared = Cleared(before, {{3, 3}, {4, 3}, {3, 4}, {4, 4}});
  std::vector<Cell> square;
  for (int32_t c = 6; c <= 8; ++c)
    for (int32_t r = 6; r <= 8; ++r) square.emplace_back(c, r);
  EXPECT_EQ(square, cleared);
  // Ended 1.9 s after the first shell: counted and gone.
  EXPECT_TRUE(self.get() == nullptr || self->isDestroying());
  mortar = nullptr;
}

TEST_F(MortarItemComponentTest, WithoutTargetsAShellPicksANormalGemFromTheLevelGenerator) {
  // No target on the board: each pick is a normal gem's cell, never the mortar's, and the same seed picks
  // the same cells again, as a replay does.
  std::vector<platform::Vector2Int> first;
  RandomUtils::InitLevelRandom(77);
  for (int32_t i = 0; i < 6; ++i) {
    const auto cell = logic->FindTargetCell();
    ASSERT_TRUE(cell.has_value());
    const bool inMortar = cell->x >= 3 && cell->x <= 4 && cell->y >= 3 && cell->y <= 4;
    EXPECT_FALSE(inMortar);
    Gemstone* gem = At(cell->x, cell->y);
    ASSERT_NE(nullptr, gem);
    EXPECT_TRUE(gem->DataModel().isNormal);
    first.push_back(*cell);
  }
  RandomUtils::InitLevelRandom(77);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(first[static_cast<size_t>(i)], logic->FindTargetCell()) << i;
}

TEST_F(MortarItemComponentTest, WithoutTargetsTheFourShellsStillFireAndTheMortarEnds) {
  const GemstoneRef self(mortar);
  FourColoursThenFire();
  Step(kFrame, 60);
  ASSERT_EQ(4u, shots.size());
  for (const auto& [index, cell] : shots) {
    const bool inMortar = cell.x >= 3 && cell.x <= 4 && cell.y >= 3 && cell.y <= 4;
    EXPECT_FALSE(inMortar) << index;
  }
  Step(kFrame, 60);
  EXPECT_TRUE(self.get() == nullptr || self->isDestroying());
  mortar = nullptr;
}

// A played move: two gems of a colour at (2, 5) and (3, 5) above the mortar and a third at (4, 6), swiped
// down to (4, 5), make a line of three along the mortar's top. Red is taken; yellow, out of order, is not.
class MortarMoveTest : public SpecialsTest {};

TEST_F(MortarMoveTest, AMatchBesideTheMortarTakesItsColourOnlyInOrder) {
  RegisterComponents();
  struct Case {
    int32_t level;
    int32_t tile;
    GT color;
    int32_t life;
  };
  for (const Case c : {Case{7, 3, GT::Red, 3}, Case{8, 4, GT::Yellow, 4}}) {
    auto rows = NineByNine({{{3, 3}, 1050}, {{4, 3}, 1051}, {{3, 4}, 1052}, {{4, 4}, 1060}, {{2, 5}, c.tile},
                            {{3, 5}, c.tile}, {{4, 6}, c.tile}});
    AddLevel(c.level, LevelDoc(rows, 20, {{11, 5}}, 0));
    StartLevel(c.level);
    ASSERT_TRUE(controller().BoardInitFinish());
    Gemstone* mortar = At(3, 3);
    ASSERT_NE(nullptr, mortar);
    ASSERT_EQ(c.color, At(2, 5)->gemstoneType());
    const GemstoneRef moved(At(4, 6));
    manager->DoSwap(At(4, 6), 4, 5);
    ASSERT_NE(0, StepsUntil([this] { return manager->IsFinishMove() && manager->MatchGroupList().empty(); }, 300));
    EXPECT_TRUE(moved.get() == nullptr || moved->isDispose() || moved->isDestroying()) << c.tile;  // it matched
    EXPECT_EQ(c.life, mortar->life()) << c.tile;
  }
}

}  // namespace
}  // namespace Vantor::testing
