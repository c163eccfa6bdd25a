#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/Gemstone.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using PT = Const::PatternType;

class GemManagerMatchTest : public PlayTest {
 protected:
  void SetUp() override {
    AddLevel(4, LevelDoc(kStandingLine, 12, {{1, 5}}, 0));
    StartLevel(4);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
};

TEST_F(GemManagerMatchTest, ASearchKeepsOneGroupPerMatchAndAPendingCellAnswersAtOnce) {
  ASSERT_TRUE(manager->MatchGroupList().empty());
  EXPECT_FALSE(manager->CheckMatches({1, 3}, 1, false, GT::None));  // nothing up there
  // Only one colour asked for: the 1s are not found for another.
  EXPECT_FALSE(manager->CheckMatches({1, 0}, 3, false, GT::Green));
  EXPECT_TRUE(manager->CheckMatches({1, 0}, 3, false, GT::None));
  ASSERT_EQ(1u, manager->MatchGroupList().size());
  const MatchGroupPtr group = manager->MatchGroupList().front();
  EXPECT_EQ(PT::Simple, group->PatternType);
  EXPECT_EQ(3, group->CellCount);
  // The same match found again, from another cell or the whole board, joins the pending group.
  EXPECT_TRUE(manager->CheckMatches({2, 1}, 3, false, GT::None));
  EXPECT_TRUE(manager->CheckBoardMatches(GT::None));
  ASSERT_EQ(1u, manager->MatchGroupList().size());
  EXPECT_EQ(1u, manager->PendingMatchGroups());
  EXPECT_FALSE(manager->IsFinishMove());
  manager->ComposeReadyMatch();
  EXPECT_TRUE(manager->MatchGroupList().empty());
}

TEST_F(GemManagerMatchTest, RemovedGemsCarryTheirGroupAndFlyToTheLeftBottomCell) {
  std::vector<GemstoneRef> gems = {GemstoneRef(At(0, 0)), GemstoneRef(At(1, 0)), GemstoneRef(At(2, 0))};
  ASSERT_TRUE(manager->CheckMatches({1, 0}, 3, false, GT::None));
  manager->ComposeReadyMatch();
  std::set<int32_t> indices;
  for (const GemstoneRef& ref : gems) {
    Gemstone* g = ref.get();
    ASSERT_NE(nullptr, g);
    EXPECT_TRUE(g->isDispose());
    EXPECT_EQ(1, g->matchGroupId());
    EXPECT_EQ(PT::Simple, g->patternType());
    EXPECT_EQ(0.0f, g->targetPosIndex().x);
    EXPECT_EQ(0.0f, g->targetPosIndex().y);
    indices.insert(g->matchGroupIndex());
  }
  EXPECT_EQ((std::set<int32_t>{0, 1, 2}), indices);
  EXPECT_EQ(2, manager->ComposeMatchGroupIndex());
  // The neighbouring gems took no damage.
  EXPECT_FALSE(At(0, 1)->isDispose());
}

TEST_F(GemManagerMatchTest, AGroupWaitsWhileOneOfItsGemsIsLocked) {
  GemstoneRef first(At(0, 0));
  ASSERT_TRUE(manager->CheckMatches({1, 0}, 3, false, GT::None));
  // A locked gem makes the group invalid; it stays pending while the lock lasts, then goes.
  At(1, 0)->SetLock(0.1f);
  manager->ComposeReadyMatch();
  EXPECT_EQ(1u, manager->MatchGroupList().size());
  EXPECT_FALSE(At(0, 0)->isDispose());
  At(1, 0)->Unlock();
  manager->ComposeReadyMatch();
  EXPECT_TRUE(manager->MatchGroupList().empty());
  EXPECT_TRUE(first->isDispose());
}

TEST_F(GemManagerMatchTest, ADelayedPieceIsHeldOnceAndKilledAfterItsLongestDelay) {
  Gemstone* gem = At(3, 3);
  GemstoneRef ref(gem);
  const int32_t id = gem->InstanceId();
  manager->SetDelayDisposeStone(gem, true, 0.2f);
  manager->SetDelayDisposeStone(gem, false, 0.2f);
  EXPECT_TRUE(manager->hasDelayDisposeStones());
  EXPECT_TRUE(manager->IsDelayGemstone(id));
  EXPECT_EQ(1, manager->GetCountInDelayDisposeGemstone(gem->gemstoneType()));
  EXPECT_EQ(nullptr, At(3, 3));  // off the board
  EXPECT_FALSE(manager->IsFinishMove());
  // The level steps the piece on its own clock until the longest delay ends it.
  ASSERT_GT(StepsUntil([&] { return !manager->hasDelayDisposeStones(); }, 40), 0);
  EXPECT_FALSE(manager->IsDelayGemstone(id));
  Step(0.02f);
  EXPECT_EQ(nullptr, ref.get());
}

TEST_F(GemManagerMatchTest, RemovingAnEmptyCellOrNothingIsHarmless) {
  EXPECT_FALSE(manager->RemoveSelectGemstone(static_cast<Gemstone*>(nullptr), DamageParams::Default()));
  CellGridManager::RemoverGemstone(At(3, 3));
  EXPECT_TRUE(manager->RemoveSelectGemstone(platform::Vector2Int{3, 3}, DamageParams::Default()));
  DamageParams params = DamageParams::Default();
  params.DamageType = Const::GemDamageType::Normal;
  Gemstone* gem = At(0, 3);
  EXPECT_TRUE(manager->RemoveSelectGemstone(platform::Vector2Int{0, 3}, params));
  EXPECT_TRUE(gem->isDispose());
}

TEST_F(GemManagerMatchTest, AGroupCountsItsGemsUnderTheKindOfItsFirstGem) {
  // Four yellow gems (tile 4) in the bottom row of a fresh level, nothing else lined up.
  AddLevel(9, LevelDoc({{5, 1, 5, 1}, {1, 5, 1, 5}, {2, 3, 2, 3}, {4, 4, 4, 4}}, 12, {{1, 5}}, 0));
  StartLevel(9);
  ASSERT_EQ(0, manager->GetGemResult().GetCollectCount(Const::GemCollectType::Yellow));
  ASSERT_TRUE(manager->CheckMatches({1, 0}, 3, false, GT::None));
  ASSERT_EQ(4, manager->MatchGroupList().front()->CellCount);
  manager->ComposeReadyMatch();
  EXPECT_TRUE(manager->MatchGroupList().empty());
  EXPECT_EQ(4, manager->GetGemResult().GetCollectCount(Const::GemCollectType::Yellow));
}

}  // namespace
}  // namespace Vantor::testing
