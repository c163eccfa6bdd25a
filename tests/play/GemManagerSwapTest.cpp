#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "assets/GameVibration.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "platform/core/Listener.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;

// The same swap, but once the three 1s are gone the pieces above fall onto a line of three 2s.
const std::vector<std::vector<int32_t>> kCascade = {
    {5, 4, 5, 4},
    {4, 5, 4, 5},
    {3, 2, 2, 4},
    {1, 1, 2, 1},
};

class GemManagerSwapTest : public PlayTest {
 protected:
  void Start(const std::vector<std::vector<int32_t>>& rows) {
    AddLevel(3, LevelDoc(rows, 12, {{1, 5}}, 0));
    StartLevel(3);
    ASSERT_TRUE(controller().BoardInitFinish());
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
  }
  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  static int32_t TileAt(int32_t c, int32_t r) {
    Gemstone* g = At(c, r);
    return g == nullptr ? -1 : g->tiledId();
  }
  /// The tiles of a row, left to right (-1 for an empty cell).
  static std::vector<int32_t> Row(int32_t r) {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c) out.push_back(TileAt(c, r));
    return out;
  }
  /// Engine frames of 0.02 s (tweens and the level step) until `done` holds: the frames taken, 0 when it
  /// never did within `max`.
  template <typename F>
  int FramesUntil(F done, int max = 500) {
    for (int i = 1; i <= max; ++i) {
      Step(0.02f);
      if (done()) return i;
    }
    return 0;
  }
  int FramesUntilIdle(int max = 500) {
    return FramesUntil([this] { return manager->IsFinishMove() && manager->MatchGroupList().empty(); }, max);
  }
};

TEST_F(GemManagerSwapTest, ASwapThatLinesUpThreeRemovesThemOnceLandedAndCountsTheMove) {
  Start(kOneMatch);
  Gemstone* moved = At(2, 0);
  Gemstone* partner = At(3, 0);
  ASSERT_NE(nullptr, moved);

  // The swipe reaches the level through the board's services.
  BoardServices::GemManager().DoSwap(platform::Ref<Gemstone>(moved), 3, 0);
  // Both cells are frozen and both pieces locked while they exchange places.
  EXPECT_TRUE(CellGridManager::isFreezeCell(2, 0));
  EXPECT_TRUE(CellGridManager::isFreezeCell(3, 0));
  EXPECT_TRUE(moved->isLock());
  EXPECT_TRUE(partner->isLock());
  EXPECT_TRUE(moved->isSwaping());
  EXPECT_EQ(moved, partner->swapGemstone());
  EXPECT_EQ(3, moved->ColumnIndex());
  // A second swap on a frozen cell is refused.
  manager->DoSwap(At(1, 0), 2, 0);
  EXPECT_EQ(1, TileAt(1, 0));

  const int32_t movesBefore = manager->MoveNum();
  ASSERT_GT(FramesUntil([&] { return manager->MoveNum() != movesBefore; }, 20), 0);
  EXPECT_EQ(11, manager->MoveNum());
  EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 2}), Row(0));  // not swapped back

  ASSERT_GT(FramesUntilIdle(), 0);
  // The three gems are gone and the columns above fell by one; nothing else matched.
  EXPECT_EQ((std::vector<int32_t>{2, 3, 2, 2}), Row(0));
  EXPECT_EQ((std::vector<int32_t>{4, 5, 4, 3}), Row(1));
  EXPECT_EQ((std::vector<int32_t>{5, 4, 5, 5}), Row(2));
  EXPECT_EQ((std::vector<int32_t>{-1, -1, -1, 4}), Row(3));
  EXPECT_EQ(2, manager->ComposeMatchGroupIndex());
  EXPECT_EQ(11, manager->MoveNum());
}

