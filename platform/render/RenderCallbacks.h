#pragma once

namespace Vantor::platform {

class Camera;

/// Components that take part in a camera's render derive from this beside Component.
class RenderCallbacks {
 public:
  virtual ~RenderCallbacks() = default;
  /// Before a camera on the component's own object renders (Camera::Render).
  virtual void OnPreRender(Camera& camera) { (void)camera; }
  /// Before a camera that sees a renderer of the component's object renders it. Renders started from inside
  /// this callback do not call it again, so a mirror that renders its own reflection does not recurse.
  virtual void OnWillRenderObject(Camera& camera) { (void)camera; }
};

}  // namespace Vantor::platform
