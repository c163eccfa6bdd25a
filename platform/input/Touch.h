#pragma once

#include <cstdint>

#include "platform/core/Vector.h"

namespace Vantor::platform {

// Screen space, for every position in this module: pixels, origin at the bottom-left corner of the
// screen, +x right, +y up (the cameras' screen space). A presenter whose window counts y downwards
// flips it before pushing events.

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

/// One finger on the screen during one frame. The mouse is finger 0; presenters number real fingers from 1.
struct Touch {
  int32_t fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Where the finger is now, in screen pixels.
  Vector2 position;
  /// How far it moved since the previous frame.
  Vector2 deltaPosition;
  /// Where it first touched down.
  Vector2 startPosition;

  bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace Vantor::platform
