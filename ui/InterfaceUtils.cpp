#include "ui/InterfaceUtils.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace Vantor {

using platform::Camera;
using platform::Vector3;

Camera* InterfaceUtils::GetUICamera() { return Camera::FindByTag(kUICameraTag); }

Vector3 InterfaceUtils::WorldToViewportPoint(Vector3 world) {
  Camera* camera = Camera::main();
  if (camera == nullptr) {
    platform::Log::Error("InterfaceUtils.WorldToViewportPoint: no main camera");
    return Vector3{};
  }
  return camera->WorldToViewportPoint(world);
}

Vector3 InterfaceUtils::ViewportToUIWorldPoint(Vector3 viewport) {
  Camera* camera = GetUICamera();
  if (camera == nullptr) {
    platform::Log::Error("InterfaceUtils.ViewportToUIWorldPoint: no UICamera");
    return Vector3{};
  }
  return camera->ViewportToWorldPoint(viewport);
}

}  // namespace Vantor
