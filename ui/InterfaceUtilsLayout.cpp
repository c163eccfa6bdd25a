// Layout, bounds, pivots and segment geometry of InterfaceUtils.

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

using platform::Bounds;
using platform::Mathf;
using platform::Rect;
using platform::RectTransform;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

// A null argument also yields null, so callers cover "missing" and "not a rectangle" with one
// check.
RectTransform* AsRect(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }

/// The rectangle's bottom-left and top-right corners in world space, taken at the transform's local z.
void CornersAtOwnZ(const RectTransform& rect, Vector3& min, Vector3& max) {
  const Rect r = rect.rect();
  const float z = rect.localPosition().z;
  min = rect.TransformPoint({r.xMin(), r.yMin(), z});
  max = rect.TransformPoint({r.xMax(), r.yMax(), z});
}

// Both ends are tested against the point, so min and max must hold meaningful values beforehand; z
// is ignored.
void Widen(Vector2& min, Vector2& max, Vector3 p) {
  min.x = Mathf::Min(min.x, p.x);
  min.y = Mathf::Min(min.y, p.y);
  max.x = Mathf::Max(max.x, p.x);
  max.y = Mathf::Max(max.y, p.y);
}

/// Widens min and max by the corners of `target` and its active rectangle descendants, in the space of
/// `space`; `any` turns true at the first corner.
void RelativeBounds(const Transform& space, Transform& target, Vector3& min, Vector3& max, bool& any) {
  // The target's own corners count even when it is inactive, because the active test below applies
  // to children only. Until `any` is true, min and max are overwritten rather than read, so the
  // caller need not seed them.
  if (auto* rect = AsRect(&target)) {
    for (const Vector3& corner : rect->GetWorldCorners()) {
      const Vector3 p = space.InverseTransformPoint(corner);
      min = any ? Vector3::Min(min, p) : p;
      max = any ? Vector3::Max(max, p) : p;
      any = true;
    }
  }
  for (Transform* child : target.children())
    if (child->sceneObject().activeInHierarchy()) RelativeBounds(space, *child, min, max, any);
}

/// How far an edge at `low`..`high` lies beyond the limits: pushed back in, 0 inside.
float PushInside(float low, float high, float lowLimit, float highLimit) {
  // The low side is tested first, so a span too large for the limits is aligned to its low edge.
  // With limits -100 and 100, a span of -120 to 50 gives 20, and one of 0 to 130 gives -30.
  if (low < lowLimit) return std::fabs(low - lowLimit);
  if (high > highLimit) return -std::fabs(high - highLimit);
  return 0.0f;
}

Vector2 LocalInParent(const RectTransform* parent, Vector3 world, const platform::Camera* scene,
                      const platform::Camera* ui) {
  if (parent == nullptr || scene == nullptr) return {};
  // Two cameras take part: the scene camera projects the world point to the screen, and the
  // interface camera carries that screen point into the parent's plane.
  const Vector3 screen = scene->WorldToScreenPoint(world);
  Vector2 local;
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, ui, local))
    return {};
  return local;
}

}  // namespace

// Moves the first rectangle relative to the second, which stays where it is. Each axis is settled
// on its own, and an axis with no flag set keeps its place apart from the offset.
void InterfaceUtils::AutoLayout(Transform* transform1, Transform* transform2, int32_t layout, float offsetX,
                                float offsetY) {
  RectTransform* rect1 = AsRect(transform1);
  RectTransform* rect2 = AsRect(transform2);
  if (rect1 == nullptr || rect2 == nullptr) return;
  Vector3 min1, max1, min2, max2;
  CornersAtOwnZ(*rect1, min1, max1);
  CornersAtOwnZ(*rect2, min2, max2);
  const float w1 = max1.x - min1.x, h1 = max1.y - min1.y;
  const float w2 = max2.x - min2.x, h2 = max2.y - min2.y;

  // When several horizontal flags are set, the first match in this chain wins. For a first
  // rectangle 40 wide and a second spanning 100 to 200, the new left edge is 100 for left inside,
  // 160 for right inside, 130 for centred, 60 for left outside and 200 for right outside.
  float x = min1.x;
  if (layout & LAYOUT_LEFT_INSIDE)
    x = min2.x;
  else if (layout & LAYOUT_RIGHT_INSIDE)
    x = max2.x - w1;
  else if (layout & LAYOUT_CENTER_X)
    x = min2.x + (w2 - w1) / 2.0f;
  else if (layout & LAYOUT_LEFT_OUTSIDE)
    x = min2.x - w1;
  else if (layout & LAYOUT_RIGHT_OUTSIDE)
    x = max2.x;

  // Same scheme for the bottom edge, with inside flags ahead of centring and centring ahead of
  // outside flags.
  float y = min1.y;
  if (layout & LAYOUT_BOTTOM_INSIDE)
    y = min2.y;
  else if (layout & LAYOUT_TOP_INSIDE)
    y = max2.y - h1;
  else if (layout & LAYOUT_CENTER_Y)
    y = min2.y + (h2 - h1) / 2.0f;
  else if (layout & LAYOUT_BOTTOM_OUTSIDE)
    y = min2.y - h1;
  else if (layout & LAYOUT_TOP_OUTSIDE)
    y = max2.y;

  // x and y are target corners, not positions, so only the difference from the old corner is
  // added. This works whatever the pivot is.
  const Vector3 p = rect1->position();
  rect1->set_position({p.x + (x - min1.x), p.y + (y - min1.y), p.z});
  // Read again after the world move, since an earlier value would undo it. The offsets are
  // therefore in the parent's local units, not world units.
  const Vector3 local = rect1->localPosition();
  rect1->set_localPosition({local.x + offsetX, local.y + offsetY, local.z});
}

