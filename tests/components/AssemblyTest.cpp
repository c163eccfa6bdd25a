// Which components each component-built kind gets, with views and without, and how the parts of one piece
// share its frames and its events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardTargetComponent.h"
#include "board/GemstoneEventType.h"
#include "components/BottomGemstoneTargetComponent.h"
#include "components/EntityFinish.h"
#include "tests/components/ComponentsFixture.h"

namespace Vantor::testing {
namespace {

using NameList = std::vector<std::string>;

// Each tile is built twice on a fresh board, once without views and once with them, and the
// complete list of component names is compared. A missing part, an extra part or a swapped order
// therefore all fail here, and a change to the assembly of a listed kind needs its row changed
// too.
TEST_F(ComponentsTest, EachKindGetsItsComponentsInTableOrderWithAndWithoutViews) {
  struct Case {
    int32_t tile;
    // Also serves as the logic half of the list expected with views, so a part entered here is
    // expected in both builds.
    NameList withoutViews;
    NameList addedWithViews;  // the view parts, in the order they come among the others
  };
  // Component-built types are reached through tiles of this base plus the type: t + 29 is tile
  // 30029, which the fixture's table maps to type 29. Plain numbers such as 1031 are tiles
  // themselves.
  const int32_t t = kTypeTiles;
  const std::string common = "CommonDisplayComponent";
  const Case cases[] = {
      // The cup's spill and the new grass's target answer are rules: they stay on a board without views.
      {t + 29, {"DisposeGeneralItemComponent"}, {common, "CoffeeCupItemComponent"}},
      {1031, {"BoardTargetComponent", "BottomGemstoneTargetComponent"}, {common}},
      // Spilt coffee has only looks.
      {t + 30, {}, {common, "CoffeeItemComponent", "LiquidDisplayComponent"}},
      {1014, {"CrusherItemComponent"}, {"CrystalCrusherItemDisplayComponent"}},
      {t + 1003, {"CameraItemComponent"}, {common, "CameratemDisplayComponent"}},
      {1007, {"CameraLockItemComponent"}, {common}},
      {1008, {"SnailItemComponent", "BoardTargetComponent"}, {common}},
      {1017, {"CrusherItemComponent", "BoxingItemComponent", "BoardTargetComponent"}, {"BoxingDisplayComponent"}},
      {t + 1007, {"CollectTargetComponent"}, {"SafeItemDisplayComponent", common}},
      {t + 1008, {"ColaBoxItemComponent", "BoardTargetComponent"}, {"ColaBoxItemDisplayComponent", common}},
      {t + 1009, {"TotemItemComponent"}, {"TotemItemDisplayComponent", common}},
      {t + 1010, {"WizardItemComponent", "GemstoneTouchComponent", "BoardTargetComponent"},
       {"WizardItemDisplayComponent"}},
      {1041, {"WizardLockItemComponent"}, {}},
      {t + 1012, {"TrapItemComponent"}, {common}},
      {t + 1014, {"EnergyStoneItemComponent", "GemstoneGeneratorComponent", "BoardTargetComponent"}, {common}},
      {t + 1015, {"MortarItemComponent", "ColorGridComponent"}, {"MortarItemDisplayComponent"}},
      {t + 1016, {"DiamondCabinetItemComponent"}, {"DiamondCabinetDisplayComponent"}},
      {t + 1017, {"FishTankItemComponent", "LimitTimeDiposeComponent", "GemstoneGeneratorComponent"},
       {"FishTankItemDisplayComponent"}},
      {t + 1018, {"FishMediumItemComponent", "GemstoneGeneratorComponent"}, {"FishMediumDisplayComponent"}},
      {t + 1019, {"ColorGridComponent", "NewCellarItemComponent"}, {common, "NewCellarItemDisplayComponent"}},
      {t + 1020, {"FishItemComponent"}, {"FishItemDisplayComponent"}},
      {t + 1021, {"DinosaurItemComponent", "GroupDisposeItemComponent", "GemstoneGeneratorComponent"},
       {"DinosaurItemDisplayComponent", "LiquidDisplayComponent"}},
      {t + 1022, {"GreenDiamondItemComponent"}, {"GreenDiamondDisplayComponent"}},
      {t + 1023, {"BatteryItemComponent"}, {"BatteryDisplayComponent"}},
  };
  // With views, in table order: the coffee cup's and the grass's view parts come first, every other kind's
  // after its logic.
  const auto shownOrder = [](const Case& c) {
    NameList all;
    // Tile 30029 gives CommonDisplayComponent, CoffeeCupItemComponent,
    // DisposeGeneralItemComponent; tile 30007 + 1000 gives CollectTargetComponent first and its
    // two view parts after it. For type 30 the choice changes nothing, because its logic list is
    // empty.
    const bool viewsFirst = c.tile == kTypeTiles + 29 || c.tile == 1031 || c.tile == kTypeTiles + 30;
    if (viewsFirst) all = c.addedWithViews;
    all.insert(all.end(), c.withoutViews.begin(), c.withoutViews.end());
    if (!viewsFirst) all.insert(all.end(), c.addedWithViews.begin(), c.addedWithViews.end());
    return all;
  };
  for (const Case& c : cases) {
    CellGridManager::initCheckerboard(2, 2);
    // MakeEntity also sets the global display flag from its last argument, so the plain and the
    // shown build each set it anew. It returns null when the factory's piece is not a
    // GemstoneEntity, hence the check before the dereference.
    GemstoneEntity* plain = MakeEntity(c.tile, 0, 0, false);
    ASSERT_NE(plain, nullptr) << c.tile;
    EXPECT_EQ(Names(*plain), c.withoutViews) << c.tile;
    // Stands in the opposite corner, so that the two builds of one tile never share a cell.
    GemstoneEntity* shown = MakeEntity(c.tile, 1, 1, true);
    EXPECT_EQ(Names(*shown), shownOrder(c)) << c.tile;
    // Empties the board before the next tile is built on it.
    CellGridManager::ClearGemstone();
  }
}

TEST_F(ComponentsTest, TheNewGrassAnswersTargetQuestionsThroughItsBottomRuleAlsoWithoutViews) {
  CellGridManager::initCheckerboard(2, 1);
  GemstoneEntity* grass = MakeEntity(1031, 0, 0, false);
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->gemstoneType(), GT::NewGrass);
  EXPECT_EQ(grass->life(), 1);
  EXPECT_EQ(MakeEntity(1032, 1, 0, false)->life(), 2);
  EXPECT_EQ(CellGridManager::GetCellGrid(0, 0)->grass.get(), grass);
  const auto* target = grass->GetEntityComponent<BoardTargetComponent>();
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(static_cast<bool>(target->LevelTargetDelegate));  // wired once the piece was assembled

