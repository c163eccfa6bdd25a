/*
 * Tests two ways of switching how a group of nodes looks, and the records the second one uses.
 * UIStateSwitch runs the action list picked by an index, while UIStateControl applies a named
 * state's node records after applying other states off. StateInfo also works the other way round
 * and reads the present look of the scene back into its records. Within a test the order matters,
 * because the later checks rest on what the earlier switches left on the nodes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "ui/TextEffects.h"
#include "ui/UIStateSwitch.h"

namespace Vantor {
namespace {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

class UIStateSwitchTest : public platform::SceneTest {
 protected:
  static RectTransform* Rect(const char* name) {
    return dynamic_cast<RectTransform*>(&SceneObject::CreateWithRect(name)->transform());
  }
};

TEST_F(UIStateSwitchTest, ActionsRunInOrderAndAnIndexPastTheStatesIsRefused) {
  // The word source is set through a static call and would outlast this test, hence the reset to
  // nullptr on the last line. An unknown id yields an empty string.
  WordText::SetWordSource([](const std::string& id) { return id == "tab.shop" ? std::string("Shop") : std::string(); });
  RectTransform* label = Rect("Label");
  label->set_sizeDelta({120, 30});
  auto* text = label->sceneObject().AddComponent<platform::Text>();
  RectTransform* dots = Rect("Dots");
  for (int i = 0; i < 4; ++i) Rect("Dot")->SetParent(dots, false);
  auto* control = SceneObject::Create("Tabs")->AddComponent<UIStateSwitch>();
  StateNode retext{platform::Ref<platform::Component>(text), ActionType::ChangeText, {}};
  retext.data.idsKey = "tab.shop";
  StateNode vertical{platform::Ref<platform::Component>(text), ActionType::TextVertical, {}};
  StateNode count{platform::Ref<platform::Component>(dots), ActionType::ActiveCount, {}};
  count.data.count = 2;
  StateNode scale{platform::Ref<platform::Component>(label), ActionType::ChangeScale, {}};
  scale.data.scale = {2, 3};
  StateNode hide{platform::Ref<platform::Component>(label), ActionType::DeActive, {}};
  control->nodeActions = {NodeAction{{retext, vertical, count, scale}}, NodeAction{{hide}}};

  control->SetState(0);
  EXPECT_EQ(control->CurState, 0);
  EXPECT_EQ(text->text(), "Shop");
  // TextVertical turns the label on its side: 120 x 30 becomes 30 x 120, with a turn of -90
  // degrees that reads back as 270.
  EXPECT_EQ(label->sizeDelta().x, 30.0f);
  EXPECT_EQ(label->sizeDelta().y, 120.0f);
  EXPECT_NEAR(label->localEulerAngles().z, 270.0f, 1e-3f);  // -90
  // The action's scale holds two numbers, {2, 3}, and z is written as 0, not left at its former
  // value.
  EXPECT_EQ(label->localScale().z, 0.0f);
  EXPECT_EQ(label->localScale().y, 3.0f);
  const bool shown[4] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dots->GetChild(i)->sceneObject().activeSelf(), shown[i]);

  control->SetText(0, "Bag");
  EXPECT_EQ(text->text(), "Bag");
  control->SetState(2);  // two sets: out of range
  // Index 2 equals the number of sets, the first one past the end. Neither CurState nor the nodes
  // change, so the label that set 1 would hide stays active.
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "不要忽略 ！！！ UIStateSwitch 越界 Tabs"));
  EXPECT_EQ(control->CurState, 0);
  EXPECT_TRUE(label->sceneObject().activeSelf());
  WordText::SetWordSource(nullptr);
}

TEST_F(UIStateSwitchTest, ControlAppliesNormalAtFirstAndHidesOtherStatesFirst) {
  auto* control = SceneObject::Create("Tab")->AddComponent<UIStateControl>();
  ASSERT_EQ(control->allStates.size(), 2u);
  EXPECT_EQ(control->allStates[0].name, "Normal");
  EXPECT_EQ(control->allStates[1].name, "Select");
  RectTransform* icon = Rect("Icon");
  RectTransform* glow = Rect("Glow");
  NodeInfo& normalIcon = control->allStates[0].AddNodeInfo(icon);
  normalIcon.enableGoActive = true;
  normalIcon.enableAnchoredPosition = true;
  normalIcon.anchoredPosition = {5, 6};
  // Select lists the icon too, and the glow.
  control->allStates[1].AddNodeInfo(icon).enableGoActive = true;
  control->allStates[1].AddNodeInfo(glow).enableGoActive = true;

  control->ChangeState("Normal");  // current already, but never applied
  EXPECT_TRUE(control->init);
  EXPECT_TRUE(icon->sceneObject().activeSelf());
  EXPECT_FALSE(glow->sceneObject().activeSelf());
  EXPECT_EQ(icon->anchoredPosition().x, 5.0f);

  // Moving the icon by hand makes a second application visible: it would put x back to 5.
  icon->set_anchoredPosition({0, 0});
  control->ChangeState("Normal");  // applied once: nothing
  EXPECT_EQ(icon->anchoredPosition().x, 0.0f);

  // Normal is applied off first (hiding the icon), then Select shows what it lists, the icon included.
  control->ChangeState("Select");
  EXPECT_TRUE(icon->sceneObject().activeSelf());
  EXPECT_TRUE(glow->sceneObject().activeSelf());

  // A state nobody has: every state is applied off, so everything they list is hidden.
  control->allStates[0].nodeInfos[0].enableGoActive = false;
  // Normal's icon record no longer touches the active flag, so it is Select's records that hide
  // both objects here.
  control->ChangeState("Missing");
  EXPECT_FALSE(icon->sceneObject().activeSelf());
  EXPECT_FALSE(glow->sceneObject().activeSelf());
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning, "Tab Not have state Missing"));
}

TEST_F(UIStateSwitchTest, StateInfoCopiesFindsAndTakesThePresentLook) {
  RectTransform* rect = Rect("Panel");
  auto* image = rect->sceneObject().AddComponent<platform::Image>();
  StateInfo state("Select");
  NodeInfo* info = state.FindNodeInfo(rect, false);
  EXPECT_EQ(info, nullptr);
  // With true a missing record is added and returned; the next lookup gives the same pointer, so
  // no second one is made for the same transform.
  info = state.FindNodeInfo(rect, true);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(state.FindNodeInfo(rect, false), info);
  info->enableAnchoredPosition = true;
  info->anchoredPosition = {1, 1};
  info->enableColor = true;
  info->graphic = platform::Ref<platform::Graphic>(image);
  info->enableScale = false;
  info->scale = {7, 7, 7};

  // The copy is taken while the record still says 1, so the later change to 1.0001 can show
  // whether the two share records.
  StateInfo copy(&state);
  EXPECT_EQ(copy.name, "Select");
  ASSERT_EQ(copy.nodeInfos.size(), 1u);
  EXPECT_EQ(StateInfo(nullptr).name, "NewState");

  // A difference of 1e-6 (squared 1e-12) is below the threshold; one of 1e-4 (squared 1e-8) is not.
  rect->set_anchoredPosition({1.000001f, 1.0f});
  image->set_color({1, 0, 0, 1});
  EXPECT_FALSE(state.ApplyModifiedProperties());
  // 1.000001f and 1.0f are different floats, so exact equality tells a record left alone from one
  // overwritten with a nearly equal value.
  EXPECT_EQ(state.nodeInfos[0].anchoredPosition.x, 1.0f);
  EXPECT_EQ(state.nodeInfos[0].color.g, 0.0f);
  EXPECT_EQ(state.nodeInfos[0].scale.x, 7.0f);  // not enabled: kept
  rect->set_anchoredPosition({1.0001f, 1.0f});
  state.ApplyModifiedProperties();
  EXPECT_EQ(state.nodeInfos[0].anchoredPosition.x, 1.0001f);
  // The copy kept its own records.
  EXPECT_EQ(copy.nodeInfos[0].anchoredPosition.x, 1.0f);
}

}  // namespace
}  // namespace Vantor
