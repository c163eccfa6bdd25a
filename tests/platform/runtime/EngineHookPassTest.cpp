#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class EngineHookPassTest : public SceneTest {};

// Hooks added during a pass (before and after the running one in the list) wait for the next pass; a hook
// removed by an earlier one of the same pass does not run; the others run once each, in their order.
TEST_F(EngineHookPassTest, APassRunsTheHooksItStartedWith) {
  std::vector<std::string> calls;
  int32_t third = 0;
  bool added = false;
  engine().AddHook(FramePhase::Update, [&] { calls.push_back("a"); }, 1);
  engine().AddHook(
      FramePhase::Update,
      [&] {
        calls.push_back("b");
        if (added) return;
        added = true;
        // Many hooks, so that the list grows and moves while "b" runs.
        for (int32_t i = 0; i < 40; ++i) engine().AddHook(FramePhase::Update, [&] { calls.push_back("early"); }, 0);
        engine().AddHook(FramePhase::Update, [&] { calls.push_back("late"); }, 9);
        engine().RemoveHook(third);
      },
      2);
  third = engine().AddHook(FramePhase::Update, [&] { calls.push_back("c"); }, 3);
  engine().AddHook(FramePhase::Update, [&] { calls.push_back("d"); }, 4);
  engine().AddHook(FramePhase::LateUpdate, [&] { calls.push_back("late-phase"); });

  engine().Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d", "late-phase"}));

  calls.clear();
  engine().Step(0.02f);
  std::vector<std::string> expected(40, "early");
  for (const char* name : {"a", "b", "d", "late", "late-phase"}) expected.emplace_back(name);
  EXPECT_EQ(calls, expected);
}

// A phase is passed by only while it holds no hook: a hook removed twice leaves the other hooks of its phase
// running, a phase whose last hook went runs again once one is added, and a hook added to a later phase during
// the frame runs in that frame.
TEST_F(EngineHookPassTest, PhasesRunWhileTheyHoldAHook) {
  std::vector<std::string> calls;
  const int32_t a = engine().AddHook(FramePhase::LateUpdate, [&] { calls.push_back("a"); }, 1);
  engine().AddHook(FramePhase::LateUpdate, [&] { calls.push_back("b"); }, 2);
  engine().RemoveHook(a);
  engine().RemoveHook(a);
  engine().Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));

  calls.clear();
  int32_t lone = 0;
  lone = engine().AddHook(FramePhase::Poll, [&] {
    calls.push_back("lone");
    engine().RemoveHook(lone);
  });
  engine().Step(0.02f);
  engine().Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"lone", "b", "b"}));

  calls.clear();
  bool added = false;
  engine().AddHook(FramePhase::Input, [&] {
    if (added) return;
    added = true;
    engine().AddHook(FramePhase::Poll, [&] { calls.push_back("again"); });
  });
  engine().Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"again", "b"}));
}

}  // namespace
}  // namespace Vantor::platform
