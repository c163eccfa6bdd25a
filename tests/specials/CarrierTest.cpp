// The combination container's carrier flight on a 9 x 9 board without refills: a plane at (0, 0) carries the
// piece at (1, 0); stand-in boxes are the targets. Which line or square the carrier turns to is worked out by
// hand from the counts of boxes.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/CellGridManager.h"
#include "foundation/RandomUtils.h"
#include "play/GemController.h"
#include "specials/ComboItemContainer.h"
#include "specials/PlaneItemModel.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

class CarrierTest : public ScannerTest {
 protected:
  void Start(int32_t tile) {
    AddLevel(7, LevelDoc(NineByNine({{{0, 0}, 10}, {{1, 0}, tile}}), 20, {{11, 1}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
    ASSERT_NE(nullptr, table);
  }
  ComboItemContainer* Fly(Gemstone* aim) {
    Gemstone* plane = At(0, 0);
    Gemstone* payload = At(1, 0);
    ComboItemContainer* carrier = ComboItemContainer::CreateCarrier(plane, payload, plane->transform().localPosition());
    carrier->FlyToTarget(aim);
    return carrier;
  }
  int32_t AimedColumn(ComboItemContainer* carrier) const { return carrier->TargetPosIndex().x; }
};

TEST_F(CarrierTest, TheCarrierTakesThePayloadsTileAndAimsByIt) {
  Start(20);
  Gemstone* box = Main(6, 3, GT::Box, 1);
  Rescan();
  ComboItemContainer* carrier = Fly(box);
  EXPECT_EQ(20, carrier->TileId());
  EXPECT_EQ(V(6, 3), carrier->TargetPosIndex());
  EXPECT_TRUE(carrier->FlyController()->IsFlying());
  EXPECT_EQ(box->InstanceId(), carrier->FlyController()->GetTargetInstanceId());
  EXPECT_EQ(1u, controller().GetAllComboItemContainers().size());
}

TEST_F(CarrierTest, AVerticalRocketMovesToABetterColumnOnlyWhenItBeatsTheCountItHad) {
  struct Case {
    std::vector<V> boxes;  // the first is the one aimed at
    int32_t maxTargetCount;
    int32_t column;  // aimed at after the re-check
  };
  const Case cases[] = {
      // Column 2 holds two boxes, the aimed column 6 one: it moves.
      {{{6, 3}, {2, 1}, {2, 7}}, 0, 2},
      // Columns 2 and 6 hold two each: the best (column 2, the lower index) does not beat the own count.
      {{{6, 3}, {6, 5}, {2, 1}, {2, 7}}, 0, 6},
      // The same, but the count seen before was one: two beats it.
      {{{6, 3}, {6, 5}, {2, 1}, {2, 7}}, 1, 2},
      // The count seen before was two: not beaten.
      {{{6, 3}, {6, 5}, {2, 1}, {2, 7}}, 2, 6},
  };
  for (const Case& c : cases) {
    Start(20);
    std::vector<Gemstone*> boxes;
    for (const V& cell : c.boxes) boxes.push_back(Main(cell.x, cell.y, GT::Box, 1));
    Rescan();
    ComboItemContainer* carrier = Fly(boxes[0]);
    carrier->set_MaxTargetCount(c.maxTargetCount);
    carrier->CheckTarget();
    EXPECT_EQ(c.column, AimedColumn(carrier)) << c.boxes.size() << " boxes, max " << c.maxTargetCount;
    if (c.column != 6) {
      EXPECT_EQ(2, carrier->MaxTargetCount());
    }
    carrier->Dispose();
    Step(kFrame);
  }
}

TEST_F(CarrierTest, ABombCarrierWhoseTargetVanishedPicksALevelRandomNormalGem) {
  Start(40);
  Gemstone* box = Main(4, 4, GT::Box, 1);
  Rescan();
  ComboItemContainer* carrier = Fly(box);
  EXPECT_EQ(40, carrier->TileId());
  Clear(4, 4);
  Rescan();
  // No target is left anywhere, so no square beats the aimed one: a normal gem by the level generator.
  const std::vector<Gemstone*> gems = CellGridManager::GetNormalGemstones(false, false, true);
  ASSERT_FALSE(gems.empty());
  RandomUtils::InitLevelRandom(77);
  const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(gems.size()));
  RandomUtils::InitLevelRandom(77);
  carrier->CheckTarget();
  EXPECT_EQ(gems[static_cast<size_t>(index)]->InstanceId(), carrier->FlyController()->GetTargetInstanceId());
  EXPECT_EQ(V(gems[static_cast<size_t>(index)]->ColumnIndex(), gems[static_cast<size_t>(index)]->RowIndex()),
            carrier->TargetPosIndex());
}

TEST_F(CarrierTest, TheCarrierLandsSetsThePayloadOffThereAndGoes) {
  Start(30);
  Gemstone* box = Main(6, 6, GT::Box, 1);
  GemstoneRef boxRef(box);
  Rescan();
  GemstoneRef plane(At(0, 0));
  GemstoneRef rocket(At(1, 0));
  platform::Ref<ComboItemContainer> carrier(Fly(box));
  for (int32_t i = 0; i < 400 && carrier.get() != nullptr && !carrier->isDispose(); ++i) Step(kFrame);
  ASSERT_TRUE(carrier.get() == nullptr || carrier->isDispose());
  // The rocket went off in row 6 and took the box; the plane is gone.
  EXPECT_TRUE(plane.get() == nullptr || plane->isDestroying());
  for (int32_t i = 0; i < 120; ++i) Step(kFrame);
  EXPECT_TRUE(boxRef.get() == nullptr || boxRef->isDispose() || boxRef->isDestroying());
  EXPECT_TRUE(rocket.get() == nullptr || rocket->isUseing() || rocket->isDestroying());
}

}  // namespace
}  // namespace Vantor::testing
