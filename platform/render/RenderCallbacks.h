#pragma once

#include <memory>

namespace Vantor::platform {

class Camera;
class RenderTexture;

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

/// Components that work on a camera's finished image derive from this beside Component: after a camera on
/// the same object renders, each enabled one, in component order, reads `source` and writes `destination`.
/// With image effects the camera renders into a temporary of its pixel size; each effect's destination is
/// the next one's source, and the last one writes the camera's own target (null: the screen). The chain's
/// temporaries are given back when the chain ends; what an effect borrows itself it gives back itself.
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(Camera& camera, const std::shared_ptr<RenderTexture>& source,
                             const std::shared_ptr<RenderTexture>& destination) = 0;
};

}  // namespace Vantor::platform
