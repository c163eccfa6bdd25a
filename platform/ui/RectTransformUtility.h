#pragma once

#include "platform/core/Vector.h"

namespace Vantor::platform {

class Camera;
class RectTransform;

/// Conversions between screen points and interface rectangles. A null camera means an overlay canvas, whose
/// world space is the screen's pixels: the ray goes straight into the screen at the point. With a camera the
/// ray starts on the camera's plane and runs along its view; a rectangle behind the camera is not hit.
class RectTransformUtility {
 public:
  /// Where the ray through the screen point meets the rectangle's plane, in world space. False when it runs
  /// along the plane or meets it behind the camera.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& world);
  /// The same in the rectangle's local space (x and y; the pivot is the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& local);
  /// True when the screen point falls inside the rectangle (its far edges outside).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  /// The screen point of a world point (an overlay's world point is its screen point).
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace Vantor::platform
