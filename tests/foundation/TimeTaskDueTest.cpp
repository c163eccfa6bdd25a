// When a level's delays come due: the earliest end decides whether an update looks at all, and removals,
// additions from callbacks and frames of under a millisecond must not move any task's turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/TimeTaskManager.h"
#include "platform/core/Clock.h"

namespace Vantor {
namespace {

class TimeTaskDueTest : public ::testing::Test {
 protected:
  platform::FakeClock clock_;
  TimeTaskManager tasks;
  std::vector<std::string> ran;

  TimeTaskManager::Callback Note(std::string name) {
    return [this, name] { ran.push_back(name); };
  }
  // The names run by each of `steps` updates of `dt`, one line per update ("" when none ran).
  std::vector<std::string> Run(int steps, float dt) {
    std::vector<std::string> lines;
    for (int i = 0; i < steps; ++i) {
      ran.clear();
      tasks.UpdateTimeTask(dt);
      std::string line;
      for (const std::string& name : ran) line += (line.empty() ? "" : " ") + name;
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(TimeTaskDueTest, TheEarliestTaskRemovedDoesNotHoldBackOrHurryTheOthers) {
  // Ends at 100, 250 and 250 ms; the 100 ms one is removed before it is due. With 60 ms frames the clock
  // reads 60, 120, 180, 240, 300: both 250 ms tasks run at 300, the one added last first (ties go by the
  // most recent).
  tasks.WaitTime("early", 0.1f, Note("early"));
  tasks.WaitTime("a", 0.25f, Note("a"));
  tasks.WaitTime("b", 0.25f, Note("b"));
  tasks.RemoveTask("early", false);
  EXPECT_EQ(Run(5, 0.06f), (std::vector<std::string>{"", "", "", "", "b a"}));
  EXPECT_EQ(tasks.Count(), 0u);
}

TEST_F(TimeTaskDueTest, TasksAddedByCallbacksAndAfterAClearKeepTheirOwnEnds) {
  // "first" ends at 50 ms and adds "next frame" (due at the next update) and "later" (50 + 100 = 150 ms).
  tasks.WaitTime("first", 0.05f, [this] {
    ran.push_back("first");
    tasks.WaitNextFrame("k", Note("next frame"));
    tasks.WaitTime("k", 0.1f, Note("later"));
  });
  // Frames of 50 ms: the clock reads 50, 100, 150, 200.
  EXPECT_EQ(Run(4, 0.05f), (std::vector<std::string>{"first", "next frame", "later", ""}));

  // A clear drops what waits; a task added after it is due at its own end (clock 200 + 30 = 230 ms).
  tasks.WaitTime("dropped", 0.01f, Note("dropped"));
  tasks.Clear();
  tasks.WaitTime("after", 0.03f, Note("after"));
  // Frames of 0.4 ms add nothing to the clock; then 20 ms frames read 220, 240.
  EXPECT_EQ(Run(3, 0.0004f), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Run(2, 0.02f), (std::vector<std::string>{"", "after"}));
}

TEST_F(TimeTaskDueTest, AnEarlierTaskAddedLaterRunsFirst) {
  // "slow" ends at 300 ms; after 100 ms "quick" is added with 50 ms (ends at 150). Frames of 100 ms read
  // 100, 200, 300, 400.
  tasks.WaitTime("slow", 0.3f, Note("slow"));
  std::vector<std::string> lines = Run(1, 0.1f);
  tasks.WaitTime("quick", 0.05f, Note("quick"));
  for (const std::string& line : Run(3, 0.1f)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "quick", "slow", ""}));
}

}  // namespace
}  // namespace Vantor
