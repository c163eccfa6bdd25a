#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "board/TriggerInfo.h"
#include "components/Components.h"
#include "foundation/TimeManager.h"
#include "obstacles/ObstaclesFixture.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/Template.h"
#include "presentation/MachineDisplayComponents.h"
#include "presentation/Presentation.h"
#include "presentation/ViewAssets.h"
#include "tests/presentation/ContentTemplates.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using CT = Const::ColorType;

// Level boards of the obstacle fixture with views on and the machines' templates from the content.
class MachineViewsTest : public ObstaclesTest {
 protected:
  MachineViewsTest() {
    RegisterComponents();
    RegisterPresentation();
    TimeManager::Instance();
    // Sprites from the content's sheets, so the views measure them.
    ViewAssets::SetSpriteLoader([this](const std::string& key) -> platform::Sprite* {
      const size_t open = key.find('[');
      if (open == std::string::npos || key.back() != ']') return nullptr;
      const std::string sheet = key.substr(0, open);
      auto it = atlases.find(sheet);
      if (it == atlases.end()) {
        const std::optional<std::string> text = ContentText(sheet);
        it = atlases.emplace(sheet, text ? platform::SpriteAtlas::Parse(*text, sheet) : nullptr).first;
      }
      return it->second ? it->second->GetSprite(key.substr(open + 1, key.size() - open - 2)) : nullptr;
    });
    // The machines' own templates come through the piece factory.
    GemstoneModelFactory::SetTemplateLoader([](const std::string& location) -> std::unique_ptr<platform::Template> {
      const std::optional<std::string> text = ContentText(location);
      return text ? platform::Template::Parse(*text, location) : nullptr;
    });
  }
  ~MachineViewsTest() override { GemstoneModelFactory::SetTemplateLoader(nullptr); }
  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets) {
    Global::ShowGemDisplay = true;
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, targets, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  template <typename T>
  static T* Shown(int32_t c, int32_t r) {
    auto* entity = dynamic_cast<GemstoneEntity*>(At(c, r));
    return entity != nullptr ? entity->GetEntityComponent<T>() : nullptr;
  }

  std::map<std::string, std::unique_ptr<platform::SpriteAtlas>> atlases;
  // Last, so the loaders it set are cleared before the sheets they read go.
  ContentViewAssets views;
};

TEST(MachineViewRulesTest, GloveLengthAnglesAndIceFill) {
  // (2 + 1) x 1.22 - 0.7 - 0.4 = 2.56; short lengths show no middle.
  EXPECT_NEAR(BoxingDisplayComponent::MiddleHeight(2.0f, 0.7f, 0.4f), 2.56f, 1e-5f);
  EXPECT_EQ(BoxingDisplayComponent::MiddleHeight(0.0f, 0.7f, 0.7f), 0.0f);
  struct Row {
    Const::Direction dir;
    float scale, bottom;
  };
  for (const Row& row : {Row{Const::Direction::Up, 180, 270}, Row{Const::Direction::Down, 0, 90},
                         Row{Const::Direction::Left, 270, 0}, Row{Const::Direction::Right, 90, 180}}) {
    EXPECT_EQ(BoxingDisplayComponent::Angles(row.dir).x, row.scale);
    EXPECT_EQ(BoxingDisplayComponent::Angles(row.dir).y, row.bottom);
  }
  // Three cells of ice on a 480-pixel sprite: (3.66 - 0.15) / 4.8.
  EXPECT_NEAR(CrystalCrusherItemDisplayComponent::Fill(3.0f, 480.0f), 0.73125f, 1e-5f);
  EXPECT_NEAR(CrystalCrusherItemDisplayComponent::Fill(1.0f, 480.0f), 0.222917f, 1e-5f);
}

// A crystal crusher with an arm of three: the ice fills three cells, and drains to two 0.3 s after the first
// arm hit (the two ice hits before it leave the bar alone).
TEST_F(MachineViewsTest, TheIceDrainsCellByCell) {
  Start({{{1, 4}, 1014}, {{2, 4}, 1001}, {{3, 4}, 1001}, {{4, 4}, 1001}}, {{1002, 1}});
  auto* view = Shown<CrystalCrusherItemDisplayComponent>(1, 4);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->IceSprite(), "Crusher_crystal_01");
  EXPECT_NEAR(view->CurrentFill(), 0.73125f, 1e-5f);
  Gemstone* base = At(1, 4);
  base->Dispose();
  base->Dispose();
  Step(1.0f / 60.0f, 10);
  EXPECT_NEAR(view->CurrentFill(), 0.73125f, 1e-5f);
  base->Dispose();
  Step(1.0f / 60.0f, 30);
  EXPECT_NEAR(view->CurrentFill(), (2 * 1.22f - 0.15f) / 4.8f, 1e-3f);
}

