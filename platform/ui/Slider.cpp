/*
 * The value is mapped both ways: UpdateVisuals turns it into anchors for the fill and the handle,
 * and UpdateDrag turns a pointer position on the track back into a value. Changes go through Set,
 * which clamps, stores, redraws and then notifies; loading stores the clamped value directly and
 * so notifies nobody.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vantor::platform {

void Slider::set_minValue(float value) {
  minValue_ = value;
  // Setting the current value again fits it to the new range: 0.8 becomes 0.5 when the maximum
  // drops to 0.5, and listeners hear of it. Set returns early when the value still fits, yet its
  // share of the range has moved, hence the separate UpdateVisuals.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_maxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_wholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::set_direction(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

float Slider::Clamped(float value) const {
  // NaN has no order against the limits, so clamping could not bring it into range.
  if (std::isnan(value)) return minValue_;
  float v = Mathf::Clamp(value, minValue_, maxValue_);
  return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float value, bool notify) {
  float v = Clamped(value);
  // This also ends the recursion when a listener sets the value it was just given; value_ is
  // stored before the listeners run.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(v);
}

void Slider::set_value(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::set_normalizedValue(float value) { set_value(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::set_fillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::set_handleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  // The place along the axis from the left or bottom. At a normalized 0.25, RightToLeft shows
  // 0.75: the fill spans 0.75 to 1 and the handle stands at 0.75.
  float shown = reversed() ? 1.0f - normalizedValue() : normalizedValue();
  int32_t a = axis();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
    Image* image = fill->sceneObject().GetComponent<Image>();
    // A filled image keeps its full rectangle and shows the value by its amount, which is not
    // mirrored for reversed directions.
    if (image != nullptr && image->type() == ImageType::Filled)
      image->set_fillAmount(normalizedValue());
    else if (reversed())
      anchorMin[a] = shown;
    else
      anchorMax[a] = shown;
    fill->set_anchorMin(anchorMin);
    fill->set_anchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
    // Equal anchors pin the handle to one point on the slider's axis, while it stays stretched
    // across the other.
    anchorMin[a] = anchorMax[a] = shown;
    handle->set_anchorMin(anchorMin);
    handle->set_anchorMax(anchorMax);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* track = nullptr;
  // The handle's parent is preferred as the track and the fill's parent is the fallback; with
  // neither, the pointer changes nothing.
  if (RectTransform* handle = handleRect_.get()) track = dynamic_cast<RectTransform*>(handle->parent());
  if (track == nullptr)
    if (RectTransform* fill = fillRect_.get()) track = dynamic_cast<RectTransform*>(fill->parent());
  if (track == nullptr) return;
  Rect r = track->rect();
  float size = axis() == 0 ? r.width : r.height;
  if (!(size > 0.0f)) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                eventData.pressEventCamera(), local))
    return;
  // Subtracting the rectangle's own origin makes the result independent of the pivot: with x at
  // -50 and a width of 200, a local x of 0 gives 0.25.
  float along = axis() == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
  along = Mathf::Clamp01(along);
  set_normalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base class does not check this itself, so the test must come before it records the press.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::Serialize(FieldSet& fields) {
  Selectable::Serialize(fields);
  fields.Field("fillRect", fillRect_);
  fields.Field("handleRect", handleRect_);
  fields.Field("direction", direction_);
  fields.Field("minValue", minValue_);
  fields.Field("maxValue", maxValue_);
  fields.Field("wholeNumbers", wholeNumbers_);
  float value = value_;
  fields.Field("value", value);
  if (fields.reading()) {
    // Clamped only now, when both limits and the whole-number switch have been read; a value
    // clamped earlier would be held to the old range.
    value_ = Clamped(value);
    UpdateVisuals();
  }
}

}  // namespace Vantor::platform
