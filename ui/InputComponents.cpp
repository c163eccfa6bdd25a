/*
 * Turns the frame's input and pointer events into callbacks. The keyboard and touch watchers read
 * the shared InterfaceInput::input in Update and do nothing while it is null. Pointer events come
 * instead through the handlers of EventTriggerListener, which pass them to its UIEvent lists;
 * FullScreenTouchBlock adds itself to such a list when its object has no Button. InputNavigator
 * collects its fields in Start and walks that list in Update. The safe-area flag is reached
 * through one static pointer, so every InputCtrl shares it.
 */
#include "ui/InputComponents.h"

#include <algorithm>

#include "foundation/LogDebugger.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace Vantor {

using platform::Gesture;
using platform::GestureType;
using platform::InputState;
using platform::SceneObject;

namespace {

// Fallback storage, so that SafeAreaFlagPointer has something to point at before the program
// supplies its own bool.
bool& OwnSafeAreaFlag() {
  static bool flag = false;
  return flag;
}
bool*& SafeAreaFlagPointer() {
  static bool* flag = &OwnSafeAreaFlag();
  return flag;
}

bool Held(const InputState& in, const char* a, const char* b) { return in.GetKey(a) || in.GetKey(b); }
bool Down(const InputState& in, const char* a, const char* b) { return in.GetKeyDown(a) || in.GetKeyDown(b); }
bool Up(const InputState& in, const char* a, const char* b) { return in.GetKeyUp(a) || in.GetKeyUp(b); }

}  // namespace

void InputCtrl::Register() { platform::ComponentRegistry::Register<InputCtrl>("InputCtrl"); }

// Keeps the pointer, not a copy, so the caller's bool must live as long as it is set here. Null
// goes back to the internal flag with the value it was last left at.
void InputCtrl::SetSafeAreaFlag(bool* flag) { SafeAreaFlagPointer() = flag != nullptr ? flag : &OwnSafeAreaFlag(); }

bool InputCtrl::SafeAreaFlag() { return *SafeAreaFlagPointer(); }

void InputCtrl::Awake() {
  Instance = this;
  Set = "None";
}

// When a second InputCtrl has taken over Instance, the end of the older one must not clear the
// newer one's entry.
void InputCtrl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void InputCtrl::UpdateScreenSafeArea() {
  *SafeAreaFlagPointer() = !*SafeAreaFlagPointer();
  // Published after the flip, so a subscriber that asks SafeAreaFlag reads the new value.
  platform::Messenger::Default().Publish(kUpdateScreenSafeArea);
}

void InputCtrl::Update() {
  const InputState* input = InterfaceInput::input;
  if (input == nullptr) return;
  const InputState& in = *input;
  // The editing key: the last one pressed, and "None" at any release, even while another is still held.
  static constexpr const char* kSets[4] = {"Delete", "Set1", "Set2", "Set3"};
  // Key 0 means "Delete" and is handled last, so it wins over another pressed in the same frame: 1
  // and 0 down together set "Set1", then "Delete".
  for (int key : {1, 2, 3, 0}) {
    if (Down(in, InputKeys::kAlpha[key], InputKeys::kKeypad[key])) Set = kSets[key];
    if (Up(in, InputKeys::kAlpha[key], InputKeys::kKeypad[key])) Set = "None";
  }
  const bool ctrl = Held(in, InputKeys::kLeftCtrl, InputKeys::kRightCtrl);
  if (ctrl && in.GetKeyDown("T")) {
    // The mode flips even with no callback registered. It starts as true, so the first Ctrl+T
    // passes false.
    gemModel = !gemModel;
    if (switchGemModel) switchGemModel(gemModel);
  }
  // With no HideLevelEditer callback the shortcut does nothing, and the flag stays as it is too.
  // The flip here publishes no message, unlike UpdateScreenSafeArea.
  if (ctrl && in.GetKeyDown("Q") && HideLevelEditer) {
    HideLevelEditer();
    *SafeAreaFlagPointer() = !*SafeAreaFlagPointer();
  }
  if (Held(in, InputKeys::kLeftShift, InputKeys::kRightShift) && in.GetKeyDown("S")) UpdateScreenSafeArea();
  if (ctrl && in.GetKeyDown("Z") && RevokeMakeGem) RevokeMakeGem();
  if (ctrl && in.GetKeyDown("Y") && UnDoMakeGem) UnDoMakeGem();
  // Return and Escape are reported on release, not on press, and both Enter keys arrive as
  // KeyCode::Return.
  if (Up(in, InputKeys::kReturn, InputKeys::kKeypadEnter) && keyUp) keyUp(KeyCode::Return);
  if (in.GetKeyUp(InputKeys::kEscape) && keyUp) keyUp(KeyCode::Escape);
}

