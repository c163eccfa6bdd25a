#pragma once

#include "platform/core/Vector.h"

namespace Vantor::platform {
class Camera;
}

namespace Vantor {

/// The board-to-interface camera mapping: a piece lifted above the tutorial mask is placed where the
/// interface camera sees the same screen point as the board camera.
class InterfaceUtils {
 public:
  /// The interface camera (tagged "UICamera"), or null when the scene has none.
  static platform::Camera* GetUICamera();
  /// A board-space world point to the main camera's viewport. Without a main camera: logged, zero.
  static platform::Vector3 WorldToViewportPoint(platform::Vector3 world);
  /// A viewport point to the interface camera's world space. Without an interface camera: logged, zero.
  static platform::Vector3 ViewportToUIWorldPoint(platform::Vector3 viewport);

  /// The size of the interface canvas in its own units (y is its height). The interface is laid out on a
  /// 1080 x 1920 reference canvas; whoever builds the master canvas sets the size it settled on.
  static platform::Vector2 GetUISize();
  /// Sizes with a side of 0 or less are refused (logged) and leave the size as it was.
  static void SetUISize(platform::Vector2 size);
  /// Back to the reference canvas.
  static void ResetUISize();

  static constexpr const char* kUICameraTag = "UICamera";
  static constexpr platform::Vector2 kReferenceUISize{1080.0f, 1920.0f};
};

}  // namespace Vantor
