/*
 * Collects the particle systems at start, raises their sorting orders and hands them the optional
 * sprite shape. Later UpdateSortOrder and Stop calls work on that same list, so systems added
 * after Start are not covered.
 */
#include "ui/EffectControl.h"

#include "platform/render/ParticleSystemRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void EffectControl::Register() { platform::ComponentRegistry::Register<EffectControl>("EffectControl"); }

void EffectControl::Start() {
  systems_.clear();
  for (platform::ParticleSystem* system : sceneObject().GetComponentsInChildren<platform::ParticleSystem>(true))
    systems_.emplace_back(system);
  UpdateSortOrder();
  if (platform::SpriteRenderer* shape = shapeSpriteRenderer.get())
    for (const auto& ref : systems_)
      if (platform::ParticleSystem* system = ref.get()) system->SetShapeSprite(shape, shape->sprite());
}

void EffectControl::UpdateSortOrder() {
  if (baseSortOrder < 0) return;
  for (const auto& ref : systems_) {
    platform::ParticleSystem* system = ref.get();
    if (system == nullptr) continue;
    // Adds to the current order, so calls accumulate: with a base of 100, an order of 3 becomes
    // 103, then 203 on the next call.
    if (auto* renderer = system->sceneObject().GetComponent<platform::ParticleSystemRenderer>())
      renderer->set_sortingOrder(renderer->sortingOrder() + baseSortOrder);
  }
}

// Has no effect before Start, while the list is empty, and skips systems that no longer exist.
void EffectControl::Stop() {
  for (const auto& ref : systems_)
    if (platform::ParticleSystem* system = ref.get()) system->Stop(false);
}

void EffectControl::Serialize(platform::FieldSet& fields) {
  fields.Field("baseSortOrder", baseSortOrder);
  fields.Field("shapeSpriteRenderer", shapeSpriteRenderer);
}

}  // namespace Vantor
