/*
 * Pointer events and setters change a field and then call Refresh, which works the state out anew
 * and tints the target graphic. The state itself is not stored, so a change in a canvas group
 * above shows only at the next Refresh. Disabling the component clears the pointer flags and the
 * tint, and enabling it tints again.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Vantor::platform {

void Selectable::set_interactable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  Refresh();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::StateAt(sceneObject()).interactable; }

void Selectable::set_targetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  Refresh();
}

void Selectable::set_transition(Transition transition) {
  transition_ = transition;
  Refresh();
}

void Selectable::set_colors(const ColorBlock& colors) {
  colors_ = colors;
  Refresh();
}

// The order of the tests is the priority: a disabled widget ignores the pointer, and a press
// outranks hovering. A press dragged off the widget stays Pressed, because leaving clears only
// pointerInside_.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Refresh() {
  Graphic* graphic = targetGraphic_.get();
  // Without a graphic, or with the transition None, the graphic's colour is left alone.
  if (graphic == nullptr || transition_ != Transition::ColorTint) return;
  Color tint = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
    case SelectionState::Pressed: tint = colors_.pressedColor; break;
    case SelectionState::Selected: tint = colors_.selectedColor; break;
    case SelectionState::Disabled: tint = colors_.disabledColor; break;
    case SelectionState::Normal: break;
  }
  graphic->CrossFadeColor(tint * colors_.colorMultiplier);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
  (void)eventData;
  pointerInside_ = true;
  Refresh();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
  (void)eventData;
  pointerInside_ = false;
  Refresh();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  (void)eventData;
  pointerDown_ = true;
  Refresh();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  (void)eventData;
  pointerDown_ = false;
  Refresh();
}

void Selectable::Awake() {
  // A graphic set or loaded before this point is kept; the search fills only an empty reference.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Refresh(); }

void Selectable::OnDisable() {
  // Forgetting the pointer here keeps a widget that was disabled while held from coming back as
  // Pressed.
  pointerInside_ = false;
  pointerDown_ = false;
  // White takes the place of the state's tint, so the graphic does not stay in, say, the pressed
  // colour while this component is off.
  if (Graphic* graphic = targetGraphic_.get(); graphic != nullptr && transition_ == Transition::ColorTint)
    graphic->CrossFadeColor(Color::white());
}

void Selectable::Serialize(FieldSet& fields) {
  fields.Field("interactable", interactable_);
  fields.Field("targetGraphic", targetGraphic_);
  fields.Field("transition", transition_);
  fields.Field("normalColor", colors_.normalColor);
  fields.Field("highlightedColor", colors_.highlightedColor);
  fields.Field("pressedColor", colors_.pressedColor);
  fields.Field("selectedColor", colors_.selectedColor);
  fields.Field("disabledColor", colors_.disabledColor);
  fields.Field("colorMultiplier", colors_.colorMultiplier);
  // Refreshed once, after the last field, so that the tint uses the complete set of loaded
  // colours.
  if (fields.reading()) Refresh();
}

}  // namespace Vantor::platform
