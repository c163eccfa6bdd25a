#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

std::string DataPath(const std::string& name) {
  const char* root = std::getenv("VANTOR_SOURCE_DIR");
  return std::string(root ? root : ".") + "/tests/platform/anim/data/" + name;
}

// Receives animation events as named messages, the way view scripts relay them.
class EventRelay : public Component {
 public:
  std::vector<std::string> texts;

 protected:
  void Awake() override {
    OnMessage("OnAniEvent", [this](const std::any& arg) {
      texts.push_back(std::any_cast<const AnimationEvent&>(arg).stringParameter);
    });
  }
};

class AnimatorTest : public SceneTest {
 protected:
  AnimatorTest() {
    controller_ = AnimatorController::Load(DataPath("FishItem.controller.json"));
    EXPECT_NE(controller_, nullptr);
  }
  Animator* MakeAnimator() {
    SceneObject* o = SceneObject::Create("fish");
    relay_ = o->AddComponent<EventRelay>();
    Animator* a = o->AddComponent<Animator>();
    a->set_controller(controller_);
    return a;
  }
  std::shared_ptr<const AnimatorController> controller_;
  EventRelay* relay_ = nullptr;
};

TEST_F(AnimatorTest, TriggerTransitionAndTheEventAtItsTime) {
  Animator* a = MakeAnimator();
  EXPECT_EQ(a->GetCurrentStateName(), "idle");
  Step(0.1f);
  a->SetTrigger("Hit");
  Step(0.1f);
  EXPECT_TRUE(a->IsInState("hit"));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);

  Step(0.1f);  // 0.2 s into "hit": the event at 0.25 not yet
  EXPECT_TRUE(relay_->texts.empty());
  Step(0.1f);
  ASSERT_EQ(relay_->texts, std::vector<std::string>{"HitHalf"});
  Step(0.2f);  // reaches the end; the exit-time transition is taken at the next frame
  EXPECT_TRUE(a->IsInState("hit"));
  Step(0.1f);
  EXPECT_TRUE(a->IsInState("idle"));
  Step(0.1f, 5);
  EXPECT_TRUE(a->IsInState("idle"));  // the trigger was consumed
  EXPECT_EQ(relay_->texts.size(), 1u);
}

TEST_F(AnimatorTest, ConditionsOnIntFloatAndBoolParameters) {
  Animator* a = MakeAnimator();
  EXPECT_EQ(a->GetInteger("Life"), 2);
  EXPECT_FLOAT_EQ(a->GetFloat("Power"), 0.5f);
  a->SetFloat("Power", 0.9f);
  a->SetTrigger("Hit");
  a->SetBool("end", true);
  Step(0.1f);
  EXPECT_TRUE(a->IsInState("strong"));  // the first transition that holds wins
  Step(0.5f, 2);
  EXPECT_TRUE(a->IsInState("strong"));  // "end" holds it there past its exit time
  a->SetBool("end", false);
  Step(0.1f);
  EXPECT_TRUE(a->IsInState("idle"));
  a->SetInteger("Life", 0);
  Step(0.1f);
  EXPECT_TRUE(a->IsInState("dead"));
  Step(0.1f);
  EXPECT_TRUE(a->IsInState("dead"));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);  // not restarted by its own rule
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeOnALayerAndSpeed) {
  Animator* a = MakeAnimator();
  std::vector<std::string> changes;
  a->AddStateListener([&](Animator::StateChange c, int32_t layer, const std::string& state) {
    changes.push_back(std::to_string(static_cast<int>(c)) + ":" + std::to_string(layer) + ":" + state);
  });
  a->Play("flash", -1, 0.5f);
  EXPECT_EQ(a->GetCurrentStateName(1), "flash");
  EXPECT_EQ(a->GetCurrentStateName(0), "idle");
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-6f);
  a->set_speed(0.5f);
  Step(0.2f);  // 0.1 s of state time: the end of "flash"
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f, 1e-5f);
  a->Play("hit", 0);
  a->Play("hit", 0);  // already playing: goes on
  EXPECT_EQ(changes, (std::vector<std::string>{"1:1:glow", "0:1:flash", "2:1:flash", "1:0:idle", "0:0:hit"}));

  a->Play("nowhere");
  EXPECT_TRUE(log_.Contains(LogType::Warning, "Animator: state \"nowhere\" could not be found"));
  a->SetInteger("Hit", 1);
  EXPECT_TRUE(log_.Contains(LogType::Warning, "Animator: parameter \"Hit\" is a trigger, not a int"));
  a->SetBool("Missing", true);
  EXPECT_TRUE(log_.Contains(LogType::Warning, "Animator: parameter \"Missing\" does not exist"));
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventEveryLoopToANamedHandler) {
  Animator* a = MakeAnimator();
  int beats = 0;
  a->events().SetHandler("OnIdleBeat", [&](const AnimationEvent& e) {
    ++beats;
    EXPECT_FLOAT_EQ(e.time, 0.5f);
  });
  Step(0.25f, 10);  // 2.5 s: beats at 0.5, 1.5, 2.5
  EXPECT_EQ(beats, 3);
  Step(3.0f);  // one long frame passes three more
  EXPECT_EQ(beats, 6);
}

