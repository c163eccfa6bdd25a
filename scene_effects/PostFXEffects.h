#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "scene_effects/PostFXUtils.h"

namespace Vantor {

/// Bright parts blurred and laid back over the picture. "Rt" fields are this frame's values, "Last" the
/// values the fade started from.
class PostFXBloom : public PostFXInstance {
 public:
  static constexpr const char* kShader = "Custom/Post/Bloom";
  BlendMode blendMode = BlendMode::ADD;
  float threshold = 1.0f, originAmount = 1.0f, bloomAmount = 0.0f;
  int32_t blurTimes = 1;
  float sampleLength = 0.005f, sampleSp = 0.1f;
  bool alphaMask = false;
  float alphaMaskEnhance = 1.0f;
  platform::Color color = platform::Color::white();
  float bloomAmountRt = 0.0f, originAmountRt = 1.0f, thresholdRt = 1.0f, sampleLengthRt = 0.0f;
  float bloomAmountLast = 0.0f, originAmountLast = 0.0f, thresholdLast = 0.0f, sampleLengthLast = 0.0f;

  void initMaterial() override { MakeMaterial(kShader); }
  bool update(float deltaTime) override;
  void render(const std::shared_ptr<platform::RenderTexture>& input,
              const std::shared_ptr<platform::RenderTexture>& destination) override;
};

/// Colour fringes from the centre out.
class PostFXCA : public PostFXInstance {
 public:
  static constexpr const char* kShader = "Custom/Post/CA";
  float centerH = 0.0f, chromatic = 0.0f, amount = 0.0f, amountRt = 0.0f, amountLast = 0.0f;

  void initMaterial() override { MakeMaterial(kShader); }
  bool update(float deltaTime) override;
  void render(const std::shared_ptr<platform::RenderTexture>& input,
              const std::shared_ptr<platform::RenderTexture>& destination) override;
};

/// Blur by distance from a focus depth.
class PostFXDOF : public PostFXInstance {
 public:
  static constexpr const char* kShader = "Custom/Post/DOF";
  static constexpr int32_t kSide = 512;
  float focusDis = 0.0f, blurAmount = 0.0f;
  int32_t blurTimes = 1;
  float sampleLength = 0.005f, sampleSp = 0.1f;
  float blurAmountRt = 0.0f, focusDisRt = 0.0f, sampleLengthRt = 0.0f;
  float blurAmountLast = 0.0f, focusDisLast = 0.0f, sampleLengthLast = 0.0f;

  PostFXDOF() { depth = true; }
  void initMaterial() override { MakeMaterial(kShader); }
  bool update(float deltaTime) override;
  void render(const std::shared_ptr<platform::RenderTexture>& input,
              const std::shared_ptr<platform::RenderTexture>& destination) override;
};

/// Blur streaks out from a screen point.
class PostFXRadialBlur : public PostFXInstance {
 public:
  static constexpr const char* kShader = "Custom/Post/RadialBlur";
  platform::Vector3 center;
  float centerH = 0.0f, amount = 0.0f, amountRt = 0.0f, amountLast = 0.0f;

  void initMaterial() override { MakeMaterial(kShader); }
  bool update(float deltaTime) override;
  void render(const std::shared_ptr<platform::RenderTexture>& input,
              const std::shared_ptr<platform::RenderTexture>& destination) override;
};

/// Light shafts from a point, out of the sky or the overlay-sample layers.
class PostFXShaft : public PostFXInstance {
 public:
  static constexpr const char* kShader = "Custom/Post/Shaft";
  platform::Vector3 center;
  float amount = 0.0f, amountRt = 0.0f;
  int32_t blurTimes = 2;
  bool useSky = false;
  BlendMode blendMode = BlendMode::ADD;
  float blend = 1.0f;
  platform::Color color = platform::Color::white();

  PostFXShaft() { depth = true; }
  void initMaterial() override { MakeMaterial(kShader); }
  bool update(float deltaTime) override;
  void render(const std::shared_ptr<platform::RenderTexture>& input,
              const std::shared_ptr<platform::RenderTexture>& destination) override;
};

/// Copies the picture into the shared 512 buffer "_g_ScreenSpaceTex" while a scene object asks for it.
class PostFXSampleScreen : public PostFXInstance {
 public:
  bool update(float deltaTime) override;
  void render(const std::shared_ptr<platform::RenderTexture>& input,
              const std::shared_ptr<platform::RenderTexture>& destination) override;
};

}  // namespace Vantor
