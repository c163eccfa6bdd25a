/*
 * Places the active child rectangles of an object in a row or a column, and notices by itself when
 * that has to be done again. SetLayout records each child's activity and size in `shape_`, then
 * measures the line and positions the children. LateUpdate builds the same record afresh and calls
 * SetLayout only when the two differ.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

namespace {

// Null for a child with a plain Transform; such a child is recorded in the shape but never placed.
RectTransform* RectOf(Transform* t) { return dynamic_cast<RectTransform*>(t); }

}  // namespace

void LayoutGroup::Serialize(FieldSet& fields) {
  fields.Field("spacing", spacing);
  fields.Field("paddingLeft", padding.left);
  fields.Field("paddingRight", padding.right);
  fields.Field("paddingTop", padding.top);
  fields.Field("paddingBottom", padding.bottom);
  fields.Field("childAlignment", childAlignment);
}

// Looks only at the object of `rect` itself; groups further down are not rebuilt.
void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect == nullptr) return;
  if (auto* group = rect->sceneObject().GetComponent<LayoutGroup>()) group->SetLayout();
}

// Must push the same values in the same order as SetLayout, or the comparison would fail every
// frame and rebuild each time. A hidden child of 100 by 40 gives 0, 100, 40. Spacing, padding and
// alignment are not part of the shape, so call SetLayout after changing them.
void LayoutGroup::LateUpdate() {
  std::vector<float> shape;
  for (int32_t i = 0; i < transform().childCount(); ++i) {
    Transform* child = transform().GetChild(i);
    RectTransform* rect = RectOf(child);
    shape.push_back(child->sceneObject().activeSelf() ? 1.0f : 0.0f);
    shape.push_back(rect ? rect->sizeDelta().x : 0.0f);
    shape.push_back(rect ? rect->sizeDelta().y : 0.0f);
  }
  if (shape != shape_) SetLayout();
}

void LayoutGroup::SetLayout() {
  RectTransform* own = RectOf(&transform());
  if (own == nullptr) return;
  std::vector<RectTransform*> children;
  shape_.clear();
  for (int32_t i = 0; i < transform().childCount(); ++i) {
    Transform* child = transform().GetChild(i);
    RectTransform* rect = RectOf(child);
    shape_.push_back(child->sceneObject().activeSelf() ? 1.0f : 0.0f);
    shape_.push_back(rect ? rect->sizeDelta().x : 0.0f);
    shape_.push_back(rect ? rect->sizeDelta().y : 0.0f);
    if (rect != nullptr && child->sceneObject().activeSelf()) children.push_back(rect);
  }
  const Rect area = own->rect();
  const float innerWidth = area.width - padding.left - padding.right;
  const float innerHeight = area.height - padding.top - padding.bottom;
  // Every child hangs from the rectangle's top-left corner at its own size.
  float along = 0.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    // Anchors are closed to one point before the size is read, since a stretched child's size
    // would depend on the parent.
    children[i]->set_anchorMin({0.0f, 1.0f});
    children[i]->set_anchorMax({0.0f, 1.0f});
    const Rect size = children[i]->rect();
    // `along` becomes the length of the whole line: three children 100 wide with spacing 10 give
    // 320.
    along += horizontal_ ? size.width : size.height;
    if (i + 1 < children.size()) along += spacing;
  }
  // Relies on TextAnchor counting row by row, three to a row: value 5 gives column 1 (right) and
  // row 0.5 (middle).
  const auto anchor = static_cast<int32_t>(childAlignment);
  const float column = static_cast<float>(anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
  const float row = static_cast<float>(anchor / 3) * 0.5f;     // 0 top, 0.5 middle, 1 bottom
  // With an inner width of 500, a line of 320 and column 0.5, the cursor starts 90 past the left
  // padding. A line that is too long makes the rest negative, so a centred one sticks out on both
  // sides.
  float cursor = horizontal_ ? padding.left + (innerWidth - along) * column : padding.top + (innerHeight - along) * row;
  for (RectTransform* child : children) {
    const Vector2 size{child->rect().width, child->rect().height};
    const Vector2 pivot = child->pivot();
    float x = 0.0f, y = 0.0f;  // the child's top-left corner, from the rectangle's top-left, y downwards
    if (horizontal_) {
      x = cursor;
      y = padding.top + (innerHeight - size.y) * row;
      cursor += size.x + spacing;
    } else {
      x = padding.left + (innerWidth - size.x) * column;
      y = cursor;
      cursor += size.y + spacing;
    }
    // Turns the top-left corner into the pivot's position, with y upwards: corner (90, 10), size
    // 100 by 40 and a central pivot give (140, -30).
    child->set_anchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
  }
}

}  // namespace Vantor::platform
