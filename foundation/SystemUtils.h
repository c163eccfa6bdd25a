#pragma once

#include <functional>
#include <optional>

#include "platform/core/Vector.h"

namespace Vantor {

/// Device and screen helpers.
///
/// Screen questions need the camera that shows the board. Foundation does not see the cameras, so the
/// code that owns them hands in a projection with set_worldToScreen (the main camera's world-to-screen
/// point in pixels from the bottom left); until then nothing is on screen.
class SystemUtils {
 public:
  /// A world point to a screen point in pixels; nothing when no camera can tell.
  using WorldToScreen = std::function<std::optional<platform::Vector3>(platform::Vector3 world)>;

  static void set_worldToScreen(WorldToScreen projection);
  /// The screen point of a world point; nothing without a projection.
  static std::optional<platform::Vector3> WorldToScreenPoint(platform::Vector3 world);

  /// Whether the world position shows on the screen: its screen point lies within 0..width and
  /// 0..height (edges included). False without a projection.
  static bool IsPositionInScreen(platform::Vector3 worldPosition);
};

}  // namespace Vantor
