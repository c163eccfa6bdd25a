#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/RenderCallbacks.h"
#include "platform/render/Camera.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Blob shadows of the figures: an orthographic camera draws their silhouettes from the light's direction
/// into a texture that a projector lays over the scenery. Lives on the main camera's object; draws only
/// between simpleInit and disable, before each render of the main camera.
class ShadowUtils : public platform::Component, public platform::RenderCallbacks {
 public:
  static constexpr const char* kTypeName = "ShadowUtils";
  static constexpr const char* ProjectorObjectName = "ShadowProjector";
  static constexpr const char* DrawShader = "Custom/Shadow/ShadowDraw";
  static constexpr const char* BlurShader = "Custom/Shadow/ShadowBlur";
  static constexpr const char* ProjectorShader = "Custom/Shadow/ProjectorMultiplyFloat";
  static constexpr const char* ShadowTex = "_ShadowTex";
  static constexpr const char* TintColor = "_TintColor";

  static inline bool enableShadow = true;
  static inline bool softShadow = false;
  static inline int32_t RTSize = 512;

  platform::Ref<platform::Camera> _renderCam;
  platform::Ref<platform::Projector> _projector;
  platform::Ref<platform::SceneObject> _GO;
  float _proSize = 0.0f;
  float _proHeight = 0.0f;
  std::shared_ptr<platform::RenderTexture> _RT;
  platform::Vector3 lightDIR{1.0f, -2.0f, 0.3f};
  std::string _shader;
  platform::Color _color{0.74f, 0.6f, 0.5f, 0.0f};
  std::shared_ptr<platform::Material> _mat;
  std::shared_ptr<platform::Material> _blurMat;
  bool _init = false;

  /// The one on the object tagged "MainCamera", added there when missing; null without such an object.
  static ShadowUtils* getInstance();

  void simpleInit(float size, float height);
  platform::SceneObject* getRootObject();
  void update(platform::Vector3 pos);
  void setColor(platform::Color color);
  void disable();
  void changeRTSize(int32_t size);

  void OnPreRender(platform::Camera& camera) override;
  ~ShadowUtils() override;

 private:
  static inline ShadowUtils* instance_ = nullptr;
};

}  // namespace Vantor
