#pragma once

#include <cstdint>
#include <string>

namespace Vantor::platform {

/// The kinds of on-screen keyboard a phone offers.
enum class TouchScreenKeyboardType : int32_t {
  Default = 0,
  ASCIICapable = 1,
  NumbersAndPunctuation = 2,
  NumberPad = 4
};

/// The on-screen keyboard. A desktop types on its own keyboard, so opening one only records what was asked:
/// the keyboard counts as visible with its text and kind until Hide.
class TouchScreenKeyboard {
 public:
  static void Open(const std::string& text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default);
  static void Hide();
  static bool visible();
  static const std::string& text();
  static TouchScreenKeyboardType type();
};

}  // namespace Vantor::platform
