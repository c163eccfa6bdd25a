#pragma once

#include <cstdint>
#include <string>

namespace Vantor::platform {

enum class PresenterEventType : int32_t { Touch = 0, KeyDown = 1, KeyUp = 2, Resize = 3, Quit = 4, Wheel = 5, Text = 6 };

enum class PointerPhase : int32_t { Began = 0, Moved = 1, Ended = 2 };

/// One thing the player or the window did, in neutral terms for the input module and the screen model.
/// The mouse is a touch: finger 0, Began on a left press, Moved while held, Ended on release (also when the
/// window loses the mouse or the focus while the button is held, so no touch is left hanging).
struct PresenterEvent {
  PresenterEventType type = PresenterEventType::Quit;
  // Touch
  int32_t fingerId = 0;
  PointerPhase phase = PointerPhase::Began;
  /// Screen pixels, origin at the bottom-left corner, y up: the same space as DrawList positions.
  float x = 0.0f, y = 0.0f;
  // KeyDown, KeyUp: SDL's key name ("A", "Space", "Escape", "Left"); key repeats are not reported.
  std::string key;
  // Resize: the new drawable size in pixels.
  int32_t width = 0, height = 0;
  // Wheel: notches turned, away from the player positive.
  float wheel = 0.0f;
  // Text: what the keyboard typed, UTF-8 (only while the window's text input is on); "\b" for each repeat of a
  // held Backspace.
  std::string text;
};

}  // namespace Vantor::platform
