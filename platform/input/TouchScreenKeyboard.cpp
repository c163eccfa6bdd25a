#include "platform/input/TouchScreenKeyboard.h"

namespace Vantor::platform {
namespace {

struct KeyboardState {
  bool visible = false;
  std::string text;
  TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
};

KeyboardState& State() {
  static KeyboardState state;
  return state;
}

}  // namespace

void TouchScreenKeyboard::Open(const std::string& text, TouchScreenKeyboardType type) { State() = {true, text, type}; }

void TouchScreenKeyboard::Hide() { State().visible = false; }
bool TouchScreenKeyboard::visible() { return State().visible; }
const std::string& TouchScreenKeyboard::text() { return State().text; }
TouchScreenKeyboardType TouchScreenKeyboard::type() { return State().type; }

}  // namespace Vantor::platform
