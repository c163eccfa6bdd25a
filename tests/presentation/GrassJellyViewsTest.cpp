#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeManager.h"
#include "obstacles/GrassItemModels.h"
#include "obstacles/JellyItemModel.h"
#include "obstacles/ObstaclesFixture.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "presentation/GrassJellyDisplayModels.h"
#include "presentation/Presentation.h"
#include "presentation/ViewAssets.h"
#include "tests/presentation/ContentTemplates.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using platform::Vector2Int;

// Level boards of the obstacle fixture with the views on: templates from the content, no sprites, the clock
// stepped with the engine so next-frame redraws come.
class GrassJellyViewsTest : public ObstaclesTest {
 protected:
  GrassJellyViewsTest() {
    RegisterPresentation();
    TimeManager::Instance();
  }
  void Start(const std::map<Cell, std::map<std::string, int32_t>>& layers) {
    Global::ShowGemDisplay = true;
    nlohmann::json doc = LevelDoc(NineByNine(), 20, {{13, 20}, {49, 20}}, 0);
    for (const auto& [cell, entries] : layers)
      for (const auto& [key, tile] : entries)
        doc["cellData"][static_cast<size_t>(cell.second * 9 + cell.first)][key] = tile;
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    Step(1.0f / 60.0f, 2);
  }
  static CellGridInfo& CellAt(int32_t c, int32_t r) { return CellGridManager::GetCellItem(c, r); }
  template <typename View>
  static View* ViewOf(Gemstone* piece) {
    return piece != nullptr ? dynamic_cast<View*>(piece->DisplayModel()) : nullptr;
  }
  /// The shown piece of each quarter of the layer node, in the drawing order BR, TR, TL, BL.
  static std::vector<std::string> Quarters(platform::SceneObject* view, const std::string& layer) {
    std::vector<std::string> out;
    for (std::string_view quarter : LiquidDisplay::kQuarters) {
      platform::Transform* node = view->transform().Find(layer + "/" + std::string(quarter));
      std::string on;
      for (int32_t i = 0; node != nullptr && i < node->childCount(); ++i)
        if (node->GetChild(i)->sceneObject().activeSelf()) on += node->GetChild(i)->sceneObject().name();
      out.push_back(on);
    }
    return out;
  }

  ContentViewAssets views;
};

// Two lives at (4, 4) beside one life at (5, 4): the life-1 layers join along the shared edge, the life-2
// layer of (4, 4) stands alone.
TEST_F(GrassJellyViewsTest, BlueberryLayersJoinByLife) {
  Start({{{4, 4}, {{"grass", 32}}}, {{5, 4}, {{"grass", 31}}}});
  auto* two = ViewOf<BlueBerryDisplayModel>(CellAt(4, 4).grass.get());
  auto* one = ViewOf<BlueBerryDisplayModel>(CellAt(5, 4).grass.get());
  ASSERT_TRUE(two != nullptr && one != nullptr);
  platform::SceneObject* view = two->getGemstoneObj();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Quarters(view, "root/1"), (std::vector<std::string>{"lineH", "lineH", "corner", "corner"}));
  EXPECT_EQ(Quarters(view, "root/2"), (std::vector<std::string>{"corner", "corner", "corner", "corner"}));
  EXPECT_TRUE(view->transform().Find("root/2")->sceneObject().activeSelf());
  EXPECT_FALSE(one->getGemstoneObj()->transform().Find("root/2")->sceneObject().activeSelf());
  EXPECT_EQ(Quarters(one->getGemstoneObj(), "root/1"),
            (std::vector<std::string>{"corner", "corner", "lineH", "lineH"}));
}

// The life-2 grass loses a life: its own layer 2 hides; the neighbour hears and redraws the next frame.
TEST_F(GrassJellyViewsTest, SeveralNoticesInOneFrameRedrawOnceTheNextFrame) {
  Start({{{4, 4}, {{"grass", 32}}}, {{5, 4}, {{"grass", 32}}}, {{4, 5}, {{"grass", 32}}}});
  auto* view = ViewOf<BlueBerryDisplayModel>(CellAt(4, 4).grass.get());
  ASSERT_NE(view, nullptr);
  const int32_t before = view->Redraws();
  CellAt(5, 4).grass->Dispose();  // notice 1: a neighbour's life
  CellAt(4, 5).grass->Dispose();  // notice 2
  CellAt(4, 5).grass->Dispose();  // notices 3 and 4: a life and a dispose
  EXPECT_TRUE(view->RedrawPending());
  EXPECT_EQ(view->Redraws(), before);
  Step(1.0f / 60.0f);
  EXPECT_EQ(view->Redraws(), before + 1);
  EXPECT_FALSE(view->RedrawPending());
  Step(1.0f / 60.0f, 3);
  EXPECT_EQ(view->Redraws(), before + 1);
  // Layer 1 of (4, 4) now joins only to the right, where one life is left; above the grass went.
  EXPECT_EQ(Quarters(view->getGemstoneObj(), "root/1"),
            (std::vector<std::string>{"lineH", "lineH", "corner", "corner"}));
  EXPECT_EQ(Quarters(view->getGemstoneObj(), "root/2"),
            (std::vector<std::string>{"corner", "corner", "corner", "corner"}));
}

// A new jelly at (4, 4) beside the jelly at (3, 4): both views redraw once, in the next frame.
TEST_F(GrassJellyViewsTest, ANewJellyRedrawsItselfAndItsNeighbourOnce) {
  Start({{{3, 4}, {{"jelly", 156}}}, {{8, 8}, {{"jelly", 156}}}});
  auto* old = ViewOf<JellyDisplayModel>(CellAt(3, 4).jelly.get());
  auto* far = ViewOf<JellyDisplayModel>(CellAt(8, 8).jelly.get());
  ASSERT_TRUE(old != nullptr && far != nullptr);
  const int32_t oldBefore = old->Redraws(), farBefore = far->Redraws();
  manager->WaitTime(0.0f, [this] { controller().GetSpecialItemMgr<JellyItemManager>()->ExpandJelly({4, 4}); });
  Step(1.0f / 60.0f);  // the expansion, the notices at the frame's end
  auto* fresh = ViewOf<JellyDisplayModel>(CellAt(4, 4).jelly.get());
  ASSERT_NE(fresh, nullptr);
  Step(1.0f / 60.0f, 3);
  EXPECT_EQ(old->Redraws(), oldBefore + 1);
  EXPECT_EQ(fresh->Redraws(), 1);
  EXPECT_EQ(far->Redraws(), farBefore);
}

// Each blueberry view draws six values from the level's generator: two dot sprites and two positions.
TEST_F(GrassJellyViewsTest, EveryBlueberryViewDrawsSixLevelValues) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "views on" : "views off");
    Global::ShowGemDisplay = shown;
    RandomUtils::InitLevelRandom(11);
    platform::SceneObject* object = platform::SceneObject::Create("grass");
    auto* grass = object->AddComponent<GrassItemModel>();
    grass->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
    grass->init(32);
    EXPECT_EQ(grass->DisplayModel() != nullptr, shown);
    const int32_t next = RandomUtils::LevelRange(0, 1000000);
    RandomUtils::InitLevelRandom(11);
    if (shown) {
      RandomUtils::LevelRange(0, 3);
      RandomUtils::LevelRange(0, 3);
      for (int i = 0; i < 4; ++i) RandomUtils::LevelRange(-0.35f, 0.35f);
    }
    EXPECT_EQ(next, RandomUtils::LevelRange(0, 1000000));
    platform::DestroyImmediate(object);
  }
}

}  // namespace
}  // namespace Vantor::testing
