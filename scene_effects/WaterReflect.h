#pragma once

#include <memory>

#include "platform/render/RenderCallbacks.h"
#include "platform/scene/Component.h"

namespace Vantor {

namespace platform {
class RenderTexture;
}

/// Gives a water surface a planar reflection: before a camera draws the surface, the camera controller
/// renders the mirrored scene into "_RefTex" and "_ProjMatrix" maps the surface onto it.
class WaterReflect : public platform::Component, public platform::RenderCallbacks {
 public:
  static constexpr const char* kTypeName = "WaterReflect";
  static constexpr const char* RefTex = "_RefTex";
  static constexpr const char* ProjMatrix = "_ProjMatrix";

  /// Side of each reflection texture.
  static inline int32_t size = 512;
  /// Off: every surface drops its texture at its next render.
  static inline bool activeRT = true;

  std::shared_ptr<platform::RenderTexture> _rt;
  float clipPlaneOffset = 0.0f;

  void OnWillRenderObject(platform::Camera& camera) override;
  void Serialize(platform::FieldSet& fields) override;
};

}  // namespace Vantor
