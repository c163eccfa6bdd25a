#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace Vantor::platform {

/// Puts the particles of the ParticleSystem on the same object into the draw list, one quad per particle,
/// on this renderer's sorting layer and order.
class ParticleSystemRenderer : public Renderer {
 public:
  /// The texture each particle shows; empty draws plain quads.
  const std::string& texture() const { return texture_; }
  void set_texture(std::string texture);
  /// Multiplies every particle's colour.
  Color tint() const { return tint_; }
  void set_tint(Color tint);

  Bounds bounds() const override;
  void Serialize(FieldSet& fields) override;

 private:
  std::string texture_;
  Color tint_ = Color::white();
};

}  // namespace Vantor::platform
