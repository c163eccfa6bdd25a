/*
 * Keeps an on/off state and fades the graphic to match it. Clicks go through set_isOn, which
 * notifies listeners once state and graphic are updated; SetIsOnWithoutNotify skips them.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Fields.h"

namespace Vantor::platform {

void Toggle::set_isOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::set_graphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = graphic_.get()) graphic->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  (void)eventData;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  set_isOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::Serialize(FieldSet& fields) {
  Selectable::Serialize(fields);
  fields.Field("isOn", isOn_);
  fields.Field("graphic", graphic_);
  // Reading writes the fields directly, past the setters, so the graphic is matched here and no
  // listener runs.
  if (fields.reading()) ShowGraphic();
}

}  // namespace Vantor::platform
