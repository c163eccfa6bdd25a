/*
 * Collects raw events between frames and turns them into one steady picture of touches, keys,
 * wheel and typed text. Push rewrites mouse buttons as finger 0, lower-cases key names and queues
 * the event, while typed text goes into a separate buffer. BeginFrame clears what belonged to the
 * last frame and applies the queue in order; events of a finger or key that already changed phase
 * go back into the queue. Readers therefore see the same state until the next BeginFrame or Reset.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace Vantor::platform {
namespace {

// Lower-cases ASCII letters only; the bytes of other UTF-8 characters pass through unchanged.
std::string KeyName(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return key;
}

template <typename T>
bool Has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void Erase(std::vector<std::string>& list, const std::string& value) { std::erase(list, value); }

// The editing keys as they appear in the typed text (the names are already lower case).
constexpr std::string_view kBackspace = "backspace";
constexpr std::string_view kReturn = "return";
constexpr std::string_view kKeypadEnter = "keypad enter";

}  // namespace

void InputState::Push(InputEvent event) {
  bool fromMouse = false;
  switch (event.type) {
    case InputEventType::MouseDown:
      fromMouse = true;
      // A second press while held must not start another touch, so it only updates the mouse
      // position.
      if (mouseHeld_) {
        event.type = InputEventType::MouseMove;
        break;
      }
      mouseHeld_ = true;
      event.type = InputEventType::FingerDown;
      event.fingerId = 0;
      break;
    case InputEventType::MouseMove:
      fromMouse = true;
      if (mouseHeld_) {
        event.type = InputEventType::FingerMove;
        event.fingerId = 0;
      }
      break;
    case InputEventType::MouseUp:
      fromMouse = true;
      // A release without a known press, as after Reset, ends no touch and counts as a plain move.
      if (!mouseHeld_) {
        event.type = InputEventType::MouseMove;
        break;
      }
      mouseHeld_ = false;
      event.type = InputEventType::FingerUp;
      event.fingerId = 0;
      break;
    case InputEventType::KeyDown:
      event.key = KeyName(event.key);
      // Added on every KeyDown, before repeats are filtered in Apply, so a held Backspace that
      // repeats keeps deleting.
      if (event.key == kBackspace) typed_ += '\b';
      if (event.key == kReturn || event.key == kKeypadEnter) typed_ += '\n';
      break;
    case InputEventType::KeyUp: event.key = KeyName(event.key); break;
    case InputEventType::Text: typed_ += event.text; return;
    default: break;
  }
  // The flag outlives the change of type, so Apply can still tell that a FingerDown came from the
  // mouse and move the mouse position with it.
  queue_.push_back({std::move(event), fromMouse});
}

void InputState::BeginFrame() {
  ++frameCount_;
  // An ended touch stays readable for the whole frame it ended in. It must go before the queue is
  // applied, or a new press of that finger would be taken for a move.
  std::erase_if(touches_, [](const Touch& t) { return t.ended(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2::zero();
  }
  down_.clear();
  up_.clear();
  scroll_ = 0.0f;
  inputString_ = std::move(typed_);
  typed_.clear();

  std::vector<Queued> events = std::move(queue_);
  queue_.clear();
  std::vector<Queued> waiting;
  std::vector<int32_t> lockedFingers;
  std::vector<std::string> lockedKeys;
  // Down, move and up of one finger queued together take two frames: the first applies the down as
  // Began, the second merges the move into the up as Ended. Once a finger or key is locked, its
  // later events all wait, which keeps them in order.
  for (Queued& queued : events) {
    if (!Apply(queued, lockedFingers, lockedKeys)) waiting.push_back(std::move(queued));
  }
  queue_ = std::move(waiting);
}

bool InputState::Apply(const Queued& queued, std::vector<int32_t>& lockedFingers,
                       std::vector<std::string>& lockedKeys) {
  const InputEvent& e = queued.event;
  bool fingerEvent = e.type == InputEventType::FingerDown || e.type == InputEventType::FingerMove ||
                     e.type == InputEventType::FingerUp || e.type == InputEventType::FingerCancel;
  bool keyEvent = e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp;
  // Every mouse event counts as finger 0 here, so the mouse position never runs ahead of the mouse touch.
  if ((fingerEvent || queued.fromMouse) && Has(lockedFingers, fingerEvent ? e.fingerId : 0)) return false;
  if (keyEvent && Has(lockedKeys, e.key)) return false;
  if (queued.fromMouse) mousePosition_ = e.position;

  Touch* touch = fingerEvent ? Find(e.fingerId) : nullptr;
  auto moveTo = [](Touch& t, Vector2 at) {
    // Deltas add up over the frame: from x = 10, moves to 14 and then 20 give 4 + 6 = 10.
    t.deltaPosition = t.deltaPosition + (at - t.position);
    t.position = at;
  };
  switch (e.type) {
    case InputEventType::FingerDown:
      if (touch != nullptr) {  // a second down of a finger that is down: read it as a move
        moveTo(*touch, e.position);
        if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != Vector2::zero())
          touch->phase = TouchPhase::Moved;
        break;
      }
      touches_.push_back(Touch{e.fingerId, TouchPhase::Began, e.position, Vector2::zero(), e.position});
      // From here on this finger's events wait, so Began lasts a full frame.
      lockedFingers.push_back(e.fingerId);
      break;
    case InputEventType::FingerMove:
      if (touch == nullptr) break;  // a finger we never saw come down
      moveTo(*touch, e.position);
      if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != Vector2::zero())
        touch->phase = TouchPhase::Moved;
      break;
    case InputEventType::FingerUp:
      if (touch == nullptr) break;
      moveTo(*touch, e.position);
      touch->phase = TouchPhase::Ended;
      lockedFingers.push_back(e.fingerId);
      break;
    case InputEventType::FingerCancel:
      if (touch == nullptr) break;
      // A cancel carries no position, so the touch keeps its last one.
      touch->phase = TouchPhase::Cancelled;
      lockedFingers.push_back(e.fingerId);
      break;
    case InputEventType::KeyDown:
      // Repeats neither report another down nor lock the key, so a release in the same frame still
      // gets through.
      if (Has(held_, e.key)) break;  // key repeat
      held_.push_back(e.key);
      down_.push_back(e.key);
      lockedKeys.push_back(e.key);
      break;
    case InputEventType::KeyUp:
      if (!Has(held_, e.key)) break;
      Erase(held_, e.key);
      up_.push_back(e.key);
      lockedKeys.push_back(e.key);
      break;
    // Turns within a frame add up: notches of 1, 1 and -3 leave -1.
    case InputEventType::Wheel: scroll_ += e.position.y; break;
    default: break;  // a plain mouse move only moved the mouse
  }
  return true;
}

// Touches vanish here without an Ended or Cancelled phase, so readers that follow a finger must
// notice it is missing. The mouse position and frame count are kept.
void InputState::Reset() {
  queue_.clear();
  typed_.clear();
  inputString_.clear();
  mouseHeld_ = false;
  touches_.clear();
  held_.clear();
  down_.clear();
  up_.clear();
}

const Touch& InputState::GetTouch(int32_t index) const {
  if (index < 0 || index >= touchCount()) throw ArgumentError("Touch index is out of range.");
  return touches_[size_t(index)];
}

// The result points into the touch list, so don't keep it past the next BeginFrame or Reset.
const Touch* InputState::FindTouch(int32_t fingerId) const {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

Touch* InputState::Find(int32_t fingerId) { return const_cast<Touch*>(std::as_const(*this).FindTouch(fingerId)); }

bool InputState::GetKey(std::string_view name) const { return Has(held_, KeyName(name)); }
bool InputState::GetKeyDown(std::string_view name) const { return Has(down_, KeyName(name)); }
bool InputState::GetKeyUp(std::string_view name) const { return Has(up_, KeyName(name)); }

}  // namespace Vantor::platform
