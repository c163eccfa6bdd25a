/*
 * Drags, release inertia and the normalized setters all end in SetOffset, which clamps the offset,
 * moves the content and tells the listeners. The offset is not stored: Offset reads it back from
 * the content's anchored position, so a move made directly on the content counts from the next
 * call. velocity_ keeps the pointer's signs, so LateUpdate applies it as OnDrag applies a delta,
 * subtracted on x and added on y.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/ui/PointerEventData.h"

namespace Vantor::platform {

namespace {
// Below this speed (view units per second) the content rests.
constexpr float kRestSpeed = 1.0f;
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (viewport_) return viewport_.get();
  return dynamic_cast<RectTransform*>(&const_cast<ScrollRect*>(this)->transform());
}

// Without content or view the range is 0, and both normalized getters then return 0.
float ScrollRect::Range(int axis) const {
  RectTransform* view = viewport();
  if (!content_ || view == nullptr) return 0.0f;
  const Rect c = content_->rect(), v = view->rect();
  const float range = axis == 0 ? c.width - v.width : c.height - v.height;
  return range > 0.0f ? range : 0.0f;
}

Vector2 ScrollRect::Offset() const {
  if (!content_) return {};
  const Vector2 at = content_->anchoredPosition();
  // Scrolling on moves the content left (x falls) and up (y rises), so only x changes sign: an
  // anchored position of (-30, 50) is the offset (30, 50).
  return {-at.x, at.y};
}

void ScrollRect::SetOffset(Vector2 offset) {
  if (!content_) return;
  offset.x = Mathf::Clamp(offset.x, 0.0f, Range(0));
  offset.y = Mathf::Clamp(offset.y, 0.0f, Range(1));
  const Vector2 before = Offset();
  // Compared after clamping, so a drag that pushes against an end tells the listeners nothing.
  if (before.x == offset.x && before.y == offset.y) return;
  content_->set_anchoredPosition({-offset.x, offset.y});
  onValueChanged_.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
  const float range = Range(0);
  return range > 0.0f ? Offset().x / range : 0.0f;
}

void ScrollRect::set_horizontalNormalizedPosition(float value) {
  SetOffset({Range(0) * Mathf::Clamp01(value), Offset().y});
}

float ScrollRect::verticalNormalizedPosition() const {
  const float range = Range(1);
  // The offset counts from the top but the normalized value from the bottom: with a range of 200,
  // an offset of 50 gives 0.75.
  return range > 0.0f ? 1.0f - Offset().y / range : 0.0f;
}

void ScrollRect::set_verticalNormalizedPosition(float value) {
  SetOffset({Offset().x, Range(1) * (1.0f - Mathf::Clamp01(value))});
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
  SetOffset({Range(0) * Mathf::Clamp01(value.x), Range(1) * (1.0f - Mathf::Clamp01(value.y))});
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
  lastDelta_ = {};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_) return;
  // The content follows the finger: a drag to the left shows more of the right, a drag up more of the bottom.
  const Vector2 delta{horizontal ? eventData.delta.x : 0.0f, vertical ? eventData.delta.y : 0.0f};
  const Vector2 offset = Offset();
  SetOffset({offset.x - delta.x, offset.y + delta.y});
  lastDelta_ = delta;
  const float dt = Time::unscaledDeltaTime();
  // A frame without elapsed time keeps the earlier speed instead of dividing by zero.
  if (dt > 0.0f) velocity_ = {delta.x / dt, delta.y / dt};
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollRect::LateUpdate() {
  if (dragging_ || !inertia) return;
  if (std::fabs(velocity_.x) < kRestSpeed && std::fabs(velocity_.y) < kRestSpeed) {
    velocity_ = {};
    return;
  }
  const float dt = Time::unscaledDeltaTime();
  if (!(dt > 0.0f)) return;
  const Vector2 offset = Offset();
  SetOffset({offset.x - velocity_.x * dt, offset.y + velocity_.y * dt});
  // A power of the frame time makes the slowing independent of the frame rate: at 0.135, two
  // frames of half a second keep about 0.367 each, together 0.135.
  const float keep = std::pow(Mathf::Clamp01(decelerationRate), dt);
  velocity_ = {velocity_.x * keep, velocity_.y * keep};
  // An end stops the content on that axis.
  const Vector2 now = Offset();
  // An axis with no range meets these tests too, so it loses its speed in the first frame.
  if (now.x <= 0.0f || now.x >= Range(0)) velocity_.x = 0.0f;
  if (now.y <= 0.0f || now.y >= Range(1)) velocity_.y = 0.0f;
}

void ScrollRect::Serialize(FieldSet& fields) {
  fields.Field("content", content_);
  fields.Field("viewport", viewport_);
  fields.Field("horizontal", horizontal);
  fields.Field("vertical", vertical);
  fields.Field("inertia", inertia);
  fields.Field("decelerationRate", decelerationRate);
}

}  // namespace Vantor::platform
