#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// The screen measures by which the level fits and places its board: the screen size, the safe area and the
/// interface canvas height. Every caller divides by them, so each answer is checked: headless the platform
/// reports its 1080 x 1920 phone screen, and a safe area the SDK reports without size (or no SDK service at
/// all) falls back to the screen's own safe area, with a warning for the empty one.
class BoardScreen {
 public:
  BoardScreen() = delete;

  /// The screen's width and height in pixels.
  static platform::Vector2 Size();
  /// The safe area in pixels from the bottom left.
  static platform::Rect SafeArea();
  /// The height of the interface canvas (the reference 1920 until the interface sets another).
  static float CanvasHeight();
};

}  // namespace Vantor