// Only a debug log file that is open hears of these; none is opened for them.
void InputCtrl::OnApplicationFocus(bool focused) {
  if (LogDebugger::HasInstance()) LogDebugger::Instance().OnFocus(focused);
}

void InputCtrl::OnApplicationPause(bool paused) {
  if (LogDebugger::HasInstance()) LogDebugger::Instance().OnPause(paused);
}

void InputCtrl::OnApplicationQuit() {
  if (LogDebugger::HasInstance()) LogDebugger::Instance().End();
}

void GestureLuaBridge::Register() { platform::ComponentRegistry::Register<GestureLuaBridge>("GestureLuaBridge"); }

std::string GestureLuaBridge::GetEventName(const Gesture* gesture) {
  if (gesture == nullptr) return {};
  switch (gesture->type) {
    case GestureType::TouchStart: return "OnTouchStart";
    case GestureType::TouchDown: return "OnTouchDown";
    case GestureType::TouchUp: return "OnTouchUp";
    case GestureType::Tap: return "OnSimpleTap";
    // The scripts hear a drag's start under the end's name.
    case GestureType::DragStart:
    case GestureType::DragEnd: return "OnDragEnd";
    case GestureType::Drag: return "OnDrag";
    case GestureType::Swipe: return "OnSwipe";
    case GestureType::SwipeEnd: return "OnSwipeEnd";
    case GestureType::Twist: return "OnTwist";
    case GestureType::TwistEnd: return "OnTwistEnd";
    case GestureType::Pinch: return "OnPinch";
    case GestureType::PinchEnd: return "OnPinchEnd";
    // A type without a case gives the same empty name as a null gesture. OnGestureEvent still
    // passes such a gesture on, so the action must expect an empty string.
    default: return {};
  }
}

void GestureLuaBridge::OnGestureEvent(const Gesture& gesture) {
  if (easyTouchAction) easyTouchAction(GetEventName(&gesture), gesture);
}

void ScaleByTwoFinger::Register() { platform::ComponentRegistry::Register<ScaleByTwoFinger>("ScaleByTwoFinger"); }

void ScaleByTwoFinger::Update() {
  const InputState* input = InterfaceInput::input;
  if (input == nullptr) return;
  const int32_t count = input->touchCount();
  if (count > 0) platform::Log::Error("Input.touchCount " + std::to_string(count));
  if (count < 2) return;
  const platform::Touch& one = input->GetTouch(0);
  const platform::Touch& two = input->GetTouch(1);
  // The second finger's landing sets a new baseline, so a pinch is not measured against the
  // positions of the one before. If the first finger moves in this same frame, both distances are
  // equal and the change is 0.
  if (two.phase == platform::TouchPhase::Began) {
    initPostion1 = one.position;
    initPostion2 = two.position;
    isInited = true;
  }
  if (one.phase != platform::TouchPhase::Moved && two.phase != platform::TouchPhase::Moved) return;
  tempPostion1 = one.position;
  tempPostion2 = two.position;
  // With the fingers 100 apart before, 150 now and a ShrinkScale of 0.5, the action gets (150 -
  // 100) / 100 * 0.5 = 0.25. Fingers that close in give a negative number.
  const float start = (initPostion1 - initPostion2).magnitude();
  const float now = (tempPostion1 - tempPostion2).magnitude();
  // Fingers that started on the same point give no ratio: nothing is reported for that move.
  if (start > 0.0f && scaleAction) scaleAction((now - start) / start * ShrinkScale);
  // The baseline follows the fingers, so each report is the change since the previous move, not
  // since the pinch began. Whoever wants the total must accumulate the reports.
  initPostion1 = tempPostion1;
  initPostion2 = tempPostion2;
}

