#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace Vantor::platform {

/// A view onto a larger content rectangle that a drag moves along the enabled axes. The position is told in
/// normalized terms per axis: 0 shows the content's start (left, bottom), 1 its end (right, top); a content no
/// larger than the view stays at 0. The content is expected anchored and pivoted at the view's top-left, as the
/// lists lay it out. After a drag the content goes on with its release speed, slowing by `decelerationRate`
/// (the share of speed left after one second) until it stops or reaches an end. Every change of position tells
/// `onValueChanged` the normalized position.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static constexpr const char* kTypeName = "ScrollRect";

  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* content) { content_ = Ref<RectTransform>(content); }
  /// The view; its own rectangle when none is set.
  RectTransform* viewport() const;
  void set_viewport(RectTransform* viewport) { viewport_ = Ref<RectTransform>(viewport); }

  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;

  float horizontalNormalizedPosition() const;
  void set_horizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void set_verticalNormalizedPosition(float value);
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void set_normalizedPosition(Vector2 value);
  /// The content's speed in view units per second (0 when resting).
  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  void Serialize(FieldSet& fields) override;

 protected:
  void LateUpdate() override;

 private:
  /// How far the content can move on an axis (content length less view length, at least 0).
  float Range(int axis) const;
  /// Puts the content at an offset from its start on each axis (x left, y up), clamped to the range.
  void SetOffset(Vector2 offset);
  Vector2 Offset() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  UiEvent<Vector2> onValueChanged_;
  bool dragging_ = false;
  Vector2 velocity_;
  Vector2 lastDelta_;
  float lastDragTime_ = 0.0f;
};

}  // namespace Vantor::platform
