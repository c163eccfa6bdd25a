#pragma once

#include <array>

#include "platform/core/Rect.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

enum class RectAxis : int32_t { Horizontal = 0, Vertical = 1 };

/// The placement of an interface object: a rectangle anchored in its parent's rectangle.
/// The anchors are normalised points of the parent rectangle; the pivot is the normalised point of this
/// rectangle that the position names. The anchored position is the pivot's offset from the anchor
/// reference point and is kept in the local position (x, y), so both views always agree.
/// A parent without a RectTransform counts as a rectangle of size zero at its origin.
///
/// Layout by anchors: changing the anchors, the pivot or the size keeps the anchored position, and the
/// rectangles below follow (each keeps its own anchored position in the changed parent), so an object
/// pinned to a corner stays on that corner when its parent grows. Moving to another parent without keeping
/// the world placement keeps the anchored position too.
class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 v);

  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 v);

  /// The rectangle in local space (its origin is the pivot).
  Rect rect() const;
  /// Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  /// Bottom left, top left, top right, bottom right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;

  void Serialize(FieldSet& fields) override;

 protected:
  void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

 private:
  /// Applies a change of this rectangle's own values, keeping its anchored position and those below it.
  template <typename Change>
  void Relayout(Change&& change);
  Vector2 AnchorReference(const Rect& parentRect) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Vantor::platform