TEST_F(GemManagerSwapTest, ASwapWithoutAMatchSwapsBackForFree) {
  Start(kOneMatch);
  Gemstone* moved = At(0, 3);
  Gemstone* partner = At(1, 3);
  int32_t swipeBacks = 0;
  platform::Listener<void()> onBack("back", [&] { ++swipeBacks; });
  moved->Event().AddEventListener(GemstoneEventType::SwipeBack, onBack);
  partner->Event().AddEventListener(GemstoneEventType::SwipeBack, onBack);
  GameVibration::ClearRecords();

  manager->DoSwap(moved, 1, 3);
  EXPECT_EQ(moved, At(1, 3));
  // After the swap time both go back.
  ASSERT_GT(FramesUntil([&] { return swipeBacks > 0; }, 20), 0);
  EXPECT_EQ(2, swipeBacks);
  EXPECT_EQ(1u, GameVibration::records().size());
  ASSERT_GT(FramesUntilIdle(), 0);
  EXPECT_EQ(moved, At(0, 3));
  EXPECT_EQ(partner, At(1, 3));
  EXPECT_EQ(12, manager->MoveNum());
  EXPECT_EQ(nullptr, moved->swapGemstone());
  EXPECT_FALSE(moved->isChecked());
  EXPECT_FALSE(moved->isSwaping());
  EXPECT_FALSE(moved->isLock());
  EXPECT_FALSE(CellGridManager::isFreezeCell(0, 3));
}

TEST_F(GemManagerSwapTest, SwappingAGemWithASpecialItemSetsTheItemOffAndCountsTheMove) {
  Start(kOneMatch);
  Gemstone* item = At(3, 3);
  item->set_gemstoneType(Const::GemstoneType::Rocket);
  item->set_isNormal(false);
  item->set_isItem(true);
  manager->DoSwap(At(2, 3), 3, 3);
  ASSERT_GT(FramesUntil([&] { return manager->MoveNum() != 12; }, 20), 0);
  EXPECT_EQ(11, manager->MoveNum());
  EXPECT_TRUE(item->isUseing());
}