  int32_t grassLeft = 0;
  // Captures the count by reference: assigning grassLeft below changes the level's answer without
  // installing the hook again. The fixture's destructor clears the hook.
  GemstoneHelper::levelTargetCount = [&grassLeft](GT type) { return type == GT::NewGrass ? grassLeft : 0; };
  EXPECT_FALSE(grass->GetIsTarget());  // the level no longer asks for grass
  grassLeft = 3;
  EXPECT_TRUE(grass->GetIsTarget());
  // Without its bottom rule the board target answers by its own flag (off) and asks nothing gone.
  grass->RemoveEntityComponent(grass->GetEntityComponent<BottomGemstoneTargetComponent>());
  // grassLeft is still 3 here, so the changed answer comes from the removed component and not from
  // the level's count.
  EXPECT_FALSE(grass->GetIsTarget());
}

// A part that removes itself in its frame, and one that records.
class Recorder : public GemstoneComponent {
 public:
  // The journal is borrowed, not owned, and shared by several recorders, so the order of its
  // entries shows the order of calls across the parts.
  Recorder(std::string name, std::vector<std::string>* journal, bool leaves = false)
      : GemstoneComponent(std::move(name)), journal_(journal), leaves_(leaves) {}
  void OnAttach() override {
    AddEventListener(GemstoneEventType::BeHit, platform::Listener<void()>(this, &Recorder::Heard));
  }
  void OnDetach() override {
    // Built from the same object and method as in OnAttach, so that it names the listener
    // registered there.
    RemoveEventListener(GemstoneEventType::BeHit, platform::Listener<void()>(this, &Recorder::Heard));
  }
  void OnUpdateFrame(float) override {
    journal_->push_back("frame " + componentName);
    // Stays the last statement: the entity was handed this part as a unique_ptr, so the part must
    // not touch its members once it has been removed.
    if (leaves_) gemstoneEntity->RemoveEntityComponent(this);
  }

