#pragma once

#include <cstdint>
#include <vector>

#include "platform/presenter/PresenterEvent.h"
#include "platform/presenter/SdlHandles.h"

namespace Vantor::platform {

/// Turns SDL's window, mouse and keyboard events into presenter events: the mouse as finger 0, positions
/// flipped to y up, key names, typed text, resizes and quit. Kept apart from the window so that it runs in tests.
class SdlEventTranslator {
 public:
  /// `height` is the window's height in pixels, needed to flip positions to y up.
  explicit SdlEventTranslator(int32_t height = 0) : height_(height) {}

  /// Appends what the event means (possibly nothing) to `out`.
  void Translate(const SDL_Event& event, std::vector<PresenterEvent>& out);

  bool touching() const { return touching_; }
  int32_t height() const { return height_; }
  void set_height(int32_t height) { height_ = height; }

 private:
  PresenterEvent Touch(PointerPhase phase, float x, float y) const;

  int32_t height_;
  bool touching_ = false;
  float lastX_ = 0.0f, lastY_ = 0.0f;  // SDL space, for an Ended without a position of its own
};

}  // namespace Vantor::platform