// Places the rectangle beside a world point. Four points around it, `distance` away along x and z,
// are projected into the parent's space, and their positions decide whether the rectangle goes
// below, above, left or right.
void InterfaceUtils::AutoLayout(Transform* transform, float targetX, float targetY, float targetZ, float distance) {
  RectTransform* rect = AsRect(transform);
  if (rect == nullptr) return;
  const platform::Camera* scene = GetSceneCamera();
  const platform::Camera* ui = GetCanvasCamera();
  const RectTransform* parent = AsRect(rect->parent());
  const float d = distance;
  const Vector2 l1 = LocalInParent(parent, {targetX - d, targetY, targetZ + d}, scene, ui);
  const Vector2 l2 = LocalInParent(parent, {targetX - d, targetY, targetZ - d}, scene, ui);
  const Vector2 l3 = LocalInParent(parent, {targetX + d, targetY, targetZ + d}, scene, ui);
  const Vector2 l4 = LocalInParent(parent, {targetX + d, targetY, targetZ - d}, scene, ui);

  const Vector2 canvas = GetUISize();
  const Vector2 size = rect->rect().size();
  const float w = size.x, h = size.y;
  // The limits are half a height inside the canvas edges, so a centred pivot keeps the whole
  // rectangle visible: canvas height 1080 and h = 200 give 440 and -440.
  const float top = canvas.y / 2.0f - h / 2.0f;
  const float bottom = -canvas.y / 2.0f + h / 2.0f;
  auto clampX = [&](float v) { return Mathf::Min(canvas.x / 2.0f - w / 2.0f, Mathf::Max(w / 2.0f, v)); };

  float x, y;
  // The vertical extremes are tested before the sides. A target near the top gets the rectangle
  // below its near points, and one near the bottom gets it above its far points.
  if (l2.y >= top) {
    x = clampX((l1.x + l3.x) / 2.0f);
    y = l2.y - h / 2.0f;
  } else if (l1.y <= bottom) {
    x = clampX((l1.x + l3.x) / 2.0f);
    // Otherwise the half of the parent's space decides: a target right of x = 0 gets the rectangle
    // on its left. With l1.x = 300 and w = 200, x becomes 200, so a centred rectangle ends at 300.
    y = l1.y + h / 2.0f;
  } else if (l1.x > 0.0f) {
    x = l1.x - w / 2.0f;
    y = Mathf::Clamp((l1.y + l2.y) / 2.0f, bottom, top);
  } else {
    x = l4.x + w / 2.0f;
    y = Mathf::Clamp((l3.y + l4.y) / 2.0f, bottom, top);
  }
  rect->set_localPosition({x, y, rect->position().z});
}

