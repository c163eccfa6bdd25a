/*
 * Computes the screen rectangles used for clipping: the upright box round a mask's projected
 * corners, and the overlap of two such boxes.
 */
#include "platform/ui/RectMask.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vantor::platform {

DrawRect RectMask::ScreenRect(const Camera* camera) const {
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  // On an object without a RectTransform the result is a default DrawRect.
  if (rect == nullptr) return {};
  const auto corners = rect->GetWorldCorners();
  // Both bounds start from a real corner, so no artificial extremes are needed.
  Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]), high = low;
  for (const Vector3& corner : corners) {
    const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

DrawRect RectMask::Intersect(const DrawRect& a, const DrawRect& b) {
  const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
  // Boxes that merely touch count as empty. Spans 0 to 100 and 60 to 160 overlap from 60 to 100, a
  // width of 40.
  if (!(right > left) || !(top > bottom)) return {left, bottom, 0.0f, 0.0f};
  return {left, bottom, right - left, top - bottom};
}

}  // namespace Vantor::platform
