/*
 * Creates pooled replace effects and switches their parts between numbered looks. Serialize fills
 * matList and Parts1 from a template, CreateEffect fetches and places an instance, and
 * SwitchScheme then applies one entry of matList to the parts. The index of a part in Parts1 is
 * what links it to its material or sprite, so the lists must keep the same order.
 */
#include "presentation/GemReplaceEffectBase.h"

#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectsPool.h"

namespace Vantor {

GemReplaceEffectBase* GemReplaceEffectBase::CreateEffect(const std::string& name, platform::Transform* parent,
                                                         platform::Vector3 pos, float z) {
  platform::SceneObject* instance = EffectsPool::Instance()->LoadBrokineEffect(name);
  if (instance == nullptr) return nullptr;
  // The component is looked up before anything is moved, so an instance without one is neither
  // reparented nor repositioned.
  auto* effect = instance->GetComponent<GemReplaceEffectBase>();
  if (effect == nullptr) return nullptr;
  // Passing true keeps the world placement, which can change the local scale under a scaled
  // parent. The local position is overwritten straight after.
  effect->transform().SetParent(parent, true);
  effect->transform().set_localPosition({pos.x, pos.y, z});
  return effect;
}

void GemReplaceEffectBase::SwitchScheme(int32_t scheme) {
  const EffectMat* chosen = nullptr;
  // Runs through to the end on purpose: with ids 1, 2, 2 a request for 2 picks the third entry.
  for (const EffectMat& entry : matList)
    if (entry.effectId == scheme) chosen = &entry;  // a later entry of the id wins
  if (chosen == nullptr) return;
  // Both lists are indexed by the part's place, not by a count per kind. With a particle part at 0
  // and a sprite part at 1, the sprite is read from spriteList[1], so slot 0 must exist there too.
  // A part with both renderers changes its material only.
  for (size_t i = 0; i < Parts1.size(); ++i) {
    platform::SceneObject* part = Parts1[i].get();
    if (part == nullptr) continue;
    if (auto* particles = part->GetComponent<platform::ParticleSystemRenderer>()) {
      if (i < chosen->matList.size()) particles->material() = chosen->matList[i];
    } else if (auto* sprite = part->GetComponent<platform::SpriteRenderer>()) {
      // An unset sprite or a list that is too short leaves the part's current sprite.
      if (i < chosen->spriteList.size() && chosen->spriteList[i]) sprite->set_sprite(chosen->spriteList[i].get());
    }
  }
}

void GemReplaceEffectBase::Serialize(platform::FieldSet& fields) {
  std::vector<int32_t> ids;
  std::vector<std::vector<platform::Color>> colors;
  std::vector<std::vector<std::string>> sprites;
  // Flattens the schemes into parallel arrays for the field set, which are passed on for reading
  // and writing alike. Of a material only its colour is stored, and an unset sprite becomes an
  // empty name so that later sprites keep their index.
  for (const EffectMat& entry : matList) {
    ids.push_back(entry.effectId);
    std::vector<platform::Color>& c = colors.emplace_back();
    for (const platform::Material& m : entry.matList) c.push_back(m.color());
    std::vector<std::string>& s = sprites.emplace_back();
    for (const auto& sprite : entry.spriteList) s.push_back(sprite ? sprite->name() : std::string());
  }
  fields.Field("schemeIds", ids);
  fields.Field("schemeColors", colors);
  fields.Field("schemeSprites", sprites);
  fields.Field("Parts1", Parts1);
  // When writing, the arrays are all that is needed. When reading, they now hold the template's
  // values and matList is rebuilt from them.
  if (!fields.reading()) return;
  matList.clear();
  // The ids decide how many schemes there are. With 2 ids and 1 colour list, the second scheme
  // gets no materials and SwitchScheme leaves its particle parts unchanged.
  for (size_t i = 0; i < ids.size(); ++i) {
    EffectMat entry;
    entry.effectId = ids[i];
    if (i < colors.size())
      for (const platform::Color& color : colors[i]) {
        platform::Material material;
        material.set_color(color);
        entry.matList.push_back(std::move(material));
      }
    if (i < sprites.size())
      for (const std::string& name : sprites[i])
        entry.spriteList.emplace_back(platform::SpriteRenderer::ResolveSprite(name));
    matList.push_back(std::move(entry));
  }
}

}  // namespace Vantor
