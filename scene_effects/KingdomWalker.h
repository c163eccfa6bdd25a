#pragma once

#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor {

namespace platform {
class InputState;
}

/// The figure of the kingdom scene: a click on the ground walks it there over the scene's navigation mesh,
/// and the main camera follows it. "X" shakes the camera ("S" walks back, see CruiseTool), "F" widens its view
/// (again: back to normal).
/// Set `input` to the frame's input before the scene loads; without it the figure stands still.
class KingdomWalker : public platform::Component {
 public:
  static constexpr const char* kTypeName = "KingdomWalker";

  static inline platform::InputState* input = nullptr;
  /// Fingers spreading by `deltaPixels` narrow the camera's view (a closer look), closing widens it, within
  /// kPinchFovRange degrees of the usual view either way.
  static void Pinch(float deltaPixels);
  static constexpr float kPinchDegreesPerPixel = 0.1f;
  static constexpr float kPinchFovRange = 20.0f;

  /// Walking speed in units per second.
  float speed = 4.0f;
  /// How far from a clicked point the walk may end.
  float reach = 3.0f;

  /// Starts a walk to the mesh point nearest `point`; false (the figure stays) when there is no walk.
  bool WalkTo(platform::Vector3 point);
  const std::vector<platform::Vector3>& path() const { return path_; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<platform::Vector3> path_;
  size_t next_ = 0;
  bool wide_ = false;
};

}  // namespace Vantor
