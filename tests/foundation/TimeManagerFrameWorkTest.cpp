#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/TimeManager.h"
#include "platform/core/Listener.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

class TimeManagerFrameWorkTest : public platform::SceneTest {
 protected:
  TimeManagerFrameWorkTest() { TimeManager::Instance(); }

  std::vector<std::string> journal;
};

// An update walks the frame work as it was when the update began: work added during it first runs in the next
// update, and work removed during it still takes its turn in it.
TEST_F(TimeManagerFrameWorkTest, ChangesDuringAnUpdateTakeEffectInTheNext) {
  platform::Listener<void()> b(platform::ListenerKey("b"), [&] { journal.push_back("b"); });
  platform::Listener<void()> c(platform::ListenerKey("c"), [&] { journal.push_back("c"); });
  bool changed = false;
  platform::Listener<void()> a(platform::ListenerKey("a"), [&] {
    journal.push_back("a");
    if (changed) return;
    changed = true;
    TimeManager::AddFrameWork(c);
    EXPECT_TRUE(TimeManager::RemoveFrameWork(b));
  });
  TimeManager::AddFrameWork(a);
  TimeManager::AddFrameWork(b);
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "c"}));
  EXPECT_TRUE(TimeManager::RemoveFrameWork(a));
  EXPECT_TRUE(TimeManager::RemoveFrameWork(c));
  EXPECT_FALSE(TimeManager::RemoveFrameWork(b));
  journal.clear();
  Step(0.1f);
  EXPECT_TRUE(journal.empty());
}

// The same work added twice runs twice; each removal takes one of them.
TEST_F(TimeManagerFrameWorkTest, WorkAddedTwiceRunsTwiceAndLeavesOneAtATime) {
  int32_t runs = 0;
  platform::Listener<void()> tick(platform::ListenerKey("tick"), [&] { ++runs; });
  TimeManager::AddFrameWork(tick);
  TimeManager::AddFrameWork(tick);
  Step(0.1f);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(TimeManager::RemoveFrameWork(tick));
  Step(0.1f);
  EXPECT_EQ(runs, 3);
  EXPECT_TRUE(TimeManager::RemoveFrameWork(tick));
  EXPECT_FALSE(TimeManager::RemoveFrameWork(tick));
}

}  // namespace
}  // namespace Vantor
