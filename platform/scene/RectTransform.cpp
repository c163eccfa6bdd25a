#include "platform/scene/RectTransform.h"

#include "platform/scene/Fields.h"

namespace Vantor::platform {

Rect RectTransform::ParentRect() const {
  auto* parentRect = dynamic_cast<const RectTransform*>(parent());
  return parentRect != nullptr ? parentRect->rect() : Rect();
}

Vector2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  Vector2 anchor = {anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                    anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 local = localPosition();
  Vector2 reference = AnchorReference();
  return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::set_anchoredPosition(Vector2 v) {
  Vector2 reference = AnchorReference();
  Vector3 local = localPosition();
  set_localPosition({reference.x + v.x, reference.y + v.y, local.z});
}

Rect RectTransform::rect() const {
  Rect p = ParentRect();
  Vector2 size(sizeDelta_.x + p.width * (anchorMax_.x - anchorMin_.x),
               sizeDelta_.y + p.height * (anchorMax_.y - anchorMin_.y));
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  Rect p = ParentRect();
  if (axis == RectAxis::Horizontal)
    sizeDelta_.x = size - p.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - p.height * (anchorMax_.y - anchorMin_.y);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

void RectTransform::Serialize(FieldSet& fields) {
  fields.Field("anchorMin", anchorMin_);
  fields.Field("anchorMax", anchorMax_);
  fields.Field("pivot", pivot_);
  fields.Field("sizeDelta", sizeDelta_);
  Vector2 anchored = anchoredPosition();
  fields.Field("anchoredPosition", anchored);
  if (fields.reading()) set_anchoredPosition(anchored);
}

}  // namespace Vantor::platform
