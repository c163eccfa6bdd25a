/*
 * Works out a rectangle's size and placement on demand from its anchors, pivot and size delta and
 * from its parent's rectangle. The anchored position is not stored: it is the local position minus
 * a reference point, which shifts when the parent's rectangle or the own anchors or pivot change.
 * The setters for those values and for the size therefore go through Relayout, which reads the
 * anchored positions before the change and writes them back after it.
 */
#include "platform/scene/RectTransform.h"

#include <utility>
#include <vector>

#include "platform/scene/Fields.h"

namespace Vantor::platform {

namespace {

// A null parent and a plain Transform both fail the cast and give a default Rect.
Rect RectOf(const Transform* transform) {
  auto* rect = dynamic_cast<const RectTransform*>(transform);
  return rect != nullptr ? rect->rect() : Rect();
}

// The rectangles below `root` (not `root` itself), parents before their children.
void CollectRectsBelow(const Transform& root, std::vector<RectTransform*>& out) {
  // The walk also passes through plain transforms, so rectangles beneath them are found.
  for (Transform* child : root.children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child)) out.push_back(rect);
    CollectRectsBelow(*child, out);
  }
}

// Exact: the vectors' own == forgives tiny differences, and a tiny change must still be applied.
bool Differs(Vector2 a, Vector2 b) { return a.x != b.x || a.y != b.y; }

}  // namespace

// Picks the point between the anchors at the pivot's fraction, then maps it into the parent
// rectangle. With p.x = -100, width 200, anchors 0 and 1 and pivot 0.25, the anchor is 0.25 and
// the reference x is -100 + 50 = -50.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
  Vector2 anchor = {anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 local = localPosition();
  Vector2 reference = AnchorReference(RectOf(parent()));
  return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::set_anchoredPosition(Vector2 v) {
  Vector2 reference = AnchorReference(RectOf(parent()));
  Vector3 local = localPosition();
  set_localPosition({reference.x + v.x, reference.y + v.y, local.z});
}

template <typename Change>
void RectTransform::Relayout(Change&& change) {
  // Every rectangle below depends on this one through its parent chain: read their anchored positions while
  // the old layout stands, change, then put them back top down (a parent before its children).
  std::vector<RectTransform*> below;
  CollectRectsBelow(*this, below);
  std::vector<Vector2> kept;
  kept.reserve(below.size());
  for (RectTransform* rect : below) kept.push_back(rect->anchoredPosition());
  // Must be read before the change, since the reference point depends on the anchors and pivot
  // that the change may alter.
  Vector2 own = anchoredPosition();
  std::forward<Change>(change)();
  set_anchoredPosition(own);
  for (size_t i = 0; i < below.size(); ++i) below[i]->set_anchoredPosition(kept[i]);
}

void RectTransform::set_anchorMin(Vector2 v) {
  if (Differs(v, anchorMin_)) Relayout([&] { anchorMin_ = v; });
}

void RectTransform::set_anchorMax(Vector2 v) {
  if (Differs(v, anchorMax_)) Relayout([&] { anchorMax_ = v; });
}

void RectTransform::set_pivot(Vector2 v) {
  if (Differs(v, pivot_)) Relayout([&] { pivot_ = v; });
}

void RectTransform::set_sizeDelta(Vector2 v) {
  if (Differs(v, sizeDelta_)) Relayout([&] { sizeDelta_ = v; });
}

// The size delta is added to the span between the anchors. With a parent 200 wide, anchors 0 and
// 1, delta -20 and pivot 0.5, the width is 180 and x is -90.
Rect RectTransform::rect() const {
  Rect p = RectOf(parent());
  Vector2 size(sizeDelta_.x + p.width * (anchorMax_.x - anchorMin_.x),
               sizeDelta_.y + p.height * (anchorMax_.y - anchorMin_.y));
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Solves the size formula of rect() for the delta: for size 150 in a parent 200 wide with anchors
// 0.25 and 0.75, the delta is 150 - 100 = 50.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  Rect p = RectOf(parent());
  Vector2 delta = sizeDelta_;
  if (axis == RectAxis::Horizontal)
    delta.x = size - p.width * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = size - p.height * (anchorMax_.y - anchorMin_.y);
  set_sizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
  if (worldPositionStays) return;
  // The local placement was kept; read it as the anchored position it was under the old parent.
  Vector3 local = localPosition();
  // If the old reference x was -100 and the local x is -80, the anchored x is 20; under a parent
  // whose reference x is -200 the local x becomes -180.
  Vector2 oldReference = AnchorReference(RectOf(oldParent));
  set_anchoredPosition({local.x - oldReference.x, local.y - oldReference.y});
}

void RectTransform::Serialize(FieldSet& fields) {
  Vector2 anchored = anchoredPosition();
  // Fields are read into copies because the setters compare against the members and relayout only
  // on a difference. A member written directly would skip that step.
  Vector2 anchorMin = anchorMin_, anchorMax = anchorMax_, pivot = pivot_, sizeDelta = sizeDelta_;
  fields.Field("anchorMin", anchorMin);
  fields.Field("anchorMax", anchorMax);
  fields.Field("pivot", pivot);
  fields.Field("sizeDelta", sizeDelta);
  fields.Field("anchoredPosition", anchored);
  if (!fields.reading()) return;
  set_anchorMin(anchorMin);
  set_anchorMax(anchorMax);
  set_pivot(pivot);
  set_sizeDelta(sizeDelta);
  // Comes last, so the offset is measured from the reference point of the final anchors and pivot.
  set_anchoredPosition(anchored);
}

}  // namespace Vantor::platform
