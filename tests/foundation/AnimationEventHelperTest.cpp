#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "foundation/AnimationEventHelper.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::AnimationEvent;
using platform::SceneObject;

class AnimationEventHelperTest : public platform::SceneTest {
 protected:
  std::vector<std::string> heard;
};

TEST_F(AnimationEventHelperTest, AnimatorEventsReachTheOneActionWithTheirText) {
  auto controller = platform::AnimatorController::Parse(R"({"name": "Mortar", "layers": [{"name": "Base",
      "defaultState": "fire", "states": [{"name": "fire", "length": 0.5, "events": [
        {"time": 0.1, "function": "OnAnimationEvent", "string": "Shot"},
        {"time": 0.2, "function": "SomethingElse", "string": "ignored"},
        {"time": 0.4, "function": "OnAnimationEvent", "string": "End", "int": 2}]}]}]})",
                                                        "mortar.controller.json");
  ASSERT_NE(controller, nullptr);
  auto* object = SceneObject::Create("animator");
  auto* animator = object->AddComponent<platform::Animator>();
  animator->set_controller(controller);
  auto* helper = object->AddComponent<AnimationEventHelper>();
  std::vector<int32_t> numbers;
  helper->SetAction([&](const AnimationEvent& e) {
    heard.push_back(e.stringParameter);
    numbers.push_back(e.intParameter);
  });

  Step(0.15f);
  EXPECT_EQ(heard, std::vector<std::string>{"Shot"});
  Step(0.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Shot", "End"}));
  EXPECT_EQ(numbers, (std::vector<int32_t>{0, 2}));

  // A later action replaces the first; a cleared one drops the events.
  helper->SetAction([&](const AnimationEvent& e) { heard.push_back("second:" + e.stringParameter); });
  object->SendMessage(std::string(AnimationEventHelperBase::kEventFunction), std::any(std::string("Text")));
  EXPECT_EQ(heard.back(), "second:Text");
  helper->ClearAction();
  object->SendMessage(std::string(AnimationEventHelperBase::kEventFunction), std::any(std::string("Dropped")));
  EXPECT_EQ(heard.back(), "second:Text");
}

TEST_F(AnimationEventHelperTest, ClipEventsAndCopiesRelayToo) {
  AnimationEventHelper::Register();
  auto* object = SceneObject::Create("clips");
  auto* clips = object->AddComponent<platform::ClipAnimation>();
  clips->AddClip({"burst", 0.3f, false, {AnimationEvent{0.2f, "OnAnimationEvent", "Burst", 0, 0.0f}}});
  object->AddComponent<AnimationEventHelper>();

  SceneObject* copy = platform::Instantiate(*object);
  copy->GetComponent<AnimationEventHelperBase>()->SetAction(
      [this](const AnimationEvent& e) { heard.push_back(e.stringParameter); });
  auto* copiedClips = copy->GetComponent<platform::ClipAnimation>();
  copiedClips->AddClip({"burst", 0.3f, false, {AnimationEvent{0.2f, "OnAnimationEvent", "Burst", 0, 0.0f}}});
  ASSERT_TRUE(copiedClips->Play("burst"));
  ASSERT_TRUE(clips->Play("burst"));  // the original has no action: nothing heard from it
  Step(0.25f);
  EXPECT_EQ(heard, std::vector<std::string>{"Burst"});
}

}  // namespace
}  // namespace Vantor