// Shifts the target so that it and its active descendants stay on the screen; the result tells
// whether a shift was needed.
bool InterfaceUtils::UIAreaLimit(Transform* target) {
  RectTransform* rect = AsRect(target);
  platform::SceneObject* root = GetCanvasRoot();
  if (rect == nullptr || root == nullptr) return false;
  const int32_t screenW = platform::Screen::width();
  const int32_t screenH = platform::Screen::height();
  float ratio = 1.0f;
  if (auto* scaler = root->GetComponent<platform::CanvasScaler>()) {
    const Vector2 reference = scaler->referenceResolution();
    // Converts screen pixels to canvas units along the axis the scaler matches: a reference height
    // of 1080 on a screen 2160 high gives 0.5. Any match value other than exactly 1 uses the
    // width, and without a scaler the ratio stays 1.
    ratio = scaler->matchWidthOrHeight() == 1.0f ? reference.y / float(screenH) : reference.x / float(screenW);
  }
  Vector3 min, max;
  bool any = false;
  // Measured in the root's space, the same space in which the limits below are expressed.
  RelativeBounds(root->transform(), *rect, min, max, any);
  if (!any) return false;
  const Vector3 c = (min + max) * 0.5f;
  const Vector3 e = (max - min) * 0.5f;

  // The low limit halves the screen size as an integer, the high one as a float: an odd size is off by half.
  const float left = ratio * float(-screenW / 2);
  const float right = ratio * float(screenW) * 0.5f;
  const float bottom = ratio * float(-screenH / 2);
  const float top = ratio * float(screenH) * 0.5f;
  const float dx = PushInside(c.x - e.x, c.x + e.x, left, right);
  const float dy = PushInside(c.y - e.y, c.y + e.y, bottom, top);

  const Vector2 anchored = rect->anchoredPosition();
  rect->set_anchoredPosition({anchored.x + dx, anchored.y + dy});
  // The comparison is on the squared length, so a shift shorter than about 0.00001 units reports
  // false even though it has been applied.
  return dx * dx + dy * dy >= 9.9999994e-11f;
}

// Computes the scroll position that centres the item in the viewport and returns it without
// applying it; `current` comes back unchanged when there is nothing to work out.
float InterfaceUtils::ScrollVerticalToItem(RectTransform* content, RectTransform* viewport, Transform* itemTransform,
                                           float current) {
  RectTransform* item = AsRect(itemTransform);
  if (content == nullptr || viewport == nullptr || item == nullptr) return current;
  const float contentHeight = content->rect().height;
  const float viewportHeight = viewport->rect().height;
  // Content no taller than its viewport has nothing to scroll (and the division below would fail).
  if (!(contentHeight > viewportHeight)) return current;
  // Corners 0 and 2 are diagonally opposite, so their heights average to the item's middle.
  const auto corners = item->GetWorldCorners();
  const float ymin = content->InverseTransformPoint(corners[0]).y;
  const float ymax = content->InverseTransformPoint(corners[2]).y;
  // The formula takes y = 0 as the content's top edge, with items at negative y. For content 1000,
  // viewport 200 and an item middle of -500, it gives (1000 - 500 - 100) / 800 = 0.5. A middle of
  // -50 gives 1.0625, which is clamped to 1.
  const float position =
      (contentHeight + (ymin + ymax) / 2.0f - viewportHeight / 2.0f) / (contentHeight - viewportHeight);
  return Mathf::Clamp01(position);
}

// Only widens what the caller passes in, so min and max have to be seeded first. Inactive children
// count too, and a node that is not a rectangle is skipped while its children are still visited.
void InterfaceUtils::GetRect(Transform* content, Vector2& min, Vector2& max) {
  if (content == nullptr) return;
  if (RectTransform* rect = AsRect(content)) {
    const auto corners = rect->GetWorldCorners();
    Widen(min, max, corners[0]);
    Widen(min, max, corners[2]);
  }
  for (Transform* child : content->children()) GetRect(child, min, max);
}

void InterfaceUtils::GetWorldCorners(Transform* content, Vector2& min, Vector2& max) {
  // Reset ahead of the type check, so a target that is not a rectangle leaves default values
  // rather than stale ones. Unlike GetRect, this does not visit the children.
  min = Vector2{};
  max = Vector2{};
  RectTransform* rect = AsRect(content);
  if (rect == nullptr) return;
  const auto corners = rect->GetWorldCorners();
  Widen(min, max, corners[0]);
  Widen(min, max, corners[2]);
}

Bounds InterfaceUtils::CalculateWorldBounds(Transform* content) {
  // The inverted start lets the first corner found replace both ends.
  Vector2 min{FLT_MAX, FLT_MAX};
  Vector2 max{-FLT_MAX, -FLT_MAX};
  GetRect(content, min, max);
  Bounds bounds;
  bounds.center = Vector3{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f, 0.0f};
  bounds.extents = Vector3{(max.x - min.x) / 2.0f, (max.y - min.y) / 2.0f, 0.0f};
  return bounds;
}

// Both bounds include descendants, so a child sticking out of the second transform can make the
// test fail.
bool InterfaceUtils::CheckBoundsContains(Transform* rectTransform1, Transform* rectTransform2) {
  if (rectTransform1 == nullptr || rectTransform2 == nullptr) return false;
  const Bounds outer = CalculateWorldBounds(rectTransform1);
  const Bounds inner = CalculateWorldBounds(rectTransform2);
  auto contains = [&](Vector3 p) {
    const Vector3 lo = outer.min(), hi = outer.max();
    // Edges are inclusive, so touching counts as contained. The z test passes because
    // CalculateWorldBounds gives both boxes a flat z of 0.
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  };
  // Two opposite corners are enough because both boxes are aligned to the axes.
  return contains(inner.min()) && contains(inner.max());
}

