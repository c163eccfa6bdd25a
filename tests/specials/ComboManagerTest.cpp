// The combination rules on a 9 x 9 board without views: two special items side by side at (3, 4) (the
// to-item) and (4, 4) (the from-item); each row of the table is worked out by hand from the pair rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/EventMsg.h"
#include "board/CellGridManager.h"
#include "board/IDisplayModel.h"
#include "platform/framework/Messenger.h"
#include "play/ComboItemGroup.h"
#include "play/ComboManager.h"
#include "play/ItemManager.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using CT = Const::ComboType;

/// A view that only remembers being hidden.
class HideRecorder : public IDisplayModel {
 public:
  // The flag is borrowed, not owned: it belongs to the test body and must outlive the piece that
  // holds this model.
  explicit HideRecorder(bool* hidden) : hidden_(hidden) {}
  // The flag is only raised and never lowered, so telling two pieces or two cases apart takes a
  // fresh flag for each.
  void HideGemstoneObjActive() override { *hidden_ = true; }

 private:
  bool* hidden_;
};

class ComboManagerTest : public SpecialsTest {
 protected:
  // The handler writes to the fixture through `this`, so the subscription is held in a member
  // beside the counters and not in a local of SetUp.
  void SetUp() override {
    StartBoard(NineByNine());
    triggers = platform::Messenger::Default().Subscribe<ComboItemGroupPtr>(
        std::string(EventMsg::CombomItemTrigger), [this](ComboItemGroupPtr group) {
          // A null group still counts as an announcement; it leaves an empty id instead of being
          // dereferenced.
          ++published;
          lastGroupId = group ? group->groupId() : "";
        });
  }

  // Builds a special item in row 4 and puts it on the board last, once its item flag, tile and
  // view are set. `hidden` must stay valid as long as the piece does.
  Gemstone* Item(int32_t c, GT type, bool* hidden) {
    Gemstone* piece = MakePiece(c, 4, type);
    piece->set_isItem(true);
    // Types not named here share tile 50: both light spheres, but also the flower pot.
    piece->set_tiledId(type == GT::Rocket ? 30 : type == GT::Bomb ? 40 : type == GT::Plane ? 10 : 50);
    piece->set_DisplayModel(std::make_unique<HideRecorder>(hidden));
    PutMain(c, 4, piece);
    return piece;
  }

  // Compares the pointer as well as looking up the id, so an id that is gone or leads to another
  // piece both give false.
  static bool Registered(const Gemstone* piece) {
    return CellGridManager::GetGemstoneByInstanceId(piece->InstanceId()) == piece;
  }

  platform::ScopedSubscription triggers;
  int32_t published = 0;
  std::string lastGroupId;
};

TEST_F(ComboManagerTest, EveryPairInBothOrdersNamesItsUsedItemTypeAndTheOthersFate) {
  enum Used { To, From };
  struct Case {
    GT to;
    GT from;
    Used used;
    CT type;               // on both pieces (None: neither gets a type)
    bool otherRegistered;  // the piece not used stays in the board's registry
    bool toHidden;
    bool fromHidden;
  };
  const Case cases[] = {
      {GT::Rocket, GT::Rocket, To, CT::RocketRocket, true, false, true},
      {GT::Bomb, GT::Bomb, To, CT::BombBomb, true, false, true},
      {GT::Bomb, GT::Rocket, To, CT::BombRocket, true, false, false},
      {GT::Rocket, GT::Bomb, From, CT::BombRocket, true, false, false},
      {GT::Plane, GT::Rocket, To, CT::PlaneRocket, true, false, false},
      {GT::Rocket, GT::Plane, From, CT::PlaneRocket, true, false, false},
      {GT::Plane, GT::Bomb, To, CT::BombPlane, true, false, false},
      {GT::Bomb, GT::Plane, From, CT::BombPlane, true, false, false},
      {GT::Plane, GT::Plane, To, CT::PlanePlane, true, false, false},
      {GT::LightSphere, GT::Rocket, To, CT::LightSphereRocket, false, false, true},
      {GT::Rocket, GT::LightSphere, From, CT::LightSphereRocket, false, true, false},
      {GT::LightSphere, GT::Bomb, To, CT::LightSphereBomb, false, false, true},
      {GT::Bomb, GT::LightSphere, From, CT::LightSphereBomb, false, true, false},
      {GT::LightSphere, GT::Plane, To, CT::LightSpherePlane, false, false, true},
      {GT::Plane, GT::LightSphere, From, CT::LightSpherePlane, false, true, false},
      {GT::LightSphere, GT::LightSphere, To, CT::BallBall, false, false, true},
      {GT::SuperLightSphere, GT::LightSphere, To, CT::BallBall, false, false, true},
      {GT::LightSphere, GT::SuperLightSphere, To, CT::BallBall, false, false, true},
      // A rocket beside a component-built special item (a pot here) combines with nothing.
      {GT::Rocket, GT::FlowerPot, To, CT::None, true, false, false},
      {GT::FlowerPot, GT::Rocket, To, CT::None, true, false, false},
      // A light sphere beside such an item is used alone.
      {GT::FlowerPot, GT::LightSphere, From, CT::None, true, false, false},
      {GT::Plane, GT::FlowerPot, To, CT::None, true, false, false},
  };
  // One rule object serves every row, so a result that leaned on an earlier pair would show up
  // here.
  ComboManager rules;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.to)) + " + " + std::to_string(static_cast<int>(c.from)));
    bool toHidden = false, fromHidden = false;
    Gemstone* to = Item(3, c.to, &toHidden);
    Gemstone* from = Item(4, c.from, &fromHidden);
    // The counter belongs to the fixture and would otherwise add up over the rows.
    published = 0;
    // Starts as the to-item, and Explode may replace it. For rocket + bomb it ends as the
    // from-item; for bomb + rocket it stays as it was.
    Gemstone* used = to;
    rules.Explode(to, from, used);
    EXPECT_EQ(c.used == To ? to : from, used);
    EXPECT_EQ(c.type, to->comboType());
    EXPECT_EQ(c.type, from->comboType());
    // Taken from the piece really used, not from the table, so the registry checks below follow
    // the actual outcome.
    Gemstone* other = used == to ? from : to;
    EXPECT_TRUE(Registered(used));
    EXPECT_EQ(c.otherRegistered, Registered(other));
    EXPECT_EQ(c.toHidden, toHidden);
    EXPECT_EQ(c.fromHidden, fromHidden);
    // One announcement is expected even in the rows of type None.
    EXPECT_EQ(1, published);
    EXPECT_EQ(ComboItemGroup::GetGroupId(to, from), lastGroupId);
    // Held before the cells are cleared: in the light sphere rows the other piece has already left
    // the registry, so clearing its cell may not be what ends it.
    const GemstoneRef left(other);
    Clear(3, 4);
    Clear(4, 4);
    if (Gemstone* stray = left.get()) {
      // Out of the registry first, so that no id leads to a destroyed piece, then destroyed at
      // once, because its view points at flags that end with this pass of the loop.
      CellGridManager::RemoverGemstone(stray);
      platform::DestroyImmediate(&stray->sceneObject());
    }
  }
}

