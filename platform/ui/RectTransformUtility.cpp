/*
 * Converts between screen points and rectangles by casting a ray onto the rectangle's plane. The
 * local conversion builds on the world one, and the containment test on the local one, so a failed
 * ray makes all three return false.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

namespace Vantor::platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& world) {
  Vector3 origin{screenPoint.x, screenPoint.y, 0.0f}, direction = Vector3::forward();
  if (camera != nullptr) {
    origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    direction = camera->transform().forward();
  }
  Vector3 normal = rect.forward();
  float facing = Vector3::Dot(direction, normal);
  // A ray almost parallel to the plane has no usable meeting point; the negated test also catches
  // NaN.
  if (!(std::fabs(facing) > 1e-6f)) return false;
  // Distance along the ray to the plane. For a rectangle facing straight on at z 5 and an origin
  // at z 0 this is 5.
  float distance = Vector3::Dot(rect.position() - origin, normal) / facing;
  // Negative distances are refused only with a camera; an overlay's ray starts at z 0, and its
  // rectangle may lie on either side of that.
  if (!std::isfinite(distance) || (camera != nullptr && distance < 0.0f)) return false;
  world = origin + direction * distance;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  Vector3 point = rect.InverseTransformPoint(world);
  // The local z is dropped, as the point lies on the rectangle's plane.
  local = {point.x, point.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (camera == nullptr) return {world.x, world.y};
  Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

}  // namespace Vantor::platform
