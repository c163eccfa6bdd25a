/*
 * Redirects a camera into a temporary render texture and shares that texture through a static
 * reference. Awake publishes the instance and creates the buffer, GrabTextureInstance::Start picks
 * the texture up for its material, and OnDestroy gives up both the reference and the buffer. The
 * buffer must exist before a GrabTextureInstance starts, as that component doesn't try again.
 */
#include "ui/CameraCommonBuffer.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace {
platform::Ref<CameraCommonBuffer>& Live() {
  static platform::Ref<CameraCommonBuffer> live;
  return live;
}
}  // namespace

void CameraCommonBuffer::Register() { platform::ComponentRegistry::Register<CameraCommonBuffer>("CameraCommonBuffer"); }

CameraCommonBuffer* CameraCommonBuffer::Instance() { return Live().get(); }

void CameraCommonBuffer::Awake() {
  // Set before the camera check, so Instance() can be non-null while target() is null. The latest
  // Awake wins.
  Live() = this;
  auto* camera = sceneObject().GetComponent<platform::Camera>();
  if (camera == nullptr) return;
  // Integer halves round down: 1125 pixels give 562.
  const auto width = int32_t(camera->pixelWidth()) / 2;
  const auto height = int32_t(camera->pixelHeight()) / 2;
  target_ = platform::RenderTexture::GetTemporary(width, height, 16, platform::RenderTextureFormat::Default);
  camera->set_targetTexture(target_);
  if (platform::RawImage* image = testRawImage.get()) image->set_texture(target_);
}

void CameraCommonBuffer::Start() {
  // A template sets the test image before the buffer exists; a script may set it after creation.
  if (platform::RawImage* image = testRawImage.get()) image->set_texture(target_);
}

void CameraCommonBuffer::Update() {
  platform::Transform* follow = FollowCamera.get();
  if (follow == nullptr) return;
  const platform::Vector3 p = follow->position();
  // hasFollowed_ lets the first position through even when it equals the initial value of
  // followed_; after that an unmoved target causes no transform write.
  if (hasFollowed_ && p == followed_) return;
  followed_ = p;
  hasFollowed_ = true;
  transform().set_position(p);
}

void CameraCommonBuffer::OnDestroy() {
  // A newer instance may have taken the slot, so it is cleared only while it still points here.
  if (Live().get() == this) Live() = nullptr;
  if (target_ == nullptr) return;
  // The camera lets go of the buffer before it is released; a different target texture set
  // meanwhile is left in place.
  if (auto* camera = sceneObject().GetComponent<platform::Camera>())
    if (camera->targetTexture() == target_) camera->set_targetTexture(nullptr);
  platform::RenderTexture::ReleaseTemporary(target_);
  target_ = nullptr;
}

void CameraCommonBuffer::Serialize(platform::FieldSet& fields) {
  fields.Field("FollowCamera", FollowCamera);
  fields.Field("testRawImage", testRawImage);
}

void GrabTextureInstance::Register() {
  platform::ComponentRegistry::Register<GrabTextureInstance>("GrabTextureInstance");
}

void GrabTextureInstance::Start() {
  CameraCommonBuffer* buffer = CameraCommonBuffer::Instance();
  if (buffer == nullptr || buffer->target() == nullptr) return;
  if (auto* renderer = sceneObject().GetComponent<platform::Renderer>())
    renderer->material().SetTexture(kGrabTexture, buffer->target());
}

}  // namespace Vantor
