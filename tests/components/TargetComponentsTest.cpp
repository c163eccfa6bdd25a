// The target components: the collect list of a safe, the colour lives of a mortar-like piece, and the
// bottom-target rule of a cover under other pieces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardTargetComponent.h"
#include "board/ColorGridComponent.h"
#include "board/GemstoneEventType.h"
#include "components/BottomGemstoneTargetComponent.h"
#include "components/CollectTargetComponent.h"
#include "platform/core/Log.h"
#include "tests/components/ComponentsFixture.h"

namespace Vantor::testing {
namespace {

using platform::LogType;
using CT = Const::ColorType;

class TargetComponentsTest : public ComponentsTest {
 protected:
  /// A bare entity piece of the type at the cell, with `life`.
  GemstoneEntity* MakeBare(GT type, int32_t life, bool showDisplay = false) {
    auto* object = platform::SceneObject::Create("entity");
    auto* entity = object->AddComponent<GemstoneEntity>();
    entity->set_InstanceId(nextInstanceId++);
    GemstoneConfig config;
    config.gemstoneType = type;
    config.life = life;
    config.ShowDisplay = showDisplay;
    entity->Init(config);
    entity->set_life(life);
    return entity;
  }
};

// ---- collect list ----

TEST_F(TargetComponentsTest, ASerialCollectListTakesOnlyItsCurrentEntryAndPausesAfterEachFills) {
  CellGridManager::initCheckerboard(1, 1);
  GemstoneEntity* safe = MakeBare(GT::NewSafeItem, 1);
  Place(0, 0, safe);
  auto* list = safe->AddEntityComponent<CollectTargetComponent>();
  list->SetTarget(GT::Red, 2);
  list->SetTarget(GT::Blue, 1);
  list->SetTarget(GT::Red, 1);  // adds to the red entry: red 3, then blue 1
  ASSERT_EQ(list->GetTargetList().size(), 2u);

  struct Step {
    float wait;  // seconds of frames before the collect
    GT type;
    int32_t count;
    bool accepted;
    GT current;
    int32_t red, blue;
  };
  const Step steps[] = {
      {0.0f, GT::Blue, 1, false, GT::Red, 0, 0},  // listed, but not current
      {0.0f, GT::Green, 1, false, GT::Red, 0, 0},  // not listed
      {0.0f, GT::Red, 2, true, GT::Red, 2, 0},
      {0.0f, GT::Red, 5, true, GT::Blue, 3, 0},  // capped at 3; the entry is full: 0.5 s pause
      {0.3f, GT::Blue, 1, false, GT::Blue, 3, 0},  // 0.3 s into the pause
      {0.3f, GT::Blue, 1, true, GT::Blue, 3, 1},  // 0.6 s: open again; everything is full
      {0.6f, GT::Blue, 1, true, GT::Blue, 3, 1},  // all full: the last entry stays current, its count stays
  };
  for (const Step& s : steps) {
    for (float t = 0.0f; t < s.wait - 1e-4f; t += 0.1f) safe->UpdateFrame(0.1f);
    EXPECT_EQ(list->AddCollectCount(s.type, s.count), s.accepted) << static_cast<int32_t>(s.type);
    ASSERT_NE(list->GetCurrentTarget(), nullptr);
    EXPECT_EQ(list->GetCurrentTarget()->Type, s.current);
    EXPECT_EQ(list->GetTargetList()[0].CurrentCount, s.red);
    EXPECT_EQ(list->GetTargetList()[1].CurrentCount, s.blue);
  }
  EXPECT_TRUE(list->IsFinishAll());
  EXPECT_FALSE(list->IsTarget(GT::Blue));  // the last entry is current, but nothing is wanted any more
  EXPECT_FLOAT_EQ(list->GetTotalPercent(), 1.0f);
  // Without views the full list disposes its piece at once.
  EXPECT_TRUE(safe->DataModel().IsState(GemstoneState::Disposed));
}

TEST_F(TargetComponentsTest, AParallelListTakesAnyListedTypeAndAFullEntryRestartsThePause) {
  GemstoneEntity* safe = MakeBare(GT::NewSafeItem, 1, true);
  auto* list = safe->AddEntityComponent<CollectTargetComponent>();
  list->set_collectType(CollectType::Parallel);
  list->SetTarget(GT::Red, 1);
  list->SetTarget(GT::Blue, 2);
  EXPECT_TRUE(list->IsTarget(GT::Red));
  EXPECT_FALSE(list->IsTarget(GT::Blue));  // only the current entry is a target, in both modes
  EXPECT_TRUE(list->AddCollectCount(GT::Blue, 1));  // not current, taken all the same
  EXPECT_NEAR(list->GetTotalPercent(), 1.0f / 3.0f, 1e-6f);
  EXPECT_TRUE(list->AddCollectCount(GT::Red, 1));  // red full: pause
  EXPECT_FLOAT_EQ(list->ColorCD(), 0.5f);
  safe->UpdateFrame(0.6f);
  EXPECT_TRUE(list->AddCollectCount(GT::Red, 1));  // a full entry: count stays, the pause starts again
  EXPECT_EQ(list->GetTargetList()[0].CurrentCount, 1);
  EXPECT_FLOAT_EQ(list->ColorCD(), 0.5f);
  safe->UpdateFrame(0.6f);
  EXPECT_TRUE(list->AddCollectCount(GT::Blue, 1));
  EXPECT_TRUE(list->IsFinishAll());
  // Shown, the piece waits 2 s on its own clock before it is disposed.
  play.tasks.UpdateTimeTask(1.9f);
  EXPECT_FALSE(safe->DataModel().IsState(GemstoneState::Disposed));
  play.tasks.UpdateTimeTask(0.2f);
  EXPECT_TRUE(safe->DataModel().IsState(GemstoneState::Disposed));
}

// ---- colour grid ----

class ColorGridTest : public TargetComponentsTest {
 protected:
  /// A piece of four lives with red, yellow, green and blue, one life each, in sequence mode (the mortar).
  ColorGridComponent* MakeMortarGrid() {
    piece = MakeBare(GT::Mortar, 4);
    auto* grid = piece->AddEntityComponent<ColorGridComponent>();
    for (CT color : {CT::Red, CT::Yellow, CT::Green, CT::Blue}) grid->AddColorLife(color, 1);
    grid->set_IsSequence(true);
    grid->SetLifeRange(0, 4);
    piece->Broadcast(GemstoneEventType::GemstoneInitFinish);
    return grid;
  }
  /// A neighbouring match of the gem type takes one life, as a hit does: on the data model.
  void NearMatchHit(GT gem) {
    piece->DataModel().triggerInfo = TriggerInfo{0, gem, Const::Trigger::NearMatch};
    ASSERT_TRUE(piece->DataModel().DecLife());
  }
  Gemstone* Gem(GT type) { return MakePiece(type, 1); }

