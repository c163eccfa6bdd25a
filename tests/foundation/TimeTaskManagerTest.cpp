#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/TimeTaskManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

using platform::LogType;

class TimeTaskManagerTest : public ::testing::Test {
 protected:
  platform::FakeClock clock_;
  platform::LogCapture log_;
  TimeTaskManager tasks;
  std::vector<std::string> ran;

  TimeTaskManager::Callback Note(std::string name) {
    return [this, name] { ran.push_back(name); };
  }
};

TEST_F(TimeTaskManagerTest, CountsWholeMillisecondsOfTheOwnersFrameTime) {
  tasks.WaitTime("a", 0.5f, Note("a"));
  tasks.UpdateTimeTask(0.2f);
  tasks.UpdateTimeTask(0.2f);
  EXPECT_TRUE(ran.empty());
  tasks.UpdateTimeTask(0.2f);  // 600 ms
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
  EXPECT_EQ(tasks.Count(), 0u);

  tasks.WaitTime("b", 0.001f, Note("b"));
  for (int i = 0; i < 100; ++i) tasks.UpdateTimeTask(0.0005f);  // each adds 0 ms
  EXPECT_EQ(ran.size(), 1u);
  clock_.Advance(60000);  // the device clock plays no part once the task exists
  tasks.UpdateTimeTask(0.0005f);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TimeTaskManagerTest, NextFrameTasksAndMissingCallbacks) {
  EXPECT_EQ(tasks.WaitTime("a", 1.0f, nullptr), nullptr);
  EXPECT_EQ(tasks.WaitNextFrame("a", nullptr), nullptr);
  EXPECT_EQ(tasks.Count(), 0u);
  tasks.WaitNextFrame("a", Note("next"));
  tasks.UpdateTimeTask(0.0f);
  EXPECT_EQ(ran, std::vector<std::string>{"next"});
}

TEST_F(TimeTaskManagerTest, DueTasksRunEarliestEndFirstTiesMostRecentFirst) {
  tasks.WaitTime("a", 0.3f, Note("300"));
  tasks.WaitTime("a", 0.1f, Note("100"));
  tasks.WaitTime("a", 0.2f, Note("200-first"));
  tasks.WaitTime("a", 0.2f, Note("200-second"));
  tasks.UpdateTimeTask(0.5f);
  EXPECT_EQ(ran, (std::vector<std::string>{"100", "200-second", "200-first", "300"}));
}

// The device clock moves on its own between frames (a headless run steps far faster than real time, a slow
// frame far slower); the order of due tasks must follow the level's time only, or two runs of one level differ.
TEST_F(TimeTaskManagerTest, DueOrderFollowsTheLevelsTimeNotTheDeviceClock) {
  // Made in the same frame, 2 s of device time apart: the 50 ms task is due first (at 50 ms, the other at 100).
  tasks.WaitTime("a", 0.1f, Note("100"));
  clock_.Advance(2000);
  tasks.WaitTime("a", 0.05f, Note("50"));
  // Made a frame later (16 ms of level time, the device clock standing still): due at 16 + 60 = 76 ms.
  tasks.UpdateTimeTask(1.0f / 60.0f);
  tasks.WaitTime("a", 0.06f, Note("76"));
  tasks.UpdateTimeTask(0.2f);
  EXPECT_EQ(ran, (std::vector<std::string>{"50", "76", "100"}));
}

TEST_F(TimeTaskManagerTest, EveryGatheredTaskRunsEvenAfterAClear) {
  auto target = std::make_unique<int32_t>(0);
  tasks.WaitTime("a", 0.1f, [&] {
    ran.push_back("clear");
    tasks.Clear();
    tasks.WaitNextFrame("a", Note("added"));
  });
  tasks.WaitTime("a", 0.2f, [&] { ran.push_back("removed-but-runs"); });
  tasks.UpdateTimeTask(0.3f);
  EXPECT_EQ(ran, (std::vector<std::string>{"clear", "removed-but-runs"}));
  EXPECT_EQ(tasks.Count(), 1u);  // the task added by a callback waits for the next update
  tasks.UpdateTimeTask(0.0f);
  EXPECT_EQ(ran.back(), "added");
}

