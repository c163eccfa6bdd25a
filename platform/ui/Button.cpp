/*
 * Runs the click listeners on a click, ignoring it while inactive or not interactable.
 */
#include "platform/ui/Button.h"

namespace Vantor::platform {

void Button::OnPointerClick(PointerEventData& eventData) {
  (void)eventData;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace Vantor::platform
