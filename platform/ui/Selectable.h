#pragma once

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace Vantor::platform {

enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

/// The tints of a widget's states, multiplied by `colorMultiplier`.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
};

/// The base of the widgets the player presses: it follows the pointer (inside, held down), knows whether it
/// may be used (its own switch and every canvas group above), and tints its target graphic by its state.
/// The tint changes at once (no fade).
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  /// How a widget shows its state: not at all, or by tinting its target graphic. Nested, because the window
  /// framework's Transition (a show or dismiss under way) shares the namespace.
  enum class Transition : int32_t { None = 0, ColorTint = 1 };

  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  /// Its own switch and the canvas groups above.
  bool IsInteractable() const;

  /// The graphic that is tinted and hit; the graphic on the same object when none was set.
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void set_targetGraphic(Graphic* graphic);
  Transition transition() const { return transition_; }
  void set_transition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void set_colors(const ColorBlock& colors);

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  /// Shows the current state again (a canvas group above changed).
  void Refresh();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  void Serialize(FieldSet& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace Vantor::platform
