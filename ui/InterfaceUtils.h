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

  static constexpr const char* kUICameraTag = "UICamera";
};

}  // namespace Vantor
