/*
 * Drives the input components with raw key and finger events and checks the callbacks, names and
 * selections that come out. Frame() queues the events in an InputState, begins a frame on it and
 * then steps the scene, so the components meet the events during their update. They reach that
 * state through the static InterfaceInput::input, which the fixture points at its own member and
 * clears again. Pointer clicks and presses skip this path and are handed straight to the listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/Messenger.h"
#include "platform/input/InputState.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "support/SceneFixture.h"
#include "ui/InputComponents.h"

namespace Vantor {
namespace {

using platform::Gesture;
using platform::GestureType;
using platform::InputEvent;
using platform::SceneObject;

/// A stand-in field: the navigator knows fields by their registered type name only.
class FakeInputField : public platform::Component {};

class InputComponentsTest : public platform::SceneTest {
 protected:
  InputComponentsTest() { InterfaceInput::input = &input; }
  ~InputComponentsTest() override {
    // The static pointer must not outlive the member it points to.
    InterfaceInput::input = nullptr;
    // The flag set by the shortcut test is one of its local variables, so the controller must not
    // keep pointing to it.
    InputCtrl::SetSafeAreaFlag(nullptr);
  }
  /// One frame with these raw events.
  void Frame(std::vector<InputEvent> events = {}) {
    for (auto& e : events) input.Push(std::move(e));
    // The queued events have to be taken into the frame before the scene steps, or the components
    // would see them a frame late. A key stays held until its KeyUp arrives.
    input.BeginFrame();
    Step(0.02f);
  }
  platform::InputState input;
};

TEST_F(InputComponentsTest, EditingKeyFollowsTheLastPressAndAnyReleaseClearsIt) {
  auto* ctrl = SceneObject::Create("Input")->AddComponent<InputCtrl>();
  // The instance is available as soon as the component is added, before any frame has run.
  EXPECT_EQ(InputCtrl::Instance, ctrl);
  EXPECT_EQ(ctrl->Set, "None");
  Frame({InputEvent::KeyDown("1")});
  EXPECT_EQ(ctrl->Set, "Set1");
  Frame({InputEvent::KeyDown("2")});
  EXPECT_EQ(ctrl->Set, "Set2");
  Frame({InputEvent::KeyUp("1")});
  EXPECT_EQ(ctrl->Set, "None");  // 2 is still held
  // Keypad keys work like the row above the letters, with 0 standing for deletion. Key 2 is still
  // held but adds nothing, since it takes a new press to change the value.
  Frame({InputEvent::KeyDown("Keypad 0")});
  EXPECT_EQ(ctrl->Set, "Delete");
  Frame({InputEvent::KeyDown("Keypad 3")});
  EXPECT_EQ(ctrl->Set, "Set3");
}

TEST_F(InputComponentsTest, ShortcutsWithCtrlAndShift) {
  bool flag = false;
  InputCtrl::SetSafeAreaFlag(&flag);
  auto* ctrl = SceneObject::Create("Input")->AddComponent<InputCtrl>();
  std::vector<std::string> calls;
  ctrl->RegisterGemSwitchFunc([&](bool on) { calls.push_back(on ? "gem on" : "gem off"); });
  ctrl->RegisterRevokeMakeGem([&] { calls.push_back("revoke"); });
  ctrl->RegisterUnDoMakeGem([&] { calls.push_back("undo"); });
  int published = 0;
  auto subscription =
      platform::Messenger::Default().Subscribe(InputCtrl::kUpdateScreenSafeArea, std::function<void()>([&] { ++published; }));

  // Ctrl gets a frame of its own and stays held over the following ones, so it is already down
  // when a letter is pressed.
  Frame({InputEvent::KeyDown("Left Ctrl")});
  Frame({InputEvent::KeyDown("T")});
  // Releasing the previous letter in the same frame leaves one shortcut per frame, which makes the
  // order of the calls certain.
  Frame({InputEvent::KeyUp("T"), InputEvent::KeyDown("Z")});
  Frame({InputEvent::KeyUp("Z"), InputEvent::KeyDown("Y")});
  // Ctrl+Q without its callback leaves the flag.
  Frame({InputEvent::KeyUp("Y"), InputEvent::KeyDown("Q")});
  EXPECT_FALSE(flag);
  EXPECT_EQ(calls, (std::vector<std::string>{"gem off", "revoke", "undo"}));
  ctrl->RegisterHideLevelEditor([&] { calls.push_back("hide"); });
  // Q is still held from the press that had no callback, and it has to come up before it can count
  // as a new press.
  Frame({InputEvent::KeyUp("Q")});
  Frame({InputEvent::KeyDown("Q")});
  EXPECT_TRUE(flag);
  EXPECT_EQ(calls.back(), "hide");
  Frame({InputEvent::KeyUp("Left Ctrl"), InputEvent::KeyDown("Right Shift")});
  Frame({InputEvent::KeyDown("S")});
  EXPECT_FALSE(flag);
  // This counts the messages of the whole test, so showing and hiding together have published just
  // once.
  EXPECT_EQ(published, 1);
  // T without Ctrl does nothing.
  Frame({InputEvent::KeyDown("T")});
  // Ctrl+T left this false, and a T that also toggled without Ctrl would have turned it back.
  EXPECT_EQ(ctrl->gemModel, false);
}

TEST_F(InputComponentsTest, ReturnAndEscapeReachTheScriptsWhenReleased) {
  auto* ctrl = SceneObject::Create("Input")->AddComponent<InputCtrl>();
  std::vector<KeyCode> keys;
  ctrl->RegisterKeyUp([&](KeyCode key) { keys.push_back(key); });
  // Both keys go down together but come up in separate frames, so the order heard is the order of
  // release. The Enter key of the keypad is reported as Return.
  Frame({InputEvent::KeyDown("Return"), InputEvent::KeyDown("Escape")});
  EXPECT_TRUE(keys.empty());
  Frame({InputEvent::KeyUp("Return")});
  Frame({InputEvent::KeyUp("Escape")});
  Frame({InputEvent::KeyDown("Keypad Enter")});
  Frame({InputEvent::KeyUp("Keypad Enter")});
  EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Return, KeyCode::Escape, KeyCode::Return}));
}

TEST_F(InputComponentsTest, GestureNamesForTheScripts) {
  struct Case {
    GestureType type;
    const char* name;
  } cases[] = {
      {GestureType::TouchStart, "OnTouchStart"}, {GestureType::TouchDown, "OnTouchDown"},
      {GestureType::TouchUp, "OnTouchUp"},       {GestureType::Tap, "OnSimpleTap"},
      {GestureType::DragStart, "OnDragEnd"},     {GestureType::DragEnd, "OnDragEnd"},
      {GestureType::Drag, "OnDrag"},             {GestureType::Swipe, "OnSwipe"},
      {GestureType::SwipeEnd, "OnSwipeEnd"},     {GestureType::Twist, "OnTwist"},
      {GestureType::TwistEnd, "OnTwistEnd"},     {GestureType::Pinch, "OnPinch"},
      {GestureType::PinchEnd, "OnPinchEnd"},     {GestureType::DoubleTap, ""},
      {GestureType::LongTap, ""},
  };
  for (const Case& c : cases) {
    Gesture g;
    g.type = c.type;
    EXPECT_EQ(GestureLuaBridge::GetEventName(&g), c.name) << int(c.type);
  }
  EXPECT_EQ(GestureLuaBridge::GetEventName(nullptr), "");
  auto* bridge = SceneObject::Create("Bridge")->AddComponent<GestureLuaBridge>();
  Gesture drag;
  drag.type = GestureType::DragStart;
  // Calling an empty std::function would throw, so the bridge has to check for an action first.
  bridge->OnGestureEvent(drag);  // no action: nothing
  std::string heard;
  bridge->SetTouchAction([&](const std::string& name, const Gesture&) { heard = name; });
  bridge->OnGestureEvent(drag);
  EXPECT_EQ(heard, "OnDragEnd");
}

// A report is the change of distance relative to the previous distance, halved, and the new
// distance then becomes the base. Measured against the starting 100, the second report would be
// (75 - 100) / 100 x 0.5 = -0.125 instead of -0.25.
TEST_F(InputComponentsTest, TwoFingersReportTheRelativeChangeSinceTheLastMove) {
  auto* scale = SceneObject::Create("Pinch")->AddComponent<ScaleByTwoFinger>();
  std::vector<float> reports;
  scale->SetScaleAction([&](float v) { reports.push_back(v); });
  Frame({InputEvent::FingerDown(0, {100, 100})});
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "Input.touchCount 1"));
  // The second finger sets the base distance and reports nothing by itself, which is why two moves
  // give exactly two reports.
  Frame({InputEvent::FingerDown(1, {200, 100})});  // start 100 apart
  Frame({InputEvent::FingerMove(1, {250, 100})});  // 150: (150 - 100) / 100 x 0.5
  Frame({InputEvent::FingerMove(0, {175, 100})});  // 75: (75 - 150) / 150 x 0.5
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FLOAT_EQ(reports[0], 0.25f);
  EXPECT_FLOAT_EQ(reports[1], -0.25f);
}

// A starting distance of 0 cannot be divided by. The first move is therefore silent and makes 50
// the base, and the next gives (100 - 50) / 50 x 0.5 = 0.5.
TEST_F(InputComponentsTest, FingersStartingOnOnePointReportNothing) {
  auto* scale = SceneObject::Create("Pinch")->AddComponent<ScaleByTwoFinger>();
  std::vector<float> reports;
  scale->SetScaleAction([&](float v) { reports.push_back(v); });
  Frame({InputEvent::FingerDown(0, {100, 100})});
  Frame({InputEvent::FingerDown(1, {100, 100})});
  Frame({InputEvent::FingerMove(1, {150, 100})});
  EXPECT_TRUE(reports.empty());
  Frame({InputEvent::FingerMove(1, {200, 100})});  // from 50 apart to 100
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0], 0.5f);
}

TEST_F(InputComponentsTest, TabFromTheLastFieldSelectsTheFirst) {
  // Registering the fake under the navigator's type name lets the fields below be added by that
  // name.
  platform::ComponentRegistry::Register<FakeInputField>(InputNavigator::kFieldType);
  SceneObject* es = SceneObject::Create("EventSystem");
  auto* system = es->AddComponent<platform::EventSystem>();
  SceneObject* form = SceneObject::Create("Form");
  std::vector<SceneObject*> fields;
  for (const char* name : {"Name", "Mail", "Code"}) {
    SceneObject* field = SceneObject::Create(name);
    field->transform().SetParent(&form->transform(), false);
    field->AddComponent(InputNavigator::kFieldType);
    fields.push_back(field);
  }
  auto* nav = form->AddComponent<InputNavigator>();
  // The navigator gathers the fields under its form during this frame, so they must exist and be
  // parented before it.
  Frame();
  ASSERT_EQ(nav->inputList.size(), 3u);
  system->SetSelectedGameObject(fields[2]);
  Frame({InputEvent::KeyDown("Tab")});
  EXPECT_EQ(system->currentSelectedGameObject(), fields[0]);
  // Tab moves the selection on a new press, so it is released before it is pressed again.
  Frame({InputEvent::KeyUp("Tab")});
  Frame({InputEvent::KeyDown("Tab")});
  EXPECT_EQ(system->currentSelectedGameObject(), fields[1]);
  // Going back from the first field wraps round to the last.
  EXPECT_EQ(nav->Previous(fields[0]), fields[2]);
  EXPECT_EQ(nav->Next(form), fields[1]);  // not in the list: counts as the first
  // Tab while something else is selected moves nothing.
  system->SetSelectedGameObject(form);
  // Next(form) would name a field, yet the key must leave the selection alone, because the
  // selected object is not one of the fields.
  Frame({InputEvent::KeyUp("Tab")});
  Frame({InputEvent::KeyDown("Tab")});
  EXPECT_EQ(system->currentSelectedGameObject(), form);
}

TEST_F(InputComponentsTest, TriggerEventsClickDoubleClickAndHeldPress) {
  SceneObject* object = SceneObject::Create("Button");
  // The first call puts a listener on the object and later calls return the same one, so callbacks
  // from different places share it.
  EventTriggerListener* listener = EventTriggerListener::Get(object);
  EXPECT_EQ(EventTriggerListener::Get(object), listener);
  std::vector<std::string> heard;
  // Makes a callback that notes its own name. The name is captured by value because the inner
  // lambda outlives the call that made it.
  auto record = [&](const char* what) {
    return [&heard, what](SceneObject*, platform::PointerEventData*) {
      heard.push_back(what);
      return true;
    };
  };
  listener->onClick.AddListener(record("click"));
  listener->onDoubleClick.AddListener(record("double"));
  listener->onPress.AddListener(record("press"));
  // The key returned here is what RemoveListener() takes to remove this one callback.
  const int32_t key = listener->onDown.AddListener(record("down"));
  platform::PointerEventData data;
  listener->OnPointerDown(data);
  // This hold ends after one frame of 0.3 s and gives no press. The hold at the end lasts two such
  // frames, 0.6 s, and does.
  Step(0.3f);
  listener->OnPointerUp(data);
  listener->OnPointerClick(data);
  Step(0.1f);
  // Coming 0.1 s after the first, this click is reported as a click and then as a double click as
  // well.
  listener->OnPointerClick(data);
  listener->onDown.RemoveListener(key);
  listener->OnPointerDown(data);
  Step(0.3f, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "click", "click", "double", "press"}));
  listener->RemoveAllListeners();
  listener->OnPointerClick(data);
  // The count is still five, so the last click reached nobody.
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(InputComponentsTest, FullScreenBlockHidesItsTargetOnClick) {
  SceneObject* target = SceneObject::Create("Tip");
  SceneObject* block = SceneObject::CreateWithRect("Block");
  // The block is kept inactive while its target is set, so that the target is known by the time it
  // first runs.
  block->SetActive(false);
  auto* catcher = block->AddComponent<FullScreenTouchBlock>();
  catcher->ClickHideTarget = platform::Ref<SceneObject>(target);
  block->SetActive(true);
  Step(0.02f);
  // It produces no quads and so draws nothing, while still taking clicks.
  EXPECT_TRUE(catcher->quads(1.0f).empty());
  platform::PointerEventData data;
  // Get() returns the listener on the block itself, the one through which a click hides the
  // target.
  EventTriggerListener::Get(block)->OnPointerClick(data);
  EXPECT_FALSE(target->activeSelf());
}

}  // namespace
}  // namespace Vantor