TEST_F(TimeTaskManagerTest, RemoveTaskRunsOrDropsTheKeysTasks) {
  tasks.WaitTime("a", 5, Note("a1"));
  tasks.WaitTime("b", 5, Note("b1"));
  tasks.WaitTime("a", 5, [&] {
    ran.push_back("a2");
    tasks.WaitTime("a", 5, Note("a3"));  // stays
  });
  tasks.RemoveTask("a", true);
  EXPECT_EQ(ran, (std::vector<std::string>{"a2", "a1"}));
  ASSERT_EQ(tasks.Count(), 2u);
  EXPECT_EQ(tasks.tasks()[0]->Key, "b");
  EXPECT_EQ(tasks.tasks()[1]->Key, "a");

  tasks.RemoveTask("a", false);
  tasks.RemoveTask("b", false);
  EXPECT_EQ(tasks.Count(), 0u);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(TimeTaskManagerTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  tasks.WaitTime("a", 0.1f, [] { throw std::runtime_error("boom"); });
  tasks.WaitTime("a", 0.2f, Note("after"));
  tasks.UpdateTimeTask(0.5f);
  EXPECT_EQ(ran, std::vector<std::string>{"after"});
  EXPECT_EQ(tasks.Count(), 0u);
  const std::vector<std::string> errors = log_.Texts(LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The message, a space, then the call stack where the failure was caught, one "module(...) [address]" a line.
  const std::string prefix = "UpdateTimeTask Exception:boom ";
  ASSERT_TRUE(errors[0].starts_with(prefix)) << errors[0];
  const std::string stack = errors[0].substr(prefix.size());
  EXPECT_NE(stack.find("[0x"), std::string::npos) << "no frame in: " << stack;
}

TEST_F(TimeTaskManagerTest, ACallbackMayDropTheManagerItRunsIn) {
  auto owned = std::make_unique<TimeTaskManager>();
  owned->WaitTime("GemManager", 0.1f, [&] { owned.reset(); });
  owned->WaitTime("GemManager", 0.2f, Note("never"));
  owned->UpdateTimeTask(0.5f);
  EXPECT_EQ(owned, nullptr);
  EXPECT_TRUE(ran.empty());
}

// The key is the task's own copy, whatever the caller's text does next; tasks made and ended in bursts (their
// memory taken again for the next ones) still run earliest end first and are removed by their own keys.
TEST_F(TimeTaskManagerTest, TasksKeepTheirOwnKeysThroughBurstsOfMadeAndEndedTasks) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ran.clear();
    // Task k is due at (6 - k) / 8 s: the last made is due first. Keys longer than a short string's inline room.
    for (int k = 0; k < 6; ++k) {
      std::string key = "a key of more than fifteen characters #" + std::to_string(k);
      tasks.WaitTime(key, 0.125f * static_cast<float>(6 - k), Note(std::to_string(k)));
      key.assign("reused by the caller");
    }
    ASSERT_EQ(tasks.Count(), 6u);
    EXPECT_EQ(tasks.tasks()[2]->Key, "a key of more than fifteen characters #2");
    tasks.RemoveTask(std::string("a key of more than fifteen characters #2"), false);
    EXPECT_EQ(tasks.Count(), 5u);
    tasks.UpdateTimeTask(0.5f);  // due by 500 ms: tasks 5 (125), 4 (250), 3 (375)
    EXPECT_EQ(ran, (std::vector<std::string>{"5", "4", "3"}));
    tasks.UpdateTimeTask(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"5", "4", "3", "1", "0"}));
    EXPECT_EQ(tasks.Count(), 0u);
  }
}

}  // namespace
}  // namespace Vantor
