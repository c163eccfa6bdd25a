// The plane on a 9 x 9 board without refills whose only level target is one stand-in box at (7, 1), at 60 fps
// with the whole engine stepped. The level's delays count whole milliseconds, 16 a frame: the cross 0.05 s
// after setting off comes with frame 4, the flight proper 0.3 + 0.1 s after it with frame 25.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/GemstoneEventType.h"
#include "play/GemController.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/PlaneItemModel.h"
#include "specials/SpecialsTexts.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

using V = platform::Vector2Int;

class PlaneTest : public ScannerTest {
 protected:
  void StartPlaneBoard(const std::map<Cell, int32_t>& tiles = {{{4, 4}, 10}}) {
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, {{11, 1}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
    ASSERT_NE(nullptr, table);
  }
  PlaneItemModel* Plane(int32_t c, int32_t r) { return dynamic_cast<PlaneItemModel*>(At(c, r)); }
  static bool Gone(const GemstoneRef& ref) { return ref.get() == nullptr || ref->isDestroying(); }
  static bool Hit(const GemstoneRef& ref) { return Gone(ref) || ref->isDispose(); }
  void Frame(int32_t count = 1) { Step(kFrame, count); }
  std::map<Cell, GemstoneRef> pieces;
};

TEST_F(PlaneTest, TheFactoryMakesThePlaneOfTile10) {
  StartPlaneBoard();
  PlaneItemModel* plane = Plane(4, 4);
  ASSERT_NE(nullptr, plane);
  EXPECT_EQ(Const::GemstoneType::Plane, plane->gemstoneType());
  EXPECT_EQ(10, plane->tiledId());
  EXPECT_TRUE(plane->isItem());
  ASSERT_NE(nullptr, plane->FlyController());
  EXPECT_EQ(PlaneFlyState::None, plane->FlyController()->GetState());
}

TEST_F(PlaneTest, TheCrossTakesTheFourNeighboursInOrderLeavingOutTheEdgeAndPaintedCells) {
  StartPlaneBoard();
  auto* paint = Layer(5, 4, GT::WindupPaint, 1);
  CellGridManager::GetCellGrid(5, 4)->windupPaint = GemstoneRef(paint);
  struct Case {
    V cell;
    std::vector<V> cross;
  };
  const Case cases[] = {
      {{4, 4}, {{4, 5}, {4, 3}, {3, 4}}},  // (5, 4) lies under a paint cover
      {{0, 0}, {{0, 1}, {1, 0}}},
      {{8, 8}, {{8, 7}, {7, 8}}},
      {{2, 6}, {{2, 7}, {2, 5}, {3, 6}, {1, 6}}},
  };
  for (const Case& c : cases) {
    PlaneItemModel* plane = PlaneItemModel::CreatePlaneItem(10, std::string(SpecialsTexts::FlyThief), "", c.cell);
    ASSERT_NE(nullptr, plane);
    EXPECT_EQ(Const::Trigger::PlaneCombo, plane->trigger());
    EXPECT_EQ(c.cell, V(plane->ColumnIndex(), plane->RowIndex()));
    EXPECT_EQ(c.cross, plane->FindCrossTarget()) << c.cell.x << "," << c.cell.y;
  }
}

TEST(PlaneDamageIdTest, TheIdIsTheInstanceIdTimes100PlusTwoForTheCrossAndOneElseWithoutOverflow) {
  struct Case {
    int32_t instanceId;
    bool cross;
    int32_t id;
  };
  const Case cases[] = {
      {1, true, 102},
      {7, false, 701},
      {21474836, true, 2147483602},  // the largest id that fits as it is
      {21474837, true, 102},         // 2147483702 wraps around 2147483600, keeping its last two digits
      {30000000, false, 852516401},  // 3000000001 - 2147483600
  };
  for (const Case& c : cases) EXPECT_EQ(c.id, PlaneItemModel::DamageId(c.instanceId, c.cross)) << c.instanceId;
}

TEST_F(PlaneTest, SetOffItCrossesTakesOffFliesToTheTargetAndRemovesIt) {
  StartPlaneBoard();
  Gemstone* box = Main(7, 1, GT::Box, 1);
  GemstoneRef boxRef(box);
  Rescan();
  PlaneItemModel* plane = Plane(4, 4);
  ASSERT_NE(nullptr, plane);
  GemstoneRef held(plane);
  const int32_t planeId = plane->InstanceId();
  pieces = Snapshot();
  int32_t crosses = 0, starts = 0;
  plane->Event().AddEventListener(GemstoneEventType::PlaneCrossDamage, platform::Listener<void()>([&] { ++crosses; }));
  plane->Event().AddEventListener(GemstoneEventType::PlaneStartHit, platform::Listener<void()>([&] { ++starts; }));

  manager->AutoUseItem(plane);
  // The box is aimed at and the plane is held in use; the take-off leg has begun.
  EXPECT_EQ(V(7, 1), plane->TargetCellPos());
  ASSERT_NE(nullptr, plane->TargetComponent());
  EXPECT_TRUE(plane->TargetComponent()->ContainsGemstone(box));
  EXPECT_TRUE(controller().hasUsingGemstone());
  EXPECT_EQ(PlaneFlyState::None, plane->FlyController()->GetState());

  Frame(3);
  EXPECT_EQ(std::vector<Cell>{}, Cleared(pieces, {{4, 4}}));
  Frame(1);
  EXPECT_EQ((std::vector<Cell>{{3, 4}, {4, 3}, {4, 5}, {5, 4}}), Cleared(pieces, {{4, 4}}));
  EXPECT_EQ(1, crosses);
  // The cross's damage came from the plane's cross id, from the plane's cell.
  Gemstone* crossed = pieces[{4, 5}].get();
  ASSERT_NE(nullptr, crossed);
  ASSERT_TRUE(crossed->HasDamageParams());
  EXPECT_EQ(planeId * 100 + 2, crossed->GetDamageParams().SourceId);
  EXPECT_EQ(V(4, 4), crossed->GetDamageParams().SourcePosition);
  EXPECT_EQ(Const::GemDamageType::Item, crossed->GetDamageParams().DamageType);
  // Off its cell after 0.1 s.
  Frame(3);
  EXPECT_NE(plane, At(4, 4));

  // The flight proper starts 0.4 s after setting off.
  Frame(16);
  EXPECT_EQ(PlaneFlyState::None, plane->FlyController()->GetState());
  EXPECT_EQ(0, starts);
  Frame(2);
  EXPECT_NE(PlaneFlyState::None, plane->FlyController()->GetState());
  EXPECT_EQ(1, starts);
  EXPECT_FALSE(Hit(boxRef));

  int32_t frames = 0;
  while (!Gone(held) && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_TRUE(Gone(held));
  EXPECT_TRUE(Hit(boxRef));
  EXPECT_FALSE(log_.Contains(SpecialsTexts::PlaneNoTarget));
  EXPECT_FALSE(controller().hasUsingGemstone());
}

TEST_F(PlaneTest, ATargetLostInFlightBendsTheFlightToTheNextOne) {
  StartPlaneBoard();
  Main(7, 1, GT::Box, 1);
  Rescan();
  PlaneItemModel* plane = Plane(4, 4);
  ASSERT_NE(nullptr, plane);
  GemstoneRef held(plane);
  manager->AutoUseItem(plane);
  Frame(26);
  ASSERT_EQ(PlaneFlyState::Flying, plane->FlyController()->GetState());
  EXPECT_EQ(0, plane->FlyController()->ChangeTargetCount());
  // The box goes before the plane is there; another stands at (1, 7).
  Clear(7, 1);
  GemstoneRef other(Main(1, 7, GT::Box, 1));
  const platform::Vector3 before = plane->FlyController()->StartPos();
  Frame(1);
  EXPECT_LT(0, plane->FlyController()->ChangeTargetCount());
  EXPECT_EQ(other->InstanceId(), plane->FlyController()->GetTargetInstanceId());
  // The new curve starts where the plane was, not where it took off.
  EXPECT_GT(platform::Vector3::Distance(before, plane->FlyController()->StartPos()), 0.5f);
  int32_t frames = 0;
  while (!Gone(held) && frames < 200) {
    Frame();
    ++frames;
  }
  EXPECT_TRUE(Gone(held));
  EXPECT_TRUE(Hit(other));
}

TEST_F(PlaneTest, ASpawnedPlaneTakesOffAtOnceAndCrossesNothing) {
  StartPlaneBoard();
  Main(7, 1, GT::Box, 1);
  Rescan();
  struct Case {
    Const::Trigger trigger;
    bool newVersion;
    bool flyingAtOnce;
    bool crosses;
  };
  for (const Case& c : {Case{Const::Trigger::PlaneCombo, true, true, false},
                        Case{Const::Trigger::PlaneCombo, false, false, false},
                        Case{Const::Trigger::LightSphere, true, false, false}}) {
    Global::newVersion = c.newVersion;
    PlaneItemModel* plane = PlaneItemModel::CreatePlaneItem(10, std::string(SpecialsTexts::FlyThief), "", {2, 6});
    ASSERT_NE(nullptr, plane);
    plane->set_trigger(c.trigger);
    pieces = Snapshot();
    manager->AutoUseItem(plane);
    EXPECT_EQ(c.flyingAtOnce, plane->FlyController()->GetState() != PlaneFlyState::None) << int(c.trigger);
    Frame(4);
    EXPECT_EQ(std::vector<Cell>{}, Cleared(pieces, {{2, 6}, {7, 1}})) << int(c.trigger);
  }
  Global::newVersion = true;
}

TEST_F(PlaneTest, ADisposedPlaneThatNeverFliesIsClearedAfterTwoSecondsOnceNoMovesAreLeft) {
  struct Case {
    int32_t moves;
    bool cleared;
  };
  for (const Case& c : {Case{0, true}, Case{5, false}}) {
    StartPlaneBoard();
    PlaneItemModel* plane = Plane(4, 4);
    ASSERT_NE(nullptr, plane);
    GemstoneRef held(plane);
    manager->set_MoveNum(c.moves);
    // A take-off wait that never ends: the flight never starts, the state the watchdog is for.
    plane->FlyController()->DelayCall = [](float, std::function<void()>) {};
    manager->AutoUseItem(plane);
    Frames(110);
    EXPECT_FALSE(Gone(held));
    Frames(30);
    EXPECT_EQ(c.cleared, Gone(held)) << c.moves;
    EXPECT_EQ(c.cleared, log_.Contains(SpecialsTexts::PlaneUnknownStateTimeout)) << c.moves;
    log_.Clear();
  }
}

}  // namespace
}  // namespace Vantor::testing
