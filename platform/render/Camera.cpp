/*
 * Turns a camera's settings and its object's placement into matrices and point conversions, and
 * carries out a render as a record surrounded by callbacks. A render runs the pre-render
 * callbacks, then the will-render ones, adds one RenderRecord to RenderLog and passes the image
 * along the effect chain. Conversions between world and screen pass through viewport space, with
 * pixelRect supplying the pixel area. Cameras join RenderRegistry when enabled and leave it when
 * disabled or destroyed, and allCameras reads from there.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/render/RenderCallbacks.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderNames.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

// Above zero while will-render callbacks run: renders they start call no such callbacks again.
int32_t willRenderDepth = 0;

// Ties the depth count to a scope, so it drops back even when an exception leaves the block.
struct WillRenderScope {
  WillRenderScope() { ++willRenderDepth; }
  ~WillRenderScope() { --willRenderDepth; }
  WillRenderScope(const WillRenderScope&) = delete;
  WillRenderScope& operator=(const WillRenderScope&) = delete;
};

// Logs a std::exception and carries on, so one failing callback stops neither the render nor the
// callbacks after it. Other thrown types pass through.
template <typename Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace

void Camera::set_fieldOfView(float degrees) {
  // A NaN would come out of the clamp unchanged, so non-finite angles leave the old value in
  // place. The limits keep the tangent in pixelsPerUnit above zero and finite.
  if (!std::isfinite(degrees)) return;
  fieldOfView_ = std::clamp(degrees, 0.00001f, 179.0f);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  // The object's placement without its scale, inverted, then z flipped: view space looks down -z.
  const Matrix4x4 placement = Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one());
  // With the camera at z = -10 and unrotated, the world origin lands at z = 10 after the inverse
  // and at -10 after the flip. That is why WorldToViewportPoint returns -view.z as the distance.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * placement.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  if (orthographic_) {
    const float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, near_, far_);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

float Camera::PixelsPerUnitAt(float distance) const {
  if (orthographic_) return pixelsPerUnit();
  // Written as a negated test so that a NaN distance gives 0 too.
  if (!(distance > 0.0f)) return 0.0f;
  return pixelsPerUnit() / distance;
}

void Camera::Render() { RenderWithShader({}, {}); }

void Camera::RenderWithShader(std::string_view shader, std::string_view replacementTag) {
  for (RenderCallbacks* callbacks : sceneObject().GetComponents<RenderCallbacks>())
    Guarded([&] { callbacks->OnPreRender(*this); });
  // A render started from a will-render callback finds the depth above zero and skips this block;
  // otherwise cameras rendering each other from these callbacks would recurse without end.
  if (willRenderDepth == 0) {
    // Gathered first: a callback may enable or disable renderers.
    std::vector<Ref<SceneObject>> seen;
    for (size_t i = 0; i < RenderRegistry::rendererCount(); ++i) {
      const Renderer* renderer = RenderRegistry::slotAt(i).renderer;
      if (!renderer->isActiveAndEnabled() || !Sees(renderer->sceneObject().layer())) continue;
      Ref<SceneObject> object(&renderer->sceneObject());
      bool known = false;
      // An object with several renderers is listed once, so its callbacks run once per render.
      for (const auto& other : seen) known = known || other.get() == object.get();
      if (!known) seen.push_back(object);
    }
    WillRenderScope scope;
    for (const auto& object : seen) {
      // An earlier callback may have destroyed this object, which empties its Ref.
      if (!object) continue;
      for (RenderCallbacks* callbacks : object->GetComponents<RenderCallbacks>())
        Guarded([&] { callbacks->OnWillRenderObject(*this); });
    }
  }
  // Gathered before the render: what the image effects do with it follows at once.
  std::vector<Ref<Component>> effects;
  // The cast crosses from the ImageEffect interface to the Component side, which knows whether the
  // effect is enabled and can be held in a Ref while the chain runs.
  for (ImageEffect* effect : sceneObject().GetComponents<ImageEffect>())
    if (auto* component = dynamic_cast<Component*>(effect); component != nullptr && component->isActiveAndEnabled())
      effects.emplace_back(component);
  // Sweeping out destroyed effects here lets the loop below use each attached Ref without a null
  // test.
  std::erase_if(attachedEffects_, [](const Ref<Component>& effect) { return !effect; });
  for (const auto& attached : attachedEffects_) {
    bool known = false;
    for (const auto& effect : effects) known = known || effect.get() == attached.get();
    // An attached effect that also sits on the camera's own object is already listed and must not
    // run twice.
    if (!known && attached->isActiveAndEnabled() && dynamic_cast<ImageEffect*>(attached.get()) != nullptr)
      effects.push_back(attached);
  }
  // Without effects the camera draws straight into its target. With effects it draws into a
  // temporary texture, and the last effect writes to the target.
  std::shared_ptr<RenderTexture> image = targetTexture_;
  if (!effects.empty()) image = RenderTexture::GetTemporary(int32_t(pixelWidth()), int32_t(pixelHeight()), 24);
  RenderRecord record;
  record.kind = RenderRecordKind::CameraRender;
  record.camera = sceneObject().name();
  record.target = image;
  record.shader = std::string(shader);
  record.replacementTag = std::string(replacementTag);
  record.cullingMask = cullingMask_;
  record.invertCulling = Graphics::invertCulling();
  // Added before the effects run, so renders that an effect starts come later in the log. The
  // record holds its own shared pointer to the image, which stays usable after the move.
  RenderLog::Add(std::move(record));
  if (!effects.empty()) RunImageEffects(effects, image);
}

// Each effect reads source and writes destination, which then becomes the next source. With two
// effects and a null target, the first goes from the camera's temporary to a second temporary, and
// the second from there to the screen.
void Camera::RunImageEffects(const std::vector<Ref<Component>>& effects, std::shared_ptr<RenderTexture> source) {
  for (size_t i = 0; i < effects.size(); ++i) {
    const bool last = i + 1 == effects.size();
    std::shared_ptr<RenderTexture> destination =
        last ? targetTexture_ : RenderTexture::GetTemporary(int32_t(pixelWidth()), int32_t(pixelHeight()), 0);
    if (auto* effect = dynamic_cast<ImageEffect*>(effects[i].get()))
      Guarded([&] { effect->OnRenderImage(*this, source, destination); });
    else if (last)
      Graphics::Blit(source, destination);  // an effect gone during the chain passes the image on
    else
      std::swap(source, destination);
    // Each temporary goes back once its reader is done. When an effect vanished in mid-chain, the
    // swap above has made the unused texture the source, so that one is released and the image
    // moves on to the next effect.
    if (source && source->isTemporary()) RenderTexture::ReleaseTemporary(source);
    source = destination;
  }
}

void Camera::AttachImageEffect(Component& effect) {
  for (const auto& attached : attachedEffects_)
    if (attached.get() == &effect) return;
  attachedEffects_.emplace_back(&effect);
}

void Camera::DetachImageEffect(const Component& effect) {
  std::erase_if(attachedEffects_, [&](const Ref<Component>& attached) { return attached.get() == &effect; });
}

// Effects attached to the other camera are not taken over.
void Camera::CopyFrom(const Camera& other) {
  orthographic_ = other.orthographic_;
  orthographicSize_ = other.orthographicSize_;
  near_ = other.near_;
  far_ = other.far_;
  depth_ = other.depth_;
  cullingMask_ = other.cullingMask_;
  clearFlags_ = other.clearFlags_;
  background_ = other.background_;
  rect_ = other.rect_;
  fieldOfView_ = other.fieldOfView_;
  depthTextureMode_ = other.depthTextureMode_;
  // Shares the texture, so both cameras then draw into the same one.
  targetTexture_ = other.targetTexture_;
  worldToCamera_ = other.worldToCamera_;
  projection_ = other.projection_;
}

void Camera::set_orthographicSize(float size) {
  // The negated comparison refuses NaN as well. A size of zero would make pixelsPerUnit and the
  // viewport conversions divide by zero.
  if (!(size > 0.0f) || !std::isfinite(size)) {
    Log::Warning(Format("Camera {0}: orthographic size {1} refused", sceneObject().name(), size));
    return;
  }
  orthographicSize_ = size;
}

bool Camera::Sees(int32_t layer) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so layers outside
  // the mask are seen by no camera, even one set to Everything.
  if (layer < 0 || layer > 31) return false;
  // A mask of 5 (binary 101) sees layers 0 and 2 but not 1.
  return ((uint32_t(cullingMask_) >> uint32_t(layer)) & 1u) != 0;
}

Rect Camera::pixelRect() const {
  // A screen is never smaller than a pixel, so conversions never divide by zero.
  float w = float(std::max<int32_t>(Screen::width(), 1));
  float h = float(std::max<int32_t>(Screen::height(), 1));
  float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
  // The edges are clamped, not the width: x 0.5 with width 1 on a 1080 pixel screen gives x 540
  // and width 540.
  float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
  Rect r(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
  // An empty area is widened to one pixel, because aspect and ScreenToViewportPoint divide by its
  // size.
  if (!(r.width > 0.0f) || !(r.height > 0.0f)) r = Rect(r.x, r.y, std::max(r.width, 1.0f), std::max(r.height, 1.0f));
  return r;
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width / r.height;
}

float Camera::pixelsPerUnit() const {
  // At distance 1 the view is 2 * tan(half the angle) units high: at 90 degrees that is 2, so 1920
  // pixels give 960 per unit.
  if (!orthographic_) return pixelRect().height / (2.0f * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f));
  return pixelRect().height / (2.0f * orthographicSize_);
}

Rect Camera::worldRect() const {
  Vector3 p = transform().position();
  float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
  return Rect(p.x - halfWidth, p.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight);
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
  return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  if (!orthographic_) {
    const Vector4 view = worldToCameraMatrix() * Vector4(world.x, world.y, world.z, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // A point with w = 0, such as one level with the eye, has no projection; it is reported at the
    // view's centre instead of being divided by zero.
    if (clip.w == 0.0f) return {0.5f, 0.5f, -view.z};
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -view.z};
  }
  Vector3 local = WorldToCameraPoint(world);
  float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
  // With size 5, a point 2.5 above the centre gives 2.5 / 10 + 0.5 = 0.75. ViewportToWorldPoint
  // undoes exactly this step.
  return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  if (!orthographic_) {
    // The view-space point on the near plane, then along the eye's ray to the asked distance.
    Vector4 q = projectionMatrix().inverse() * Vector4(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, -1.0f, 1.0f);
    if (q.w != 0.0f) q = Vector4(q.x / q.w, q.y / q.w, q.z / q.w, 1.0f);
    if (q.z == 0.0f) return cameraToWorldMatrix().MultiplyPoint3x4(Vector3::zero());
    // A near-plane point at z = -0.3 and an asked distance of 3 give k = 10, so x and y grow
    // tenfold and z becomes -3.
    const float k = viewport.z / -q.z;
    return cameraToWorldMatrix().MultiplyPoint3x4({q.x * k, q.y * k, q.z * k});
  }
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
  // A disabled camera does not end the search; the object's other cameras and then the next tagged
  // objects are tried.
  for (SceneObject* object : SceneObject::FindGameObjectsWithTag(tag))
    for (Camera* camera : object->GetComponents<Camera>())
      if (camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

// allCameras dereferences what the registry hands out, so a destroyed camera must not stay in it.
Camera::~Camera() { RenderRegistry::Leave(this); }

void Camera::OnEnable() { RenderRegistry::Join(this); }

void Camera::OnDisable() { RenderRegistry::Leave(this); }

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : RenderRegistry::cameras())
    if (camera->isActiveAndEnabled()) cameras.push_back(camera);
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    // NaN counts as 0 here, since its comparisons are all false and would break the strict
    // ordering the sort requires.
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
  // Read values go through the setter, so a bad size is refused with its warning and the current
  // one kept. The field of view below is checked the same way.
  if (fields.reading() && size != orthographicSize_) set_orthographicSize(size);
  fields.Field("nearClipPlane", near_);
  fields.Field("farClipPlane", far_);
  fields.Field("depth", depth_);
  fields.Field("cullingMask", cullingMask_);
  fields.Field("clearFlags", clearFlags_);
  fields.Field("backgroundColor", background_);
  // The rect travels as a Vector4, with width in z and height in w.
  Vector4 r(rect_.x, rect_.y, rect_.width, rect_.height);
  fields.Field("rect", r);
  if (fields.reading()) rect_ = Rect(r.x, r.y, r.z, r.w);
  float fov = fieldOfView_;
  fields.Field("fieldOfView", fov);
  if (fields.reading()) set_fieldOfView(fov);
  fields.Field("depthTextureMode", depthTextureMode_);
}

}  // namespace Vantor::platform
