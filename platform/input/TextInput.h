#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Vantor::platform {

/// Whether the program wants typed text: on while a text field has the focus or the on-screen keyboard is
/// open. The desktop window turns its keyboard's text input on and off to match (the presenter bridge looks
/// each frame), so keys pressed elsewhere never arrive as text, and the program's key commands stay quiet
/// while it is on.
class TextInput {
 public:
  /// A field took the focus / lost it.
  static void Start() { fieldFocused_ = true; }
  static void Stop() { fieldFocused_ = false; }
  static bool fieldFocused() { return fieldFocused_; }
  /// A focused field or an open on-screen keyboard.
  static bool wanted();

 private:
  static inline bool fieldFocused_ = false;
};

/// One step of typing.
enum class TypedKind : int32_t { Character = 0, Backspace = 1, Return = 2 };

/// Walks the frame's typed text (InputState::inputString) step by step: each character (one UTF-8 character,
/// given with the step), each Backspace and each Return. Other control characters are skipped; a broken UTF-8
/// sequence counts as the replacement character U+FFFD. The walk stops when `step` returns false.
void ForEachTyped(std::string_view typed, const std::function<bool(TypedKind, std::string_view)>& step);

}  // namespace Vantor::platform
