#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"

namespace Vantor::platform {

/// The switches the screens set on touch gestures as a whole, read by whoever recognises gestures.
struct TouchGestureOptions {
  /// Touches find 2D colliders under them.
  bool enable2DCollider = false;
  /// Touches over interface elements are reported as such.
  bool enableUIDetection = false;
  /// How straight a swipe must be: the share of its movement along its main axis (0..1).
  float swipeTolerance = 0.85f;
  /// How far, in pixels, a touch may wander and still count as standing still.
  float stationaryTolerance = 15.0f;
  /// Seconds a touch must stand still to be a long tap.
  float longTapTime = 1.0f;
  /// Two-finger gestures (pinch, twist) are recognised.
  bool enableTwoFingerGestures = false;
  /// The mouse plays a finger (and two with a key held).
  bool enableMouseSimulation = true;
  /// More than one finger is tracked at a time.
  bool multiTouchEnabled = false;
};

/// The shared gesture settings and the cameras that touches are picked through, in order. A camera is any
/// engine object (a Camera); one that is destroyed drops out of the list.
class TouchGestures {
 public:
  struct PickCamera {
    Ref<Object> camera;
    /// An interface camera: its hits are interface hits.
    bool guiCamera = false;
  };

  static TouchGestureOptions& options();

  /// The live cameras, in order.
  static std::vector<PickCamera> cameras();
  /// Adds the camera at the end; a camera already listed keeps its place and takes the new kind.
  /// A null camera is ignored.
  static void AddCamera(Object* camera, bool guiCamera = false);
  /// Removes the camera at an index of cameras(); false (nothing removed) when there is none there.
  static bool RemoveCamera(int32_t index);
  static bool RemoveCamera(const Object* camera);

  /// Options back to their defaults, no cameras.
  static void Reset();
};

}  // namespace Vantor::platform