// A glove of two lives: a hit starts the wobble; the shown length runs down to the life, then swings about it
// and settles there.
TEST_F(MachineViewsTest, TheGloveShortensThenWobbles) {
  Start({{{6, 4}, 1017}, {{5, 4}, 1013}, {{4, 4}, 1013}}, {{1006, 1}});
  auto* view = Shown<BoxingDisplayComponent>(6, 4);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->PlayTweenLife(), 2.0f);
  At(6, 4)->Dispose();
  EXPECT_TRUE(view->Wobbling());
  Step(1.0f / 60.0f, 6);  // 0.1 s: a third of the way down
  EXPECT_NEAR(view->PlayTweenLife(), 2.0f - 0.1f / 0.3f, 0.02f);
  float lowest = 2.0f;
  for (int i = 0; i < 200 && view->Wobbling(); ++i) {
    Step(1.0f / 60.0f);
    lowest = std::min(lowest, view->PlayTweenLife());
  }
  EXPECT_FALSE(view->Wobbling());
  EXPECT_NEAR(lowest, 0.9f, 0.02f);  // the first swing goes 0.1 below
  EXPECT_NEAR(view->PlayTweenLife(), 1.0f, 1e-4f);
}

class CellarViewTest : public MachineViewsTest {
 protected:
  void StartCellar(int32_t main) {
    Start({{{3, 3}, main}, {{4, 3}, 1054}, {{3, 4}, 1043}, {{4, 4}, 1044}}, {{1019, 10}});
    cellar = dynamic_cast<GemstoneEntity*>(At(3, 3));
    ASSERT_NE(cellar, nullptr);
    view = cellar->GetEntityComponent<NewCellarItemDisplayComponent>();
    ASSERT_NE(view, nullptr);
  }
  void Hit(GT color) {
    cellar->DataModel().triggerInfo = TriggerInfo{0, color, Const::Trigger::NearMatch};
    cellar->DataModel().DecLife();
  }
  std::vector<std::string> Bottles() const {
    std::vector<std::string> out;
    for (const auto& bottle : view->Nodes())
      out.push_back(bottle.node->name() + ":" + NewCellarItemDisplayComponent::ColorKey(bottle.color));
    return out;
  }
  GemstoneEntity* cellar = nullptr;
  NewCellarItemDisplayComponent* view = nullptr;
};

TEST_F(CellarViewTest, ARedMatchEmptiesOnlyTheRedBottleAtTheTopLeft) {
  StartCellar(20001);
  EXPECT_EQ(Bottles(), (std::vector<std::string>{"TL:red", "TR:yellow", "BR:blue", "BL:green"}));
  EXPECT_FALSE(cellar->gemstoneObj()->transform().Find("top2")->sceneObject().activeSelf());
  platform::SceneObject* tl = &cellar->gemstoneObj()->transform().Find("TL")->sceneObject();
  Hit(GT::Red);
  EXPECT_FALSE(tl->activeSelf());
  EXPECT_EQ(Bottles(), (std::vector<std::string>{"TR:yellow", "BR:blue", "BL:green"}));
  EXPECT_EQ(view->ShakeTimer(), 2.0f);
  Step(0.5f, 2);  // 1 s of game time: the liquids still wobble at 1 x 0.75
  EXPECT_NEAR(view->Nodes()[0].icon2->material().GetFloat("_Amplitude"), 0.75f, 1e-4f);
}

TEST_F(CellarViewTest, A1053CellarsFirstHitEmptiesNoBottle) {
  StartCellar(1053);
  EXPECT_TRUE(cellar->gemstoneObj()->transform().Find("top2")->sceneObject().activeSelf());
  cellar->Dispose();
  EXPECT_EQ(cellar->life(), 4);
  EXPECT_EQ(view->Nodes().size(), 4u);
  Step(1.0f / 60.0f, 2);
  Hit(GT::Red);
  EXPECT_EQ(Bottles(), (std::vector<std::string>{"TR:yellow", "BR:blue", "BL:green"}));
}

}  // namespace
}  // namespace Vantor::testing