// Keys count up from 1 and are not reused after a removal, so an old key cannot remove a newer
// handler.
int32_t UIEvent::AddListener(Handler handler) {
  handlers_.emplace_back(nextKey_, std::move(handler));
  return nextKey_++;
}

// A key that is unknown or already removed changes nothing.
void UIEvent::RemoveListener(int32_t key) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(), [key](const auto& h) { return h.first == key; });
  if (it != handlers_.end()) handlers_.erase(it);
}

bool UIEvent::Invoke(SceneObject* go, platform::PointerEventData* data) {
  // Since the loop runs over the copy, a handler removed by an earlier one still runs in this
  // round, and one added now waits for the next Invoke. A true result does not stop the loop
  // either.
  const auto handlers = handlers_;
  bool used = false;
  for (const auto& [key, handler] : handlers)
    if (handler && handler(go, data)) used = true;
  return used;
}

void EventTriggerListener::Register() {
  platform::ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
}

// A null object gives null, so a caller that goes straight on to a member, as FullScreenTouchBlock
// does, must pass a real object.
EventTriggerListener* EventTriggerListener::Get(SceneObject* go) {
  if (go == nullptr) return nullptr;
  auto* listener = go->GetComponent<EventTriggerListener>();
  return listener != nullptr ? listener : go->AddComponent<EventTriggerListener>();
}

// The events are listed by hand: a UIEvent member added to the class must be added here too, or
// its handlers survive the call.
void EventTriggerListener::RemoveAllListeners() {
  for (UIEvent* e : {&onClick, &onDoubleClick, &onPress, &onUp, &onDown, &onEnter, &onExit, &onSelect,
                     &onUpdateSelect, &onDeselect, &onBeginDrag, &onDrag, &onEndDrag, &onDrop, &onScroll, &onMove})
    e->RemoveAllListeners();
}

void EventTriggerListener::OnPointerDown(platform::PointerEventData& e) {
  // Starts a new hold from zero, before the onDown handlers run. The event data is copied because
  // onPress fires later, from Update, when the reference passed in here can no longer be relied
  // on.
  held_ = true;
  pressReported_ = false;
  heldTime_ = 0.0f;
  pressData_ = e;
  onDown.Invoke(&sceneObject(), &e);
}

void EventTriggerListener::OnPointerUp(platform::PointerEventData& e) {
  // Stops the timer in Update, so a release before kPressTime has passed gives no onPress.
  held_ = false;
  onUp.Invoke(&sceneObject(), &e);
}

void EventTriggerListener::OnPointerClick(platform::PointerEventData& e) {
  onClick.Invoke(&sceneObject(), &e);
  const float now = platform::Time::unscaledTime();
  // A lastClick_ of -1 means no click is waiting for a partner. Clicks at 10.0 and 10.2 seconds
  // are 0.2 apart, so the second reports onClick and then onDoubleClick. The reset to -1 makes a
  // third at 10.3 start a new pair instead of a second double click.
  if (lastClick_ >= 0.0f && now - lastClick_ <= kDoubleClickTime) {
    lastClick_ = -1.0f;
    onDoubleClick.Invoke(&sceneObject(), &e);
  } else {
    lastClick_ = now;
  }
}

void EventTriggerListener::OnPointerEnter(platform::PointerEventData& e) { onEnter.Invoke(&sceneObject(), &e); }
void EventTriggerListener::OnPointerExit(platform::PointerEventData& e) { onExit.Invoke(&sceneObject(), &e); }
void EventTriggerListener::OnBeginDrag(platform::PointerEventData& e) {
  held_ = false;  // a drag is no held press
  onBeginDrag.Invoke(&sceneObject(), &e);
}
void EventTriggerListener::OnDrag(platform::PointerEventData& e) { onDrag.Invoke(&sceneObject(), &e); }
void EventTriggerListener::OnEndDrag(platform::PointerEventData& e) { onEndDrag.Invoke(&sceneObject(), &e); }

void EventTriggerListener::Update() {
  if (!held_ || pressReported_) return;
  heldTime_ += platform::Time::unscaledDeltaTime();
  // Whole frames are summed, so the report comes in the first frame at or past the limit: frames
  // of 0.2 seconds reach 0.2, 0.4 and then 0.6, which reports. pressReported_ keeps it to once
  // until the next pointer down.
  if (heldTime_ >= kPressTime) {
    pressReported_ = true;
    onPress.Invoke(&sceneObject(), &pressData_);
  }
}

