/*
 * Machines that cover several cells are placed on a real level board, damaged, and checked through
 * the view of their main cell. Start builds and starts the level, SpecialHit sends item damage
 * through the grid manager, and ViewAt fetches the view in the type a test expects. Some tests go
 * round that path and lower the life on the data model or publish a message themselves. The cellar
 * test compares the board's result with draws made beforehand from the same generator state, and
 * the pool test needs no board at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/TriggerInfo.h"
#include "foundation/EffectObj.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeManager.h"
#include "obstacles/ColorMachines.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/TwoByTwoBlockers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Template.h"
#include "presentation/EffectsPool.h"
#include "presentation/Presentation.h"
#include "presentation/TwoByTwoViews.h"
#include "presentation/ViewAssets.h"
#include "tests/presentation/ContentTemplates.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

// Level boards of the obstacle fixture, the machine's main cell at (3, 3), views on or off.
class TwoByTwoViewsTest : public ObstaclesTest {
 protected:
  TwoByTwoViewsTest() {
    RegisterPresentation();
    TimeManager::Instance();
  }
  // The display switch is global and must be set before the level starts, since the pieces are
  // made then. A failed assertion in here leaves only this helper, and the test body runs on.
  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets,
             bool shown = true) {
    Global::ShowGemDisplay = shown;
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, targets, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  // Arguments go bottom row first, left to right; the row index grows upwards, so the top left
  // part lands on (3, 4).
  static std::map<Cell, int32_t> Block(int32_t bl, int32_t br, int32_t tl, int32_t tr) {
    return {{{3, 3}, bl}, {{4, 3}, br}, {{3, 4}, tl}, {{4, 4}, tr}};
  }
  // Gives null for an empty cell, for a piece without a view and for a view of another type, so
  // one null check in the test covers all three.
  template <typename View>
  static View* ViewAt(int32_t c, int32_t r) {
    Gemstone* piece = At(c, r);
    return piece != nullptr ? dynamic_cast<View*>(piece->DisplayModel()) : nullptr;
  }
  void SpecialHit(Gemstone* piece) {
    DamageParams params = DamageParams::Default();
    params.DamageType = Const::GemDamageType::Item;
    manager->RemoveSelectGemstone(piece, params);
  }

  ContentViewAssets views;
};

TEST_F(TwoByTwoViewsTest, TheJamMachineLightsOneMoreLightPerLostLife) {
  Start(Block(55, 56, 45, 46), {{22, 1}});
  auto* view = ViewAt<JamMachineDisplayModel>(3, 3);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LightsOn(), 0);
  std::vector<int32_t> lights;
  for (int i = 0; i < 4; ++i) {
    // The piece is looked up again for each hit rather than kept in a pointer.
    SpecialHit(At(3, 3));
    lights.push_back(view->LightsOn());
  }
  EXPECT_EQ(lights, (std::vector<int32_t>{1, 2, 3, 4}));
}

// Two special hits on a plain cellar: the first empties quadrant k1 of four; with the view that quadrant leaves
// the map and the second draw picks among the three left, without it the second draw picks among all four
// again (and may hit the emptied one).
class CellarSeedTest : public TwoByTwoViewsTest, public ::testing::WithParamInterface<bool> {};

// Rehearses the two draws on the level's generator, rewinds it, then lets the real hits make them.
// With the view, if both draws give 1, the first takes BR out and the second means TL in the
// shortened list; without it, both mean BR and three colours remain.
TEST_P(CellarSeedTest, ARocketsQuadrantFollowsTheLevelsGeneratorWithAndWithoutTheView) {
  const bool shown = GetParam();
  Start(Block(53, 54, 43, 44), {{19, 10}}, shown);
  auto* cellar = dynamic_cast<CellarItemModel*>(At(3, 3));
  ASSERT_NE(cellar, nullptr);
  EXPECT_EQ(cellar->DisplayModel() != nullptr && dynamic_cast<CellarDisplayModel*>(cellar->DisplayModel()) != nullptr,
            shown);
  // A copy of the generator's whole state, taken after the level start has made its own draws. Any
  // extra draw by a hit or by the frames between the hits would shift the second pick and fail the
  // comparison.
  const auto saved = *RandomUtils::levelRandom();
  std::vector<std::pair<std::string, GT>> expected = {
      {"BL", GT::Yellow}, {"BR", GT::Blue}, {"TL", GT::Red}, {"TR", GT::Green}};
  for (int hit = 0; hit < 2; ++hit) {
    const int32_t k = RandomUtils::LevelRange(0, static_cast<int32_t>(expected.size()));
    expected[static_cast<size_t>(k)].second = GT::None;
    if (shown) expected.erase(expected.begin() + k);
  }
  *RandomUtils::levelRandom() = saved;
  SpecialHit(cellar);
  Step(1.0f / 60.0f, 2);
  SpecialHit(cellar);
  EXPECT_EQ(cellar->getTargetColorType(), expected);
  // Holds in both runs: a hit costs a life even when it draws a quadrant that is already empty.
  EXPECT_EQ(cellar->life(), 2);
}
INSTANTIATE_TEST_SUITE_P(ViewsOnAndOff, CellarSeedTest, ::testing::Bool());

TEST_F(TwoByTwoViewsTest, AGreenHitBurnsCandleTwoThenCandleOne) {
  Start(Block(106, 107, 96, 97), {{31, 9}});
  Gemstone* box = At(3, 3);
  auto* view = ViewAt<ExplosiveBoxDisplayModel>(3, 3);
  ASSERT_NE(view, nullptr);
  for (int i = 0; i < 2; ++i) {
    // The view learns the colour from the trigger info, so it is written before each lost life
    // instead of relying on the earlier one still being there.
    box->DataModel().triggerInfo = TriggerInfo{0, GT::Green, Const::Trigger::NearMatch};
    ASSERT_TRUE(box->DataModel().DecLife());
  }
  EXPECT_EQ(view->Burnt(), (std::vector<std::string>{"green2", "green1"}));
}

TEST_F(TwoByTwoViewsTest, ALampBreaksABulbPerLifeAndFadesToItsNextColour) {
  std::map<Cell, int32_t> tiles;
  // Rows are listed from the bottom up: 126 goes to the main cell (3, 3) and 120 to the far corner
  // (5, 5).
  const int32_t parts[3][3] = {{126, 139, 140}, {128, 129, 130}, {118, 119, 120}};
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 3; ++c) tiles[{3 + c, 3 + r}] = parts[r][c];
  Start(tiles, {{36, 9}});
  auto* view = ViewAt<DropLampDisplayModel>(3, 3);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->LitBulbs(), 6);
  for (int i = 0; i < 5; ++i) SpecialHit(At(3, 3));
  EXPECT_EQ(view->LitBulbs(), 1);
  Publish(EventMsg::OneDamageStart, static_cast<int32_t>(GT::DropLamp));
  EXPECT_EQ(view->ColorName(), "green");
  EXPECT_FLOAT_EQ(view->AniTimer(), 0.5f);
  Step(0.25f);
  EXPECT_NEAR(view->AniTimer(), 0.25f, 1e-4f);
  // 0.25 s are left and 0.3 s pass, so the timer must stop at exactly 0 and not run on to −0.05.
  Step(0.3f);
  EXPECT_EQ(view->AniTimer(), 0.0f);
}

// The box slows the blast it takes from the pool; the next user of that instance gets it at its own speed.
TEST_F(TwoByTwoViewsTest, ThePoolGivesABlastBackAtItsOwnSpeed) {
  // Start is not called here, so the switch is set by hand before the pool is used.
  Global::ShowGemDisplay = true;
  EffectsPool::Init();
  platform::SceneObject* blast = EffectsPool::Instance()->LoadPropsEffect("BombItemBroke_5x5");
  ASSERT_NE(blast, nullptr);
  auto systems = blast->GetComponentsInChildren<platform::ParticleSystem>(true);
  ASSERT_FALSE(systems.empty());
  const float speed = systems[0]->settings().startSpeed;
  // The settings are changed on a copy and reach the particle system only through set_settings.
  platform::ParticleSettings slowed = systems[0]->settings();
  slowed.startSpeed = speed * 0.7f;
  systems[0]->set_settings(slowed);
  blast->GetComponent<EffectObj>()->PushToPool();
  platform::SceneObject* again = EffectsPool::Instance()->LoadPropsEffect("BombItemBroke_5x5");
  // Without this check the speed below would prove nothing, as a fresh instance would have the
  // template's speed anyway.
  ASSERT_EQ(again, blast);  // the same instance, handed out again
  EXPECT_FLOAT_EQ(again->GetComponentsInChildren<platform::ParticleSystem>(true)[0]->settings().startSpeed, speed);
}

}  // namespace
}  // namespace Vantor::testing