 private:
  void Heard() { journal_->push_back("heard " + componentName); }
  std::vector<std::string>* journal_;
  bool leaves_;
};

TEST_F(ComponentsTest, FramesRunLastToFirstEventsFirstToLastAndAPartMayLeaveInItsFrame) {
  CellGridManager::initCheckerboard(1, 1);
  auto* object = platform::SceneObject::Create("piece");
  auto* entity = object->AddComponent<GemstoneEntity>();
  entity->set_InstanceId(nextInstanceId++);
  std::vector<std::string> journal;
  entity->AddEntityComponent(std::make_unique<Recorder>("a", &journal));
  // The leaving part sits in the middle on purpose. Frames run c, b, a: when b goes, c has already
  // run and a is still to come, so a skipped or repeated neighbour would show in the journal.
  entity->AddEntityComponent(std::make_unique<Recorder>("b", &journal, true));
  entity->AddEntityComponent(std::make_unique<Recorder>("c", &journal));

  entity->Broadcast(GemstoneEventType::BeHit);
  entity->UpdateFrame(0.1f);
  EXPECT_EQ(journal, (NameList{"heard a", "heard b", "heard c", "frame c", "frame b", "frame a"}));
  EXPECT_EQ(Names(*entity), (NameList{"a", "c"}));

  // Cleared so that the second round is compared on its own, without the entries b left in the
  // first.
  journal.clear();
  entity->Broadcast(GemstoneEventType::BeHit);  // the part that left no longer hears
  entity->UpdateFrame(0.1f);
  EXPECT_EQ(journal, (NameList{"heard a", "heard c", "frame c", "frame a"}));
}

TEST_F(ComponentsTest, APieceThatFinishesItselfIsCountedTakesItsConnectedCellAndDies) {
  CellGridManager::initCheckerboard(1, 2);
  GemstoneEntity* battery = MakeEntity(1110, 0, 0);
  ASSERT_NE(battery, nullptr);
  // The Ref turns false once its piece is destroyed, which a raw pointer could not show; the
  // checks at the end depend on it.
  const platform::Ref<GemstoneEntity> kept(battery);
  const int32_t id = battery->InstanceId();
  // The upper half is made and placed by hand. The table gives tile 1110 a size of 1 by 2 with
  // 1111 as its other tile, so this piece belongs in the cell above.
  Gemstone* upper = MakePiece(GT::Battery, 1111);
  const platform::Ref<Gemstone> upperKept(upper);
  Place(0, 1, upper);

  EntityFinish::FinishSelf(*battery, true);
  // Exactly one id is expected: the two-cell battery counts once, and its upper half adds no
  // entry.
  EXPECT_EQ(play.hitCellItems, std::vector<int32_t>{id});
  ASSERT_EQ(play.delays.size(), 1u);
  EXPECT_EQ(play.delays[0].id, id);
  EXPECT_TRUE(play.delays[0].removeFromGrid);
  EXPECT_FLOAT_EQ(play.delays[0].maxDelay, 5.0f);
  // Destruction is checked after two frames, not straight after the call. FinishSelf was handed
  // the lower piece alone, yet the upper one has to be gone as well.
  Frames(2);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(upperKept);
}

}  // namespace
}  // namespace Vantor::testing