void FullScreenTouchBlock::Register() {
  platform::ComponentRegistry::Register<FullScreenTouchBlock>("FullScreenTouchBlock");
}

void FullScreenTouchBlock::Start() {
  // The target must be set before Start runs: without one no listener is added, and a target
  // assigned later gets no click.
  if (ClickHideTarget.get() == nullptr) return;
  platform::Ref<FullScreenTouchBlock> self(this);
  // A Button on the same object takes precedence and reports the click itself; only without one is
  // an EventTriggerListener fetched or added.
  if (auto* button = sceneObject().GetComponent<platform::Button>()) {
    button->onClick().AddListener(platform::Listener<void()>(this, &FullScreenTouchBlock::Hide));
    return;
  }
  // The handler holds a Ref instead of the bare pointer and tests it at each click before it calls
  // Hide. It returns true, which marks the click as used.
  EventTriggerListener::Get(&sceneObject())->onClick.AddListener([self](SceneObject*, platform::PointerEventData*) {
    if (FullScreenTouchBlock* block = self.get()) block->Hide();
    return true;
  });
}

void FullScreenTouchBlock::Hide() {
  // The target is read again at each click, so one that has gone null since Start is passed over.
  if (SceneObject* target = ClickHideTarget.get()) target->SetActive(false);
}

void InputNavigator::Register() { platform::ComponentRegistry::Register<InputNavigator>("InputNavigator"); }

void InputNavigator::Start() {
  // The list is built once, here; Update does not look for fields that join the hierarchy
  // afterwards.
  inputList.clear();
  // Fields in hierarchy order: the object's own, then its children depth first.
  std::vector<platform::Transform*> stack{&transform()};
  while (!stack.empty()) {
    platform::Transform* t = stack.back();
    stack.pop_back();
    if (platform::Component* field = t->sceneObject().GetComponent(kFieldType)) inputList.emplace_back(field);
    // Children are pushed last to first because the stack gives back the newest entry first. For
    // children A and B, B is pushed and then A, so A and all below it are visited before B.
    for (int32_t i = t->childCount() - 1; i >= 0; --i) stack.push_back(t->GetChild(i));
  }
}

// The result 0 means either the first field or an object not found, which is why Update tests
// membership itself before it moves the selection.
int32_t InputNavigator::IndexOf(SceneObject* current) const {
  for (size_t i = 0; i < inputList.size(); ++i)
    if (platform::Component* c = inputList[i].get(); c != nullptr && &c->sceneObject() == current) return int32_t(i);
  return 0;
}

SceneObject* InputNavigator::Next(SceneObject* current) const {
  if (inputList.empty()) return nullptr;
  // With three fields, index 2 gives (2 + 1) % 3 = 0, the first again. The empty list is ruled out
  // above, since a modulo by zero is undefined.
  platform::Component* c = inputList[size_t((IndexOf(current) + 1) % int32_t(inputList.size()))].get();
  return c != nullptr ? &c->sceneObject() : nullptr;
}

SceneObject* InputNavigator::Previous(SceneObject* current) const {
  if (inputList.empty()) return nullptr;
  const int32_t n = int32_t(inputList.size());
  // Adding n keeps the left side from going negative, as % in C++ would keep the minus sign: with
  // three fields, index 0 gives (0 - 1 + 3) % 3 = 2.
  platform::Component* c = inputList[size_t((IndexOf(current) - 1 + n) % n)].get();
  return c != nullptr ? &c->sceneObject() : nullptr;
}

void InputNavigator::Update() {
  const InputState* input = InterfaceInput::input;
  platform::EventSystem* system = platform::EventSystem::current();
  if (input == nullptr || system == nullptr || !input->GetKeyDown(InputKeys::kTab)) return;
  SceneObject* selected = system->currentSelectedGameObject();
  bool inList = false;
  for (const auto& ref : inputList)
    if (platform::Component* c = ref.get(); c != nullptr && &c->sceneObject() == selected) inList = true;
  // Tab acts only when one of the listed fields is selected. With nothing selected, or something
  // else, the selection stays where it is.
  if (!inList) return;
  if (SceneObject* next = Next(selected)) system->SetSelectedGameObject(next);
}

}  // namespace Vantor
