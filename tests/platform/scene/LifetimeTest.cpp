/*
 * Checks when objects and components die, what Refs and finds give before and after, and in which
 * order hooks run. Tests add Probe or small local components, step frames and mostly compare the
 * journal with an exact list. Destroy waits for the end of the frame, while DestroyImmediate
 * already takes hold during the running pass. Updates go in creation order, and a component made
 * during a frame's updates starts in the next one. The journal outlives a single test, so the
 * fixture empties it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Probe.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Journal;
using test::Probe;

class LifetimeTest : public SceneTest {
 protected:
  LifetimeTest() { Journal().clear(); }
};

// Two objects in an additive scene; one destroyed deferred, then the scene unloaded. Every Ref and every
// find is checked at each step.
TEST_F(LifetimeTest, RefsAndFindsAtEachStep) {
  SceneManager::CreateScene("Keep");  // so the level scene is not the last one loaded
  Scene level = SceneManager::CreateScene("Level");
  SceneObject* a = SceneObject::Create("A", level);
  SceneObject* b = SceneObject::Create("B", level);
  b->set_tag("Gem");
  Ref<SceneObject> refA = a, refB = b;
  Ref<Probe> probeA = a->AddComponent<Probe>();
  Ref<Probe> probeB = b->AddComponent<Probe>();
  Ref<Transform> transformB = &b->transform();

  // The flags say whether A and B, with their components, should still be alive after the step.
  struct Expect {
    const char* step;
    bool a, b;
  };
  auto check = [&](const Expect& e) {
    SCOPED_TRACE(e.step);
    EXPECT_EQ(static_cast<bool>(refA), e.a);
    EXPECT_EQ(static_cast<bool>(probeA), e.a);
    EXPECT_EQ(static_cast<bool>(refB), e.b);
    EXPECT_EQ(static_cast<bool>(probeB), e.b);
    EXPECT_EQ(static_cast<bool>(transformB), e.b);
    EXPECT_EQ(SceneObject::Find("A") != nullptr, e.a);
    EXPECT_EQ(SceneObject::Find("B") != nullptr, e.b);
    EXPECT_EQ(SceneObject::FindWithTag("Gem") != nullptr, e.b);
    // A true flag counts as 1, so the sum is the number of survivors: with A alive and B gone, one
    // probe and one root.
    EXPECT_EQ(SceneObject::FindObjectsOfType<Probe>().size(), static_cast<size_t>(e.a) + static_cast<size_t>(e.b));
    EXPECT_EQ(level.rootCount(), static_cast<size_t>(e.a) + static_cast<size_t>(e.b));
  };

  // The rows act on the same two objects in turn, so each one depends on those before it and their
  // order matters.
  std::vector<std::pair<Expect, std::function<void()>>> steps = {
      {{"created", true, true}, [] {}},
      {{"first frame", true, true}, [&] { Step(); }},
      {{"destroy asked: B lives until the end of the frame", true, true}, [&] { Destroy(refB); }},
      {{"end of frame", true, false}, [&] { Step(); }},
      {{"a later frame", true, false}, [&] { Step(); }},
  };
  for (auto& [expect, action] : steps) {
    action();
    check(expect);
  }
  // Going through a Ref to a dead object throws; testing it as a bool, as above, does not.
  EXPECT_THROW(probeB->updates, NullReferenceError);
  // Three of the rows call Step, and A was alive and enabled in all of them.
  EXPECT_EQ(probeA->updates, 3);

  // Unloading takes A down within the call: the Refs and finds below are already empty before the
  // next Step.
  ASSERT_TRUE(SceneManager::UnloadScene(level));
  EXPECT_FALSE(level.IsValid());
  Expect unloaded{"scene unloaded", false, false};
  EXPECT_FALSE(refA);
  EXPECT_FALSE(probeA);
  EXPECT_EQ(SceneObject::Find("A"), nullptr);
  EXPECT_EQ(SceneObject::FindObjectOfType<Probe>(), nullptr);
  Step();
  EXPECT_FALSE(refA);
  (void)unloaded;

  // Awake and OnEnable come from AddComponent, before any frame. In the first frame every Start
  // runs before the first Update, and every Update before the first LateUpdate.
  std::vector<std::string> expected = {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                                       "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
                                       // destroy asked, second frame: B still updates, then goes at the end
                                       "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "B.OnDisable",
                                       "B.OnDestroy", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"};
  std::vector<std::string> journal;
  // Fixed updates are left out, so the list does not depend on how many of them a frame holds.
  for (const std::string& line : Journal())
    if (line.find("FixedUpdate") == std::string::npos) journal.push_back(line);
  EXPECT_EQ(journal, expected);
}

TEST_F(LifetimeTest, DestroyRunsDisableThenDestroyChildrenFirst) {
  SceneObject* parent = SceneObject::Create("P");
  SceneObject* child = SceneObject::Create("C");
  child->transform().SetParent(&parent->transform());
  SceneObject* grandchild = SceneObject::Create("G");
  grandchild->transform().SetParent(&child->transform());
  for (SceneObject* o : {parent, child, grandchild}) o->AddComponent<Probe>();
  Ref<SceneObject> refG = grandchild;
  Journal().clear();
  Destroy(parent);
  // Until the frame ends the destroy is only a mark. It reaches the whole subtree at once, but
  // Refs still hold.
  EXPECT_TRUE(refG);
  EXPECT_TRUE(grandchild->isDestroying());
  Step();
  EXPECT_FALSE(refG);
  // Three objects with two hooks each make the last six lines; whatever the frame wrote before
  // them is cut off.
  std::vector<std::string> tail(Journal().end() - 6, Journal().end());
  EXPECT_EQ(tail, (std::vector<std::string>{"G.OnDisable", "G.OnDestroy", "C.OnDisable", "C.OnDestroy", "P.OnDisable",
                                            "P.OnDestroy"}));
}

TEST_F(LifetimeTest, ImmediateDestroyInsideAnUpdateIsSafe) {
  struct Killer : Component {
    Ref<SceneObject> victim;
    void Update() override {
      DestroyImmediate(victim);
      // The component takes down its own object while its Update is still running. This is the
      // last statement, so no member is used afterwards.
      DestroyImmediate(&sceneObject());
    }
  };
  SceneObject* killer = SceneObject::Create("K");
  SceneObject* victim = SceneObject::Create("V");
  killer->AddComponent<Killer>()->victim = victim;
  Ref<Probe> probe = victim->AddComponent<Probe>();
  Ref<SceneObject> refKiller = killer;
  Step();
  EXPECT_FALSE(probe);
  EXPECT_FALSE(refKiller);
  EXPECT_EQ(SceneObject::Find("V"), nullptr);
  // The victim was created after the killer, so it never got its update this frame.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "V.Update"), 0);
  // One more frame has to run with both objects gone from the passes.
  Step();
}

TEST_F(LifetimeTest, TransformCannotBeDestroyedAlone) {
  SceneObject* o = SceneObject::Create("T");
  // A transform goes only with its object, so the request is refused with a logged error and
  // nothing is destroyed.
  DestroyImmediate(&o->transform());
  EXPECT_TRUE(log_.Contains(LogType::Error,
                            "Can't destroy Transform component of 'T'. If you want to destroy the game object, please "
                            "call 'Destroy' on the game object instead."));
  EXPECT_TRUE(o->IsAlive());
}

TEST_F(LifetimeTest, PassesSkipBaseHooksAndKeepTheOrderThroughAddsAndDestroys) {
  struct Still : Component {};  // keeps every per-frame hook of the base
  struct Spawner : Component {
    bool spawned = false;
    void Update() override {
      Journal().push_back("S.Update");
      if (spawned) return;
      spawned = true;
      SceneObject::Create("Late")->AddComponent<Probe>();  // starts in the next frame
    }
  };
  SceneObject* a = SceneObject::Create("A");
  a->AddComponent<Probe>();
  // These stand between A and S in creation order, so leaving them out of the passes must not
  // disturb the order of the rest.
  for (int i = 0; i < 50; ++i) SceneObject::Create("still")->AddComponent<Still>();
  SceneObject::Create("S")->AddComponent<Spawner>();
  SceneObject* b = SceneObject::Create("B");
  b->AddComponent<Probe>();
  // Gives the update lines written since the last call and empties the journal. The dot in
  // ".Update" keeps out LateUpdate and FixedUpdate, which have other letters before "Update".
  auto updates = [] {
    std::vector<std::string> out;
    for (const std::string& line : Journal())
      if (line.ends_with(".Update")) out.push_back(line);
    Journal().clear();
    return out;
  };
  Step();
  EXPECT_EQ(updates(), (std::vector<std::string>{"A.Update", "S.Update", "B.Update"}));
  Step();
  EXPECT_EQ(updates(), (std::vector<std::string>{"A.Update", "S.Update", "B.Update", "Late.Update"}));
  Destroy(a);
  // C exists before the frame begins, so it starts and updates in that same frame, after Late,
  // which is older.
  SceneObject::Create("C")->AddComponent<Probe>();
  Step();  // A still updates in this frame and goes at its end; the list closes up over its slot
  Step();
  // Two frames in one list: five updates while A is still there, then four without it.
  EXPECT_EQ(updates(), (std::vector<std::string>{"A.Update", "S.Update", "B.Update", "Late.Update", "C.Update",
                                                 "S.Update", "B.Update", "Late.Update", "C.Update"}));
}

// Components that stop and start again come back in creation order: one enabled during a pass by an older
// component runs in that pass, one enabled by a newer component waits for the next frame.
TEST_F(LifetimeTest, ReenabledComponentsKeepTheirPlaceInThePasses) {
  struct Switch : Component {
    std::function<void()> then;
    void Update() override {
      Journal().push_back(sceneObject().name() + ".Update");
      // The exchange empties the member before the call, so the action runs once and not again in
      // later frames.
      if (then) std::exchange(then, nullptr)();
    }
  };
  // Creation order T1, A, B, T2 fixes the places: T1 runs before both probes and T2 after both.
  Switch* first = SceneObject::Create("T1")->AddComponent<Switch>();
  Probe* a = SceneObject::Create("A")->AddComponent<Probe>();
  Probe* b = SceneObject::Create("B")->AddComponent<Probe>();
  Switch* last = SceneObject::Create("T2")->AddComponent<Switch>();
  auto updates = [] {
    std::vector<std::string> out;
    for (const std::string& line : Journal())
      if (line.ends_with(".Update")) out.push_back(line);
    Journal().clear();
    return out;
  };
  Step();
  EXPECT_EQ(updates(), (std::vector<std::string>{"T1.Update", "A.Update", "B.Update", "T2.Update"}));
  a->set_enabled(false);
  b->set_enabled(false);
  Step();
  EXPECT_EQ(updates(), (std::vector<std::string>{"T1.Update", "T2.Update"}));
  first->then = [b] { b->set_enabled(true); };
  last->then = [a] { a->set_enabled(true); };
  Step();
  // T1 enables B before the pass gets to B's place, so B runs. T2 enables A when A's place has
  // gone by, so A is first seen in the next step.
  EXPECT_EQ(updates(), (std::vector<std::string>{"T1.Update", "B.Update", "T2.Update"}));
  Step();
  EXPECT_EQ(updates(), (std::vector<std::string>{"T1.Update", "A.Update", "B.Update", "T2.Update"}));
  // Off and on again within one frame, before its pass: it runs as if never stopped.
  first->then = [a] {
    a->set_enabled(false);
    a->set_enabled(true);
  };
  Step();
  // A shows up exactly once: going off and on neither loses its place nor enters it twice.
  EXPECT_EQ(updates(), (std::vector<std::string>{"T1.Update", "A.Update", "B.Update", "T2.Update"}));
}

}  // namespace
}  // namespace Vantor::platform