// Changes one pivot component while keeping the low corner in place: the corner is measured before
// and after the change, and the difference is taken back out of the position.
void InterfaceUtils::SetPivotSmart(RectTransform* rect, float value, int32_t axis, bool parentSpace) {
  if (rect == nullptr) return;
  auto corner = [&]() -> Vector3 {
    // This branch adds the corner to the local position without applying rotation or scale; the
    // other takes the transformed world corner back into the parent's space.
    if (parentSpace) {
      const Rect r = rect->rect();
      const Vector3 p = rect->localPosition();
      return {r.xMin() + p.x, r.yMin() + p.y, p.z};
    }
    const Vector3 world = rect->GetWorldCorners()[0];
    Transform* parent = rect->parent();
    return parent == nullptr ? world : parent->InverseTransformPoint(world);
  };
  const Vector3 before = corner();
  Vector2 pivot = rect->pivot();
  if (axis == 0)
    pivot.x = value;
  else if (axis == 1)
    pivot.y = value;
  else
    throw std::out_of_range("Invalid Vector2 index!");
  rect->set_pivot(pivot);
  const Vector3 shift = corner() - before;
  const Vector2 anchored = rect->anchoredPosition();
  rect->set_anchoredPosition({anchored.x - shift.x, anchored.y - shift.y});
  // Read after the anchored position is set, so writing x and y back keeps that correction.
  const Vector3 world = rect->position();
  rect->set_position({world.x, world.y, world.z - shift.z});
}

void InterfaceUtils::SetPivotWithoutChangePos(Transform* rectTransform, Vector2 pivot) {
  RectTransform* rect = AsRect(rectTransform);
  if (rect == nullptr) return;
  // The old pivot has to be read before it is overwritten, because the correction depends on the
  // difference.
  const Vector2 old = rect->pivot();
  const Vector2 size = rect->rect().size();
  const Vector3 scale = rect->localScale();
  rect->set_pivot(pivot);
  const Vector3 p = rect->localPosition();
  // With size 100, scale 1 and a pivot going from 0.5 to 0, x drops by 100 * 0.5 = 50, which is
  // where the left edge was. Rotation does not enter the calculation.
  rect->set_localPosition(
      {p.x - scale.x * size.x * (old.x - pivot.x), p.y - scale.y * size.y * (old.y - pivot.y), p.z});
}

bool InterfaceUtils::SegmentsInterPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& IntrPos) {
  const Vector2 u = b - a;
  // Each segment's ends must lie strictly on opposite sides of the other. A product of 0 means an
  // end touches the line, so touching and collinear segments report false and leave IntrPos
  // unwritten.
  if (Cross(u, c - a) * Cross(u, d - a) >= 0.0f) return false;
  if (Cross(a - c, d - c) * Cross(b - c, d - c) >= 0.0f) return false;
  // Parallel segments were rejected above, so the divisor is not zero. For (0,0)-(4,0) and
  // (2,-1)-(2,1), t = -4 / -8 = 0.5 and the point is (2,0).
  const float t = ((a.x - c.x) * (d.y - c.y) - (a.y - c.y) * (d.x - c.x)) / (u.y * (d.x - c.x) - u.x * (d.y - c.y));
  IntrPos = a + u * t;
  return true;
}

Vector2 InterfaceUtils::LineRectIntersection(Vector2 lineStartPoint, Vector2 lineEndPoint, Rect rectangle) {
  const Vector2 none{-1.0f, -1.0f};
  // Only a segment with exactly one end inside is handled; one that passes right through has both
  // ends outside and gets (-1, -1).
  if (rectangle.Contains(lineStartPoint) == rectangle.Contains(lineEndPoint)) return none;
  const float x0 = rectangle.xMin(), y0 = rectangle.yMin(), x1 = rectangle.xMax(), y1 = rectangle.yMax();
  const Vector2 edges[4][2] = {{{x0, y0}, {x0, y1}}, {{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x0, y1}, {x1, y1}}};
  // Edges are tried in the order left, bottom, right, top. A segment leaving exactly through a
  // corner only touches the edges there, so it also yields (-1, -1).
  for (const auto& edge : edges) {
    Vector2 hit;
    if (SegmentsInterPoint(lineStartPoint, lineEndPoint, edge[0], edge[1], hit)) return hit;
  }
  return none;
}

}  // namespace Vantor
