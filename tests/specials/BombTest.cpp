// The bomb on 9 x 9 boards without views or refills, at 60 fps. The level's delays count whole milliseconds,
// 16 a frame: the lone bomb's 0.03 s kill comes with frame 2, the two bombs' 2 s build-up with frame 125. A
// swap resolves after 0.11 s, in frame 7. A 5 x 5 blast ends on its tenth call, a 9 x 9 on its sixteenth.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SpecialsFixture.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "play/GemController.h"
#include "play/GemResult.h"
#include "specials/BombItemModel.h"
#include "specials/RectDamager.h"
#include "specials/RocketItemModel.h"

namespace Vantor::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

/// The cells of columns c0..c1 and rows r0..r1, column by column, leaving out `skip`.
Cells Block(int32_t c0, int32_t c1, int32_t r0, int32_t r1, const Cells& skip = {}) {
  Cells out;
  for (int32_t c = c0; c <= c1; ++c)
    for (int32_t r = r0; r <= r1; ++r)
      if (std::find(skip.begin(), skip.end(), std::pair{c, r}) == skip.end()) out.emplace_back(c, r);
  return out;
}

class BombTest : public SpecialsTest {
 protected:
  BombItemModel* Bomb(int32_t c, int32_t r) { return dynamic_cast<BombItemModel*>(At(c, r)); }
  int32_t BombsCounted() { return manager->GetGemResult().GetCollectCount(Const::GemCollectType::Bomb); }
  std::map<Cell, GemstoneRef> pieces;
};

TEST_F(BombTest, TheFactoryMakesTheBombAsASpecialItem) {
  StartBoard(NineByNine({{{4, 4}, 40}}));
  BombItemModel* bomb = Bomb(4, 4);
  ASSERT_NE(nullptr, bomb);
  EXPECT_EQ(Const::GemstoneType::Bomb, bomb->gemstoneType());
  EXPECT_EQ(40, bomb->tiledId());
  EXPECT_TRUE(bomb->isItem());
  EXPECT_EQ(nullptr, bomb->DamageConfig());
}

struct TriggerCase {
  const char* name;
  Const::Trigger trigger;
  bool explodes;
};

class BombTriggerTest : public BombTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(BombTriggerTest, ALightSpheresTriggerNeitherCountsNorExplodesTheBomb) {
  StartBoard(NineByNine({{{4, 4}, 40}}));
  BombItemModel* bomb = Bomb(4, 4);
  ASSERT_NE(nullptr, bomb);
  GemstoneRef held(bomb);
  pieces = Snapshot();
  int32_t blasts = 0;
  bomb->Event().AddEventListener(GemstoneEventType::BombTrigger, platform::Listener<void()>([&blasts] { ++blasts; }));
  bomb->set_trigger(GetParam().trigger);
  manager->AutoUseItem(bomb);
  EXPECT_EQ(GetParam().explodes ? 1u : 0u, controller().TimeEffects().size());
  EXPECT_EQ(GetParam().explodes ? 1 : 0, blasts);
  EXPECT_EQ(GetParam().explodes ? 1 : 0, BombsCounted());
  // Gone 0.03 s later either way.
  Frames(1);
  EXPECT_FALSE(held.get() == nullptr || held->isDestroying());
  Frames(1);
  EXPECT_TRUE(held.get() == nullptr || held->isDestroying());
  Frames(10);
  EXPECT_EQ(GetParam().explodes ? Block(2, 6, 2, 6, {{4, 4}}) : Cells{}, Cleared(pieces, {{4, 4}}));
}

INSTANTIATE_TEST_SUITE_P(Triggers, BombTriggerTest,
                         ::testing::Values(TriggerCase{"plainHit", Const::Trigger::None, true},
                                           TriggerCase{"rocket", Const::Trigger::Rocket, true},
                                           TriggerCase{"lightSphere", Const::Trigger::LightSphere, false}),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BombTest, ABombSwappedWithAGemExplodesFiveByFiveAtItsNewCellAndCountsOnce) {
  // The bomb goes right onto (5, 4); the gem coming to (4, 4) lines nothing up.
  StartBoard(NineByNine({{{4, 4}, 40}}));
  BombItemModel* bomb = Bomb(4, 4);
  ASSERT_NE(nullptr, bomb);
  manager->DoSwap(bomb, 5, 4);
  Frames(7);
  ASSERT_TRUE(bomb->isUseing());
  ASSERT_EQ(1u, controller().TimeEffects().size());
  pieces = Snapshot();
  Frames(10);
  EXPECT_TRUE(controller().TimeEffects().empty());
  EXPECT_EQ(Block(3, 7, 2, 6, {{5, 4}}), Cleared(pieces, {{5, 4}}));
  EXPECT_EQ(1, BombsCounted());
}

