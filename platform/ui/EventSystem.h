#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEventData.h"

namespace Vantor::platform {

class InputState;

/// Turns the frame's touches into pointer events on the interface (the mouse is finger 0): the top-most
/// hittable graphic under a finger is hit, and each event goes to the first object from the hit upwards that
/// takes it.
///  - press: enter (to the hit and its parents newly under the finger), down, and a drag target is chosen;
///  - move: exit and enter as the finger crosses objects; past the drag threshold the drag begins (the press
///    then loses its click) and drag events follow each move;
///  - release: up to the pressed object, click when released on the object that took the press and no drag
///    began, end of drag, exit from everything under the finger. A cancelled touch clicks nothing.
/// A press also moves the selection: to the first object from the hit upwards that takes selection (a text
/// field), or to nothing. The selected object hears its update once a frame after the pointer events.
/// Disabling the component is the switch that turns all interface input off: pressed objects get their up
/// (no click), hovered ones their exit, and touches already down are ignored until they end.
/// The interface system processes the current event system once a frame, right after the input is read.
class EventSystem : public Component {
 public:
  /// The first enabled event system on an active object, or null.
  static EventSystem* current();

  /// How far, in screen pixels, a press must move before it becomes a drag.
  int32_t pixelDragThreshold() const { return pixelDragThreshold_; }
  void set_pixelDragThreshold(int32_t pixels) { pixelDragThreshold_ = pixels; }

  /// Every hittable graphic under the screen point, the top-most first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  /// True when the pointer (any pointer for -1) is over an interface object.
  bool IsPointerOverGameObject(int32_t pointerId = -1) const;
  /// The tracked pointer of that id, or null.
  const PointerEventData* pointer(int32_t pointerId) const;

  /// The selected object (the field keys go to), or null once it is gone.
  SceneObject* currentSelectedGameObject() const;
  /// The old selected object hears its deselect, then the new one its select; the same object again does
  /// nothing.
  void SetSelectedGameObject(SceneObject* selected);

  /// Sends this frame's pointer events. Does nothing while disabled.
  void Process(const InputState& input);

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<PointerEventData> Find(int32_t pointerId) const;
  void Press(PointerEventData& pointer);
  void Release(PointerEventData& pointer, bool cancelled);
  void Drag(PointerEventData& pointer);
  void EnterAndExit(PointerEventData& pointer, SceneObject* entered);
  void Forget(PointerEventData& pointer);

  int32_t pixelDragThreshold_ = 10;
  Ref<SceneObject> selected_;
  // In the order the fingers came down. Shared, so that a handler that switches the system off (which forgets
  // every pointer) does not pull a pointer from under the event being sent.
  std::vector<std::shared_ptr<PointerEventData>> pointers_;
};

}  // namespace Vantor::platform
