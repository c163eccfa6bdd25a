#include "ui/InterfaceUtils.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace Vantor {

using platform::Camera;
using platform::Vector2;
using platform::Vector3;

namespace {
Vector2& UISize() {
  static Vector2 size = InterfaceUtils::kReferenceUISize;
  return size;
}
}  // namespace

Vector2 InterfaceUtils::GetUISize() { return UISize(); }

void InterfaceUtils::SetUISize(Vector2 size) {
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
    platform::Log::Error(
        platform::Format("InterfaceUtils.SetUISize: refused the canvas size {0} x {1}", size.x, size.y));
    return;
  }
  UISize() = size;
}

void InterfaceUtils::ResetUISize() { UISize() = kReferenceUISize; }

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
