// Plane partners, splits and combination planes on a 9 x 9 board without refills whose level target is a
// box kind the board lacks; stand-in boxes are the targets. Expected rings, counts and rows are worked out
// by hand from the pair table and the ring rule.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MathUtils.h"
#include "foundation/SystemUtils.h"
#include "play/GemController.h"
#include "specials/PlaneItemModel.h"
#include "specials/SpecialsTexts.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector3;

class PlaneComboTest : public ScannerTest {
 protected:
  void StartPlaneBoard(const std::map<Cell, int32_t>& tiles) {
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, {{11, 1}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
    ASSERT_NE(nullptr, table);
  }
  ~PlaneComboTest() override { SystemUtils::set_worldToScreen(nullptr); }

  /// The live planes of a tile in the board's registry.
  static std::vector<PlaneItemModel*> PlanesOf(int32_t tile) {
    std::vector<PlaneItemModel*> planes;
    for (const auto& [id, ref] : CellGridManager::gemstoneDict)
      if (auto* plane = dynamic_cast<PlaneItemModel*>(ref.get());
          plane != nullptr && plane->tiledId() == tile && !plane->isDestroying())
        planes.push_back(plane);
    return planes;
  }
  static bool Gone(const GemstoneRef& ref) { return ref.get() == nullptr || ref->isDestroying(); }
  static bool Hit(const GemstoneRef& ref) { return Gone(ref) || ref->isDispose(); }
  bool Settled() {
    // (No refills: emptied cells stay empty, so the board never counts as finished moving.)
    return !controller().HasUnfinishBoardTimeEffect() && !controller().hasUsingGemstone() &&
           !manager->hasDelayDisposeStones();
  }
  void Frame(int32_t count = 1) { Step(kFrame, count); }

  /// Only world x decides what the screen shows: [left, right] around the cell's centre in world space.
  void ScreenAround(V cell, float left, float right) {
    const Vector3 centre = controller().CheckBoardGem()->transform().TransformPoint(MathUtils::GridPosToPosition(cell));
    SystemUtils::set_worldToScreen(
        [lo = centre.x - left, hi = centre.x + right](Vector3 world) -> std::optional<Vector3> {
          const bool on = world.x >= lo && world.x <= hi;
          return on ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(-1.0f, -1.0f, 1.0f);
        });
  }
};

TEST(PlanePairTest, TwoPlanesSpawnByTheirTilesInEitherOrder) {
  struct Case {
    int32_t a, b, count, tile;
  };
  const Case cases[] = {
      {10, 10, 3, 10},       {10, 1033, 4, 1033},   {1033, 1033, 6, 1033}, {10, 1034, 4, 1034},
      {1033, 1034, 6, 1034}, {1034, 1034, 7, 1034}, {10, 1035, 3, 10},     {1036, 1037, 3, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::make_pair(c.count, c.tile), PlaneItemModel::GetGeneralInfo(c.a, c.b)) << c.a << "+" << c.b;
    EXPECT_EQ(std::make_pair(c.count, c.tile), PlaneItemModel::GetGeneralInfo(c.b, c.a)) << c.b << "+" << c.a;
  }
}

TEST_F(PlaneComboTest, TheRingFollowsTheRoomOnScreenBesideTheCentre) {
  StartPlaneBoard({});
  constexpr float kPi = 3.14159265358979f;
  struct Case {
    float left, right;  // the screen's reach around the centre, world units
    float start, end, radius;
    std::vector<Vector3> offsets;  // of two planes
  };
  const Case cases[] = {
      // Room on both sides: the full ring from angle 0, radius 1.5.
      {2.0f, 2.0f, 0.0f, 2 * kPi, 1.5f, {{1.5f, 0.0f, 0.0f}, {-1.5f, 0.0f, 0.0f}}},
      // Room only on the left: the left half, from the top down through the left.
      {2.0f, 1.0f, kPi / 2, 3 * kPi / 2, 2.0f, {{0.0f, 2.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}}},
      // No room on the left: the right half, from the bottom up through the right.
      {1.0f, 2.0f, -kPi / 2, kPi / 2, 2.0f, {{0.0f, -2.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}},
  };
  for (const Case& c : cases) {
    ScreenAround({4, 4}, c.left, c.right);
    const PlaneItemModel::Ring ring = PlaneItemModel::RingAt({4, 4});
    EXPECT_NEAR(c.start, ring.start, 1e-5f);
    EXPECT_NEAR(c.end, ring.end, 1e-5f);
    EXPECT_FLOAT_EQ(c.radius, ring.radius);
    // The spawned planes stand at their places on the ring at once on a board without views.
    const Vector3 centre = MathUtils::GridPosToPosition({4, 4});
    const std::vector<PlaneItemModel*> planes = PlaneItemModel::GeneralRoundPlane(2, {4, 4}, 10, false);
    ASSERT_EQ(2u, planes.size());
    for (size_t i = 0; i < planes.size(); ++i) {
      const Vector3 at = planes[i]->transform().localPosition() - centre;
      EXPECT_NEAR(c.offsets[i].x, at.x, 1e-4f) << c.left << "/" << c.right << " plane " << i;
      EXPECT_NEAR(c.offsets[i].y, at.y, 1e-4f) << c.left << "/" << c.right << " plane " << i;
      EXPECT_EQ(Const::Trigger::PlaneCombo, planes[i]->trigger());
      EXPECT_EQ(GemstoneState::PlaneBirthFly, planes[i]->DataModel().CurrentState());
    }
  }
  // Three on the full ring: angles 0, 120 and 240 degrees.
  const PlaneItemModel::Ring full{0.0f, 2 * kPi, 1.5f};
  EXPECT_NEAR(-0.75f, PlaneItemModel::RingOffset(full, 1, 3).x, 1e-5f);
  EXPECT_NEAR(1.299038f, PlaneItemModel::RingOffset(full, 1, 3).y, 1e-5f);
  EXPECT_NEAR(-1.299038f, PlaneItemModel::RingOffset(full, 2, 3).y, 1e-5f);
}

TEST_F(PlaneComboTest, AGoldPlaneAloneSplitsInTwoAndGoes) {
  StartPlaneBoard({{{4, 4}, 1033}});
  Main(7, 1, GT::Box, 1);
  Rescan();
  auto* gold = dynamic_cast<PlaneItemModel*>(At(4, 4));
  ASSERT_NE(nullptr, gold);
  GemstoneRef held(gold);
  manager->AutoUseItem(gold);
  const std::vector<PlaneItemModel*> spawned = PlanesOf(1033);
  // The gold plane itself and its two children.
  ASSERT_EQ(3u, spawned.size());
  int32_t children = 0;
  for (PlaneItemModel* plane : spawned) children += plane != gold && plane->trigger() == Const::Trigger::PlaneCombo;
  EXPECT_EQ(2, children);
  // It goes 0.356 s later; its children fly single flights (trigger PlaneCombo) and spawn nothing more.
  for (int32_t i = 0; i < 24 && !Gone(held); ++i) Frame();
  EXPECT_TRUE(Gone(held));
  int32_t frames = 0;
  while (!Settled() && frames < 400) {
    Frame();
    ++frames;
  }
  EXPECT_TRUE(Settled());
  EXPECT_TRUE(PlanesOf(1033).empty());
}

TEST_F(PlaneComboTest, APlatinumPlaneSwappedWithABombMakesThreeBombPlanes) {
  StartPlaneBoard({{{4, 4}, 1034}, {{5, 4}, 40}});
  Main(7, 1, GT::Box, 1);
  Rescan();
  GemstoneRef bomb(At(5, 4));
  ASSERT_EQ(GT::Bomb, bomb->gemstoneType());
  manager->DoSwap(At(4, 4), 5, 4);
  int32_t frames = 0;
  while (PlanesOf(1035).empty() && frames < 30) {
    Frame();
    ++frames;
  }
  const std::vector<PlaneItemModel*> bombPlanes = PlanesOf(1035);
  EXPECT_EQ(3u, bombPlanes.size());
  // They spawn at the bomb's cell (the partner was not the moved piece).
  for (PlaneItemModel* plane : bombPlanes) {
    EXPECT_EQ(V(5, 4), V(plane->ColumnIndex(), plane->RowIndex()));
    EXPECT_EQ(Const::Trigger::PlaneCombo, plane->trigger());
  }
  EXPECT_TRUE(PlanesOf(1034).size() <= 1u);
  // The bomb partner goes 0.356 s after the spawn, without a blast of its own.
  Frame(24);
  EXPECT_TRUE(Gone(bomb));
}

TEST_F(PlaneComboTest, APlaneWithAHorizontalRocketFliesToTheBestRowAndFiresARocketAlongIt) {
  StartPlaneBoard({{{4, 4}, 10}, {{5, 4}, 30}});
  // Row 6 holds three boxes, row 1 one.
  std::vector<GemstoneRef> row6;
  for (int32_t c : {1, 4, 7}) row6.emplace_back(Main(c, 6, GT::Box, 1));
  GemstoneRef lone(Main(2, 1, GT::Box, 1));
  Rescan();
  GemstoneRef rocket(At(5, 4));
  manager->DoSwap(At(4, 4), 5, 4);
  int32_t frames = 0;
  while (PlanesOf(1036).empty() && frames < 30) {
    Frame();
    ++frames;
  }
  const std::vector<PlaneItemModel*> combos = PlanesOf(1036);
  ASSERT_EQ(1u, combos.size());
  GemstoneRef combo(combos[0]);
  // One plane, at the rocket's cell; the rocket partner goes 0.356 s later.
  EXPECT_EQ(V(5, 4), V(combos[0]->ColumnIndex(), combos[0]->RowIndex()));
  Frame(24);
  EXPECT_TRUE(Gone(rocket));
  frames = 0;
  while (!Gone(combo) && frames < 300) {
    Frame();
    if (!Gone(combo) && combos[0]->FlyController()->IsFlying()) {
      EXPECT_EQ(6, combos[0]->TargetCellPos().y);
    }
    ++frames;
  }
  ASSERT_TRUE(Gone(combo));
  frames = 0;
  while (!Settled() && frames < 300) {
    Frame();
    ++frames;
  }
  for (const GemstoneRef& box : row6) EXPECT_TRUE(Hit(box));
  EXPECT_FALSE(Hit(lone));
}

TEST_F(PlaneComboTest, APlaneOfAnUnknownTileSentOnTheAreaFlightIsLogged) {
  StartPlaneBoard({});
  PlaneItemModel* plane = PlaneItemModel::CreatePlaneItem(99, std::string(SpecialsTexts::FlyThief), "", {3, 3});
  ASSERT_NE(nullptr, plane);
  plane->set_trigger(Const::Trigger::PlaneCombo);
  manager->AutoUseItem(plane);
  EXPECT_TRUE(log_.Contains(SpecialsTexts::PlaneMissingKind));
  EXPECT_FALSE(plane->FlyController()->IsFlying());
}

}  // namespace
}  // namespace Vantor::testing
