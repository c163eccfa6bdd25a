#pragma once

#include <cstdint>

#include "platform/core/Rect.h"

namespace Vantor::platform {

struct Resolution {
  int32_t width = 0;
  int32_t height = 0;
  int32_t refreshRate = 60;
  bool operator==(const Resolution&) const = default;
};

/// Which way up the game is shown. A desktop window keeps its own shape; the setting is what the game asked.
enum class ScreenOrientation : int32_t {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

/// The screen the game draws to. Headless it is a 1080 x 1920 portrait phone screen with the whole
/// screen as safe area; a presenter or a test sets other values.
class Screen {
 public:
  static constexpr int32_t NeverSleep = -1;
  static constexpr int32_t SystemSetting = -2;

  static int32_t width();
  static int32_t height();
  /// Sets the size (a window resize); the safe area becomes the whole screen unless one was set.
  static void SetSize(int32_t width, int32_t height);
  /// The area free of notches and rounded corners, in pixels from the bottom left.
  static Rect safeArea();
  static void SetSafeArea(Rect area);
  static float dpi();
  static void set_dpi(float dpi);

  /// Asks for a resolution; width and height follow it. Sizes below 1 are refused with an error log.
  static void SetResolution(int32_t width, int32_t height, bool fullScreen);
  static Resolution currentResolution();
  static bool fullScreen();

  /// NeverSleep keeps the screen on.
  static int32_t sleepTimeout();
  static void set_sleepTimeout(int32_t timeout);
  static bool neverSleep() { return sleepTimeout() == NeverSleep; }

  /// AutoRotation until set.
  static ScreenOrientation orientation();
  static void set_orientation(ScreenOrientation orientation);

  /// Back to the headless defaults.
  static void Reset();
};

}  // namespace Vantor::platform
