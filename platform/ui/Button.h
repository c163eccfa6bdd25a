#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Vantor::platform {

/// A pressable widget: a click (press and release on it without dragging away) runs the click listeners
/// while it is interactable and active.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace Vantor::platform
