// Which components each component-built kind gets, with views and without, and how the parts of one piece
// share its frames and its events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardTargetComponent.h"
#include "board/GemstoneEventType.h"
#include "components/BottomGemstoneTargetComponent.h"
#include "tests/components/ComponentsFixture.h"

namespace Vantor::testing {
namespace {

using NameList = std::vector<std::string>;

TEST_F(ComponentsTest, EachKindGetsItsComponentsInTableOrderWithAndWithoutViews) {
  struct Case {
    int32_t tile;
    NameList withoutViews;
    NameList withViews;
  };
  const Case cases[] = {
      // The cup's spill and the new grass's target answer are rules: they stay on a board without views.
      {88, {"DisposeGeneralItemComponent"},
       {"CommonDisplayComponent", "CoffeeCupItemComponent", "DisposeGeneralItemComponent"}},
      {1031, {"BoardTargetComponent", "BottomGemstoneTargetComponent"},
       {"CommonDisplayComponent", "BoardTargetComponent", "BottomGemstoneTargetComponent"}},
      // Spilt coffee has only looks.
      {19, {}, {"CommonDisplayComponent", "CoffeeItemComponent", "LiquidDisplayComponent"}},
      {1008, {"SnailItemComponent", "BoardTargetComponent"},
       {"SnailItemComponent", "BoardTargetComponent", "CommonDisplayComponent"}},
  };
  CellGridManager::initCheckerboard(3, 3);
  for (const Case& c : cases) {
    GemstoneEntity* plain = MakeEntity(c.tile, 0, 0, false);
    ASSERT_NE(plain, nullptr) << c.tile;
    EXPECT_EQ(Names(*plain), c.withoutViews) << c.tile;
    GemstoneEntity* shown = MakeEntity(c.tile, 1, 1, true);
    EXPECT_EQ(Names(*shown), c.withViews) << c.tile;
    CellGridManager::ClearGemstone();
    CellGridManager::initCheckerboard(3, 3);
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
  GemstoneHelper::levelTargetCount = [&grassLeft](GT type) { return type == GT::NewGrass ? grassLeft : 0; };
  EXPECT_FALSE(grass->GetIsTarget());  // the level no longer asks for grass
  grassLeft = 3;
  EXPECT_TRUE(grass->GetIsTarget());
  // Without its bottom rule the board target answers by its own flag (off) and asks nothing gone.
  grass->RemoveEntityComponent(grass->GetEntityComponent<BottomGemstoneTargetComponent>());
  EXPECT_FALSE(grass->GetIsTarget());
}

// A part that removes itself in its frame, and one that records.
class Recorder : public GemstoneComponent {
 public:
  Recorder(std::string name, std::vector<std::string>* journal, bool leaves = false)
      : GemstoneComponent(std::move(name)), journal_(journal), leaves_(leaves) {}
  void OnAttach() override {
    AddEventListener(GemstoneEventType::BeHit, platform::Listener<void()>(this, &Recorder::Heard));
  }
  void OnDetach() override {
    RemoveEventListener(GemstoneEventType::BeHit, platform::Listener<void()>(this, &Recorder::Heard));
  }
  void OnUpdateFrame(float) override {
    journal_->push_back("frame " + componentName);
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
  entity->AddEntityComponent(std::make_unique<Recorder>("b", &journal, true));
  entity->AddEntityComponent(std::make_unique<Recorder>("c", &journal));

  entity->Broadcast(GemstoneEventType::BeHit);
  entity->UpdateFrame(0.1f);
  EXPECT_EQ(journal, (NameList{"heard a", "heard b", "heard c", "frame c", "frame b", "frame a"}));
  EXPECT_EQ(Names(*entity), (NameList{"a", "c"}));

  journal.clear();
  entity->Broadcast(GemstoneEventType::BeHit);  // the part that left no longer hears
  entity->UpdateFrame(0.1f);
  EXPECT_EQ(journal, (NameList{"heard a", "heard c", "frame c", "frame a"}));
}

}  // namespace
}  // namespace Vantor::testing