TEST_F(BombTest, TwoBombsBuildUpForTwoSecondsThenBlastNineByNineAroundThePartnersCell) {
  // The bomb at (2, 4) slides onto its partner at (3, 4) and is used; two items keep their cells, so the
  // blast centres on the partner's cell (3, 4): columns 0 to 7, every row.
  StartBoard(NineByNine({{{2, 4}, 40}, {{3, 4}, 40}}));
  BombItemModel* moved = Bomb(2, 4);
  BombItemModel* partner = Bomb(3, 4);
  ASSERT_NE(nullptr, moved);
  ASSERT_NE(nullptr, partner);
  pieces = Snapshot();
  int32_t preTriggers = 0;
  moved->Event().AddEventListener(GemstoneEventType::BombBombPreTrigger,
                                  platform::Listener<void(int32_t)>([&preTriggers](int32_t v) { preTriggers += v; }));
  manager->DoSwap(moved, 3, 4);
  Frames(7);
  ASSERT_TRUE(moved->isUseing());
  EXPECT_EQ(2, preTriggers);
  Frames(124);
  EXPECT_TRUE(controller().TimeEffects().empty());
  EXPECT_EQ(Cells{}, Cleared(pieces, {{2, 4}, {3, 4}}));
  Frames(1);
  ASSERT_EQ(1u, controller().TimeEffects().size());
  auto* blast = dynamic_cast<RectDamager*>(controller().TimeEffects()[0].get());
  ASSERT_NE(nullptr, blast);
  EXPECT_EQ((platform::RectInt{0, 0, 7, 8}), blast->DamageRect());
  Frames(16);
  EXPECT_TRUE(controller().TimeEffects().empty());
  EXPECT_EQ(Block(0, 7, 0, 8, {{2, 4}, {3, 4}}), Cleared(pieces, {{2, 4}, {3, 4}}));
  // Bombs are not counted alone in a pair.
  EXPECT_EQ(0, BombsCounted());
}

struct CrossCase {
  const char* name;
  Cells cleared;      // cells emptied before the swap (nothing above them falls in)
  int32_t killFrame;  // frames from the launch of the cross to the kill
};

class BombRocketTest : public BombTest, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(BombRocketTest, ABombAndARocketLaunchTheHugeCrossAndGoAfterTheCrossTime) {
  // The bomb at (3, 2) slides onto the rocket at (4, 2) and is used at once; the two keep their cells and the
  // cross centres on the rocket's (4, 2). The reach: the farthest occupied cell of row 2 and of column 4 from
  // (4, 2). A full board: 4 left and 4 right, 2 down and 6 up; so (6 + 2) x 0.066 = 0.528 s, 33 frames. With
  // (4, 6..8) emptied the column reaches 3 up, and with column 8 emptied from row 2 up the row reaches 4 left
  // and 3 right: (4 + 2) x 0.066 = 0.396 s, 25 frames.
  StartBoard(NineByNine({{{3, 2}, 40}, {{4, 2}, 20}}));
  for (const auto& [c, r] : GetParam().cleared) Clear(c, r);
  BombItemModel* bomb = Bomb(3, 2);
  ASSERT_NE(nullptr, bomb);
  GemstoneRef held(bomb), rocket(At(4, 2));
  manager->DoSwap(bomb, 4, 2);
  Frames(1);
  ASSERT_TRUE(bomb->isUseing());
  // 1.2 s on the bomb's own clock: 75 frames after the use.
  int32_t frames = 0;
  while (bomb->rocketAnimation()->Entries().empty() && frames < 100) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(75, frames);
  EXPECT_EQ(12u, bomb->rocketAnimation()->Entries().size());
  EXPECT_EQ(platform::Vector2Int(4, 2), bomb->rocketAnimation()->SourceGrid());
  EXPECT_TRUE(rocket.get() == nullptr || rocket->isDestroying());
  int32_t alive = 0;
  while (held.get() != nullptr && !held->isDestroying() && alive < 100) {
    Frames(1);
    ++alive;
  }
  EXPECT_EQ(GetParam().killFrame, alive);
}

Cells Emptied() {
  Cells cells = {{4, 6}, {4, 7}, {4, 8}};
  for (int32_t r = 2; r <= 8; ++r) cells.emplace_back(8, r);
  return cells;
}

INSTANTIATE_TEST_SUITE_P(Reach, BombRocketTest,
                         ::testing::Values(CrossCase{"fullBoard", {}, 33}, CrossCase{"partlyEmpty", Emptied(), 25}),
                         [](const ::testing::TestParamInfo<CrossCase>& info) { return std::string(info.param.name); });

TEST_F(BombTest, TheMergedAreaOfTwoBombsTwoCellsApartHoldsEachCellOnceJellyWinning) {
  // Bombs at (2, 2) and (4, 2); jelly under the second. The first bomb's square in order, without its own
  // cell; then what the second adds: the first bomb's cell and columns 5 and 6. Every cell the second covers
  // spreads jelly, its own cell (from the first bomb's square) does not.
  StartBoard(NineByNine({{{2, 2}, 40}, {{4, 2}, 40}}));
  CellGridManager::SetCellItem(4, 2, MakePiece(4, 2, Const::GemstoneType::Marble));
  const std::vector<BombGrid> grids = BombItemModel::GetBombTotalDamageGrid({At(2, 2), nullptr, At(4, 2)});
  Cells expected = Block(0, 4, 0, 4, {{2, 2}});
  expected.emplace_back(2, 2);
  for (const auto& cell : Block(5, 6, 0, 4)) expected.push_back(cell);
  Cells got;
  for (const BombGrid& grid : grids) got.emplace_back(grid.Pos.x, grid.Pos.y);
  EXPECT_EQ(expected, got);
  for (const BombGrid& grid : grids) {
    const bool underSecond = grid.Pos.x >= 2 && !(grid.Pos.x == 4 && grid.Pos.y == 2);
    EXPECT_EQ(underSecond, grid.ExpandJelly) << grid.Pos.x << "," << grid.Pos.y;
  }
  EXPECT_TRUE(BombItemModel::GetBombTotalDamageGrid({}).empty());
}

}  // namespace
}  // namespace Vantor::testing
