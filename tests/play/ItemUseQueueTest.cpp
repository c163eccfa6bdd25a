// The item use queue on a small board: which tick sets each queued item off, pieces that are gone or used by
// their turn, a queue without interval, and the locks that keep queued pieces still.

#include <gtest/gtest.h>

#include <vector>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/GemController.h"
#include "play/ItemUseQueue.h"
#include "tests/play/PlayFixture.h"

namespace Vantor::testing {
namespace {

class ItemUseQueueTest : public PlayTest {
 protected:
  void SetUp() override {
    AddLevel(3, LevelDoc(kOneMatch, 20, {{1, 50}}, 0));
    StartLevel(3);
    ASSERT_TRUE(controller().BoardInitFinish());
    // Three gems of the top row stand in for special items: using one disposes it.
    for (int32_t c = 0; c < 3; ++c) {
      Gemstone* piece = CellGridManager::GetGemstone(c, 3, true, false);
      piece->set_isItem(true);
      items.push_back(piece);
    }
  }

  // The tick (from 1) at which each item was used; 0 when never.
  std::vector<int> UsedAtTicks(ItemUseQueue& queue, float dt, int ticks, int usedElsewhereBefore = 0) {
    std::vector<int> used(items.size(), 0);
    for (int tick = 1; tick <= ticks; ++tick) {
      if (tick == usedElsewhereBefore) manager->AutoUseItem(items[1]);
      queue.UpdateFrame(dt);
      for (size_t i = 0; i < items.size(); ++i)
        if (used[i] == 0 && items[i]->isUseing()) used[i] = tick;
    }
    return used;
  }

  std::vector<Gemstone*> items;
};

TEST_F(ItemUseQueueTest, ItemsGoOffOneIntervalApartFirstGivenFirst) {
  // Frames of half the interval: the tick of a use gathers nothing, the two after it one interval.
  ItemUseQueue queue;
  queue.SetGemstones(items, 0.1f);
  queue.Start();
  EXPECT_EQ((std::vector<int>{1, 4, 7}), UsedAtTicks(queue, 0.05f, 8));
  EXPECT_TRUE(queue.IsFinish());
}

TEST_F(ItemUseQueueTest, APieceUsedElsewhereIsSkippedWithoutCostingATurn) {
  // The second item goes off by other means before the fourth tick, so the third fires at that tick.
  ItemUseQueue queue;
  queue.SetGemstones(items, 0.1f);
  queue.Start();
  const std::vector<int> used = UsedAtTicks(queue, 0.05f, 8, 4);
  EXPECT_EQ(1, used[0]);
  EXPECT_EQ(4, used[1]);  // by the other use, just before the tick
  EXPECT_EQ(4, used[2]);
  EXPECT_TRUE(queue.IsFinish());
}

TEST_F(ItemUseQueueTest, ALongFrameSetsSeveralOff) {
  ItemUseQueue queue;
  queue.SetGemstones(items, 0.1f);
  queue.Start();
  // First tick: one; second: gathers 0.25 s; third: floor(0.25 / 0.1) = 2 more.
  EXPECT_EQ((std::vector<int>{1, 3, 3}), UsedAtTicks(queue, 0.25f, 3));
}

TEST_F(ItemUseQueueTest, WithoutIntervalOneItemGoesOffPerTick) {
  for (float delay : {0.0f, -0.5f}) {
    SCOPED_TRACE(delay);
    for (Gemstone* piece : items) ASSERT_FALSE(piece->isUseing());
    ItemUseQueue queue;
    queue.SetGemstones(items, delay);
    queue.Start();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), UsedAtTicks(queue, 0.05f, 4));
    EXPECT_TRUE(queue.IsFinish());
    // Fresh stand-ins for the next delay.
    for (int32_t c = 0; c < 3; ++c) {
      Gemstone* piece = CellGridManager::GetGemstone(c, 2, true, false);
      piece->set_isItem(true);
      items[static_cast<size_t>(c)] = piece;
    }
  }
}

TEST_F(ItemUseQueueTest, QueuedPiecesAreLockedPastTheirTurnAndARunningQueueKeepsItsList) {
  ItemUseQueue queue;
  queue.SetGemstones(items, 0.1f);
  // Locked for 0.3, 0.4 and 0.5 s; the first given is used first, so it stands last.
  EXPECT_NEAR(0.3f, items[0]->DataModel().autoUnlockTime, 1e-6f);
  EXPECT_NEAR(0.5f, items[2]->DataModel().autoUnlockTime, 1e-6f);
  EXPECT_TRUE(items[1]->isLock());
  EXPECT_EQ((std::vector<int32_t>{items[2]->InstanceId(), items[1]->InstanceId(), items[0]->InstanceId()}),
            queue.GemstoneList());
  queue.Start();
  queue.SetGemstones({items[0]}, 1.0f);
  EXPECT_EQ(3u, queue.GemstoneList().size());
  EXPECT_FLOAT_EQ(0.1f, queue.UseDelay());
}

TEST_F(ItemUseQueueTest, TheBoardControllerRunsTheQueueAndDropsItWhenDone) {
  controller().AddItemUseQueue(items, 0.0f);
  ASSERT_EQ(1u, controller().TimeEffects().size());
  for (int i = 0; i < 3; ++i) controller().CheckBoardTimeEffect(0.05f);
  for (Gemstone* piece : items) EXPECT_TRUE(piece->isUseing());
  EXPECT_TRUE(controller().TimeEffects().empty());
}

}  // namespace
}  // namespace Vantor::testing
