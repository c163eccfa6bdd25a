/*
 * Drives the views of chains, soil, leaves and cups through their models and checks what a player
 * would see or hear. Each test puts a piece on the board with Shown, gets its view with ViewOf,
 * then hits, regrows or touches it and reads scene nodes and the view's counters. The leaf tests
 * also change process-wide state, the fruit loader and the LeafAnimation flag, which the fixture's
 * destructor clears again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "board/GemstoneEventType.h"
#include "obstacles/CoverItemModels.h"
#include "obstacles/GroupedBlockers.h"
#include "platform/scene/Transform.h"
#include "presentation/CoverDisplayModels.h"
#include "presentation/GroupedBlockerViews.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

class CoverViewsTest : public ViewTest {
 protected:
  // The fruit loader set by a test captures that test's locals by reference, so it must not stay
  // installed after the test. The flag is erased, not set to false, because a missing entry means
  // that leaf animation is on.
  ~CoverViewsTest() override {
    LeafDisplayModel::SetFruitLoader(nullptr);
    Global::BoolData.erase("LeafAnimation");
  }
  // A null node counts as inactive, so tests assert that a node exists before they expect it to be
  // hidden.
  static bool Active(platform::SceneObject* node) { return node != nullptr && node->activeSelf(); }
};

TEST_F(CoverViewsTest, AChainHidesLifeTwoThenLifeOne) {
  Gemstone* chain = Shown<ChainItemModel>(150);
  auto* view = ViewOf<ChainDisplayModel>(chain);
  ASSERT_NE(view, nullptr);
  // Entry i is the node for life i + 1: the hit from life 2 to 1 hides entry 1, and the next one
  // hides entry 0.
  ASSERT_EQ(view->LifeGo().size(), 2u);
  platform::SceneObject* life1 = view->LifeGo()[0].get();
  platform::SceneObject* life2 = view->LifeGo()[1].get();
  ASSERT_TRUE(life1 != nullptr && life2 != nullptr);
  EXPECT_EQ(life1->name(), "life1");
  EXPECT_TRUE(Active(life1) && Active(life2));
  chain->Dispose();
  EXPECT_TRUE(Active(life1));
  EXPECT_FALSE(Active(life2));
  chain->Dispose();
  EXPECT_FALSE(Active(life1));
}

TEST_F(CoverViewsTest, SoilShowsItsCracksWithAKnockAndGrowsBackSilently) {
  Gemstone* soil = Shown<SoilItemModel>(108);
  auto* view = ViewOf<SoilDisplayModel>(soil);
  ASSERT_NE(view, nullptr);
  platform::SceneObject* item = view->getGemstoneObj();
  ASSERT_NE(item, nullptr);
  platform::Transform* icon = item->transform().Find("icon");
  platform::Transform* effectNode = item->transform().Find("icon/effectNode");
  ASSERT_TRUE(icon != nullptr && effectNode != nullptr);
  EXPECT_FALSE(icon->sceneObject().activeSelf());
  soil->Dispose();  // 4 -> 3
  EXPECT_TRUE(icon->sceneObject().activeSelf());
  // The sprite's number is the life that is left: 3 after the first hit on a soil of life 4, then
  // 2.
  EXPECT_EQ(view->ShownSprite(), "Assets/ArtRes/Gem/Texture/Soil.spriteatlas[soil_bomb3]");
  EXPECT_FALSE(effectNode->sceneObject().activeSelf());
  soil->Dispose();  // 3 -> 2
  EXPECT_EQ(view->ShownSprite(), "Assets/ArtRes/Gem/Texture/Soil.spriteatlas[soil_bomb2]");
  EXPECT_EQ(view->Sounds(), (std::vector<std::string>{"Gemstone/tu1", "Gemstone/tu2"}));
  soil->SetLife(3);  // grows back
  EXPECT_EQ(view->Recoveries(), 1);
  EXPECT_EQ(view->Sounds().size(), 2u);
  soil->Dispose();
  soil->Dispose();  // 3 -> 2 -> 1
  // The effect node stays off at life 3 and is on at the last life.
  EXPECT_TRUE(effectNode->sceneObject().activeSelf());
  EXPECT_EQ(view->Breaks(), 0);
  // Three events in a row at life 1 must count as a single break.
  for (int i = 0; i < 3; ++i) soil->Event().Invoke(GemstoneEventType::NeighborDispose, platform::Vector2Int(0, 0));
  EXPECT_EQ(view->Breaks(), 1);
}

TEST_F(CoverViewsTest, ALeafNeverSwaysWithLeafAnimationOff) {
  Gemstone* leaf = Shown<LeafItemModel>(33);
  auto* view = ViewOf<LeafDisplayModel>(leaf);
  ASSERT_NE(view, nullptr);
  Global::BoolData["LeafAnimation"] = false;
  view->onTouchEnd();
  view->PlayAllAnimation();
  EXPECT_EQ(view->Sways(), 0);
  Global::BoolData["LeafAnimation"] = true;
  view->onTouchEnd();
  EXPECT_EQ(view->Sways(), 1);
  EXPECT_TRUE(view->Playing());
  view->onTouchEnd();  // one sway at a time
  EXPECT_EQ(view->Sways(), 1);
  Global::BoolData.erase("LeafAnimation");
  EXPECT_TRUE(LeafDisplayModel::IsAnimationEnable());
}

// The fruit arrives when its load completes: only on the same live leaf that still has its fruit life.
TEST_F(CoverViewsTest, ALateFruitStaysOffABrokenOrDestroyedLeaf) {
  std::vector<std::function<void(const platform::Template*)>> pending;
  std::vector<std::string> keys;
  LeafDisplayModel::SetFruitLoader([&](const std::string& key, std::function<void(const platform::Template*)> done) {
    keys.push_back(key);
    pending.push_back(std::move(done));
  });
  Gemstone* whole = Shown<LeafItemModel>(1092);
  Gemstone* broken = Shown<LeafItemModel>(1092);
  Gemstone* gone = Shown<LeafItemModel>(1092);
  Shown<LeafItemModel>(33);  // no fruit
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(keys[0], "Assets/ArtRes/Gem/Prefab/Fruit_Num2.prefab");  // cell (0, 0): even
  auto* wholeView = ViewOf<LeafDisplayModel>(whole);
  auto* brokenView = ViewOf<LeafDisplayModel>(broken);
  // One hit spends the fruit life but leaves the leaf alive at life 1, which is a different case
  // from the destroyed leaf below.
  broken->Dispose();
  ASSERT_EQ(broken->life(), 1);
  platform::DestroyImmediate(&gone->sceneObject());
  const platform::Template* fruit = Template(keys[0]);
  ASSERT_NE(fruit, nullptr);
  // The third callback belongs to the destroyed leaf, so it must cope with its target being gone.
  for (auto& done : pending) done(fruit);
  EXPECT_NE(wholeView->FruitGo(), nullptr);
  EXPECT_EQ(brokenView->FruitGo(), nullptr);
  // The whole leaf's fruit breaks off at its first hit.
  whole->Dispose();
  // The fruit node is switched off, not removed, so FruitGo still returns it.
  EXPECT_FALSE(wholeView->FruitGo()->activeSelf());
}

TEST_F(CoverViewsTest, ACupShakesOnceAtATime) {
  Gemstone* cup = Shown<SunnyDollHolderItemModel>(115);
  auto* view = ViewOf<SunnyDollHolderDisplayModel>(cup);
  ASSERT_NE(view, nullptr);
  cup->onTouchEnd();
  EXPECT_TRUE(view->Shaking());
  cup->Event().Invoke(GemstoneEventType::Shake, 0.05f);
  EXPECT_EQ(view->Shakes(), 1);
  // 70 frames of 1/60 s are about 1.17 s, long enough for the shake to end and a new one to be
  // accepted.
  Step(1.0f / 60.0f, 70);
  EXPECT_FALSE(view->Shaking());
  cup->Event().Invoke(GemstoneEventType::Shake, 0.05f);
  EXPECT_EQ(view->Shakes(), 2);
}

}  // namespace
}  // namespace Vantor::testing
