/*
 * Plays the display actions that answer a piece's life changes, hits, events and disposal, and
 * checks their order and states. Test actions write their name to a shared list when they start,
 * and they finish either at once or when the test says so, which lets a test hold the animator in
 * the middle of an action. In continuous mode the end of one action starts the next life, so the
 * order of HandleLifeChange and Finish calls matters. Later tests build the animator from a view
 * template and cover the piece's own components: frame order, events and failed construction.
 */
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "board/GemstoneAction.h"
#include "board/GemstoneEventType.h"
#include "board/ItemAnimator.h"
#include "platform/scene/Transform.h"

namespace Vantor::testing {
namespace {

using platform::LogType;

/// An action that records its start under a name and finishes when told (or at once).
class StepAction : public GemstoneAction {
 public:
  // Keeps a reference to the list, not a copy, so several actions can share one list and their
  // order can be compared. The list has to outlive the action.
  StepAction(std::vector<std::string>& log, std::string name, bool finishAtOnce)
      : log_(log), name_(std::move(name)), finishAtOnce_(finishAtOnce) {}
  // Makes the protected SetFinish callable from a test, which stands for the moment an animation
  // ends.
  void Finish() { SetFinish(); }

 protected:
  void OnDoAction(GemstoneEntity*) override {
    log_.push_back(name_);
    if (finishAtOnce_) SetFinish();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  bool finishAtOnce_;
};

class ItemAnimatorTest : public FactoryTest {
 protected:
  ItemAnimatorTest() {
    entity = dynamic_cast<GemstoneEntity*>(GemstoneModelFactory::createModel(0, 0, 1047, nullptr, false));
    view = platform::SceneObject::Create("view");
    animator = view->AddComponent<ItemAnimator>();
    // The animator sits on a separate view object, so it has to be told which piece it plays for
    // before any change is handled.
    animator->gemstoneEntity = entity;
  }
  // The animator takes ownership; the raw pointer is for finishing the action later and is valid
  // as long as the animator keeps it.
  StepAction* Add(int32_t life, const std::string& name, bool finishAtOnce = false) {
    auto action = std::make_unique<StepAction>(started, name, finishAtOnce);
    StepAction* raw = action.get();
    animator->addLifeAction(life, std::move(action));
    return raw;
  }

