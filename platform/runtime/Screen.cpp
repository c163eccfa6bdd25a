/*
 * Keeps the screen's values in one shared record that the static methods read and write; nothing
 * here touches a real display. Both size setters write the same width and height, from which the
 * safe area is derived when none was set.
 */
#include "platform/runtime/Screen.h"

#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

struct ScreenState {
  int32_t width = 1080;
  int32_t height = 1920;
  // Empty until an area is set, which lets the default follow later size changes.
  std::optional<Rect> safeArea;
  float dpi = 420.0f;
  bool fullScreen = true;
  int32_t sleepTimeout = Screen::SystemSetting;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
};

ScreenState& state() {
  static ScreenState instance;
  return instance;
}

}  // namespace

int32_t Screen::width() { return state().width; }
int32_t Screen::height() { return state().height; }

void Screen::SetSize(int32_t width, int32_t height) {
  if (width < 1 || height < 1) {
    Log::Error(Format("Screen size {0}x{1} refused", width, height));
    return;
  }
  state().width = width;
  state().height = height;
}

// With no area set, a size of 800 x 600 gives (0, 0, 800, 600). An area that was set is returned
// unchanged, even after a resize.
Rect Screen::safeArea() {
  const ScreenState& s = state();
  return s.safeArea.value_or(Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height)));
}
void Screen::SetSafeArea(Rect area) { state().safeArea = area; }
float Screen::dpi() { return state().dpi; }
void Screen::set_dpi(float dpi) { state().dpi = dpi; }

void Screen::SetResolution(int32_t width, int32_t height, bool fullScreen) {
  // Checked before any write, so a refused call leaves the old size and the full-screen flag as
  // they were.
  if (width < 1 || height < 1) {
    Log::Error(Format("Screen resolution {0}x{1} refused", width, height));
    return;
  }
  state().width = width;
  state().height = height;
  state().fullScreen = fullScreen;
}

Resolution Screen::currentResolution() { return {state().width, state().height, 60}; }
bool Screen::fullScreen() { return state().fullScreen; }
int32_t Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::set_sleepTimeout(int32_t timeout) { state().sleepTimeout = timeout; }
ScreenOrientation Screen::orientation() { return state().orientation; }
void Screen::set_orientation(ScreenOrientation orientation) { state().orientation = orientation; }

// Also drops a set safe area.
void Screen::Reset() { state() = ScreenState{}; }

}  // namespace Vantor::platform
