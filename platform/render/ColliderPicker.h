#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Ref.h"
#include "platform/input/IPicker.h"
#include "platform/render/Camera.h"

namespace Vantor::platform {

/// Picks 2D box colliders through a camera: the screen point becomes a world point on the camera's view,
/// and of the enabled colliders on active objects that the camera sees (its culling mask and clip planes)
/// and that hold the point, the one nearest the camera wins; equally near ones go to the first made.
/// The hit names the collider's scene object. A camera that is gone or disabled, or a point outside the
/// camera's part of the screen, picks nothing.
///
/// Hand it to GestureRecognizer::AddPicker; the picker is owned by you and must stay alive until removed.
class ColliderPicker final : public IPicker {
 public:
  explicit ColliderPicker(Camera* camera, int32_t layerMask = Camera::Everything)
      : camera_(camera), layerMask_(layerMask) {}

  Camera* camera() const { return camera_.get(); }
  /// Further narrows the layers the camera sees.
  int32_t layerMask() const { return layerMask_; }
  void set_layerMask(int32_t mask) { layerMask_ = mask; }

  std::optional<PickHit> Pick(Vector2 screenPoint) const override;

 private:
  Ref<Camera> camera_;
  int32_t layerMask_;
};

}  // namespace Vantor::platform
