/*
 * Steps a scene by hand and checks what the clock does with each frame: it feeds timers, runs
 * frame work and script callbacks, holds timed time scales, and keeps server time and coroutines.
 * The tests create timers through the static calls, then step exact frame times and compare a
 * journal or counter with the ticks those times must bring. Much of the state is static or belongs
 * to the engine, such as the restore scale, the time scale and the local offset, so what a test
 * changes there can outlive it. Within a pass timers run last added first, and many expected
 * journals depend on that order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/MonoObject.h"
#include "foundation/TimeManager.h"
#include "foundation/TimerFlag.h"
#include "platform/core/Format.h"
#include "platform/runtime/Time.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Boxed;
using platform::LogType;
using platform::Time;

class TimeManagerTest : public platform::SceneTest {
 protected:
  // The restore scale is static, so it is set here and again in the destructor; otherwise the 0.8
  // set by one test would be the scale that a later test's timed request falls back to.
  TimeManagerTest() {
    TimeManager::set_restoreTimeScale(1.0f);
    clock = TimeManager::Instance();
  }
  ~TimeManagerTest() override { TimeManager::set_restoreTimeScale(1.0f); }

  // Not owned: the clock lives on the MonoObject, and the pointer dangles once a test has
  // destroyed the component.
  TimeManager* clock = nullptr;
  std::vector<std::string> journal;
};

// Destroy takes effect with the following Step, so Existing() is checked only after it. Without a
// clock the static add calls return null and do not create one.
TEST_F(TimeManagerTest, LivesOnTheMonoObjectAndCreationNeedsIt) {
  EXPECT_EQ(&clock->sceneObject(), MonoObject::Get());
  EXPECT_EQ(TimeManager::Instance(), clock);
  platform::Destroy(clock);
  Step();
  EXPECT_EQ(TimeManager::Existing(), nullptr);
  auto noop = [](const TimerDatas&) {};
  EXPECT_EQ(TimeManager::addTimerFunc(0, 1, 1, noop), nullptr);
  EXPECT_EQ(TimeManager::addOnceTimer(1, noop), nullptr);
  EXPECT_EQ(TimeManager::delayCall(1, noop), nullptr);
  EXPECT_EQ(TimeManager::addNextFrameTimer(noop), nullptr);
  EXPECT_EQ(TimeManager::Existing(), nullptr);  // none of them made the clock

  // The returned timer is not stored, so the count of 1 shows that Start put it on the newly made
  // clock.
  Timer::Create(0, 1, 1)->Start();  // a timer's own start does make it
  ASSERT_NE(TimeManager::Existing(), nullptr);
  EXPECT_EQ(TimeManager::Existing()->timerCount(), 1u);
}

// Three frames sum to 0.9 s, short of 1.0; the fourth makes 1.2 s and fires. The boxed 7 reaches
// the callback as element 0 of its data, and the timer has left the clock by the end of that
// update.
TEST_F(TimeManagerTest, OnceTimerFiresOnceWhenTheSummedFrameTimesReachItsDelay) {
  std::vector<int32_t> calls;
  auto timer = TimeManager::addOnceTimer(1.0f, [&](const TimerDatas& d) { calls.push_back(d.at(0).Unbox<int32_t>()); },
                                         {Boxed(7)});
  Step(0.3f, 3);  // 0.9 s
  EXPECT_TRUE(calls.empty());
  Step(0.3f);
  EXPECT_EQ(calls, std::vector<int32_t>{7});
  EXPECT_FALSE(clock->hasTimer(timer.get()));
  Step(1.0f, 2);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimeManagerTest, NextFrameTimerFiresEvenOnAZeroFrame) {
  int32_t calls = 0;
  TimeManager::addNextFrameTimer([&](const TimerDatas&) { ++calls; });
  Step(0.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(clock->timerCount(), 0u);
}

// The callbacks capture the loop variable by reference, so each entry names the frame it ran in.
// Frame times and interval are exact binary fractions, so no rounding can move a tick to a
// neighbouring frame.
TEST_F(TimeManagerTest, DelayThenIntervalTicksThenCompleteInTheSameUpdate) {
  int32_t frame = 0;
  std::vector<std::string> log;
  TimeManager::addTimerFunc(
      0.5f, 0.25f, 3, [&](const TimerDatas&) { log.push_back("tick@" + std::to_string(frame)); },
      [&](const TimerDatas&) { log.push_back("done@" + std::to_string(frame)); });
  // The accumulator starts at 0.25. Frame 4 makes it 0.375: tick, 0.125 left. Frame 5 makes 0.25:
  // tick, 0 left. Frame 6 gives 0.125 and frame 7 gives 0.25: third tick, then the completion.
  // Frames 8 to 12 add nothing because the timer has ended.
  for (frame = 1; frame <= 12; ++frame) Step(0.125f);
  // The first tick comes in the frame the delay passes (0.5 s); that whole frame also fills the accumulator,
  // which started full, so the next tick is one frame early (0.625 s) and later ones every interval.
  EXPECT_EQ(log, (std::vector<std::string>{"tick@4", "tick@5", "tick@7", "done@7"}));
}

TEST_F(TimeManagerTest, LongFrameTickCounts) {
  // A fresh timer's accumulator starts at its interval, so a first 1 s frame brings one tick more.
  int32_t fresh = 0;
  // The accumulator holds 0.2 + 1.0 = 1.2 s, which is six intervals. The count has to be read
  // before the next Step, since this endless timer goes on ticking.
  TimeManager::addTimerFunc(0, 0.2f, 0, [&](const TimerDatas&) { ++fresh; });
  Step(1.0f);
  EXPECT_EQ(fresh, 6);

  int32_t seasoned = 0;
  // The short frame makes 0.21 s: one tick, 0.01 left. The long frame then makes 1.01 s, which
  // holds five intervals, so the total is six.
  auto timer = TimeManager::addTimerFunc(0, 0.2f, 0, [&](const TimerDatas&) { ++seasoned; });
  Step(0.01f);
  EXPECT_EQ(seasoned, 1);
  Step(1.0f);
  EXPECT_EQ(seasoned, 6);  // five in the long frame
}

// Timers are added as a, b, c and run as c, b, a, after the frame work and before the script
// callbacks.
TEST_F(TimeManagerTest, FrameOrderIsFrameWorkThenTimersLastFirstThenScripts) {
  platform::Listener<void()> sound(platform::ListenerKey("sound"), [&] { journal.push_back("sound"); });
  TimeManager::AddFrameWork(sound);
  for (const char* name : {"a", "b", "c"})
    TimeManager::addTimerFunc(0, 1, 0, [&, name](const TimerDatas&) { journal.push_back(name); });
  std::vector<float> args;
  clock->RegisterLuaUpdateCallbacks(
      [&](float dt, float real, float time) {
        journal.push_back("lua");
        args = {dt, real, time};
      },
      [&] { journal.push_back("late"); });
  // At half scale a 0.5 s step is 0.25 s of game time. The callback gets that scaled delta, the
  // real time since startup, and the scaled time so far.
  Time::set_timeScale(0.5f);
  Step(0.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{"sound", "c", "b", "a", "lua", "late"}));
  EXPECT_EQ(args, (std::vector<float>{0.25f, Time::realtimeSinceStartup(), 0.25f}));

  EXPECT_TRUE(TimeManager::RemoveFrameWork(sound));
  clock->ClearLuaUpdateCallbacks();
  journal.clear();
  // Two real seconds are one scaled second. Each accumulator kept 0.25 from the first frame and
  // reaches 1.25, so each timer ticks once; unscaled time would bring more than one tick.
  Step(2.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"c", "b", "a"}));
}

// Stopping a timer that has not had its turn takes the turn away, while a timer added during the
// pass waits for the next one. There it is the newest, so "late" comes before "first".
TEST_F(TimeManagerTest, ChangesDuringThePass) {
  std::shared_ptr<Timer> victim, late;
  // The last added runs first: it stops the two before it and starts "late".
  victim = TimeManager::addTimerFunc(0, 1, 0, [&](const TimerDatas&) { journal.push_back("victim"); });
  auto other = TimeManager::addTimerFunc(0, 1, 0, [&](const TimerDatas&) { journal.push_back("other"); });
  TimeManager::addTimerFunc(0, 1, 0, [&](const TimerDatas&) {
    journal.push_back("first");
    // True only in the first pass; without the check each later tick would add another "late"
    // timer.
    if (victim->isRunning()) {
      victim->Stop();
      other->Stop();
      late = TimeManager::addNextFrameTimer([&](const TimerDatas&) { journal.push_back("late"); });
    }
  });
  Step(0.0f);  // one tick each: the accumulators start full
  EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
  journal.clear();
  Step(1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"late", "first"}));
}

// A handler added during a tick is first called in the next tick, and a tick already under way
// finishes its list even when a handler stops the timer.
TEST_F(TimeManagerTest, ATickInProgressKeepsItsListAndStoppingEndsALongFrame) {
  auto timer = Timer::Create(0, 0.1f, 0);
  timer->OnTimer += [&](const TimerDatas&) {
    journal.push_back("tick");
    if (journal.size() == 1) timer->OnTimer += [&](const TimerDatas&) { journal.push_back("added"); };
    if (journal.size() >= 4) timer->Stop();
  };
  timer->Start();
  Step(0.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"tick"}));
  // The entries grow to "tick" (2), "added" (3), "tick" (4). The fourth stops the timer, "added"
  // (5) still runs as part of that tick, and the remaining intervals are dropped.
  Step(1.0f);  // ten ticks' worth, but the stop ends them
  EXPECT_EQ(journal, (std::vector<std::string>{"tick", "tick", "added", "tick", "added"}));
  EXPECT_FALSE(timer->isRunning());
}

TEST_F(TimeManagerTest, FailuresReachTheEnginesCatchAndTheClockGoesOn) {
  int32_t calls = 0;
  TimeManager::addTimerFunc(0, 1, 0, [&](const TimerDatas&) { ++calls; });
  // Added last, so it runs first; its throw ends the pass before the counting timer gets its turn.
  TimeManager::addOnceTimer(0.5f, [](const TimerDatas&) { throw std::runtime_error("timer boom"); });
  Step(0.5f);
  EXPECT_EQ(log_.Count(LogType::Exception), 1u);
  EXPECT_EQ(calls, 0);  // not caught by the clock: the rest of that pass is skipped
  Step(0.5f);
  // The skipped frame's time is not made up: 1 + 0.5 s gives one tick, where 1 + 0.5 + 0.5 would
  // give two. The timer that threw is gone from the clock as well.
  EXPECT_EQ(calls, 1);  // the next pass runs normally
  EXPECT_EQ(clock->timerCount(), 1u);
}

TEST_F(TimeManagerTest, EndlessTimerWithoutIntervalTicksOncePerUpdate) {
  int32_t calls = 0;
  // With no interval, the frame time cannot be divided into ticks, so a long frame still brings
  // just one.
  TimeManager::addTimerFunc(0, 0, 0, [&](const TimerDatas&) { ++calls; });
  Step(1.0f, 3);
  EXPECT_EQ(calls, 3);
}

TEST_F(TimeManagerTest, ResetStopsAndKeepsTheAccumulator) {
  int32_t calls = 0;
  // The accumulator goes 0.5 + 0.25 = 0.75, ticks, and keeps 0.25. Reset clears the count but not
  // that remainder, so after Start another 0.25 s is enough for a tick. The 1 s step in between
  // adds nothing to a stopped timer.
  auto timer = TimeManager::addTimerFunc(0, 0.5f, 2, [&](const TimerDatas&) { ++calls; });
  Step(0.25f);  // first tick; accumulator at 0.25
  timer->Reset();
  EXPECT_EQ(timer->currentCount(), 0);
  EXPECT_FLOAT_EQ(timer->currentElapsed(), 0.25f);
  Step(1.0f);
  EXPECT_EQ(calls, 1);
  timer->Start();
  Step(0.25f);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(timer->isRunning());  // the count restarted, so one more before the end
}

TEST_F(TimeManagerTest, LockedTimedScaleBlocksUnlockedRequestsUntilItEnds) {
  TimeManager::set_restoreTimeScale(0.8f);
  // The arguments are scale, duration, delay and lock. The duration runs on unscaled time: at
  // scale 0.5 the two steps are only one scaled second, yet they end it. The scale then goes to
  // the restore value 0.8, and the lock opens with it.
  clock->setTimeScale(0.5f, 2.0f, 0.0f, true);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  Step(1.0f);
  clock->setTimeScale(1.0f, 0.0f, 0.0f, false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  Step(1.0f);  // two unscaled seconds: the setting comes back
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
  EXPECT_FALSE(clock->scaleLocked());
  clock->setTimeScale(2.0f, 0.0f, 0.0f, false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
}

TEST_F(TimeManagerTest, DelayedScaleAppliesAfterItsDelayAndLastsItsDuration) {
  // Since the frame that ends the delay also counts toward the duration, the scale returns 1.25 s
  // after the request, not 1.5 s.
  clock->setTimeScale(0.3f, 1.0f, 0.5f, false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  Step(0.25f);  // the delay ends; this frame already counts toward the duration
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  EXPECT_FLOAT_EQ(clock->scaleTimer(), 0.75f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, NegativeDelayNeverAppliesButItsDurationRestores) {
  // 0.7 differs from both the requested 0.2 and the restore value 1.0, so each reading shows which
  // of them was applied.
  Time::set_timeScale(0.7f);
  TimeManager::set_restoreTimeScale(1.0f);
  clock->setTimeScale(0.2f, 1.0f, -1.0f, false);
  Step(0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.7f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeManagerTest, UntimedRequestHoldsItsScaleAndLock) {
  // A duration of 0 sets no end, so after 5 s the lock still turns away the unlocked request.
  clock->setTimeScale(0.4f, 0.0f, 0.0f, true);
  Step(5.0f);
  clock->setTimeScale(1.0f, 1.0f, 0.0f, false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
  clock->setTimeScale(0.9f, 0.0f, 0.0f, true);  // a locked request replaces it
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.9f);
}

TEST_F(TimeManagerTest, ServerTimeFollowsTheDeviceClockFromItsLastStamp) {
  EXPECT_EQ(clock->GetServerTimeStamp(), TimeManager::GetCurrentClientTimestamp());
  const int64_t server = 1700000000000;  // 2023-11-14, a Tuesday (UTC)
  clock->SetServerTimeStamp(server);
  clock_.Advance(10000);
  EXPECT_EQ(clock->GetServerTimeStamp(), server + 10000);
  EXPECT_EQ(clock->GetWeekByTime(), "2");
  clock->SetServerTimeStamp(1767484800000);  // 2026-01-04, a Sunday
  EXPECT_EQ(clock->GetWeekByTime(), "0");

  // The argument is in whole seconds while the stamp is in milliseconds. A time equal to the
  // current second passes, one second earlier does not.
  EXPECT_TRUE(clock->CompareTime(1767484800u));
  EXPECT_FALSE(clock->CompareTime(1767484799u));
}

TEST_F(TimeManagerTest, EndOfDayTextIsTodayAtOneSecondToMidnightLocal) {
  clock_.Set(1767268800000);  // 2026-01-01 12:00:00 UTC
  EXPECT_EQ(TimeManager::getTime(), "2026/01/01 23:59:59");
  // The offset is shared by the whole process, so it is saved here and put back below. At noon UTC
  // an offset of 13 hours reads 01:00 on the following day, which moves the date in the text.
  const int32_t offset = platform::DateTime::LocalOffsetMinutes();
  platform::DateTime::SetLocalOffsetMinutes(13 * 60);  // already the next day there
  EXPECT_EQ(TimeManager::getTime(), "2026/01/02 23:59:59");
  platform::DateTime::SetLocalOffsetMinutes(offset);
}

// Either a pause or a lost focus alone makes the clock report paused. The measured rate follows
// the stepped frames, 1 / 0.1 s = 10, and not the target of 30.
TEST_F(TimeManagerTest, PauseAndFocusAndFrameRate) {
  engine().SetPaused(true);
  EXPECT_TRUE(clock->isPaused());
  engine().SetPaused(false);
  engine().SetFocused(false);
  EXPECT_TRUE(clock->isPaused());
  engine().SetFocused(true);
  EXPECT_FALSE(clock->isPaused());
  clock->setFrameRate(30);
  EXPECT_EQ(Time::targetFrameRate(), 30);
  Step(0.1f, 6);
  EXPECT_NEAR(clock->f_Fps, 10.0f, 0.5f);
}

// Counts once before its first suspension and once per resume. It keeps a reference to the
// caller's counter, which must outlive the running routine.
platform::Coroutine CountFrames(int32_t& frames) {
  while (true) {
    ++frames;
    co_await platform::NextFrame();
  }
}

TEST_F(TimeManagerTest, RoutinesRunOnTheClock) {
  int32_t frames = 0;
  platform::CoroutineHandle handle = TimeManager::startCoroutine(CountFrames(frames));
  Step(0.1f, 2);
  // One count from starting the routine plus one for each of the two frames.
  EXPECT_EQ(frames, 3);
  TimeManager::stopCoroutine(handle);
  Step(0.1f, 2);
  EXPECT_EQ(frames, 3);
}

TEST(TimerFlagTest, CountsDownOnceRaisedAndCallsBackOnce) {
  int32_t calls = 0;
  TimerFlag flag(1.0f, false, [&] { ++calls; });
  // Time that passes before the flag is raised does not count, even when it exceeds the duration.
  // After SetFlag, 0.4 + 0.4 = 0.8 s is too short and the third update reaches 1.2 s.
  flag.Update(5.0f);
  EXPECT_EQ(calls, 0);
  flag.SetFlag();
  flag.Update(0.4f);
  flag.Update(0.4f);
  EXPECT_TRUE(flag.Flag());
  EXPECT_EQ(calls, 0);
  flag.Update(0.4f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(flag.Flag());
  flag.Update(0.4f);
  EXPECT_EQ(calls, 1);

  TimerFlag raised(0.5f, true);  // no callback: lowers quietly
  EXPECT_TRUE(raised.Flag());
  EXPECT_FLOAT_EQ(raised.timeLeft(), 0.5f);
  // Time left of exactly zero already lowers the flag.
  raised.Update(0.5f);
  EXPECT_FALSE(raised.Flag());
}

}  // namespace
}  // namespace Vantor
