#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

/// The base of the small effect behaviours: restart() when the component is enabled, end() when it is
/// disabled (destruction included), so each starts over every time its object shows.
class EffectTool : public platform::Component {
 public:
  /// A label for the scene's author; not read.
  std::string toolName;
  virtual void restart() {}
  virtual void end() {}

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void OnEnable() override { restart(); }
  void OnDisable() override { end(); }
};

/// Hides the children for `delayTime` seconds, then shows them.
class EffectDelay : public EffectTool {
 public:
  float delayTime = 0.0f;
  bool done() const { return done_; }
  void restart() override;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;

 private:
  float timer_ = 0.0f;
  bool done_ = true;
};

/// Shows its detail objects exactly when the shared `showDetail` is on.
class EffectDetailCtrl : public EffectTool {
 public:
  static inline bool showDetail = true;
  std::vector<platform::Ref<platform::SceneObject>> detailParts;
  void restart() override;
};

/// Scrolls the main texture of an interface image on its object.
class EffectImageUV : public EffectTool {
 public:
  float scrollStartX = 0.0f, scrollStartY = 0.0f, scrollSpeedX = 0.0f, scrollSpeedY = 0.0f;
  platform::Vector2 scroll() const { return scroll_; }
  void restart() override;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Apply(platform::Vector2 offset);
  platform::Vector2 scroll_;
};

/// A ribbon quad from one point to another, turned to the camera about its own axis when asked.
class EffectLink : public EffectTool {
 public:
  platform::Ref<platform::Transform> from, to;
  float width = 1.0f;
  bool faceCamera = false;
  /// One per corner: from's two, then to's two.
  std::vector<platform::Color> meshColors{4, platform::Color::white()};
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;
};

/// Only holds the renderers whose materials the scene edits.
class EffectMateriaCtrl : public EffectTool {
 public:
  std::vector<platform::Ref<platform::Renderer>> editMaterials;
};

/// Describes its listed transforms each frame: "name|parent#x_y_z" (local Euler angles, two decimals),
/// entries joined by "|".
class EffectMountTool : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Transform>> list;
  std::string output;

 protected:
  void Update() override;
};

/// Moves its object by `translationValue` per second.
class EffectMove : public EffectTool {
 public:
  platform::Vector3 translationValue;
  bool worldSpace = false;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;
};

/// Blinks particle systems: active for `activeTime`, then off for `deactiveTime`, each ± `randomRange`.
class EffectParticleCtrl : public EffectTool {
 public:
  std::vector<platform::Ref<platform::ParticleSystem>> psList;
  float activeTime = 1.0f, deactiveTime = 1.0f, randomRange = 0.0f;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;

 private:
  float timer_ = 0.0f;
  bool active_ = true;
};

/// Holds a screen-sample request of the post effects while enabled with `activePostFX`; its object shows
/// only then.
class EffectPost : public EffectTool {
 public:
  bool activePostFX = true;
  int32_t key() const { return key_; }
  void refreshPostState(bool value);
  void restart() override;
  void end() override;
  void Serialize(platform::FieldSet& fields) override;

 private:
  void SetVisible(bool visible);
  int32_t key_ = 0;
  bool hiddenByMe_ = false;
};

/// Turns its object by `rotationValue` degrees per second.
class EffectRotation : public EffectTool {
 public:
  platform::Vector3 rotationValue{0.0f, 360.0f, 0.0f};
  bool worldSpace = false;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;
};

/// A sheet animation on the renderer's material: cells `from` to `to` of row `row` over `time` seconds,
/// again and again; with `isFixed` the cell `from` only.
class EffectTS : public EffectTool {
 public:
  int32_t uvAnimationTileX = 1, uvAnimationTileY = 1;
  bool isFixed = false;
  int32_t row = 0, from = 0, to = 0;
  float time = 1.0f;
  /// Shows cell (u, v): offset ((u mod X) / X, 1 − 1/Y − (v + u div X) / Y), scale (1/X, 1/Y).
  void setTex(int32_t u, int32_t v);
  int32_t frame() const { return frame_; }
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  int32_t total_ = 0;
  float timer_ = 0.0f;
  int32_t frame_ = 0;
};

/// Scrolls the renderer's main texture; Stop ramps the speeds down to 0.
class EffectUV : public EffectTool {
 public:
  float scrollStartX = 0.0f, scrollStartY = 0.0f, scrollSpeedX = 0.0f, scrollSpeedY = 0.0f;
  /// At once for 0 or less, else linearly over `time` seconds.
  void Stop(float time);
  platform::Vector2 scroll() const { return scroll_; }
  void restart() override;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  platform::Renderer* renderer_ = nullptr;
  platform::Vector2 scroll_;
  float stopTime_ = 0.0f;
};

/// A ripple texture for a water surface: drops drawn into a small render texture each frame, gone after
/// 3 seconds.
class EffectGenRipple : public EffectTool {
 public:
  static constexpr const char* kShader = "Custom/Scene/RippleGen";
  static constexpr float kDropLife = 3.0f;
  int32_t RT_SIZE = 128;
  float width = 1.0f, height = 1.0f, frequency = 2.5f, scale = 0.1f, power = 2.0f, centralized = 0.25f, falloff = 3.0f;
  platform::Ref<platform::Renderer> waterRenderer;
  /// Space drops at the world origin.
  bool demo = false;

  /// A drop at a world point (its x and z over the width and height about the component).
  void setDrop(platform::Vector3 worldPos);
  /// Each drop as (u, v, age, power).
  const std::vector<platform::Vector4>& drops() const { return drops_; }
  const std::shared_ptr<platform::RenderTexture>& texture() const { return rt_; }
  void restart() override;
  void end() override;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;

 private:
  std::shared_ptr<platform::RenderTexture> rt_;
  std::unique_ptr<platform::Material> material_;
  std::vector<platform::Vector4> drops_;
};

}  // namespace Vantor
