#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Carries a flying piece from the board camera to the interface camera: while it flies on the board it is
/// checked every 0.05 s, and once its row is the board's top row or above (and it is in front of the board
/// camera) it jumps to the same screen point under the interface camera, scaled by the cameras' sizes, with
/// its running tweens completed. The cameras are set at level start; without both it does nothing.
class CameraSwitch : public platform::Component {
 public:
  static inline platform::Ref<platform::Camera> sceneCamera;
  static inline platform::Ref<platform::Camera> uiCamera;

  /// A board point as a world point under the interface camera; (-100, -100, -100) without both cameras or
  /// for a point behind the board camera.
  static platform::Vector3 GetUIWorldPos(platform::Vector3 scenePos);

  /// Puts the object at an interface world point: mapped back onto the board while it has not switched
  /// (nothing for a point behind the board camera), as it is once switched.
  void UpdatePositionByUIWorldPosition(platform::Vector3 uiPos);
  /// True once the object follows the interface camera.
  bool switched() const;

  float checkTimer = 0.0f;
  platform::Ref<platform::Camera> currentCamera;

  /// Seconds between two row checks.
  static constexpr float kCheckInterval = 0.05f;
  /// The interface depth a switched piece flies at.
  static constexpr float kInterfaceZ = 5.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SwitchToInterface();
};

}  // namespace Vantor
