// Totems on a 9 x 9 level without refills: one facing right at (1, 2), one facing left at (6, 2). A ray runs
// on the boundary between rows 2 and 3, from x(column) - 0.61 for 1.22 a column, y from -3.0 to -2.5.

#include <gtest/gtest.h>

#include <vector>

#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "components/Components.h"
#include "components/TotemItem.h"
#include "play/GemController.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using V = platform::Vector2Int;

class TotemItemTest : public SpecialsTest {
 protected:
  void SetUp() override {
    RegisterComponents();
    auto rows = NineByNine({{{1, 2}, 1039}, {{6, 2}, 1038}});
    AddLevel(7, LevelDoc(rows, 20, {{11, 5}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    right = Totem(1, 2);
    left = Totem(6, 2);
    ASSERT_NE(nullptr, right);
    ASSERT_NE(nullptr, left);
  }
  static TotemItem* Totem(int32_t c, int32_t r) {
    auto* entity = dynamic_cast<GemstoneEntity*>(At(c, r));
    return entity != nullptr ? entity->GetEntityComponent<TotemItem>() : nullptr;
  }
  /// A rocket standing in the cell, its centre moved to board height y.
  Gemstone* Item(int32_t c, int32_t r, float y) {
    Gemstone* item = MakePiece(c, r, GT::Rocket);
    PutMain(c, r, item);
    MoveTo(item, y);
    return item;
  }
  static void MoveTo(Gemstone* item, float y) {
    platform::Vector3 at = item->transform().localPosition();
    at.y = y;
    item->transform().set_localPosition(at);
  }
  static bool Killed(const GemstoneRef& ref) { return ref.get() == nullptr || ref->isDestroying() || ref->isDestroy; }

  TotemItem* right = nullptr;
  TotemItem* left = nullptr;
};

TEST_F(TotemItemTest, TheRayRunsFromTheTotemToTheBoardEdgeOnItsSide) {
  struct Case {
    const TotemItem* totem;
    V start, end;
    float x, width;
  };
  const Case cases[] = {
      {right, V(1, 2), V(8, 3), -4.24f, 9.76f},  // columns 1-8
      {left, V(0, 2), V(6, 3), -5.46f, 8.54f},   // columns 0-6
  };
  for (const Case& c : cases) {
    const TotemItem* totem = c.totem;
    EXPECT_EQ(c.start, totem->Start());
    EXPECT_EQ(c.end, totem->End());
    EXPECT_NEAR(c.x, totem->RayBounds().x, 1e-4f);
    EXPECT_NEAR(c.width, totem->RayBounds().width, 1e-4f);
    EXPECT_NEAR(-3.0f, totem->RayBounds().y, 1e-4f);
    EXPECT_NEAR(0.5f, totem->RayBounds().height, 1e-4f);
  }
}

TEST_F(TotemItemTest, ABlockerStopsTheRayAndItsRemovalExtendsItOnTheNextFrame) {
  // A piece without a kind at (4, 3): the right totem's ray ends at column 3, the left one's at column 5.
  PutMain(4, 3, MakePiece(4, 3, GT::None));
  right->InitRayBounds();
  left->InitRayBounds();
  EXPECT_EQ(V(3, 3), right->End());
  EXPECT_EQ(V(5, 2), left->Start());
  Clear(4, 3);
  Step(kFrame);
  EXPECT_EQ(V(8, 3), right->End());
  EXPECT_EQ(V(0, 2), left->Start());
}

TEST_F(TotemItemTest, AnItemIsHitOnlyWhenItsLowerHalfTouchesTheBand) {
  // The item's box runs from 0.305 below its centre up to it; the band runs from -3.0 to -2.5.
  struct Case {
    float y;
    bool hit;
  };
  for (const Case c : {Case{-2.09f, false}, Case{-2.19f, false}, Case{-2.195f, true}, Case{-2.4f, true},
                       Case{-3.0f, true}, Case{-3.01f, false}}) {
    Gemstone* item = Item(3, 3, c.y);
    const GemstoneRef ref(item);
    right->CheckRayHit(item);
    EXPECT_EQ(c.hit, Killed(ref)) << c.y;
    Step(kFrame);
  }
}

TEST_F(TotemItemTest, AnItemThatLeftTheRayCellsUncrossedIsNeverHitByThatTotem) {
  // Resting in the upper ray row: not hit, but noted as inside.
  Gemstone* item = Item(3, 3, -2.09f);
  const GemstoneRef ref(item);
  right->CheckRayHit(item);
  EXPECT_FALSE(Killed(ref));
  // It moves up out of the ray's cells (to row 5), then is seen across the band: still not hit by this totem.
  CellGridManager::RemoverGemstone(item);
  item->SetPosition(3, 5, false);
  CellGridManager::SetGemstone(3, 5, item);
  right->CheckRayHit(item);
  MoveTo(item, -2.4f);
  right->CheckRayHit(item);
  EXPECT_FALSE(Killed(ref));
  // The other totem never saw it leave: it hits it.
  left->CheckRayHit(item);
  EXPECT_TRUE(Killed(ref));
}

TEST_F(TotemItemTest, ArrowsLeaveEveryEightTenthsAndVanishAtOnceOnAOneColumnRay) {
  std::vector<int32_t> shots;
  std::vector<int32_t> gone;
  auto* entity = dynamic_cast<GemstoneEntity*>(At(1, 2));
  const platform::Listener<void(int32_t)> onShot("test", [&shots](int32_t n) { shots.push_back(n); });
  const platform::Listener<void(int32_t, platform::Rect)> onGone(
      "test", [&gone](int32_t n, platform::Rect) { gone.push_back(n); });
  entity->Event().AddEventListener(GemstoneEventType::TotemShot, onShot);
  entity->Event().AddEventListener(GemstoneEventType::TotemArrowDisappear, onGone);
  // Column 2 blocked: the ray covers the totem's column only, 1.22 wide; an arrow 0.94 wide that moves
  // 20 x 1/60 = 0.33 in its first frame leaves it at once.
  PutMain(2, 2, MakePiece(2, 2, GT::None));
  right->InitRayBounds();
  ASSERT_EQ(V(1, 3), right->End());
  for (int32_t i = 0; i < 60 && shots.empty(); ++i) Step(kFrame);
  ASSERT_EQ(1u, shots.size());
  Step(kFrame, 46);  // 0.77 s after the shot: no other yet
  EXPECT_EQ(1u, shots.size());
  Step(kFrame, 4);  // 0.83 s
  EXPECT_EQ(2u, shots.size());
  EXPECT_TRUE(right->Arrows().empty());
  EXPECT_EQ(shots, gone);
  entity->Event().RemoveEventListener(GemstoneEventType::TotemShot, onShot);
  entity->Event().RemoveEventListener(GemstoneEventType::TotemArrowDisappear, onGone);
}

TEST_F(TotemItemTest, TheManagerChecksOnlyFallingItemsOlderThanHalfASecond) {
  auto* manager = controller().GetSpecialItemMgr<TotemItemManager>();
  ASSERT_NE(nullptr, manager);
  EXPECT_EQ(2u, manager->Totems().size());
  struct Case {
    bool falling;
    float age;
    bool hit;
  };
  // Every item stands across the band.
  for (const Case c : {Case{false, 2.0f, false}, Case{true, 0.4f, false}, Case{true, 0.6f, true}}) {
    Gemstone* item = Item(3, 3, -2.4f);
    const GemstoneRef ref(item);
    item->set_isItem(true);
    if (c.falling) ASSERT_TRUE(item->DataModel().ChangeState(GemstoneState::Fallin));
    item->liveTime = c.age;
    manager->AfterUpdate(kFrame);
    EXPECT_EQ(c.hit, Killed(ref)) << c.falling << " " << c.age;
    Clear(3, 3);
  }
}

}  // namespace
}  // namespace Vantor::testing
