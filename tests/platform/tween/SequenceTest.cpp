/*
 * Places tweens and callbacks on the timeline of a sequence, steps simulated time and checks where
 * the node stands, what has fired and whether the sequence is still active. Append adds at the
 * end, Join starts together with the tween appended before, and Insert takes an absolute time. A
 * tween given to a sequence is run and ended by it, and the timeline is closed to additions once
 * the sequence has started. Linear easing makes the expected positions plain fractions of the
 * time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class SequenceTest : public SceneTest {
 protected:
  Transform& MakeNode() { return SceneObject::Create("node")->transform(); }
  static TweenDef Linear(float duration) {
    TweenDef def(duration);
    def.ease = Ease::Linear;
    return def;
  }
};

TEST_F(SequenceTest, AppendJoinIntervalAndInsertPlaceTweensOnOneTimeline) {
  Transform& node = MakeNode();
  SequencePtr seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(node, 1.0f, Linear(1.0f)))
      .Join(Tweens::LocalMoveY(node, 1.0f, Linear(1.0f)))
      .AppendInterval(0.5f)
      .Append(Tweens::LocalMoveX(node, 3.0f, Linear(1.0f)))
      .Insert(0.25f, Tweens::LocalMoveZ(node, 1.0f, Linear(0.5f)));
  // The two appended moves and the pause make 1 + 0.5 + 1 = 2.5 s. The joined tween and the
  // inserted one, which ends at 0.25 + 0.5 = 0.75 s, lie inside that and add nothing.
  EXPECT_FLOAT_EQ(seq->duration(), 2.5f);
  EXPECT_EQ(TweenManager::ActiveCount(), 1);  // the tweens inside belong to the sequence

  // At 0.5 s the inserted move has run half of its 0.5 s, so z is 0.5. The row at 1.25 s falls in
  // the pause, and at 2.0 s the last move is half way from 1 to 3.
  const struct {
    float at;
    Vector3 expected;
  } rows[] = {{0.5f, {0.5f, 0.5f, 0.5f}}, {1.25f, {1, 1, 1}}, {2.0f, {2, 1, 1}}, {2.5f, {3, 1, 1}}};
  float now = 0.0f;
  for (const auto& row : rows) {
    // The rows hold absolute times, while Step takes the time since the last row.
    Step(row.at - now);
    now = row.at;
    SCOPED_TRACE(row.at);
    EXPECT_NEAR(Vector3::Distance(node.localPosition(), row.expected), 0.0f, 1e-4f);
  }
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, AnInsertedCallbackFiresOnceAtItsTime) {
  Transform& node = MakeNode();
  std::vector<float> firedAt;
  float now = 0.0f;
  SequencePtr seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(node, 1.0f, Linear(1.0f))).InsertCallback(0.35f, [&] {
    firedAt.push_back(now);
    EXPECT_NEAR(node.localPosition().x, 0.4f, 1e-4f);  // fired within the step that passed 0.35
  });
  for (int i = 0; i < 15; ++i) {
    // Advanced before Step because the callback runs inside it; firedAt then holds the end of the
    // frame that passed 0.35 s, the fourth. The loop runs on beyond the end at 1 s, where a second
    // firing would show.
    now += 0.1f;
    Step(0.1f);
  }
  ASSERT_EQ(firedAt.size(), 1u);
  EXPECT_NEAR(firedAt[0], 0.4f, 1e-4f);
}

TEST_F(SequenceTest, LoopsRestartOrYoyoWithTheirCallbacks) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    SCOPED_TRACE(static_cast<int>(type));
    Transform& node = MakeNode();
    int atStart = 0, atMiddle = 0, completes = 0;
    TweenDef def;
    def.loops = 2;
    def.loopType = type;
    def.onComplete = [&] { ++completes; };
    SequencePtr seq = Tweens::NewSequence(def);
    // This callback sits at time 0 and the inserted one at 1 s, on the joint between the two
    // moves.
    seq->AppendCallback([&] { ++atStart; })
        .Append(Tweens::LocalMoveX(node, 1.0f, Linear(1.0f)))
        .Append(Tweens::LocalMoveX(node, 2.0f, Linear(1.0f)))
        .InsertCallback(1.0f, [&] { ++atMiddle; });
    Step(0.5f);
    EXPECT_NEAR(node.localPosition().x, 0.5f, 1e-4f);
    Step(2.0f);  // 0.5 s into the second loop
    // At 2.5 s a timeline of 2 s is 0.5 s into its second pass. Restart is at 0.5 again, while
    // Yoyo runs backwards from 2 and has come to 1.5.
    float expected = type == LoopType::Restart ? 0.5f : 1.5f;
    EXPECT_NEAR(node.localPosition().x, expected, 1e-4f);
    Step(1.5f);
    EXPECT_NEAR(node.localPosition().x, type == LoopType::Restart ? 2.0f : 0.0f, 1e-4f);
    // Each callback fires once in a pass, the backward one included, whereas onComplete fires once
    // for the whole sequence.
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(atMiddle, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(seq->IsActive());
  }
}

TEST_F(SequenceTest, ScaleSequenceRunsItsStepsInOrderThenCompletes) {
  Transform& node = MakeNode();
  bool done = false;
  SequencePtr seq = Tweens::NewSequence();
  seq->Append(Tweens::Scale(node, 6.0f, Linear(0.1f)))
      .Append(Tweens::Scale(node, 0.78f, Linear(0.2f)))
      .Append(Tweens::Scale(node, 1.0f, Linear(0.1f)))
      .OnComplete([&] { done = true; });
  Step(0.1f);
  EXPECT_NEAR(node.localScale().x, 6.0f, 1e-4f);
  Step(0.1f);
  EXPECT_NEAR(node.localScale().x, (6.0f + 0.78f) / 2.0f, 1e-4f);  // the second step starts from where the first ended
  // This one step takes the remaining 0.1 s of the second tween and the whole third one, so it
  // crosses their border within a frame.
  Step(0.2f);
  EXPECT_NEAR(node.localScale().x, 1.0f, 1e-4f);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, KillingATargetKillsTheSequenceHoldingItsTweenAndADestroyedOneToo) {
  Transform& a = MakeNode();
  Transform& b = MakeNode();
  SequencePtr first = Tweens::NewSequence();
  first->Append(Tweens::LocalMoveX(a, 1.0f, Linear(1.0f)));
  SequencePtr second = Tweens::NewSequence();
  int calls = 0;
  second->Append(Tweens::LocalMoveX(b, 1.0f, Linear(1.0f))).AppendCallback([&] { ++calls; });
  Step(0.5f);
  // One kill is counted, and the sequence that holds the tween ends with it.
  EXPECT_EQ(TweenManager::Kill(a), 1);
  EXPECT_FALSE(first->IsActive());
  // Nothing kills the second sequence by hand: the loss of its target is enough, and the callback
  // placed after the move must stay silent.
  DestroyImmediate(&b.sceneObject());
  Step(1.0f);
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(calls, 0);
  EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, RefusesChangesThatWouldBreakItsTimeline) {
  Transform& node = MakeNode();
  TweenPtr inner = Tweens::LocalMoveX(node, 1.0f, Linear(1.0f));
  SequencePtr seq = Tweens::NewSequence();
  seq->Append(inner);
  SequencePtr other = Tweens::NewSequence();
  other->Append(inner);  // already in a sequence
  EXPECT_TRUE(log_.Contains(LogType::Error,
                            "Sequence: a tween that is already in a sequence, started or killed cannot be added"));
  inner->Kill();  // controlled by its sequence
  EXPECT_TRUE(inner->IsActive());
  // The first step starts the sequence, and from then on Append refuses.
  Step(0.1f);
  seq->Append(Tweens::LocalMoveY(node, 1.0f, 1.0f));
  EXPECT_TRUE(log_.Contains(LogType::Error, "Sequence: a started or killed sequence takes no more tweens"));
  // The refused tween left no trace: the duration is still that of inner alone.
  EXPECT_FLOAT_EQ(seq->duration(), 1.0f);
}

TEST_F(SequenceTest, AThrowingCallbackKillsTheSequence) {
  Transform& node = MakeNode();
  SequencePtr seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(node, 1.0f, Linear(1.0f))).InsertCallback(0.2f, [] {
    throw std::runtime_error("callback broke");
  });
  Step(0.3f);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_TRUE(log_.Contains(LogType::Exception, "callback broke"));
  Step(0.3f);
  // The move had already been written for the step in which the callback threw, so x rests at 0.3,
  // and the next step adds nothing.
  EXPECT_NEAR(node.localPosition().x, 0.3f, 1e-4f);
}

TEST_F(SequenceTest, CompletingJumpsToTheEndFiringWhatIsLeft) {
  Transform& node = MakeNode();
  int calls = 0;
  SequencePtr seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(node, 1.0f, Linear(1.0f)))
      .AppendCallback([&] { ++calls; })
      .Append(Tweens::LocalMoveY(node, 2.0f, Linear(1.0f)));
  Step(0.5f);
  // Passing true completes before killing: the callback due at 1 s fires and both moves reach
  // their ends, although only half of the first was played.
  seq->Kill(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node.localPosition(), Vector3(1, 2, 0));
}

}  // namespace
}  // namespace Vantor::platform
