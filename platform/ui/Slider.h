#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Vantor::platform {

enum class SliderDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// A value between a minimum and a maximum, shown by a fill rectangle that grows from the start side (or a
/// filled image's amount) and a handle placed along the track. Pressing or dragging on the track sets the
/// value from the pointer's place in the fill's (or the handle's) parent rectangle.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  float minValue() const { return minValue_; }
  void set_minValue(float value);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool on);
  SliderDirection direction() const { return direction_; }
  void set_direction(SliderDirection direction);

  float value() const { return value_; }
  /// Clamped to the range (and rounded, half to even, with whole numbers); the value listeners run when it
  /// changes.
  void set_value(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  void set_normalizedValue(float value);
  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  RectTransform* fillRect() const { return fillRect_.get(); }
  void set_fillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void set_handleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float Clamped(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int32_t axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
  }
  bool reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  }

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  UiEvent<float> onValueChanged_;
};

}  // namespace Vantor::platform
