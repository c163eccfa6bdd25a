// The snail: hit beside a match it rolls along its row and turns where it stops; at the bottom it is
// collected, whether hit there, landing there after a fall, or stopping there after a roll.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/GemstoneEventType.h"
#include "board/SnailItemComponent.h"
#include "tests/components/ComponentsFixture.h"

namespace Vantor::testing {
namespace {

using S = GemstoneState;

class SnailItemComponentTest : public ComponentsTest {
 protected:
  static void Hit(GemstoneEntity* snail) { snail->Broadcast(GemstoneEventType::LoopHit, "1"); }
  static float FacingY(GemstoneEntity* snail) {
    return std::fmod(snail->transform().localEulerAngles().y + 360.0f, 360.0f);
  }
  /// A stopper the roll never passes (tile 0).
  Gemstone* Stopper() {
    Gemstone* piece = MakePiece(GT::Red, 0);
    piece->set_isNormal(false);
    piece->set_isStaticItem(true);
    return piece;
  }
};

TEST_F(SnailItemComponentTest, TheTileSetsTheFacingAndTheRollValues) {
  CellGridManager::initCheckerboard(2, 2);
  GemstoneEntity* left = MakeEntity(1008, 0, 1);
  GemstoneEntity* right = MakeEntity(1009, 1, 1);
  auto* leftSnail = left->GetEntityComponent<SnailItemComponent>();
  auto* rightSnail = right->GetEntityComponent<SnailItemComponent>();
  ASSERT_NE(leftSnail, nullptr);
  ASSERT_NE(rightSnail, nullptr);
  EXPECT_EQ(leftSnail->GetRollOffset(), platform::Vector2Int(-1, 0));
  EXPECT_EQ(rightSnail->GetRollOffset(), platform::Vector2Int(1, 0));
  EXPECT_NEAR(FacingY(left), 0.0f, 1e-3f);
  EXPECT_NEAR(FacingY(right), 180.0f, 1e-3f);
  EXPECT_FLOAT_EQ(leftSnail->GetRollPrepareTime(), 0.2f);
  EXPECT_FLOAT_EQ(SnailItemComponent::RollSpeed(), 14.698796f);
  EXPECT_NE(left->DataModel().StateMachine().GetState(S::Roll), nullptr);
  EXPECT_NE(left->DataModel().StateMachine().GetState(S::DisposeFly), nullptr);
}

TEST_F(SnailItemComponentTest, AHitRollsItAwayFromTheBottomAndCollectsItThere) {
  struct Case {
    int32_t row;
    S after;
  };
  for (const Case c : {Case{1, S::Roll}, Case{0, S::DisposeFly}}) {
    // Row 1 stands on blockers; row 0 is the bottom.
    CellGridManager::initCheckerboard(3, c.row + 1);
    if (c.row == 1)
      for (int32_t column = 0; column < 3; ++column) Place(column, 0, MakeBlocker());
    GemstoneEntity* snail = MakeEntity(1008, 1, c.row);
    const int32_t id = snail->InstanceId();
    Place(0, c.row, MakePiece(GT::Red, 3));
    Hit(snail);
    EXPECT_TRUE(snail->DataModel().IsState(c.after)) << c.row;
    if (c.after == S::DisposeFly) {
      Frames(100);  // the flight ends within 1.4 s and counts the snail
      EXPECT_EQ(play.hitCellItems, std::vector<int32_t>{id});
      EXPECT_EQ(game.effects, std::vector<GT>{GT::Snail});
    }
    play.hitCellItems.clear();
    CellGridManager::ClearGemstone();
  }
}

TEST_F(SnailItemComponentTest, ItRollsLeftThenRightTurningWhereItStops) {
  // Row 1, on blockers: stopper, gem, snail (facing left), gem, gem, stopper.
  CellGridManager::initCheckerboard(6, 2);
  for (int32_t c = 0; c < 6; ++c) Place(c, 0, MakeBlocker());
  Place(0, 1, Stopper());
  Place(1, 1, MakePiece(GT::Red, 3));
  GemstoneEntity* snail = MakeEntity(1008, 2, 1);
  Place(3, 1, MakePiece(GT::Blue, 1));
  Place(4, 1, MakePiece(GT::Green, 2));
  Place(5, 1, Stopper());
  auto* component = snail->GetEntityComponent<SnailItemComponent>();

  Hit(snail);
  Frames(10);  // 0.17 s: still preparing
  EXPECT_EQ(snail->ColumnIndex(), 2);
  Frames(50);
  EXPECT_TRUE(snail->DataModel().IsState(S::Idle));
  EXPECT_EQ(snail->ColumnIndex(), 1);  // took the red gem's cell, stopped in front of the stopper
  EXPECT_EQ(component->GetRollOffset(), platform::Vector2Int(1, 0));
  EXPECT_NEAR(FacingY(snail), 180.0f, 1e-3f);

  Place(2, 1, MakePiece(GT::Yellow, 4));  // the cell it left is filled again
  Hit(snail);
  Frames(90);
  EXPECT_TRUE(snail->DataModel().IsState(S::Idle));
  EXPECT_EQ(snail->ColumnIndex(), 4);
  EXPECT_EQ(component->GetRollOffset(), platform::Vector2Int(-1, 0));
  EXPECT_NEAR(FacingY(snail), 0.0f, 1e-3f);
  // The stoppers are never hit.
  EXPECT_EQ(play.cellHits, (std::vector<platform::Vector2Int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  // Standing on blockers, it was never collected.
  EXPECT_EQ(std::count(play.hitCellItems.begin(), play.hitCellItems.end(), snail->InstanceId()), 0);
}

TEST_F(SnailItemComponentTest, ItIsCollectedWhenItLandsAtTheBottom) {
  CellGridManager::initCheckerboard(1, 3);
  GemstoneEntity* snail = MakeEntity(1009, 0, 2);
  const platform::Ref<GemstoneEntity> kept(snail);
  const int32_t id = snail->InstanceId();
  Place(0, 1, MakeBlocker());
  Frames(5);
  EXPECT_TRUE(snail->DataModel().IsState(S::Idle));  // standing on the blocker: not at the bottom
  Gemstone* blocker = CellGridManager::GetGemstone(0, 1, true, false);
  CellGridManager::RemoverGemstoneFromBord(blocker, true);
  platform::Destroy(&blocker->sceneObject());
  Frames(60);
  EXPECT_EQ(snail->RowIndex(), 0);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(snail->DataModel().IsState(S::DisposeFly));
  Frames(100);
  EXPECT_EQ(play.hitCellItems, std::vector<int32_t>{id});
}

}  // namespace
}  // namespace Vantor::testing
