/*
 * Blurs a camera's image, once or on each rendered frame, and can put the result on a UI image or,
 * in the 3D variant, on a sprite. Start finds the camera, checks the target and attaches the
 * component to the camera's image effects, through which OnRenderImage gets its frames. buffer_
 * links the steps: it is drawn from a pool, filled by the blur, and given back before the next
 * blur or on destruction. The variant overrides the virtual steps that touch the target and keeps
 * the blur itself.
 */
#include "ui/BlurEffectCtrl.h"

#include "platform/core/Log.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"

namespace Vantor {

using platform::Camera;
using platform::RenderTexture;

namespace {

std::function<Camera*()>& DefaultCameraSource() {
  static std::function<Camera*()> source;
  return source;
}

}  // namespace

void BlurEffectCtrl::Register() { platform::ComponentRegistry::Register<BlurEffectCtrl>("BlurEffectCtrl"); }

void BlurEffectCtrl::SetDefaultCameraSource(std::function<Camera*()> source) {
  DefaultCameraSource() = std::move(source);
}

platform::RenderTextureFormat BlurEffectCtrl::BufferFormat() {
  return platform::SupportsRenderTextureFormat(platform::RenderTextureFormat::RGB111110Float)
             ? platform::RenderTextureFormat::RGB111110Float
             : platform::RenderTextureFormat::ARGB32;
}

void BlurEffectCtrl::Start() {
  if (!m_camera) m_camera = DefaultCameraSource() ? DefaultCameraSource()() : Camera::main();
  if (!m_camera) {
    platform::Log::Error("m_camera == null");
    set_enabled(false);
    return;
  }
  if (!CheckTarget()) {
    m_camera->set_enabled(false);
    set_enabled(false);
    return;
  }
  // A missing shader does not stop the start: material_ stays null, and OnRenderImage then copies
  // the image through unblurred.
  if (platform::Shader::Find(kShaderName) == nullptr)
    platform::Log::Error(std::string("Shader.Find not find shader ") + kShaderName);
  else
    material_ = std::make_unique<platform::Material>(kShaderName);
  m_camera->AttachImageEffect(*this);
  // m_camera is a public field and may be changed later, so the camera really attached to is
  // remembered for the detaching in OnDestroy.
  attachedTo_ = m_camera;
  // Hidden until the blur shows; a component made in code gets its target only after enabling.
  SetTargetAlpha(0.0f);
}

void BlurEffectCtrl::OnEnable() { SetTargetAlpha(0.0f); }

bool BlurEffectCtrl::CheckTarget() {
  if (m_rawImage) return true;
  platform::Log::Error("m_rawImage == null");
  return false;
}

void BlurEffectCtrl::SetTargetAlpha(float alpha) {
  platform::RawImage* image = m_rawImage.get();
  if (image == nullptr) return;
  platform::Color color = image->color();
  color.a = alpha;
  image->set_color(color);
}

void BlurEffectCtrl::ShowResult() {
  if (platform::RawImage* image = m_rawImage.get()) image->set_texture(buffer_);
}

void BlurEffectCtrl::ClearTarget() {
  if (platform::RawImage* image = m_rawImage.get()) image->set_texture(nullptr);
}

void BlurEffectCtrl::OnRenderImage(Camera& camera, const std::shared_ptr<RenderTexture>& source,
                                   const std::shared_ptr<RenderTexture>& destination) {
  (void)camera;
  if (source == nullptr || material_ == nullptr) {
    platform::Graphics::Blit(source, destination);
    return;
  }
  // Each shift halves the size: with DownSampleNum 2 a source of 1080 x 1920 gives 270 x 480.
  const int32_t width = source->width() >> DownSampleNum;
  const int32_t height = source->height() >> DownSampleNum;
  const platform::RenderTextureFormat format = BufferFormat();
  ReleaseBuffer();
  buffer_ = RenderTexture::GetTemporary(width, height, 0, format);
  platform::Graphics::Blit(source, buffer_, *material_, 0);
  for (int32_t i = 0; i < BlurIterations; ++i) {
    material_->SetFloat(kBlurSize, float(i + 1) * BlurSize);
    for (int32_t pass = 0; pass < 2; ++pass) {
      // A pass should not read and write the same texture, so each one draws into another buffer.
      // The one just read goes back to the pool, and buffer_ holds a single texture between
      // passes.
      auto next = RenderTexture::GetTemporary(width, height, 0, format);
      platform::Graphics::Blit(buffer_, next, *material_, pass);
      RenderTexture::ReleaseTemporary(buffer_);
      buffer_ = std::move(next);
    }
  }
  platform::Graphics::Blit(buffer_, destination);
  // With runtimeBlur the blurred image goes to destination only, and the component stays on for
  // the next frame.
  if (runtimeBlur) return;
  ShowResult();
  SetTargetAlpha(1.0f);
  // Switching off ends the run after one frame; enabling again passes through OnEnable, which
  // hides the target until the next result.
  set_enabled(false);
}

void BlurEffectCtrl::ReleaseBuffer() {
  // Each buffer goes back to the pool exactly once: the pointer is dropped with it.
  if (buffer_ == nullptr) return;
  RenderTexture::ReleaseTemporary(buffer_);
  buffer_ = nullptr;
}

void BlurEffectCtrl::OnDestroy() {
  if (Camera* camera = attachedTo_.get()) camera->DetachImageEffect(*this);
  material_.reset();
  // The target lets go first: a released buffer may be handed to another user of the pool, whose
  // picture would then show up here.
  ClearTarget();
  ReleaseBuffer();
}

void BlurEffectCtrl::Serialize(platform::FieldSet& fields) {
  fields.Field("m_camera", m_camera);
  fields.Field("m_rawImage", m_rawImage);
  fields.Field("DownSampleNum", DownSampleNum);
  fields.Field("BlurSize", BlurSize);
  fields.Field("BlurIterations", BlurIterations);
  fields.Field("runtimeBlur", runtimeBlur);
}

void BlurEffectCtrl3D::Register() { platform::ComponentRegistry::Register<BlurEffectCtrl3D>("BlurEffectCtrl3D"); }

bool BlurEffectCtrl3D::CheckTarget() {
  if (m_spriteRenderer) return true;
  platform::Log::Error("m_rawImage == null");
  return false;
}

void BlurEffectCtrl3D::SetTargetAlpha(float alpha) {
  platform::SpriteRenderer* renderer = m_spriteRenderer.get();
  if (renderer == nullptr) return;
  platform::Color color = renderer->color();
  color.a = alpha;
  renderer->set_color(color);
}

void BlurEffectCtrl3D::ShowResult() {
  platform::SpriteRenderer* renderer = m_spriteRenderer.get();
  if (renderer == nullptr || buffer_ == nullptr) return;
  // The pixels are copied into a texture of their own, so the sprite does not depend on buffer_
  // once that is released. sprite_ owns the sprite, and the renderer gets a bare pointer.
  auto texture = platform::Texture2D::Create("BlurEffect", buffer_->width(), buffer_->height());
  texture->SetPixels(buffer_->pixels());
  texture->Apply();
  const platform::Rect rect(0.0f, 0.0f, float(texture->width()), float(texture->height()));
  sprite_ = platform::Sprite::Create(texture, rect, {0.5f, 0.5f});
  renderer->set_sprite(sprite_.get());
}

void BlurEffectCtrl3D::ClearTarget() {
  // The renderer drops its pointer before the sprite is destroyed.
  if (platform::SpriteRenderer* renderer = m_spriteRenderer.get()) renderer->set_sprite(nullptr);
  sprite_.reset();
}

void BlurEffectCtrl3D::Serialize(platform::FieldSet& fields) {
  BlurEffectCtrl::Serialize(fields);
  fields.Field("m_spriteRenderer", m_spriteRenderer);
}

}  // namespace Vantor
