#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Vantor::platform {

/// An on/off widget: a click flips it; its graphic (a check mark) shows only while on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  /// Runs the value listeners when the value changes.
  void set_isOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  Graphic* graphic() const { return graphic_.get(); }
  void set_graphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& eventData) override;

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;

 private:
  void ShowGraphic();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  UiEvent<bool> onValueChanged_;
};

}  // namespace Vantor::platform
