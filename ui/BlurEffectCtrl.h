#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderCallbacks.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureFormats.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"

namespace Vantor {

/// A blurred copy of what a camera shows, for the backdrop of a pop-up. After the camera renders, its image
/// is shrunk by 2^DownSampleNum, blurred BlurIterations times (pass 0, then per step "_BlurSize" = (i + 1) ·
/// BlurSize with passes 0 and 1) and passed on to the screen. Unless `runtimeBlur` is set the target then
/// shows the blurred buffer at full opacity and the component switches itself off: one frame is blurred.
///
/// The camera is the one assigned, else the city's main camera (see SetDefaultCameraSource). The component
/// may sit anywhere: it attaches itself to its camera's image effects.
class BlurEffectCtrl : public platform::Component, public platform::ImageEffect {
 public:
  static void Register();
  static constexpr const char* kShaderName = "Assets/GameResources/UI/mat/BlurEffect.shader";
  static constexpr const char* kBlurSize = "_BlurSize";
  /// The camera used when none is assigned; the shell points it at the city's main camera. Without a
  /// source, the main camera.
  static void SetDefaultCameraSource(std::function<platform::Camera*()> source);

  platform::Ref<platform::Camera> m_camera;
  platform::Ref<platform::RawImage> m_rawImage;
  int32_t DownSampleNum = 2;
  float BlurSize = 1.0f;
  int32_t BlurIterations = 4;
  /// Blur every frame instead of once.
  bool runtimeBlur = false;

  /// The blurred buffer the target shows; null before the first blur and after destruction.
  const std::shared_ptr<platform::RenderTexture>& buffer() const { return buffer_; }
  /// The material the passes are recorded with; null when the shader is missing.
  const platform::Material* material() const { return material_.get(); }
  /// RGB111110Float when render textures can hold it, else ARGB32.
  static platform::RenderTextureFormat BufferFormat();

  void OnRenderImage(platform::Camera& camera, const std::shared_ptr<platform::RenderTexture>& source,
                     const std::shared_ptr<platform::RenderTexture>& destination) override;

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Whether the target is set; false logs the error and switches the component off.
  virtual bool CheckTarget();
  /// The target's alpha: 0 while blurring, 1 when it shows the result.
  virtual void SetTargetAlpha(float alpha);
  /// Hands the finished buffer to the target.
  virtual void ShowResult();
  virtual void ClearTarget();

  std::shared_ptr<platform::RenderTexture> buffer_;

 private:
  void ReleaseBuffer();

  std::unique_ptr<platform::Material> material_;
  platform::Ref<platform::Camera> attachedTo_;
};

/// The blur for a 3D scene: the target is a sprite renderer, which gets a sprite made from the buffer's
/// pixels (pivot at its centre).
class BlurEffectCtrl3D : public BlurEffectCtrl {
 public:
  static void Register();

  platform::Ref<platform::SpriteRenderer> m_spriteRenderer;
  /// The sprite made from the last blur, or null.
  const platform::Sprite* sprite() const { return sprite_.get(); }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  bool CheckTarget() override;
  void SetTargetAlpha(float alpha) override;
  void ShowResult() override;
  void ClearTarget() override;

 private:
  std::unique_ptr<platform::Sprite> sprite_;
};

}  // namespace Vantor
