/*
 * Drives single tweens through simulated frames and checks the values they write, the callbacks
 * they fire and when they stop being active. Tweens creates a tween from a target or a getter and
 * setter, an end value and a TweenDef with duration, ease, delay, loops and callbacks.
 * TweenManager then counts it as active until it completes, is killed, throws or loses its target.
 * Many tests use linear easing, so the expected values are plain fractions of the time passed. The
 * later tests cover calls made from inside callbacks and the end of the engine itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class TweenTest : public SceneTest {
 protected:
  Transform& MakeNode(Vector3 at = Vector3()) {
    SceneObject* o = SceneObject::Create("node");
    o->transform().set_localPosition(at);
    return o->transform();
  }
  static TweenDef Linear(float duration) {
    TweenDef def(duration);
    def.ease = Ease::Linear;
    return def;
  }
};

// A stand-in for a sprite renderer: anything with color()/set_color() can be tweened.
class FakeSprite : public Component {
 public:
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }

 private:
  Color color_ = Color::white();
};

TEST_F(TweenTest, InSineMoveIsAtItsEasedMidpointAndEndsOnTheCell) {
  Transform& node = MakeNode();
  TweenDef def(1.0f);
  def.ease = Ease::InSine;
  int completed = 0;
  Tweens::LocalMove(node, Vector3(2, 4, 0), def)->OnComplete([&] { ++completed; });

  Step(0.5f);
  // InSine is 1 - cos(t * pi / 2), which at half time gives about 0.293 of the way.
  float k = 1.0f - std::cos(3.14159265f / 4.0f);
  EXPECT_NEAR(node.localPosition().x, 2.0f * k, 1e-5f);
  EXPECT_NEAR(node.localPosition().y, 4.0f * k, 1e-5f);
  EXPECT_EQ(completed, 0);

  Step(0.5f);
  EXPECT_EQ(node.localPosition(), Vector3(2, 4, 0));
  EXPECT_EQ(completed, 1);
  // A step after the end must neither fire onComplete again nor find the tween still counted.
  Step(0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, AxisMovesLeaveTheOtherAxesAndWorldMovesFollowTheParent) {
  Transform& parent = MakeNode(Vector3(10, 0, 0));
  Transform& child = MakeNode();
  child.SetParent(&parent, false);
  child.set_localPosition(Vector3(1, 2, 3));
  Tweens::LocalMoveY(child, 6.0f, Linear(1.0f));
  Tweens::MoveX(child, 20.0f, Linear(1.0f));
  // A second tween on the same node at once: each owns one axis.
  Step(0.5f);
  // Local y goes from 2 to 6 and passes 4 at half time. World x starts at 10 + 1 = 11 and goes to
  // 20, so it passes 15.5.
  EXPECT_NEAR(child.localPosition().y, 4.0f, 1e-5f);
  EXPECT_NEAR(child.position().x, 15.5f, 1e-4f);
  EXPECT_NEAR(child.localPosition().z, 3.0f, 1e-6f);
  Step(0.5f);
  EXPECT_NEAR(child.position().x, 20.0f, 1e-4f);
  EXPECT_NEAR(child.localPosition().y, 6.0f, 1e-5f);
}

TEST_F(TweenTest, ScaleDelayAndRelativeOffset) {
  Transform& node = MakeNode(Vector3(1, 1, 0));
  TweenDef scale(0.5f);
  scale.ease = Ease::Linear;
  Tweens::Scale(node, 0.67f, scale);
  TweenDef offset(0.4f);
  offset.ease = Ease::Linear;
  offset.delay = 0.2f;
  offset.relative = true;
  int started = 0;
  offset.onStart = [&] { ++started; };
  Tweens::LocalMove(node, Vector3(0, -2, 0), offset);

  Step(0.1f);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(node.localPosition(), Vector3(1, 1, 0));
  node.set_localPosition(Vector3(1, 3, 0));  // moved during the delay: the start is read when it ends
  Step(0.2f);                                // 0.1 s past the delay
  EXPECT_EQ(started, 1);
  // A quarter of the 0.4 s has passed since the delay ended, so a quarter of the offset of -2 is
  // applied.
  EXPECT_NEAR(node.localPosition().y, 3.0f - 0.5f, 1e-5f);
  Step(0.3f);
  // The offset counts from the y of 3 read after the delay, giving 3 - 2 = 1; counted from the y
  // of 1 at creation it would end at -1.
  EXPECT_NEAR(node.localPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(node.localScale().x, 0.67f, 1e-6f);
}

TEST_F(TweenTest, YoyoAndRestartLoops) {
  Transform& yoyo = MakeNode();
  Transform& restart = MakeNode();
  int yoyoSteps = 0, yoyoDone = 0;
  TweenDef y = Linear(1.0f);
  y.loops = 2;
  y.loopType = LoopType::Yoyo;
  y.onStepComplete = [&] { ++yoyoSteps; };
  y.onComplete = [&] { ++yoyoDone; };
  Tweens::LocalMoveX(yoyo, 1.0f, y);
  TweenDef r = Linear(1.0f);
  // The loop type is left at its default, which the rows below show to be a restart.
  r.loops = 3;
  Tweens::LocalMoveX(restart, 1.0f, r);

  // In its second pass the yoyo is mirrored: at 1.75 s it stands at 1 - 0.75 = 0.25, while the
  // restarting tween has 0.75. At 2.0 s the latter is at the beginning of its third pass, hence 0
  // and not 1.
  const struct {
    float at;
    float yoyoX;
    float restartX;
  } rows[] = {{0.5f, 0.5f, 0.5f},    {0.9f, 0.9f, 0.9f}, {1.5f, 0.5f, 0.5f},
              {1.75f, 0.25f, 0.75f}, {2.0f, 0.0f, 0.0f}, {2.25f, 0.0f, 0.25f}};
  float now = 0.0f;
  for (const auto& row : rows) {
    Step(row.at - now);
    now = row.at;
    SCOPED_TRACE(row.at);
    EXPECT_NEAR(yoyo.localPosition().x, row.yoyoX, 1e-4f);
    EXPECT_NEAR(restart.localPosition().x, row.restartX, 1e-4f);
  }
  // onStepComplete counts the passes, the last one included; onComplete fires once, after both.
  EXPECT_EQ(yoyoSteps, 2);
  EXPECT_EQ(yoyoDone, 1);
}

TEST_F(TweenTest, EndlessLoopsSurviveALongFrameAndCompleteEndsTheCurrentLoop) {
  Transform& node = MakeNode();
  TweenDef def = Linear(0.1f);
  // A negative count loops without end, so only a kill or Complete stops this tween while its
  // target lives.
  def.loops = -1;
  TweenPtr tween = Tweens::LocalMoveX(node, 1.0f, def);
  // One frame spans 10000 loops and half of another. The tolerance is wide because floats near
  // 1000 lie about 0.00006 apart, which is 0.0006 of a loop of 0.1 s.
  Step(1000.05f);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_NEAR(node.localPosition().x, 0.5f, 1e-2f);
  tween->Complete();
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FLOAT_EQ(node.localPosition().x, 1.0f);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
  Transform& scaled = MakeNode();
  Transform& unscaled = MakeNode();
  Tweens::LocalMoveX(scaled, 1.0f, Linear(1.0f));
  TweenDef u = Linear(1.0f);
  u.time = TweenTime::Unscaled;
  Tweens::LocalMoveX(unscaled, 1.0f, u);
  Time::set_timeScale(0.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(scaled.localPosition().x, 0.0f);
  EXPECT_NEAR(unscaled.localPosition().x, 0.5f, 1e-5f);
  Time::set_timeScale(2.0f);
  // At a time scale of 2 this step counts as 0.5 s for the scaled tween, which had stood still at
  // scale 0. The unscaled one adds 0.25 to the 0.5 it already had.
  Step(0.25f);
  EXPECT_NEAR(scaled.localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(unscaled.localPosition().x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, RotationTakesTheShortWayOrSpinsBeyond360) {
  Transform& fast = MakeNode();
  Transform& spin = MakeNode();
  Tweens::LocalRotate(fast, Vector3(0, 0, 270), Linear(1.0f));  // the short way is -90
  Tweens::LocalRotate(spin, Vector3(0, 0, 720), Linear(1.0f), RotateMode::Beyond360);
  Step(0.5f);
  // Half of -90 is -45, which reads back as 315.
  EXPECT_NEAR(fast.localEulerAngles().z, 315.0f, 1e-2f);
  Step(0.125f);  // 450 degrees
  // 0.625 of 720 degrees is 450, one full turn and 90 more; the angle read back does not show the
  // full turn.
  EXPECT_NEAR(spin.localEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TweenTest, ColourAlphaAndAnyValueThroughGetterAndSetter) {
  SceneObject* o = SceneObject::Create("sprite");
  FakeSprite* sprite = o->AddComponent<FakeSprite>();
  Tweens::ColorTo(*sprite, Color(0, 0, 0, 1), Linear(1.0f));
  Tweens::Fade(*sprite, 0.0f, Linear(2.0f));
  float value = 10.0f;
  TweenDef def = Linear(1.0f);
  // The getter and setter give the tween no object to belong to, so link names one.
  def.link = o;
  Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 20.0f, def);
  Step(0.5f);
  // Both tweens act on the sprite's one colour. The channels are half way from white to black, and
  // the fade has run 0.5 of its 2 s, so alpha has lost a quarter.
  EXPECT_NEAR(sprite->color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(sprite->color().a, 0.75f, 1e-5f);  // the fade keeps the colour's channels as they are
  EXPECT_NEAR(value, 15.0f, 1e-5f);
  EXPECT_TRUE(TweenManager::IsTweening(*sprite));
}

TEST_F(TweenTest, ShakesAndPunchesEndWhereTheyStarted) {
  // A fixed seed makes the shake the same in each run, so the bounds below cannot fail by chance.
  Random::InitState(7);
  Transform& node = MakeNode(Vector3(1, 2, 3));
  Tweens::ShakePosition(node, 0.5f, Vector3(0.3f, 0.3f, 0.0f));
  Tweens::PunchScale(node, Vector3(0.2f, 0.2f, 0.2f), 0.5f, 6, 0.5f);
  float moved = 0.0f;
  // 29 steps of 1/60 s come to about 0.483 s, just short of the 0.5 s that both tweens last; the
  // longer step after the loop takes them past their end.
  for (int i = 0; i < 29; ++i) {
    Step(1.0f / 60.0f);
    moved = std::max(moved, Vector3::Distance(node.localPosition(), Vector3(1, 2, 3)));
    // The strength of 0.3 limits the offset from the starting x of 1; the small extra allows for
    // rounding.
    EXPECT_LE(node.localPosition().x, 1.3f + 1e-4f);
  }
  // Without this check a shake that never moved the node would pass the test.
  EXPECT_GT(moved, 0.05f);
  Step(0.1f);
  EXPECT_EQ(node.localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(node.localScale(), Vector3::one());
}

TEST_F(TweenTest, KillByTweenTargetOrIdWithOrWithoutCompleting) {
  Transform& a = MakeNode();
  Transform& b = MakeNode();
  Transform& c = MakeNode();
  int completes = 0, kills = 0;
  // The tweens made through this share the two counters, so the totals below cover all five of
  // them.
  auto def = [&](std::string id) {
    TweenDef d = Linear(1.0f);
    d.id = std::move(id);
    d.onComplete = [&] { ++completes; };
    d.onKill = [&] { ++kills; };
    return d;
  };
  TweenPtr ta = Tweens::LocalMoveX(a, 1.0f, def("a"));
  Tweens::LocalMoveX(b, 1.0f, def("b"));
  Tweens::LocalMoveY(b, 1.0f, def("b"));
  Tweens::LocalMoveX(c, 1.0f, def("shared"));
  Tweens::LocalMoveY(c, 1.0f, def("shared"));
  Step(0.5f);

  ta->Kill();
  // Passing true sends both tweens of b to their ends and fires their onComplete before they die;
  // the plain kills leave a and c half way.
  EXPECT_EQ(TweenManager::Kill(b, true), 2);
  EXPECT_EQ(TweenManager::KillById("shared"), 2);
  EXPECT_EQ(completes, 2);
  // 1 by the tween, 2 by the target and 2 by the id: a kill that completes fires onKill as well.
  EXPECT_EQ(kills, 5);
  EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-5f);
  EXPECT_EQ(b.localPosition(), Vector3(1, 1, 0));
  EXPECT_NEAR(c.localPosition().y, 0.5f, 1e-5f);
  Step(0.5f);
  EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-5f);
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
  ta->Kill(true);  // a killed tween ignores control calls
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWhichNeverRunsAgain) {
  // The two ways to destroy differ in timing, at once or at the end of a frame, and the tween must
  // end under both.
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate);
    SceneObject* o = SceneObject::Create("piece");
    Ref<SceneObject> ref(o);
    int updates = 0, kills = 0;
    TweenDef def = Linear(1.0f);
    def.onUpdate = [&] { ++updates; };
    def.onKill = [&] { ++kills; };
    TweenPtr tween = Tweens::LocalMove(o->transform(), Vector3(5, 0, 0), def);
    Step(0.25f);
    EXPECT_EQ(updates, 1);
    if (immediate) {
      DestroyImmediate(o);
    } else {
      Destroy(o);
      Step(0.0f);  // the destroy completes at the end of this frame; the tween still ran in it
    }
    ASSERT_FALSE(ref);
    // Read only once the object is gone, because after Destroy the tween still updates in the
    // frame that carries it out.
    int before = updates;
    Step(0.25f, 3);
    EXPECT_EQ(updates, before);
    EXPECT_FALSE(tween->IsActive());
    // Losing the target counts as a kill, so onKill fires here too, and only once.
    EXPECT_EQ(kills, 1);
  }
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletingOrKillingFromInsideCallbacksIsSafe) {
  Transform& node = MakeNode();
  Transform& other = MakeNode();
  int completes = 0, updates = 0;
  // Declared ahead of the callbacks that capture it by reference. They run first during Step, when
  // the created tween has been assigned; the same holds for early.
  TweenPtr self;
  TweenDef def = Linear(1.0f);
  def.onUpdate = [&] {
    ++updates;
    // The jump to the end calls onUpdate again, and so this line a second time. That nested call
    // must do nothing, or the two would call each other without end.
    self->Complete();  // completes from its own update
  };
  def.onComplete = [&] {
    ++completes;
    // Asks to complete a tween that is already completing; the count of completes stays at 1.
    self->Kill(true);
    TweenManager::Kill(other);              // kills a tween later in this step
    Tweens::LocalMoveZ(other, 3.0f, 1.0f);  // and starts one, which moves from the next frame
  };
  self = Tweens::LocalMoveX(node, 1.0f, def);
  TweenPtr victim = Tweens::LocalMoveY(other, 1.0f, Linear(1.0f));
  TweenDef killsOnStart = Linear(1.0f);
  TweenPtr early;
  // Runs before the tween has written anything, so z stays at 0.
  killsOnStart.onStart = [&] { early->Kill(); };
  early = Tweens::LocalMoveZ(node, 9.0f, killsOnStart);

  Step(0.1f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(updates, 2);  // the step's own update, then the one of the jump to the end
  EXPECT_FLOAT_EQ(node.localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(node.localPosition().z, 0.0f);
  EXPECT_FALSE(victim->IsActive());
  EXPECT_FLOAT_EQ(other.localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(other.localPosition().z, 0.0f);
  Step(0.5f);
  // Out-quad at half time is 1 - 0.5^2 = 0.75. The value fits only if the new tween did not
  // advance in the step that created it.
  EXPECT_NEAR(other.localPosition().z, 3.0f * 0.75f, 1e-5f);  // default ease: out-quad
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
  Transform& node = MakeNode();
  Transform& other = MakeNode();
  TweenDef def = Linear(1.0f);
  int kills = 0;
  def.onUpdate = [] { throw std::runtime_error("update broke"); };
  def.onKill = [&] { ++kills; };
  TweenPtr bad = Tweens::LocalMoveX(node, 1.0f, def);
  Tweens::LocalMoveX(other, 1.0f, Linear(1.0f));
  Step(0.5f);
  EXPECT_FALSE(bad->IsActive());
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(log_.Contains(LogType::Exception, "update broke"));
  Step(0.25f);
  // The step's value was written before onUpdate threw, so x rests at 0.5 while the other tween
  // goes on to 0.75.
  EXPECT_NEAR(node.localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(other.localPosition().x, 0.75f, 1e-5f);

  // A throwing setter counts the same.
  float v = 0.0f;
  TweenPtr setter =
      Tweens::To<float>([&] { return v; }, [](const float&) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
  Step(0.1f);
  EXPECT_FALSE(setter->IsActive());
  EXPECT_TRUE(log_.Contains(LogType::Exception, "setter broke"));
}

TEST_F(TweenTest, DelayedCallAndPause) {
  int calls = 0;
  TweenPtr call = Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Transform& node = MakeNode();
  TweenPtr move = Tweens::LocalMoveX(node, 1.0f, Linear(1.0f));
  Step(0.25f);
  move->Pause();
  // Brings the time to 0.55 s, past the 0.5 s of the delayed call, while the paused move stays at
  // 0.25.
  Step(0.3f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(node.localPosition().x, 0.25f, 1e-5f);
  move->Play();
  // The pause does not count towards the move, which still needs 0.75 s; the four steps cover
  // that, and the delayed call does not repeat.
  Step(0.25f, 4);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node.localPosition().x, 1.0f);
}

TEST_F(TweenTest, TweensGoWithTheirEngine) {
  Transform& node = MakeNode();
  Tweens::LocalMoveX(node, 1.0f, 1.0f);
  EXPECT_EQ(TweenManager::ActiveCount(), 1);
  // The count must fall to 0 without another frame, or tweens of the old scene would be left over
  // for the next engine.
  engine_.reset();
  EXPECT_EQ(TweenManager::ActiveCount(), 0);
  engine_ = std::make_unique<Engine>();
  Transform& again = MakeNode();
  Tweens::LocalMoveX(again, 1.0f, Linear(1.0f));
  // A tween made under the new engine runs as usual, so the end of the old one leaves TweenManager
  // usable.
  Step(0.5f);
  EXPECT_NEAR(again.localPosition().x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Vantor::platform
