#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/EventMsg.h"
#include "board/CellGridManager.h"
#include "board/GemstoneModelFactory.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/PackageItemModel.h"
#include "obstacles/PackgeItemMgr.h"
#include "obstacles/ShrewmouseItemModel.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

// A board with an on package at (1, 1), an off package at (3, 1) and a shrewmouse at (5, 1), so that the
// level makes one move-end manager for the packages and one for the shrewmice.
class PackageAndShrewmouseTest : public ObstaclesTest {
 protected:
  void SetUp() override {
    StartBoard(NineByNine({{{1, 1}, 146}, {{3, 1}, 147}, {{5, 1}, 152}}));
    on = dynamic_cast<PackageItemModel*>(At(1, 1));
    off = dynamic_cast<PackageItemModel*>(At(3, 1));
    mouse = dynamic_cast<ShrewmouseItemModel*>(At(5, 1));
    ASSERT_TRUE(on != nullptr && off != nullptr && mouse != nullptr);
    manager->set_MoveNum(10);
  }

  PackageItemModel* on = nullptr;
  PackageItemModel* off = nullptr;
  ShrewmouseItemModel* mouse = nullptr;
};

TEST_F(PackageAndShrewmouseTest, TheLevelMakesOneMoveEndManagerPerKind) {
  std::vector<GT> served;
  for (const auto& made : controller().SpecialItemMgrs())
    if (auto* mgr = dynamic_cast<PackgeItemMgr*>(made.get())) served.push_back(mgr->GemstoneType);
  EXPECT_EQ(served, (std::vector<GT>{GT::Package, GT::Shrewmouse}));
}

// 60 fps frames: the move's damage ends on the first frame that finds 0.1 s gone (the time is added after
// the test, so the seventh frame at the earliest: it sees 6/60 = 0.1 s, the eighth when the sum of sixtieths
// falls just short), and the look follows 0.06 s later.
TEST_F(PackageAndShrewmouseTest, AMoveSwitchesEachPackageOnceItsDamageHasEnded) {
  Heard heardOn;
  Record(on, heardOn);
  Publish(EventMsg::MoveNumChange, 9);
  Step60(6);
  EXPECT_TRUE(on->isON);
  Step60(2);
  EXPECT_FALSE(on->isON);
  EXPECT_FALSE(on->isAttackable());
  EXPECT_TRUE(off->isON);
  EXPECT_TRUE(heardOn.events.empty());
  Step60(4);
  EXPECT_EQ(heardOn.events, (std::vector<std::string>{"PackageStateChange 0"}));
  // Switched off, it takes no hit: neither a special item's nor a neighbouring match's.
  on->Dispose();
  EXPECT_EQ(on->life(), 1);
  EXPECT_FALSE(on->AutoRunCanWithNeighborMatchExplode(At(0, 0)));
  // Switched on, one hit breaks it and the view hears its last life.
  off->Dispose();
  EXPECT_TRUE(off->isDispose());
}

// The pieces' time tasks count whole milliseconds: a 60 fps frame adds 16 ms, so the gate of 1 s opens in the
// 63rd frame (1008 ms).
TEST_F(PackageAndShrewmouseTest, TwoEndsWithinASecondSwitchOnce) {
  Publish(EventMsg::OneDamageEnd, static_cast<int32_t>(GT::Package));
  EXPECT_FALSE(on->isON);
  Step60(30);
  Publish(EventMsg::OneDamageEnd, static_cast<int32_t>(GT::Package));
  EXPECT_FALSE(on->isON);
  // Another kind's end is not the package's.
  Step60(33);
  Publish(EventMsg::OneDamageEnd, static_cast<int32_t>(GT::Shrewmouse));
  EXPECT_FALSE(on->isON);
  Publish(EventMsg::OneDamageEnd, static_cast<int32_t>(GT::Package));
  EXPECT_TRUE(on->isON);
}

TEST_F(PackageAndShrewmouseTest, WithOneMoveLeftPackagesStayAndTheLastStepSwitchesThemOn) {
  Heard heardOff;
  Record(off, heardOff);
  manager->set_MoveNum(1);
  Publish(EventMsg::OneDamageEnd, static_cast<int32_t>(GT::Package));
  EXPECT_TRUE(on->isON);
  EXPECT_FALSE(off->isON);
  Publish(EventMsg::GameLastStep, 1);
  EXPECT_TRUE(off->isON);
  EXPECT_TRUE(off->isAttackable());
  EXPECT_EQ(heardOff.events, (std::vector<std::string>{"PackageStateChange 1"}));
  EXPECT_TRUE(on->isON);
}

TEST_F(PackageAndShrewmouseTest, TheEndWaitsForItemUses) {
  Publish(EventMsg::MoveNumChange, 9);
  controller().addUsingGemstone(At(0, 0));
  Step60(30);
  EXPECT_TRUE(on->isON);
  controller().removeUsingGemstone(At(0, 0));
  Step60(1);
  EXPECT_FALSE(on->isON);
}

TEST_F(PackageAndShrewmouseTest, AShrewmouseHitInAMoveRecoversAfterTheNextMove) {
  Heard heard;
  Record(mouse, heard);
  Publish(EventMsg::MoveNumChange, 9);
  mouse->Dispose();
  EXPECT_EQ(mouse->life(), 1);
  EXPECT_TRUE(mouse->GetMultipleCombFlag());
  Step60(10);
  EXPECT_EQ(mouse->life(), 1);
  Publish(EventMsg::MoveNumChange, 8);
  Step60(10);
  EXPECT_EQ(mouse->life(), 2);
  EXPECT_FALSE(mouse->GetMultipleCombFlag());
  // Never above two.
  Publish(EventMsg::MoveNumChange, 7);
  Step60(10);
  EXPECT_EQ(mouse->life(), 2);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"LifeChange 1", "LifeChange 2"}));
}

// Destroyed at row 1 of 9 rows: it leaves its cell at once and arrives (9 - 1) x 0.04 + 0.7 = 1.02 s later,
// in the 64th frame of 16 whole milliseconds (1024 ms).
TEST_F(PackageAndShrewmouseTest, ADestroyedShrewmouseFliesAndIsCountedOnArrival) {
  Heard heard;
  Record(mouse, heard);
  const GemstoneRef ref(mouse);
  mouse->Dispose();
  mouse->Dispose();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"LifeChange 1", "LifeChange 0", "DisposeFly"}));
  EXPECT_NE(At(5, 1), mouse);
  Step60(60);
  EXPECT_TRUE(services.targetEffects.empty());
  EXPECT_NE(ref.get(), nullptr);
  Step60(3);
  EXPECT_TRUE(services.targetEffects.empty());
  Step60(1);
  EXPECT_EQ(services.targetEffects, (std::vector<int32_t>{static_cast<int32_t>(GT::Shrewmouse)}));
  Step();
  EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace Vantor::testing
