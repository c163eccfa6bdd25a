#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/RenderCallbacks.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

class PostFXBloom;
class PostFXCA;
class PostFXDOF;
class PostFXRadialBlur;
class PostFXShaft;

/// How an effect's result is laid over the picture.
enum class BlendMode : int32_t { ADD = 0, SCREEN = 1 };
enum class PostType : int32_t { BLOOM = 0, RADIAL_BLUR = 1, DOF = 2, SHAFT = 3, CA = 4 };

/// The base of every screen effect: a component on the camera's object whose image callback hands the
/// frame to render(). The registry switches it on only while the effect is active (setPostEnable).
class PostFXInstance : public platform::Component, public platform::ImageEffect {
 public:
  /// Fade duration and the time left of it, in seconds of game time.
  float time = 0.0f;
  float timer = 0.0f;
  /// The fade curve's exponent (the chromatic aberration reads it).
  float pow = 1.0f;
  bool active = false;
  /// The effect reads the camera's depth texture.
  bool depth = false;

  virtual void initMaterial() {}
  virtual void render(const std::shared_ptr<platform::RenderTexture>& input,
                      const std::shared_ptr<platform::RenderTexture>& destination) {
    (void)input;
    (void)destination;
  }
  /// One frame of the effect's fade; whether it is still active.
  virtual bool update(float deltaTime) {
    (void)deltaTime;
    return active;
  }
  /// Switches the component when `value` differs from the state last set here.
  void setPostEnable(bool value);
  const platform::Material* material() const { return _material.get(); }

  void OnRenderImage(platform::Camera& camera, const std::shared_ptr<platform::RenderTexture>& source,
                     const std::shared_ptr<platform::RenderTexture>& destination) override;

 protected:
  void Awake() override { initMaterial(); }
  /// A material of the shader looked up through ShaderLabs; a shader that is not known is logged and its
  /// passes are still recorded under its name.
  void MakeMaterial(std::string_view shader);

  std::unique_ptr<platform::Material> _material;
  bool _enabled = true;
};

/// The screen effects of the 3D scenes on one camera object, in processing order, with their starters and
/// the per-frame step; the screen-sample requests of scene objects; and the count of temporary render
/// textures the effects borrow during a frame. All state is shared: one set per run (Reset for tests).
/// Nothing here calls update() on its own: the scene's post-effect host does, once per frame.
class PostFXUtils : public platform::Component {
 public:
  static constexpr const char* kScreenSpaceTex = "_g_ScreenSpaceTex";
  static constexpr int32_t kScreenBufferSide = 512;
  static inline int32_t RT_RES = 256;

  static platform::Ref<PostFXUtils> _instance;
  static platform::Ref<PostFXRadialBlur> radialBlur;
  static platform::Ref<PostFXDOF> dof;
  static platform::Ref<PostFXShaft> shaft;
  static platform::Ref<PostFXCA> ca;
  static platform::Ref<PostFXBloom> bloom;
  static inline std::vector<platform::Ref<PostFXInstance>> _fxList;
  static inline std::map<int32_t, bool> _postFXReqs;  // looked up and counted, never iterated
  static inline int32_t _postKey = 0;
  /// The master switch; cleared for good by the leak check.
  static inline bool enablePostFX = true;
  static inline std::shared_ptr<platform::RenderTexture> cameraRTBuffer;
  static inline int32_t _tmpRTCount = 0;

  /// Puts the effects on `cameraObj` (radial blur, depth of field, shafts, chromatic aberration, bloom,
  /// screen sample) and returns the registry, which stays disabled; the existing one when there is one.
  static PostFXUtils* initPostFX(platform::SceneObject* cameraObj);
  template <typename T>
  static T* addPostFX();

  /// A key of 0 draws the next key (from 1); the key's request is entered or renewed.
  static int32_t getPostRequest(int32_t key);
  static void disposePostRequest(int32_t key);
  static bool hasPostRequest() { return !_postFXReqs.empty(); }

  /// With `ptp` the screen's size; else `res` (RT_RES for 0) square, or with `ratio` that height and the
  /// screen's aspect as width. Counted until disposeRT.
  static std::shared_ptr<platform::RenderTexture> getTmpRT(bool ptp, bool ratio, int32_t res, int32_t depth);
  static void disposeRT(const std::shared_ptr<platform::RenderTexture>& rt);

  static void postFXRadioBlur(float time, float amount, platform::Vector2 center, float centerH);
  static void postFXCA(float time, float amount, float pow, float centerH, float chromatic);
  static void postFXDOF(float time, float amount, float focus, float len, float lenSP, int32_t times);
  static void postFXShaft(float amount, float blend, platform::Vector3 pos, BlendMode mode, bool useSky, bool active,
                          platform::Color color);
  static void posFXBloom(float time, float amount, BlendMode mode, bool alphaMask, float threshold, float origin,
                         float len, float lenSP, int32_t times, platform::Color color);
  static void clearAllFX();

  /// Steps the fades, switches each effect on only while active (and post effects are on), the depth
  /// texture while an active effect needs it, the overlay camera off without requests; a temporary still
  /// out switches post effects off for good with "Memery Leak!".
  static void update(float deltaTime);

  /// Forgets every shared value (tests, a new run).
  static void Reset();
};

template <typename T>
T* PostFXUtils::addPostFX() {
  PostFXUtils* registry = _instance.get();
  if (registry == nullptr) return nullptr;
  T* fx = registry->sceneObject().template GetComponent<T>();
  if (fx == nullptr) fx = registry->sceneObject().template AddComponent<T>();
  _fxList.emplace_back(fx);
  return fx;
}

}  // namespace Vantor
