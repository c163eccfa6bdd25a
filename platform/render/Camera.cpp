#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/render/RenderNames.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

void Camera::set_orthographicSize(float size) {
  if (!(size > 0.0f) || !std::isfinite(size)) {
    Log::Warning(Format("Camera {0}: orthographic size {1} refused", sceneObject().name(), size));
    return;
  }
  orthographicSize_ = size;
}

bool Camera::Sees(int32_t layer) const {
  if (layer < 0 || layer > 31) return false;
  return ((uint32_t(cullingMask_) >> uint32_t(layer)) & 1u) != 0;
}

Rect Camera::pixelRect() const {
  // A screen is never smaller than a pixel, so conversions never divide by zero.
  float w = float(std::max<int32_t>(Screen::width(), 1));
  float h = float(std::max<int32_t>(Screen::height(), 1));
  float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
  float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  Rect r(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
  if (!(r.width > 0.0f) || !(r.height > 0.0f)) r = Rect(r.x, r.y, std::max(r.width, 1.0f), std::max(r.height, 1.0f));
  return r;
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width / r.height;
}

float Camera::pixelsPerUnit() const { return pixelRect().height / (2.0f * orthographicSize_); }

Rect Camera::worldRect() const {
  Vector3 p = transform().position();
  float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
  return Rect(p.x - halfWidth, p.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight);
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
  return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = WorldToCameraPoint(world);
  float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
  return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
  Vector3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z);
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = pixelRect();
  return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Camera* Camera::main() { return FindByTag(RenderNames::MainCameraTag); }

Camera* Camera::FindByTag(std::string_view tag) {
  for (SceneObject* object : SceneObject::FindGameObjectsWithTag(tag))
    for (Camera* camera : object->GetComponents<Camera>())
      if (camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

Camera::~Camera() { RenderRegistry::Leave(this); }

void Camera::OnEnable() { RenderRegistry::Join(this); }

void Camera::OnDisable() { RenderRegistry::Leave(this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : RenderRegistry::cameras())
    if (camera->isActiveAndEnabled()) cameras.push_back(camera);
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    float da = std::isnan(a->depth()) ? 0.0f : a->depth(), db = std::isnan(b->depth()) ? 0.0f : b->depth();
    if (da != db) return da < db;
    return a->GetInstanceID() < b->GetInstanceID();  // equal depths: the older camera first
  });
  return cameras;
}

void Camera::Serialize(FieldSet& fields) {
  fields.Field("orthographic", orthographic_);
  float size = orthographicSize_;
  fields.Field("orthographicSize", size);
  if (fields.reading() && size != orthographicSize_) set_orthographicSize(size);
  fields.Field("nearClipPlane", near_);
  fields.Field("farClipPlane", far_);
  fields.Field("depth", depth_);
  fields.Field("cullingMask", cullingMask_);
  fields.Field("clearFlags", clearFlags_);
  fields.Field("backgroundColor", background_);
  Vector4 r(rect_.x, rect_.y, rect_.width, rect_.height);
  fields.Field("rect", r);
  if (fields.reading()) rect_ = Rect(r.x, r.y, r.z, r.w);
}

}  // namespace Vantor::platform
