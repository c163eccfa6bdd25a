#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

class Camera;

/// The top-most graphic under a screen point, as the event system found it.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  /// The camera of the graphic's canvas; null for an overlay.
  Camera* eventCamera = nullptr;
  Vector2 screenPosition;
  /// The point on the graphic's plane, in world space.
  Vector3 worldPosition;
  /// Its place in draw order (higher is drawn later, on top).
  int32_t drawIndex = -1;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

/// One pointer (the mouse, a finger) as the event system tracks it between its press and its release.
/// Handlers get it with every pointer event; the objects are held weakly and read as null once destroyed.
struct PointerEventData {
  int32_t pointerId = 0;
  /// Screen pixels, y up.
  Vector2 position;
  /// Movement since the last frame.
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The object the pointer is over (the hit itself, not a handler above it).
  Ref<SceneObject> pointerEnter;
  /// The objects that got an enter and no exit yet: the hit and its parents, from the hit upwards.
  std::vector<Ref<SceneObject>> hovered;
  /// The object that took the press (the first with a down or click handler from the hit upwards).
  Ref<SceneObject> pointerPress;
  /// The object hit when the press began.
  Ref<SceneObject> rawPointerPress;
  /// The object that takes drag events.
  Ref<SceneObject> pointerDrag;
  /// Cleared once the pointer has moved into a drag or was cancelled: the release then clicks nothing.
  bool eligibleForClick = false;
  bool dragging = false;
  /// A drag starts only past the event system's threshold, unless a handler turns this off on the press.
  bool useDragThreshold = true;

  /// The camera through which the press was seen (null for overlays).
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
};

}  // namespace Vantor::platform
