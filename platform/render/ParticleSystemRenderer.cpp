/*
 * Keeps the texture and tint the particles are drawn with and measures the box around the live
 * ones. Each change of look marks the renderer dirty, which makes the draw list redo its items.
 */
#include "platform/render/ParticleSystemRenderer.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

void ParticleSystemRenderer::set_texture(std::string texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  MarkDirty();
}

void ParticleSystemRenderer::set_tint(Color tint) {
  if (tint == tint_) return;
  tint_ = tint;
  MarkDirty();
}

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (system == nullptr || system->particles().empty()) return Renderer::bounds();
  bool local = system->settings().simulationSpace == ParticleSimulationSpace::Local;
  Bounds out;
  bool first = true;
  for (const Particle& p : system->particles()) {
    Vector3 at = local ? transform().TransformPoint(p.position) : p.position;
    Bounds one(at, Vector3(p.size, p.size, 0.0f));
    // The first particle's box replaces the default one; encapsulating into that default would
    // stretch the result towards it.
    if (first) {
      out = one;
      first = false;
    } else {
      out.Encapsulate(one);
    }
  }
  return out;
}

void ParticleSystemRenderer::Serialize(FieldSet& fields) {
  Renderer::Serialize(fields);
  fields.Field("texture", texture_);
  fields.Field("tint", tint_);
  // Reading fills the members directly and bypasses the setters, so the mark is set here.
  if (fields.reading()) MarkDirty();
}

}  // namespace Vantor::platform