TEST_F(AnimatorTest, DisableStopsItAndEnableStartsOver) {
  Animator* a = MakeAnimator();
  a->SetInteger("Life", 5);
  a->Play("hit");
  Step(0.1f);
  a->set_enabled(false);
  Step(0.1f, 3);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  a->set_enabled(true);
  EXPECT_EQ(a->GetCurrentStateName(), "idle");
  EXPECT_EQ(a->GetInteger("Life"), 2);

  a->keepStateOnDisable = true;
  a->Play("hit");
  a->set_enabled(false);
  a->set_enabled(true);
  EXPECT_EQ(a->GetCurrentStateName(), "hit");
}

TEST_F(AnimatorTest, AThrowingEventHandlerIsLoggedAndTheAnimatorGoesOn) {
  Animator* a = MakeAnimator();
  a->events().SetHandler("OnIdleBeat", [](const AnimationEvent&) { throw std::runtime_error("beat broke"); });
  Step(0.6f);
  EXPECT_TRUE(log_.Contains(LogType::Exception, "beat broke"));
  a->SetTrigger("Hit");
  Step(0.1f);
  EXPECT_TRUE(a->IsInState("hit"));
}

TEST_F(AnimatorTest, ControllerFromTheLibraryByNameAndBrokenDocuments) {
  AnimationLibrary::AddController("FishItem", controller_);
  SceneObject* o = SceneObject::Create("fromTemplate");
  o->SetActive(false);
  Animator* a = o->AddComponent<Animator>();
  a->controllerName = "FishItem";
  o->SetActive(true);
  EXPECT_EQ(a->GetCurrentStateName(), "idle");

  EXPECT_EQ(AnimatorController::Parse("{ not json", "bad.json"), nullptr);
  EXPECT_EQ(AnimatorController::Parse(R"({"layers": []})", "empty.json"), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "empty.json: an animator controller needs at least one layer"));
  auto partial = AnimatorController::Parse(
      R"({"parameters": [{"name": "x", "type": "vector"}],
          "layers": [{"states": [{"name": "a", "length": -1}],
                      "transitions": [{"from": "a", "to": "b", "conditions": []}]}]})",
      "partial.json");
  ASSERT_NE(partial, nullptr);
  EXPECT_TRUE(partial->parameters().empty());
  EXPECT_FLOAT_EQ(partial->layers()[0].states[0].length, 0.0f);
  EXPECT_TRUE(partial->layers()[0].transitions.empty());
  EXPECT_EQ(AnimatorController::Load(DataPath("missing.json")), nullptr);
  AnimationLibrary::Clear();
}

}  // namespace
}  // namespace Vantor::platform
