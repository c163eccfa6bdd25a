/*
 * Checks the actions that view templates describe in JSON: how they are made from a kind name, how
 * their state moves between NotStart, Doing and Finish, and how a sequence chains them. DoAction
 * starts an action, which finishes either within that call or later; a sequence starts its next
 * step when the current one finishes, so a step stuck in Doing holds back the rest. Sounds go
 * through the shared SoundFxManager, which the fixture points at its own audio system with a null
 * backend, so they can be counted without a device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/SoundFxManager.h"
#include "board/GemstoneAction.h"
#include "foundation/AutoDestoyBase.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioBackend.h"
#include "platform/scene/SceneObject.h"
#include "presentation/DisplayActions.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::SceneObject;
using State = GemstoneAction::State;

// An action its test finishes by hand.
class HeldAction : public GemstoneAction {
 public:
  // Counts the starts that were accepted; a DoAction call that the state rules ignore does not
  // raise it.
  int32_t runs = 0;
  void Finish() { SetFinish(); }

 protected:
  // It does not call SetFinish, so the action stays in Doing until the test calls Finish.
  void OnDoAction(GemstoneEntity*) override { ++runs; }
};

class DisplayActionsTest : public ViewTest {
 protected:
  // The clips are registered by name before any sound action runs, since ResName refers to these
  // names.
  DisplayActionsTest() : audio(std::make_unique<platform::NullAudioBackend>()) {
    audio.clips().Register("tick", 0.5f);
    audio.clips().Register("tock", 0.5f);
    SoundFxManager::Instance().SetAudioSystem(&audio);
    view = SceneObject::Create("view");
  }
  // The manager is shared and would outlive the audio member, so its pointer is cleared here,
  // before the member is destroyed.
  ~DisplayActionsTest() override {
    SoundFxManager::Instance().SetAudioSystem(nullptr);
    SoundFxManager::Dispose();
  }
  // Target paths in the JSON are looked up from the view object, so a test that needs a target
  // parents it there first.
  std::unique_ptr<GemstoneAction> Make(const std::string& json) {
    return GemstoneAction::Create(nlohmann::json::parse(json), *view);
  }
  static std::unique_ptr<PlaySoundAction> Sound(const std::string& name) {
    auto sound = std::make_unique<PlaySoundAction>();
    sound->ResName = name;
    return sound;
  }

  platform::AudioSystem audio;
  SceneObject* view = nullptr;
};

// The kind strings are what templates contain, so renaming a class must not change them. They need
// not equal the class name: "LoadEffectAction" makes a LoaderEffectAction.
TEST_F(DisplayActionsTest, EveryKindIsMadeByItsNameForTheTemplates) {
  const std::pair<const char*, const std::type_info*> kinds[] = {
      {"AnimatorTriggerAction", &typeid(AnimatorTriggerAction)},
      {"AnimatorPlayerAction", &typeid(AnimatorPlayerAction)},
      {"PlaySoundAction", &typeid(PlaySoundAction)},
      {"UpdateSpriteAction", &typeid(UpdateSpriteAction)},
      {"PlayEffectAction", &typeid(PlayEffectAction)},
      {"AttachToBoardAction", &typeid(AttachToBoardAction)},
      {"SetAutoDestroyAction", &typeid(SetAutoDestroyAction)},
      {"ObjectActiveAction", &typeid(ObjectActiveAction)},
      {"LoadEffectAction", &typeid(LoaderEffectAction)},
      {"SkeletonPlayAction", &typeid(SkeletonPlayAction)},
      {"AnimatonPlayAction", &typeid(AnimatonPlayAction)},
      {"SequenceAction", &typeid(SequenceAction)},
      {"CommonAction", &typeid(CommonAction)},
  };
  for (const auto& [kind, type] : kinds) {
    SCOPED_TRACE(kind);
    std::unique_ptr<GemstoneAction> made = Make(std::string(R"({"kind": ")") + kind + R"(", "delay": 0.25})");
    ASSERT_NE(made, nullptr);
    // typeid on the dereferenced pointer gives the dynamic type, so a base or derived class in
    // place of the expected one fails.
    EXPECT_EQ(typeid(*made), *type);
    EXPECT_FLOAT_EQ(made->delay, 0.25f);
    EXPECT_EQ(made->state, State::NotStart);
  }
  EXPECT_EQ(log_.Count(platform::LogType::Error), 0u);
}

TEST_F(DisplayActionsTest, StatesMoveOnlyAlongTheirRules) {
  HeldAction action;
  int32_t finishes = 0;
  // Counts finish notifications, to show that a repeated or refused finish does not notify the
  // listeners again.
  action.OnFinish.Add(platform::Listener<void(GemstoneAction*)>([&finishes](GemstoneAction*) { ++finishes; }));

  action.SetFinish();  // not started: nothing
  action.StopAction();
  EXPECT_EQ(action.state, State::NotStart);
  EXPECT_EQ(finishes, 0);

  action.DoAction(nullptr);
  action.DoAction(nullptr);  // running: ignored
  EXPECT_EQ(action.state, State::Doing);
  EXPECT_EQ(action.runs, 1);

  action.Finish();
  action.Finish();  // finished: once
  EXPECT_EQ(action.state, State::Finish);
  EXPECT_EQ(finishes, 1);
  action.DoAction(nullptr);  // a finished action runs again only after Reset
  action.StopAction();
  EXPECT_EQ(action.runs, 1);
  EXPECT_EQ(action.state, State::Finish);

  action.Reset();
  action.DoAction(nullptr);
  EXPECT_EQ(action.runs, 2);
  // Stopping acts on a running action and takes it back to NotStart; above, it left both NotStart
  // and Finish unchanged.
  action.StopAction();
  EXPECT_EQ(action.state, State::NotStart);
}

TEST_F(DisplayActionsTest, KindsWithoutTheirTargetStayDoingAndTheOthersFinish) {
  struct Case {
    const char* json;
    State after;
  };
  // The paths name nothing under the view object.
  const Case cases[] = {
      {R"({"kind": "AnimatorTriggerAction", "TargetAnimator": "none", "TriggerName": "go"})", State::Doing},
      {R"({"kind": "AnimatorPlayerAction", "TargetAnimator": "none", "ClipName": "idle"})", State::Doing},
      {R"({"kind": "AttachToBoardAction", "SourceObject": "none"})", State::Doing},
      {R"({"kind": "SetAutoDestroyAction", "SourceObject": "none", "AutoDestroyTime": 1})", State::Doing},
      {R"({"kind": "SkeletonPlayAction", "Animation": "none", "AnimationName": "stand"})", State::Doing},
      {R"({"kind": "AnimatonPlayAction", "TargetAnimation": "none"})", State::Doing},
      {R"({"kind": "UpdateSpriteAction", "TargetSprite": "none", "ImageKey": "x"})", State::Finish},
      {R"({"kind": "ObjectActiveAction", "Go": "none", "Active": false})", State::Finish},
      {R"({"kind": "PlaySoundAction", "ResName": "tick"})", State::Finish},
      {R"({"kind": "PlayEffectAction", "EffectName": "eliminate_eff_01"})", State::Finish},
      {R"({"kind": "LoadEffectAction", "Loader": "none"})", State::Finish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::unique_ptr<GemstoneAction> action = Make(c.json);
    ASSERT_NE(action, nullptr);
    action->DoAction(nullptr);
    EXPECT_EQ(action->state, c.after);
  }
}

// Shows what a missing target costs: the first step stays in Doing, so index stays 0 and the sound
// after it is never started.
TEST_F(DisplayActionsTest, ASequenceWaitsOnAStepWithoutItsTarget) {
  SequenceAction sequence;
  sequence.Actions.push_back(std::make_unique<AnimatorTriggerAction>());  // no animator
  sequence.Actions.push_back(Sound("tick"));
  sequence.DoAction(nullptr);
  EXPECT_EQ(sequence.state, State::Doing);
  EXPECT_EQ(sequence.index, 0);
  EXPECT_EQ(sequence.Actions[1]->state, State::NotStart);
  EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(DisplayActionsTest, ARestartableSequenceOfTwoSoundsPlaysBothAndWaitsReady) {
  SequenceAction sequence;
  sequence.Actions.push_back(Sound("tick"));
  sequence.Actions.push_back(Sound("tock"));
  sequence.DoAction(nullptr);
  // Both sounds play at once because a sound action finishes when it starts its clip, not when the
  // 0.5 s clip ends. The whole sequence therefore runs inside one DoAction call.
  EXPECT_EQ(audio.playingCount(), 2u);
  // After its last step a restartable sequence resets its steps and goes back to index 0, but its
  // own state remains Doing.
  EXPECT_EQ(sequence.state, State::Doing);
  EXPECT_EQ(sequence.index, 0);
  EXPECT_EQ(sequence.Actions[0]->state, State::NotStart);
  EXPECT_EQ(sequence.Actions[1]->state, State::NotStart);

  SequenceAction once;
  // Without restart the sequence finishes instead, and index stays one past the last step: 1 for a
  // single step.
  once.CanRestart = false;
  once.Actions.push_back(Sound("tick"));
  once.DoAction(nullptr);
  EXPECT_EQ(once.state, State::Finish);
  EXPECT_EQ(once.index, 1);
}

TEST_F(DisplayActionsTest, ASequenceStoppedMidwayStartsAgainAtItsFirstStep) {
  SequenceAction sequence;
  // The sequence owns the steps; these raw pointers are valid only while it lives and let the test
  // finish a step by hand.
  std::vector<HeldAction*> steps;
  for (int i = 0; i < 3; ++i) {
    auto step = std::make_unique<HeldAction>();
    steps.push_back(step.get());
    sequence.Actions.push_back(std::move(step));
  }
  sequence.DoAction(nullptr);
  // Finishing the current step starts the next one within the same call, so index is 1 and step 1
  // has already run.
  steps[0]->Finish();
  EXPECT_EQ(sequence.index, 1);
  EXPECT_EQ(steps[1]->runs, 1);

  sequence.StopAction();
  EXPECT_EQ(sequence.state, State::NotStart);
  EXPECT_EQ(steps[1]->state, State::NotStart);
  EXPECT_EQ(steps[0]->state, State::Finish);  // a stop leaves finished steps as they are

  sequence.DoAction(nullptr);  // no Reset in between
  EXPECT_EQ(sequence.index, 0);
  // A finished action ignores DoAction until it is reset, so a second run proves that the sequence
  // reset step 0 as it started again. Step 1 keeps its single run, as it now waits for step 0.
  EXPECT_EQ(steps[0]->runs, 2);
  EXPECT_EQ(steps[0]->state, State::Doing);
  EXPECT_EQ(steps[1]->runs, 1);
  EXPECT_EQ(steps[2]->runs, 0);
}

TEST_F(DisplayActionsTest, TargetedKindsDoTheirStep) {
  SceneObject* part = SceneObject::Create("part");
  part->transform().SetParent(&view->transform(), false);
  auto* clips = part->AddComponent<platform::ClipAnimation>();
  platform::AnimationClip clip;
  clip.name = "pop";
  clip.length = 1.0f;
  clips->AddClip(clip);

  std::unique_ptr<GemstoneAction> show = Make(R"({"kind": "ObjectActiveAction", "Go": "part", "Active": false})");
  show->DoAction(nullptr);
  EXPECT_FALSE(part->activeSelf());
  // Undoes the first action, so that the next ones work on an active object.
  part->SetActive(true);

  std::unique_ptr<GemstoneAction> play = Make(R"({"kind": "AnimatonPlayAction", "TargetAnimation": "part",
                                                  "AnimationName": "pop"})");
  play->DoAction(nullptr);
  // The action finishes as soon as the clip starts, while the 1 s clip is still playing.
  EXPECT_TRUE(clips->IsPlaying("pop"));
  EXPECT_EQ(play->state, State::Finish);

  std::unique_ptr<GemstoneAction> expire =
      Make(R"({"kind": "SetAutoDestroyAction", "SourceObject": "part", "AutoDestroyTime": 0.5})");
  expire->DoAction(nullptr);
  // The part had no timer of its own, so the action must have added one and set its time.
  auto* timer = part->GetComponent<AutoDestoyBase>();
  ASSERT_NE(timer, nullptr);
  EXPECT_FLOAT_EQ(timer->time, 0.5f);
  EXPECT_TRUE(timer->enabled());
  EXPECT_EQ(expire->state, State::Finish);
}

}  // namespace
}  // namespace Vantor::testing
