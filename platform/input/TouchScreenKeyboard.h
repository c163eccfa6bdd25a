#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor::platform {

/// The kinds of on-screen keyboard a phone offers.
enum class TouchScreenKeyboardType : int32_t {
  Default = 0,
  ASCIICapable = 1,
  NumbersAndPunctuation = 2,
  NumberPad = 4
};

/// Where an opened keyboard stands: open, closed by its done key, or closed otherwise.
enum class TouchScreenKeyboardStatus : int32_t { Visible = 0, Done = 1, Canceled = 2 };

/// The on-screen keyboard. A desktop types on its own keyboard, so opening one only records what was asked:
/// the keyboard counts as visible with its text and kind until Hide (canceled) or Done.
class TouchScreenKeyboard {
 public:
  static void Open(const std::string& text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default);
  static void Hide();
  static bool visible();
  static const std::string& text();
  static TouchScreenKeyboardType type();
  static TouchScreenKeyboardStatus status();
  /// The text as the player has typed it so far (the desktop's stand-in for typing on the keyboard).
  static void set_text(const std::string& text);
  /// Closes the keyboard by its done key.
  static void Done();
  /// The desktop's typing while the keyboard is open (InputState::inputString): characters are added,
  /// Backspace takes off the last one, Return is the done key (what follows it is dropped). Nothing while
  /// the keyboard is closed.
  static void Type(std::string_view typed);
};

}  // namespace Vantor::platform
