/*
 * Checks when coroutines and tasks resume, who ends them and where their exceptions go. A
 * coroutine runs at once up to its first wait and is then resumed by the frames that Step plays,
 * so the tests advance time by hand and compare what the routine wrote with the frame it should
 * have happened in. Coroutines belong to a component and stop with it; a task belongs to whoever
 * holds it or awaits it, or runs on alone after Forget. The routines write through references, so
 * the variables they use must outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Task.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

struct Host : Component {};

class CoroutineTest : public SceneTest {
 protected:
  CoroutineTest() {
    // With a fixed step of 10 s no fixed update falls into the short frames of these tests.
    Time::set_fixedDeltaTime(10.0f);
    host = SceneObject::Create("Host")->AddComponent<Host>();
  }
  // Not owned here: it lives on its scene object, and one test destroys it.
  Host* host;
  std::vector<std::string> trail;
};

// Passes through four kinds of wait and notes the frame number after each, so the trail shows both
// the order and the timing.
Coroutine Waits(std::vector<std::string>& trail, bool& flag) {
  trail.push_back("start f" + std::to_string(Time::frameCount()));
  co_await NextFrame();
  trail.push_back("next f" + std::to_string(Time::frameCount()));
  co_await WaitForSeconds(1.0f);
  trail.push_back("1s f" + std::to_string(Time::frameCount()));
  co_await WaitUntil([&flag] { return flag; });
  trail.push_back("flag f" + std::to_string(Time::frameCount()));
  co_await WaitForEndOfFrame();
  trail.push_back("end f" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, WaitsResumeInTheRightFrames) {
  bool flag = false;
  CoroutineHandle handle = StartCoroutine(*host, Waits(trail, flag));
  EXPECT_EQ(trail, std::vector<std::string>{"start f0"});  // runs at once up to its first wait
  Step(0.4f);                                              // frame 1 at 0.4 s
  Step(0.4f);                                              // 0.8
  Step(0.4f);                                              // 1.2: one second after frame 1
  Step(0.4f);                                              // 1.6
  // The wait began in frame 1 at 0.4 s and is due at 1.4 s. Frame 3 at 1.2 s is too early, so
  // frame 4 at 1.6 s is the first to resume it.
  EXPECT_EQ(trail, (std::vector<std::string>{"start f0", "next f1", "1s f4"}));
  flag = true;
  Step(0.4f);
  // The condition and the end-of-frame wait are both met within frame 5: waiting for the end of a
  // frame does not cost another one.
  EXPECT_EQ(trail, (std::vector<std::string>{"start f0", "next f1", "1s f4", "flag f5", "end f5"}));
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(CoroutineTest, ScaledSecondsFollowTheTimeScale) {
  bool flag = true;
  Time::set_timeScale(0.5f);
  StartCoroutine(*host, Waits(trail, flag));
  Step(0.5f, 4);  // the second is counted from frame 1: scaled 0.25 a frame, reached at frame 5
  // Only the start and the first frame are noted. The wait began at scaled time 0.25 and is due at
  // 1.25, but frame 4 stands at 1.0.
  EXPECT_EQ(trail.size(), 2u);
  Step(0.5f);
  EXPECT_EQ(trail[2], "1s f5");
  // In real-time seconds the scale does not count.
  std::vector<int> frames;
  // The list is passed as a parameter and not captured: captures live in the lambda object, which
  // is gone after this statement, while parameters are kept in the coroutine's own frame.
  StartCoroutine(*host, [](std::vector<int>& out) -> Coroutine {
    co_await WaitForSecondsRealtime(1.0f);
    out.push_back(Time::frameCount());
  }(frames));
  Step(0.5f, 2);
  // Started after frame 5 at 2.5 s unscaled, so one second is over at 3.5 s in frame 7.
  EXPECT_EQ(frames, std::vector<int>{7});
}

TEST_F(CoroutineTest, StopsWithItsComponentAndOnInactivity) {
  int ticks = 0;
  auto ticker = [](int& count) -> Coroutine {
    while (true) {
      ++count;
      co_await NextFrame();
    }
  };
  CoroutineHandle handle = StartCoroutine(*host, ticker(ticks));
  Step();
  Step();
  // One tick at the start, before any frame, and one for each of the two steps.
  EXPECT_EQ(ticks, 3);
  StopCoroutine(handle);
  Step();
  EXPECT_EQ(ticks, 3);

  // The start adds the fourth tick. Deactivating the object ends the routine for good, so
  // activating it again does not resume it.
  StartCoroutine(*host, ticker(ticks));
  host->sceneObject().SetActive(false);
  Step();
  host->sceneObject().SetActive(true);
  Step();
  EXPECT_EQ(ticks, 4);  // the object went inactive: the routine is gone

  StartCoroutine(*host, ticker(ticks));
  Destroy(host);
  Step();
  Step();
  EXPECT_EQ(ticks, 6);  // ran in the frame of the destroy, not after

  SceneObject* off = SceneObject::Create("Off");
  off->SetActive(false);
  // Starting on an inactive object gives an empty handle and an error in the log instead of an
  // exception.
  EXPECT_FALSE(StartCoroutine(*off->AddComponent<Host>(), ticker(ticks)));
  EXPECT_TRUE(
      log_.Contains(LogType::Error, "Coroutine couldn't be started because the the game object 'Off' is inactive!"));
}

// The exception ends only the routine that threw it: it is logged, and the second routine on the
// same host still gets its three frames.
TEST_F(CoroutineTest, AThrowingCoroutineIsLoggedAndEnds) {
  int after = 0;
  StartCoroutine(*host, [](int& count) -> Coroutine {
    co_await NextFrame();
    throw std::runtime_error("routine broke");
    ++count;
  }(after));
  int other = 0;
  StartCoroutine(*host, [](int& count) -> Coroutine {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      ++count;
    }
  }(other));
  Step(0.1f, 3);
  EXPECT_TRUE(log_.Contains(LogType::Exception, "routine broke"));
  EXPECT_EQ(after, 0);
  EXPECT_EQ(other, 3);
}

TEST_F(CoroutineTest, StoppingItselfEndsAtTheNextWait) {
  CoroutineHandle self;
  int steps = 0;
  self = StartCoroutine(*host, [](CoroutineHandle& me, int& count) -> Coroutine {
    // This wait is needed: the body starts running inside StartCoroutine, before the returned
    // handle is assigned to self. One frame later, me refers to a valid handle.
    co_await NextFrame();
    ++count;
    StopCoroutine(me);
    ++count;  // still runs: the routine ends when it next waits
    co_await NextFrame();
    ++count;
  }(self, steps));
  Step();
  Step();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(self.isRunning());
}

// A task starts when it is called, without needing an awaiter, and finishes in the next frame.
Task<int> Add(int a, int b) {
  co_await NextFrame();
  co_return a + b;
}

Task<int> Fails() {
  co_await NextFrame();
  throw std::runtime_error("task broke");
}

TEST_F(CoroutineTest, TasksCarryValuesAndExceptionsToTheAwaiter) {
  std::vector<std::string> seen;
  StartCoroutine(*host, [](std::vector<std::string>& out) -> Coroutine {
    int sum = co_await Add(2, 3);
    out.push_back("sum " + std::to_string(sum));
    try {
      co_await Fails();
    } catch (const std::exception& e) {
      out.push_back(std::string("caught ") + e.what());
    }
    Task<int> ready = Task<int>::FromResult(7);
    out.push_back("ready " + std::to_string(co_await ready));
  }(seen));
  // The step finishes Add and resumes the awaiter in the same frame. The awaiter then starts
  // Fails, which needs a frame of its own.
  Step();
  EXPECT_EQ(seen, std::vector<std::string>{"sum 5"});
  Step();
  // The stored exception is thrown again at the co_await, where an ordinary catch takes it. The
  // ready task adds no frame, so both lines appear in one step.
  EXPECT_EQ(seen, (std::vector<std::string>{"sum 5", "caught task broke", "ready 7"}));

  Task<int> direct = Add(1, 1);
  EXPECT_FALSE(direct.isDone());
  // Asking for the result too early throws a logic_error; a faulted task throws its own exception
  // from the same call.
  EXPECT_THROW(direct.result(), std::logic_error);
  Step();
  EXPECT_TRUE(direct.isDone());
  EXPECT_EQ(direct.result(), 2);
  Task<int> failed = Fails();
  Step();
  EXPECT_TRUE(failed.isFaulted());
  EXPECT_THROW(failed.result(), std::runtime_error);
  EXPECT_EQ(log_.Count(LogType::Exception), 0u);  // an awaited failure is the awaiter's to report
  // After Forget nobody can receive the exception, so it goes to the log instead.
  Fails().Forget();
  Step();
  EXPECT_TRUE(log_.Contains(LogType::Exception, "task broke"));
}

TEST_F(CoroutineTest, CancellationBoundToAnObjectsLife) {
  SceneObject* piece = SceneObject::Create("Piece");
  CancellationToken token = GetCancellationTokenOnDestroy(*piece);
  bool reachedEnd = false;
  bool cancelled = false;
  auto work = [](CancellationToken t, bool& end, bool& cancel) -> Task<> {
    try {
      // The wait takes the token and throws when it is cancelled. Only about 3 s pass in this
      // test, so the 5 s cannot run out by themselves.
      co_await WaitForSeconds(5.0f, t);
      end = true;
    } catch (const OperationCanceledError&) {
      cancel = true;
      // Thrown on so that the task itself ends as cancelled and not as completed.
      throw;
    }
  };
  work(token, reachedEnd, cancelled).Forget();
  Step(1.0f);
  EXPECT_FALSE(token.IsCancellationRequested());
  // The object goes at the end of the next frame, which is when its token is cancelled; the
  // waiting task notices one step later.
  Destroy(piece);
  Step(1.0f);
  EXPECT_TRUE(token.IsCancellationRequested());
  Step(1.0f);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(reachedEnd);
  EXPECT_EQ(log_.Count(LogType::Exception), 0u);  // a cancelled task ends quietly

  CancellationTokenSource source;
  // The condition is never true, so only the cancellation can end this wait. It shows up as a
  // faulted task that holds an OperationCanceledError.
  Task<> waiting = [](CancellationToken t) -> Task<> { co_await WaitUntil([] { return false; }, t); }(source.Token());
  source.Cancel();
  Step();
  EXPECT_TRUE(waiting.isFaulted());
  EXPECT_THROW(waiting.result(), OperationCanceledError);
}

TEST_F(CoroutineTest, OperationsAndCompletionSources) {
  struct Operation {
    bool done = false;
    bool isDone() const { return done; }
  } op;
  TaskCompletionSource<std::string> source;
  std::vector<std::string> seen;
  StartCoroutine(*host,
                 [](Operation& o, TaskCompletionSource<std::string>& s, std::vector<std::string>& out) -> Coroutine {
                   // WaitFor asks isDone() again as frames pass, so a plain struct with that
                   // method is enough and nothing has to signal the routine.
                   co_await WaitFor(o);
                   out.push_back("operation done");
                   out.push_back(co_await s.GetTask());
                 }(op, source, seen));
  Step();
  EXPECT_TRUE(seen.empty());
  op.done = true;
  Step();
  EXPECT_EQ(seen, std::vector<std::string>{"operation done"});
  // The source supplies the value from outside; the routine that awaits its task goes on in the
  // following step.
  source.SetResult("loaded");
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"operation done", "loaded"}));
}

TEST_F(CoroutineTest, DroppingATaskStopsItsWork) {
  int count = 0;
  {
    // The task owns its coroutine. Leaving the scope destroys it while it waits for the next
    // frame, so the step below finds nothing to resume. Forget would let it run on.
    Task<> t = [](int& c) -> Task<> {
      co_await NextFrame();
      ++c;
    }(count);
  }
  Step();
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace Vantor::platform