  GemstoneEntity* entity = nullptr;
  platform::SceneObject* view = nullptr;
  ItemAnimator* animator = nullptr;
  std::vector<std::string> started;
};

TEST_F(ItemAnimatorTest, ContinuousLivesPlayOneAfterAnother) {
  animator->set_ContinuousLifeHandler(true);
  StepAction* two = Add(2, "life 2");
  StepAction* one = Add(1, "life 1");
  // Life -1 matches any life. The action finishes at once, so it adds an entry per life without
  // holding up the queue.
  Add(-1, "every life", true);

  animator->HandleLifeChange(2);
  animator->HandleLifeChange(1);  // life 2 still plays: only recorded
  EXPECT_EQ(started, (std::vector<std::string>{"life 2", "every life"}));
  // _triggerLifeIndex is the life being played and _currentLifeIndex the latest one reported. A
  // gap between them, here 2 and 1, means there is still something to play.
  EXPECT_EQ(animator->_triggerLifeIndex, 2);
  EXPECT_EQ(animator->_currentLifeIndex, 1);

  // Finishing life 2 starts life 1 from inside this call, without a further HandleLifeChange.
  two->Finish();
  EXPECT_EQ(started, (std::vector<std::string>{"life 2", "every life", "life 1", "every life"}));
  EXPECT_EQ(animator->_triggerLifeIndex, 1);
  one->Finish();
  // No life is left to play, and -1 marks the animator as idle.
  EXPECT_EQ(animator->_triggerLifeIndex, -1);
}

TEST_F(ItemAnimatorTest, LivesLostTogetherStillPlayInTurn) {
  animator->set_ContinuousLifeHandler(true);
  StepAction* three = Add(3, "life 3");
  StepAction* two = Add(2, "life 2");
  Add(1, "life 1", true);
  animator->HandleLifeChange(3);
  animator->HandleLifeChange(2);
  animator->HandleLifeChange(1);
  // Two lives are waiting at this point, 2 and 1. The animator takes the next one down and does
  // not jump to the latest.
  three->Finish();
  EXPECT_EQ(started, (std::vector<std::string>{"life 3", "life 2"}));  // life 1 waits for life 2
  two->Finish();
  EXPECT_EQ(started, (std::vector<std::string>{"life 3", "life 2", "life 1"}));
  // Life 1 finishes as soon as it starts, so finishing life 2 runs the queue to its end in one
  // call.
  EXPECT_EQ(animator->_triggerLifeIndex, -1);
}

TEST_F(ItemAnimatorTest, WithoutContinuousModeEachChangePlaysAtOnce) {
  Add(2, "life 2");
  Add(1, "life 1");
  animator->HandleLifeChange(2);
  animator->HandleLifeChange(1);
  EXPECT_EQ(started, (std::vector<std::string>{"life 2", "life 1"}));
  // The index stays idle although neither action has finished: without continuous mode nothing is
  // queued.
  EXPECT_EQ(animator->_triggerLifeIndex, -1);
}

TEST_F(ItemAnimatorTest, HitsDisposalAndEvents) {
  auto hit = std::make_unique<HitHandler>();
  hit->actions.push_back(std::make_unique<StepAction>(started, "hit", true));
  animator->_hitHandlerList.push_back(std::move(hit));
  auto counted = std::make_unique<HitHandler>();
  counted->hitCount = 2;  // never runs
  counted->actions.push_back(std::make_unique<StepAction>(started, "counted hit", true));
  animator->_hitHandlerList.push_back(std::move(counted));
  animator->HandleBeHit();
  animator->HandleBeHit();  // a finished list plays again
  EXPECT_EQ(started, (std::vector<std::string>{"hit", "hit"}));

  auto fall = std::make_unique<GemstoneEventHandler>();
  fall->EventName = std::string(ItemAnimationEvent::StartFall);
  fall->actions.push_back(std::make_unique<StepAction>(started, "fall", false));
  // The handler is about to move into the animator, and its state is still read at the end.
  GemstoneEventHandler* handler = fall.get();
  animator->_eventHandlerList.push_back(std::move(fall));
  started.clear();
  EXPECT_TRUE(animator->HasEvent("StartFall"));
  EXPECT_FALSE(animator->HasEvent("StopFall"));
  animator->HandleEvent("StartFall");
  animator->HandleEvent("StartFall");       // running and not restartable: ignored
  animator->HandleForceEvent("StartFall");  // always reset first
  // Three calls give two starts: the first and the forced one. The repeated plain call in between
  // adds nothing.
  EXPECT_EQ(started, (std::vector<std::string>{"fall", "fall"}));
  animator->StopAllEventAction();
  // Stopping puts an unfinished action back to NotStart instead of marking it finished, so it can
  // be started again.
  EXPECT_EQ(handler->actions[0]->state, GemstoneAction::State::NotStart);

  // A dispose effect attaches to the piece's parent.
  class Loader : public IEffectLoader {
   public:
    platform::Transform* parent = nullptr;
    int32_t played = 0;
    void set_AttachParent(platform::Transform* p) override { parent = p; }
    void Play() override { ++played; }
  } loader;
  auto* board = platform::SceneObject::Create("Board");
  // The piece gets a parent of its own, so the check can tell that parent from the piece's
  // transform and from the view's.
  entity->transform().SetParent(&board->transform(), false);
  auto effect = std::make_unique<LoadEffectAction>();
  effect->Loader = &loader;
  animator->addDisposeAction(std::move(effect));
  animator->HandleDispose();
  EXPECT_EQ(loader.parent, &board->transform());
  EXPECT_EQ(loader.played, 1);
}

TEST_F(ItemAnimatorTest, ActionStatesAndSequences) {
  StepAction plain(started, "plain", false);
  plain.Finish();  // not started: nothing
  EXPECT_EQ(plain.state, GemstoneAction::State::NotStart);
  plain.DoAction(entity);
  plain.DoAction(entity);  // running: ignored
  EXPECT_EQ(started, std::vector<std::string>{"plain"});
  plain.StopAction();
  EXPECT_EQ(plain.state, GemstoneAction::State::NotStart);

  // A delayed step waits on the piece's time tasks.
  started.clear();
  StepAction later(started, "later", true);
  // The action counts as Doing from the moment DoAction is called, while its body waits for the
  // 0.5 s, so a second DoAction in between would be ignored.
  later.delay = 0.5f;
  later.DoAction(entity);
  EXPECT_TRUE(later.IsDoing());
  EXPECT_TRUE(started.empty());
  level.Advance(500);
  EXPECT_EQ(started, std::vector<std::string>{"later"});
  EXPECT_TRUE(later.IsFinish());

  // A restartable sequence plays its steps in order, then rests Doing with its steps reset.
  started.clear();
  SequenceAction sequence;
  sequence.Actions.push_back(std::make_unique<StepAction>(started, "a", true));
  sequence.Actions.push_back(std::make_unique<StepAction>(started, "b", true));
  // Both steps finish at once, so the whole sequence runs inside this call. It is back at index 0
  // afterwards and ready to play again.
  sequence.DoAction(entity);
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(sequence.IsDoing());
  EXPECT_EQ(sequence.index, 0);
  for (const auto& step : sequence.Actions) EXPECT_EQ(step->state, GemstoneAction::State::NotStart);
}

TEST_F(ItemAnimatorTest, HandlersComeFromTheViewTemplate) {
  // The handlers field is a string that holds JSON of its own. It names view objects by their
  // name, here the inactive child "crack".
  const nlohmann::json document = {
      {"name", "view"},
      {"children", {{{"name", "crack"}, {"active", false}}}},
      {"components",
       {{{"type", "ItemAnimator"},
         {"fields",
          {{"continuousLifeHandler", true},
           {"handlers", R"({"life": [{"life": 1, "actions": [{"kind": "ObjectActiveAction", "Go": "crack",
                           "Active": true}]}],
                           "events": [{"EventName": "StopFall", "actions": [{"kind": "NoSuchAction"}]}]})"}}}}}}};
  GemstoneModelFactory::LoadGemstoneTemplates();  // makes the animator known to templates
  auto view = platform::Template::FromJson(document, "view");
  platform::SceneObject* copy = view->Instantiate(nullptr);
  auto* fromTemplate = copy->GetComponent<ItemAnimator>();
  ASSERT_NE(fromTemplate, nullptr);
  EXPECT_TRUE(fromTemplate->ContinuousLifeHandler());
  // An unknown action kind is logged and left out, but its handler stays, which is why HasEvent
  // still finds StopFall.
  EXPECT_TRUE(log_.Contains(LogType::Error, "unknown display action kind NoSuchAction"));
  EXPECT_TRUE(fromTemplate->HasEvent("StopFall"));
  fromTemplate->gemstoneEntity = entity;
  fromTemplate->HandleLifeChange(1);
  // The check looks at the child of the instantiated copy, since that is the object the action has
  // to switch on.
  EXPECT_TRUE(copy->transform().Find("crack")->sceneObject().activeSelf());
}

TEST_F(ItemAnimatorTest, TheSecondNameIsTheSameAnimator) {
  const nlohmann::json document = {
      {"name", "view"},
      {"children", {{{"name", "crack"}, {"active", false}}}},
      {"components",
       {{{"type", "ItemAnimatorEx"},
         {"fields",
          {{"handlers",
            R"({"life": [{"life": 2, "actions": [{"kind": "ObjectActiveAction", "Go": "crack", "Active": true}]}]})"}}}}}}};
  GemstoneModelFactory::LoadGemstoneTemplates();
  platform::SceneObject* copy = platform::Template::FromJson(document, "view")->Instantiate(nullptr);
  // Looking up the base type must find the derived animator too, because callers ask for
  // ItemAnimator whichever name the template uses.
  auto* found = copy->GetComponent<ItemAnimator>();
  ASSERT_NE(found, nullptr);
  EXPECT_NE(dynamic_cast<ItemAnimatorEx*>(found), nullptr);
  found->gemstoneEntity = entity;
  // There is no handler for life 1, so the child stays inactive. This shows that the later change
  // comes from life 2 and not from just any life change.
  found->HandleLifeChange(1);
  EXPECT_FALSE(copy->transform().Find("crack")->sceneObject().activeSelf());
  found->HandleLifeChange(2);
  EXPECT_TRUE(copy->transform().Find("crack")->sceneObject().activeSelf());
}

TEST_F(ItemAnimatorTest, EntityBusFramesAndComponentLife) {
  std::vector<std::string> frames;
  auto first = std::make_unique<RecordingComponent>("first");
  auto second = std::make_unique<RecordingComponent>("second");
  // Both components write to the same list, so their update order can be read from it.
  first->frames = second->frames = &frames;
  RecordingComponent* a = static_cast<RecordingComponent*>(entity->AddEntityComponent(std::move(first)));
  RecordingComponent* b = static_cast<RecordingComponent*>(entity->AddEntityComponent(std::move(second)));
  entity->UpdateFrame(0.1f);
  EXPECT_EQ(frames, (std::vector<std::string>{"second", "first"}));  // last added first

  a->Attach(entity);  // already attached
  EXPECT_TRUE(log_.Contains(LogType::Error, "Must Detach Before Attach"));
  // The refused second Attach logs an error and does not run the attach step again, so the count
  // stays at 1.
  EXPECT_EQ(a->attached, 1);

  std::vector<std::string> heard;
  b->AddEventListener(GemstoneEventType::LoopHit,
                      platform::Listener<void(std::string)>("hits", [&](std::string v) { heard.push_back(v); }));
  entity->Broadcast(GemstoneEventType::LoopHit, "3");
  EXPECT_EQ(heard, std::vector<std::string>{"3"});
  // The lookup returns the component that was added first, although the frame update visits the
  // last one first.
  EXPECT_EQ(entity->GetEntityComponent<RecordingComponent>(), a);

  struct Broken : GemstoneComponent {
    Broken() { throw std::runtime_error("no parts"); }
  };
  // The constructor throws, and AddEntityComponent turns that into a logged error and a null
  // result, so callers have to check the pointer.
  EXPECT_EQ(entity->AddEntityComponent<Broken>(), nullptr);
  // The first error comes from the second Attach above and the new one is at index 1. A wrong size
  // stops the test before the indexing.
  ASSERT_EQ(log_.Texts(LogType::Error).size(), 2u);
  EXPECT_NE(log_.Texts(LogType::Error)[1].find("error: no parts"), std::string::npos);

  entity->RemoveEntityComponent(b);
  // Just the first component remains, so the failed one was never put in the list.
  EXPECT_EQ(entity->Components().size(), 1u);
  platform::DestroyImmediate(&entity->sceneObject());
}

}  // namespace
}  // namespace Vantor::testing