TEST_F(ComboManagerTest, ABombAimsAtItsPartnersCellWhicheverWayTheyCame) {
  bool hidden = false;
  Gemstone* rocket = Item(3, GT::Rocket, &hidden);
  Gemstone* bomb = Item(4, GT::Bomb, &hidden);
  ComboManager rules;
  Gemstone* used = rocket;
  rules.Explode(rocket, bomb, used);
  EXPECT_EQ(bomb, used);
  // The position is stored on the to-item, not on the piece used: the rocket at (3, 4) receives
  // the bomb's cell (4, 4), while the bomb keeps zeros.
  EXPECT_EQ(platform::Vector2(4.0f, 4.0f), rocket->targetPosIndex());
  EXPECT_EQ(platform::Vector2(0.0f, 0.0f), bomb->targetPosIndex());
}

TEST_F(ComboManagerTest, TheItemManagerCombinesOnlyTwoSpecialItemsNotInUse) {
  bool hidden = false;
  Gemstone* rocket = Item(3, GT::Rocket, &hidden);
  Gemstone* bomb = Item(4, GT::Bomb, &hidden);
  ItemManager items;
  // Alone: the item itself, no combination announced.
  EXPECT_EQ(rocket, items.useItem(rocket));
  EXPECT_EQ(0, published);
  // The partner is found through the swap link, which is set on both sides as after a real swap.
  rocket->set_swapGemstone(bomb);
  bomb->set_swapGemstone(rocket);
  // A partner already in use blocks the combination: the rocket itself comes back and its type
  // stays None.
  bomb->set_isUseing(true);
  EXPECT_EQ(rocket, items.useItem(rocket));
  EXPECT_EQ(CT::None, rocket->comboType());
  bomb->set_isUseing(false);
  // With the bomb free again the same call answers the partner, since in a rocket and bomb pair
  // the bomb is the one used.
  EXPECT_EQ(bomb, items.useItem(rocket));
  EXPECT_EQ(CT::BombRocket, rocket->comboType());
  // The counter is not reset in this test, so one means that neither earlier call announced
  // anything.
  EXPECT_EQ(1, published);
  // A normal gem as partner: the item itself.
  Gemstone* gem = At(5, 4);
  ASSERT_NE(nullptr, gem);
  rocket->set_swapGemstone(gem);
  EXPECT_EQ(rocket, items.useItem(rocket));
  EXPECT_FALSE(items.notFindLightSphereTarget());
}

TEST_F(ComboManagerTest, APairIsAComboOnlyWhenBothAreSpecialItems) {
  bool hidden = false;
  Gemstone* rocket = Item(3, GT::Rocket, &hidden);
  Gemstone* bomb = Item(4, GT::Bomb, &hidden);
  Gemstone* gem = At(5, 4);
  EXPECT_TRUE(ComboManager::IsAnyCombo(rocket, bomb));
  EXPECT_FALSE(ComboManager::IsAnyCombo(rocket, gem));
  EXPECT_FALSE(ComboManager::IsAnyCombo(rocket, nullptr));
  // Being a possible pair is not enough for a named combination: Explode has not run here, so
  // neither piece has been given the type BombRocket.
  EXPECT_FALSE(ComboManager::IsCombo(rocket, bomb, CT::BombRocket));
  EXPECT_TRUE(ComboManager::IsLightSphere(Item(6, GT::SuperLightSphere, &hidden)));
  EXPECT_FALSE(ComboManager::IsLightSphere(nullptr));
}

}  // namespace
}  // namespace Vantor::testing
