/*
 * Keeps the record of one on-screen keyboard for the whole process, in a single static that the
 * methods reach through State(). Open starts a session, set_text and Type change its text, and
 * Hide or Done ends it. Closing leaves the text and type readable until the next Open.
 */
#include "platform/input/TouchScreenKeyboard.h"

#include "platform/core/Text.h"
#include "platform/input/TextInput.h"

namespace Vantor::platform {
namespace {

struct KeyboardState {
  bool visible = false;
  std::string text;
  TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
  TouchScreenKeyboardStatus status = TouchScreenKeyboardStatus::Canceled;
};

KeyboardState& State() {
  static KeyboardState state;
  return state;
}

}  // namespace

void TouchScreenKeyboard::Open(const std::string& text, TouchScreenKeyboardType type) {
  State() = {true, text, type, TouchScreenKeyboardStatus::Visible};
}

void TouchScreenKeyboard::Hide() {
  KeyboardState& state = State();
  // Only an open keyboard changes status, so a Hide that comes after Done still leaves Done for
  // whoever polls the result.
  if (state.visible) state.status = TouchScreenKeyboardStatus::Canceled;
  state.visible = false;
}

void TouchScreenKeyboard::Done() {
  KeyboardState& state = State();
  if (state.visible) state.status = TouchScreenKeyboardStatus::Done;
  state.visible = false;
}

void TouchScreenKeyboard::set_text(const std::string& text) {
  if (State().visible) State().text = text;
}

void TouchScreenKeyboard::Type(std::string_view typed) {
  if (!State().visible || typed.empty()) return;
  // Returning false ends the walk. Typing a, b, Backspace, c, Return, d into an empty text leaves
  // "ac" with status Done.
  ForEachTyped(typed, [](TypedKind kind, std::string_view character) {
    KeyboardState& state = State();
    switch (kind) {
      case TypedKind::Character: state.text += character; return true;
      case TypedKind::Backspace: state.text = std::string(WithoutLastUtf8Char(state.text)); return true;
      case TypedKind::Return: Done(); return false;
    }
    return true;
  });
}

TouchScreenKeyboardStatus TouchScreenKeyboard::status() { return State().status; }
bool TouchScreenKeyboard::visible() { return State().visible; }
const std::string& TouchScreenKeyboard::text() { return State().text; }
TouchScreenKeyboardType TouchScreenKeyboard::type() { return State().type; }

}  // namespace Vantor::platform
