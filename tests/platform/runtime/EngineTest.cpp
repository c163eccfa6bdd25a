/*
 * Checks the frame loop: the order of phases and component hooks, fixed steps, time values, and
 * what happens when hooks throw, are removed or are added while a frame runs. Most tests put a
 * Recorder on a scene object, play frames with Step and compare the shared journal with the
 * expected lines. Creating and activating objects writes to the journal at once, so tests that
 * look at a single frame clear it after their setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Coroutine.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

// Global because AddComponent builds a Recorder without arguments and so has no place to pass a
// list in. It lasts from test to test, so the fixture empties it.
std::vector<std::string> journal;

// Writes "object.hook" for each hook it receives and can be told to throw in one of them.
class Recorder : public Component {
 public:
  // Compared with the hook names as Note receives them, so it must match one exactly, for example
  // "LateUpdate".
  std::string throwIn;

 protected:
  void Note(const std::string& hook) {
    // Written before the throw, so a hook that fails still leaves its line.
    journal.push_back(sceneObject().name() + "." + hook);
    if (hook == throwIn) throw std::runtime_error(sceneObject().name() + " broke in " + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

class EngineTest : public SceneTest {
 protected:
  EngineTest() { journal.clear(); }
};

TEST_F(EngineTest, OneFrameRunsInTheDocumentedOrder) {
  // As long as the frame played below, so that frame holds exactly one fixed step.
  Time::set_fixedDeltaTime(0.02f);
  SceneObject* o = SceneObject::Create("O");
  o->AddComponent<Recorder>();
  // Registered in mixed order on purpose: the order in the journal can then only come from the
  // phase. The number in each line is the value of the enum.
  for (FramePhase phase : {FramePhase::Present, FramePhase::Input, FramePhase::EndOfFrame, FramePhase::Poll,
                           FramePhase::LateUpdate, FramePhase::Update, FramePhase::FixedUpdate}) {
    engine().AddHook(phase, [phase] { journal.push_back("hook" + std::to_string(static_cast<int>(phase))); });
  }
  struct Waiter : Component {};
  Component* host = o->AddComponent<Waiter>();
  // Runs up to its first wait right here, so it writes nothing until the frame is played.
  StartCoroutine(*host, [](std::vector<std::string>& j) -> Coroutine {
    co_await NextFrame();
    j.push_back("coroutine");
    co_await WaitForEndOfFrame();
    j.push_back("end of frame");
  }(journal));
  Destroy(o->AddComponent<Recorder>());  // a second recorder, destroyed at the end of the first frame
  // Removes the Awake and OnEnable lines that the setup wrote.
  journal.clear();
  Step(0.02f);
  std::vector<std::string> expected = {"hook0",        "O.Start", "O.FixedUpdate", "hook1",        "O.Update",
                                       "hook2",        "hook3",   "coroutine",     "O.LateUpdate", "hook4",
                                       "end of frame", "hook5",   "O.OnDisable",   "O.OnDestroy",  "hook6"};
  // The destroyed recorder also starts and updates during its last frame.
  std::vector<std::string> firstRecorderOnly;
  bool seenStart = false;
  for (const std::string& line : journal) {
    // Both recorders sit on the same object and write the same text. For the hooks both of them
    // receive, a line equal to the one before it is dropped, so "O.Start", "O.Start" counts once.
    // OnDisable and OnDestroy come from the destroyed one alone and are kept as they are.
    if (line == "O.Start" || line == "O.FixedUpdate" || line == "O.Update" || line == "O.LateUpdate") {
      if (!firstRecorderOnly.empty() && firstRecorderOnly.back() == line) continue;  // the twin's line
      seenStart = true;
    }
    firstRecorderOnly.push_back(line);
  }
  EXPECT_TRUE(seenStart);
  EXPECT_EQ(firstRecorderOnly, expected);
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(EngineTest, FixedStepsAccumulate) {
  Time::set_fixedDeltaTime(0.02f);
  struct Counter : Component {
    int fixed = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
      ++fixed;
      // Inside a fixed update deltaTime gives the length of the fixed step, not that of the frame.
      seenDelta = Time::deltaTime();
    }
  };
  Counter* c = SceneObject::Create("C")->AddComponent<Counter>();
  struct Case {
    float dt;
    int steps;
  };
  // 0.05 -> 2 steps (0.01 left), 0.01 -> 1 (0 left), 0.015 -> 0, 0.005 -> 1, 0 -> 0, 0.1 -> 5.
  for (Case k : {Case{0.05f, 2}, {0.01f, 1}, {0.015f, 0}, {0.005f, 1}, {0.0f, 0}, {0.1f, 5}}) {
    // Time left over from one frame counts in the next, so the cases depend on their order: the
    // 0.015 s frame gives no step, and the 0.005 s after it completes one.
    int before = c->fixed;
    Step(k.dt);
    EXPECT_EQ(c->fixed - before, k.steps) << "frame of " << k.dt;
  }
  EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);
  // Scaled time drives the steps: at half speed a 0.04 s frame is one step.
  Time::set_timeScale(0.5f);
  int before = c->fixed;
  Step(0.04f);
  EXPECT_EQ(c->fixed - before, 1);
  // A very long frame catches up at most the maximum delta time.
  Time::set_timeScale(1.0f);
  before = c->fixed;
  Step(10.0f);
  // 16 steps of 0.02 s are 0.32 s; the rest of the 10 s is dropped and not caught up later within
  // this frame.
  EXPECT_EQ(c->fixed - before, 16);
}

TEST_F(EngineTest, TimeValuesFollowTheSteppedFrames) {
  Step(0.1f);
  Time::set_timeScale(2.0f);
  Step(0.25f);
  // 0.25 s at double speed give 0.5 s scaled. Together with the first frame, played at normal
  // speed, time() is 0.1 + 0.5 = 0.6, while the unscaled clock stands at 0.35.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::time(), 0.6f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.35f);
  // Under Step this clock follows the stepped time and not the wall clock, which is what makes the
  // value exact.
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.35f);
  EXPECT_EQ(Time::frameCount(), 2);
  Time::set_timeScale(-1.0f);
  // A negative scale is refused and the former value stays.
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Time scale can't be negative: -1"));
  Time::set_targetFrameRate(30);
  EXPECT_EQ(Time::targetFrameRate(), 30);
}

// Plays one round per hook: Bad throws in that hook, and Good must still receive its own hooks. An
// exception that left the loop or cut a pass short would show as a missing "Good." line.
TEST_F(EngineTest, EachHookIsIsolated) {
  const char* hooks[] = {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"};
  for (const char* hook : hooks) {
    SCOPED_TRACE(hook);
    journal.clear();
    // Journal and log are both emptied for each round, so a line from an earlier round cannot
    // satisfy the checks.
    log_.Clear();
    SceneObject* bad = SceneObject::Create("Bad");
    // The recorder's hooks throw only once `throwIn` is set, so set it before the object wakes.
    bad->SetActive(false);
    bad->AddComponent<Recorder>()->throwIn = hook;
    bad->SetActive(true);
    SceneObject* good = SceneObject::Create("Good");
    good->AddComponent<Recorder>();
    Step(0.02f);
    Destroy(bad);
    Destroy(good);
    // Destroy waits for the end of a frame, so this second step is what runs OnDisable and
    // OnDestroy.
    Step(0.02f);
    EXPECT_TRUE(log_.Contains(LogType::Exception, std::string("Bad broke in ") + hook));
    for (const char* other : {"Awake", "Start", "Update", "LateUpdate", "OnDestroy"})
      EXPECT_NE(std::find(journal.begin(), journal.end(), std::string("Good.") + other), journal.end()) << other;
  }
  engine().AddHook(FramePhase::Update, [] { throw std::runtime_error("hook broke"); });
  int after = 0;
  // Same phase as the hook that throws and added after it, so it counts only if the pass goes on
  // past the exception.
  engine().AddHook(FramePhase::Update, [&] { ++after; });
  Step();
  EXPECT_TRUE(log_.Contains(LogType::Exception, "hook broke"));
  EXPECT_EQ(after, 1);
}

TEST_F(EngineTest, HooksCanBeRemovedWhileRunningAndApplicationEventsReachComponents) {
  int calls = 0;
  int key = 0;
  // The hook captures key by reference because its number is known only once AddHook returns; by
  // the time a frame runs the hook, the number is in place.
  key = engine().AddHook(FramePhase::LateUpdate, [&] {
    ++calls;
    engine().RemoveHook(key);
  });
  Step();
  Step();
  EXPECT_EQ(calls, 1);

  SceneObject::Create("App")->AddComponent<Recorder>();
  SceneObject* off = SceneObject::Create("Off");
  off->AddComponent<Recorder>();
  off->SetActive(false);
  journal.clear();
  engine().SetPaused(true);
  engine().SetFocused(false);
  engine().SendQuit();
  engine().SendQuit();
  // Off is inactive and receives none of the events, and the second SendQuit is ignored, so Quit
  // appears once.
  EXPECT_EQ(journal, (std::vector<std::string>{"App.Pause", "App.Blur", "App.Quit"}));
}

TEST_F(EngineTest, StartComesBeforeTheFirstUpdateAfterActivation) {
  // Keeps FixedUpdate lines out of the journals compared below.
  Time::set_fixedDeltaTime(10.0f);
  SceneObject* o = SceneObject::Create("Late");
  o->SetActive(false);
  o->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(journal.empty());
  o->SetActive(true);
  // Activation runs Awake and OnEnable at once, inside SetActive; Start waits for the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
  Step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update", "Late.LateUpdate"}));
  // Added during an update: it starts and updates from the next frame on.
  struct Spawner : Component {
    void Update() override {
      // Two frames have been played so far, so this matches the next step, and only that one.
      if (Time::frameCount() == 3) SceneObject::Create("Spawned")->AddComponent<Recorder>();
    }
  };
  SceneObject::Create("S")->AddComponent<Spawner>();
  journal.clear();
  Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Spawned.Update"), 0);
  Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Spawned.Start"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Spawned.Update"), 1);
}

}  // namespace
}  // namespace Vantor::platform

namespace Vantor::platform {
namespace {

TEST_F(EngineTest, DelayedDestroyAndScopedHooks) {
  SceneObject* effect = SceneObject::Create("Effect");
  // Does not keep the object alive; it turns false once the object is destroyed, which makes it
  // usable as a probe here.
  Ref<SceneObject> ref = effect;
  Destroy(effect, 0.5f);
  // Reaches 0.4 s, still short of the 0.5 s delay.
  Step(0.2f, 2);
  EXPECT_TRUE(ref);
  Step(0.2f);  // 0.6 s: gone at the end of this frame
  EXPECT_FALSE(ref);

  int calls = 0;
  {
    // The hook is registered for as long as this object lives, so the step after the closing brace
    // no longer calls it.
    ScopedHook hook(FramePhase::Poll, [&] { ++calls; });
    Step();
    EXPECT_TRUE(hook);
  }
  Step();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Vantor::platform