  GemstoneEntity* piece = nullptr;
};

TEST_F(ColorGridTest, InSequenceOnlyTheFirstLiveColourHitsAndOneColourGoesPerFrame) {
  ColorGridComponent* grid = MakeMortarGrid();
  EXPECT_EQ(grid->MaxLife(), 3);  // four lives + 0 - 1
  std::vector<int32_t> updates;
  piece->AddEventListener(GemstoneEventType::ColorLifeUpdate,
                          platform::Listener<void(CT)>(platform::ListenerKey("updates"),
                                                       [&](CT c) { updates.push_back(static_cast<int32_t>(c)); }));
  EXPECT_TRUE(grid->CanNeighborHit(Gem(GT::Red)));
  EXPECT_FALSE(grid->CanNeighborHit(Gem(GT::Blue)));  // blue is listed, but red comes first
  EXPECT_FALSE(grid->CanNeighborHit(Gem(GT::Orange)));

  NearMatchHit(GT::Red);
  EXPECT_EQ(updates, std::vector<int32_t>{1});
  EXPECT_EQ(grid->GetFirstUncompleteColor(), CT::Yellow);
  EXPECT_FALSE(grid->CanNeighborHit(Gem(GT::Yellow)));  // a second hit in the same frame is refused
  Step();
  EXPECT_TRUE(grid->CanNeighborHit(Gem(GT::Yellow)));
  EXPECT_FALSE(grid->CanNeighborHit(Gem(GT::Red)));  // red is used up
}

TEST_F(ColorGridTest, GemColoursMapToGridColoursAndOrangeNeverHits) {
  const std::pair<GT, CT> map[] = {{GT::Blue, CT::Blue},     {GT::Green, CT::Green}, {GT::Orange, CT::None},
                                   {GT::Red, CT::Red},       {GT::Pink, CT::Pink},   {GT::Yellow, CT::Yellow},
                                   {GT::Rocket, CT::None}};
  for (const auto& [gem, color] : map) EXPECT_EQ(ColorGridComponent::GetGemstoneColorType(gem), color);

  // Not in sequence: any colour with a life hits, orange never, whatever the list holds.
  piece = MakeBare(GT::NewCellar, 5);
  auto* grid = piece->AddEntityComponent<ColorGridComponent>();
  for (CT color : {CT::Red, CT::Green, CT::Blue, CT::Yellow, CT::Pink}) grid->AddColorLife(color, 1);
  piece->Broadcast(GemstoneEventType::GemstoneInitFinish);
  EXPECT_EQ(grid->MaxLife(), 4);
  for (GT gem : {GT::Red, GT::Green, GT::Blue, GT::Yellow, GT::Pink}) EXPECT_TRUE(grid->CanNeighborHit(Gem(gem)));
  EXPECT_FALSE(grid->CanNeighborHit(Gem(GT::Orange)));
  Gemstone* rocket = MakePiece(GT::Red, 3);
  rocket->set_isNormal(false);
  EXPECT_FALSE(grid->CanNeighborHit(rocket));  // only normal gems
}

TEST_F(ColorGridTest, ALifeOutsideTheRangeTakesNoColourAndAnUnlistedNearMatchIsLogged) {
  piece = MakeBare(GT::NewCellar, 6);
  auto* grid = piece->AddEntityComponent<ColorGridComponent>();
  grid->AddColorLife(CT::Red, 2);
  grid->AddColorLife(CT::Red, 2);  // one red entry of 4
  piece->Broadcast(GemstoneEventType::GemstoneInitFinish);
  ASSERT_EQ(grid->GetColorLife().size(), 1u);
  EXPECT_EQ(grid->MaxLife(), 3);
  grid->set_FrameLock(false);

  NearMatchHit(GT::Red);  // life 5: above the range, no colour taken
  EXPECT_EQ(grid->GetColorLife()[0].Life, 4);
  NearMatchHit(GT::Red);  // life 4: still above
  NearMatchHit(GT::Blue);  // life 3: in range, but blue is not listed
  EXPECT_TRUE(log_.Contains(LogType::Error, "ColorLifeUpdate Failed:3"));
  EXPECT_EQ(grid->GetColorLife()[0].Life, 4);
  piece->DataModel().triggerInfo = TriggerInfo{};
  ASSERT_TRUE(piece->DataModel().DecLife());  // life 2, not a near match: the first live entry loses one
  EXPECT_EQ(grid->GetColorLife()[0].Life, 3);
}

// ---- bottom target ----

TEST_F(TargetComponentsTest, ACoverUnderAChainOrUnderALiveSnailIsNoTarget) {
  GemstoneHelper::levelTargetCount = [](GT type) { return type == GT::NewGrass ? 5 : 0; };
  enum Above { Nothing, Chain, Snail, DisposedSnail, Wizard, Gem };
  struct Case {
    Above above;
    bool target;
  };
  const Case cases[] = {{Nothing, true}, {Chain, false},  {Snail, false},
                        {DisposedSnail, true}, {Wizard, false}, {Gem, true}};
  for (const Case& c : cases) {
    CellGridManager::initCheckerboard(1, 1);
    GemstoneEntity* grass = MakeEntity(1031, 0, 0, false);
    ASSERT_NE(grass, nullptr);
    switch (c.above) {
      case Chain: {
        Gemstone* chain = MakePiece(GT::Chain, 149);
        chain->set_isNormal(false);
        CellGridManager::SetCellItem(0, 0, chain);
        break;
      }
      case Snail: Place(0, 0, MakePiece(GT::Snail, 1008)); break;
      case DisposedSnail: {
        Gemstone* snail = MakePiece(GT::Snail, 1008);
        Place(0, 0, snail);
        snail->DataModel().ChangeDispose();
        break;
      }
      case Wizard: Place(0, 0, MakePiece(GT::Wizard, 1040)); break;
      case Gem: Place(0, 0, MakePiece(GT::Red, 3)); break;
      case Nothing: break;
    }
    EXPECT_EQ(grass->GetIsTarget(), c.target) << c.above;
    EXPECT_EQ(grass->GetEntityComponent<BottomGemstoneTargetComponent>()->IsTarget(), c.target) << c.above;
    CellGridManager::ClearGemstone();
  }
}

}  // namespace
}  // namespace Vantor::testing