TEST_F(GemManagerSwapTest, ARefusedSwapChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(GemManager&)> block;
  };
  const std::vector<Case> cases = {
      {"frozen target",
       [](GemManager&) { CellGridManager::SetFreezeCellGrid(3, 0, 1.0f, Const::GridFreezeType::Default); }},
      {"locked piece", [](GemManager&) { At(2, 0)->SetLock(1.0f); }},
      {"static target", [](GemManager&) { At(3, 0)->set_isStaticItem(true); }},
      {"won level", [](GemManager& m) { m.set_NowGameState(GS::IsWin); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(kOneMatch);
    c.block(*manager);
    Gemstone* moved = At(2, 0);
    manager->DoSwap(moved, 3, 0);
    FramesUntil([] { return false; }, 15);
    EXPECT_EQ((std::vector<int32_t>{1, 1, 2, 1}), Row(0));
    EXPECT_EQ(moved, At(2, 0));
    EXPECT_EQ(12, manager->MoveNum());
    EXPECT_EQ(nullptr, moved->swapGemstone());
    EXPECT_TRUE(manager->MatchGroupList().empty());
  }
}

TEST_F(GemManagerSwapTest, SwipeTestsRefuseBlockedAndEmptyCells) {
  Start(kOneMatch);
  EXPECT_FALSE(manager->IsSwipeBlock(3, 0));
  EXPECT_TRUE(manager->IsSwipeBlock(-1, 0));
  EXPECT_TRUE(manager->IsSwipeBlock(4, 0));
  At(3, 0)->SetLock(1.0f);
  EXPECT_TRUE(manager->IsSwipeBlock(3, 0));
  EXPECT_FALSE(manager->IsSwipeBlock(At(2, 1), 2, 2));
  // The player never swipes into an empty cell.
  CellGridManager::RemoverGemstone(At(2, 3));
  EXPECT_TRUE(manager->IsSwipeBlock(At(2, 2), 2, 3));
  // The automatic player's test refuses an empty target and a plain swap with no match on the board.
  EXPECT_FALSE(manager->IsCanSwap(At(2, 2), 2, 3));
  EXPECT_FALSE(manager->IsCanSwap(At(0, 2), 1, 2));
}

TEST_F(GemManagerSwapTest, PiecesFallingIntoALineAreRemovedToo) {
  Start(kCascade);
  // The two 2s that fall onto the moved 2.
  std::vector<GemstoneRef> falling = {GemstoneRef(At(1, 1)), GemstoneRef(At(2, 1))};
  manager->DoSwap(At(2, 0), 3, 0);
  bool sawFall = false, removedInTheAir = false;
  ASSERT_GT(FramesUntil([&] {
              for (const GemstoneRef& ref : falling) {
                Gemstone* g = ref.get();
                if (g == nullptr) continue;
                sawFall = sawFall || g->isFallIn();
                removedInTheAir = removedInTheAir || (g->isDispose() && (g->isFallIn() || g->RowIndex() != 0));
              }
              return manager->IsFinishMove() && manager->MatchGroupList().empty();
            }),
            0);
  EXPECT_TRUE(sawFall);
  EXPECT_FALSE(removedInTheAir);
  // First the three 1s, then the three 2s the fall lined up: two groups, one move.
  EXPECT_EQ(3, manager->ComposeMatchGroupIndex());
  EXPECT_EQ(11, manager->MoveNum());
  EXPECT_EQ((std::vector<int32_t>{3, 5, 4, 4}), Row(0));
  EXPECT_EQ((std::vector<int32_t>{4, 4, 5, 5}), Row(1));
  EXPECT_EQ((std::vector<int32_t>{5, -1, -1, 4}), Row(2));
  EXPECT_EQ((std::vector<int32_t>{-1, -1, -1, -1}), Row(3));
}

TEST_F(GemManagerSwapTest, ASwapMatchNeedsAPairOrASquareAtTheNewCell) {
  // A 5 x 5 board whose pieces all get a type other than Blue; each case makes some cells Blue, among them
  // the moved gem A, and asks whether A moved to (2, 2) completes a line or a square there.
  AddLevel(5, LevelDoc(std::vector<std::vector<int32_t>>(5, std::vector<int32_t>(5, 2)), 12, {{1, 5}}, 0));
  StartLevel(5);
  using V = platform::Vector2Int;
  struct Case {
    const char* name;
    V a;
    std::vector<V> blue;
    bool match;
  };
  const V to{2, 2};
  const std::vector<Case> cases = {
      {"between two across", {2, 3}, {{1, 2}, {3, 2}}, true},
      {"right end of a row", {2, 3}, {{0, 2}, {1, 2}}, true},
      {"left end of a row", {2, 3}, {{3, 2}, {4, 2}}, true},
      {"between two up and down", {1, 2}, {{2, 1}, {2, 3}}, true},
      {"top of a column", {1, 2}, {{2, 0}, {2, 1}}, true},
      {"bottom of a column", {1, 2}, {{2, 3}, {2, 4}}, true},
      {"square up left", {3, 2}, {{1, 2}, {2, 3}, {1, 3}}, true},
      {"square up right", {1, 2}, {{3, 2}, {2, 3}, {3, 3}}, true},
      {"square down left", {3, 2}, {{1, 2}, {2, 1}, {1, 1}}, true},
      {"square down right", {1, 2}, {{3, 2}, {2, 1}, {3, 1}}, true},
      {"one partner only", {2, 3}, {{1, 2}}, false},
      {"square without its corner", {3, 2}, {{1, 2}, {2, 3}}, false},
      {"A's own old cell is no partner", {1, 2}, {{0, 2}}, false},
      {"A two cells away", {2, 4}, {{1, 2}, {3, 2}}, false},
  };
  auto colour = [](const std::vector<V>& blue) {
    for (int32_t c = 0; c < 5; ++c)
      for (int32_t r = 0; r < 5; ++r) At(c, r)->set_gemstoneType(static_cast<Const::GemstoneType>(2 + (c + 2 * r) % 4));
    for (const V& cell : blue) At(cell.x, cell.y)->set_gemstoneType(Const::GemstoneType::Blue);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<V> blue = c.blue;
    blue.push_back(c.a);
    colour(blue);
    EXPECT_EQ(c.match, manager->IsSwapMatch(At(c.a.x, c.a.y), to));
  }
  // A special item lines up nothing.
  colour({{2, 3}, {1, 2}, {3, 2}});
  At(2, 3)->set_isNormal(false);
  EXPECT_FALSE(manager->IsSwapMatch(At(2, 3), to));
  At(2, 3)->set_isNormal(true);
  // The pair form asks both ways: B moved up to A's cell completes the row of Blues there.
  colour({{2, 2}, {1, 3}, {3, 3}});
  EXPECT_TRUE(manager->IsSwapMatch(At(2, 3), At(2, 2)));
  EXPECT_TRUE(manager->IsSwapMatch(At(2, 2), At(2, 3)));
  EXPECT_FALSE(manager->IsSwapMatch(At(2, 3), nullptr));
}

}  // namespace
}  // namespace Vantor::testing
