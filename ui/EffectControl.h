#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Sorts an effect's particles above what it is shown over, and lets them be born on a sprite's shape.
/// At start it gathers the particle systems below it; each UpdateSortOrder adds `baseSortOrder` (when 0 or
/// more) to their renderers' sorting orders once more.
class EffectControl : public platform::Component {
 public:
  static void Register();

  void UpdateSortOrder();
  /// Sets the renderer only; the systems take it at the next start.
  void SetShapeSpriteRender(platform::SpriteRenderer* renderer) { shapeSpriteRenderer = renderer; }
  void Stop();

  void Serialize(platform::FieldSet& fields) override;

  int32_t baseSortOrder = -1;
  platform::Ref<platform::SpriteRenderer> shapeSpriteRenderer;

 protected:
  void Start() override;

 private:
  std::vector<platform::Ref<platform::ParticleSystem>> systems_;
};

}  // namespace Vantor
