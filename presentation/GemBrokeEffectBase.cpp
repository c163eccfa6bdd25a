/*
 * Creates pooled break effects with their sound and lets callers restyle them. CreateEffect takes
 * an instance from EffectsPool, places it and returns its component, on which the other methods
 * then work. They act on the serialized references: init and hideParts on the two parts, the
 * colour, speed and gravity setters on the particleSystems list. Unset references are skipped, so
 * a template may fill in just some of them.
 */
#include "presentation/GemBrokeEffectBase.h"

#include <array>
#include <utility>

#include "assets/SoundFxManager.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectMaterials.h"
#include "presentation/EffectsPool.h"

namespace Vantor {
namespace {

// Name part -> sound, tried in this order: the first part found in the name wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kBrokeSounds{{
    {"CellarItemBrokeEffect", "glassbroken"},
    {"fengmi", "honey"},
    {"SafedoorItemBrokeEffect", "steelbroken"},
    {"LeafBrokeEffect", "grassbroken"},
    {"WennieItemBrokeEffect", "wapian"},
    {"RockItemBrokenEffect", "shellbroken"},
}};

// An index past the end leaves the part's present material in place: with 3 materials, index 2
// takes the last one and index 3 changes nothing.
void TakeMaterial(const std::vector<platform::Material>& list, size_t index, platform::SceneObject* part) {
  if (part == nullptr || index >= list.size()) return;
  if (auto* renderer = part->GetComponent<platform::ParticleSystemRenderer>()) renderer->material() = list[index];
}

}  // namespace

// Matches a part anywhere in the name, case included, so a suffix does no harm: "LeafBrokeEffect"
// is found in "PurpleLeafBrokeEffect0" and gives "grassbroken". The returned view points at
// constant text and stays valid after the name is gone.
std::string_view GemBrokeEffectBase::BrokeSoundOf(std::string_view effectName) {
  for (const auto& [part, sound] : kBrokeSounds)
    if (effectName.find(part) != std::string_view::npos) return sound;
  return {};
}

std::vector<std::string_view> GemBrokeEffectBase::BrokeSounds() {
  std::vector<std::string_view> sounds;
  for (const auto& [part, sound] : kBrokeSounds) sounds.push_back(sound);
  return sounds;
}

GemBrokeEffectBase* GemBrokeEffectBase::CreateEffect(const std::string& name, platform::Transform* parent,
                                                     platform::Vector3 pos, float z) {
  platform::SceneObject* instance = EffectsPool::Instance()->LoadBrokineEffect(name);
  if (instance == nullptr) return nullptr;
  // Passing false keeps local values, so the scale the pool has just restored survives the move.
  // The position is then overwritten, with z taken from the separate argument and pos.z ignored.
  instance->transform().SetParent(parent, false);
  instance->transform().set_localPosition({pos.x, pos.y, z});
  // The sound depends on the name alone and plays before the component lookup, so it is heard even
  // when the result is null for want of a component.
  if (std::string_view sound = BrokeSoundOf(name); !sound.empty()) SoundFxManager::Instance().PlaySound(sound);
  return instance->GetComponent<GemBrokeEffectBase>();
}

void GemBrokeEffectBase::init(Const::GemstoneType gemstoneType) {
  const auto index = static_cast<int32_t>(gemstoneType);
  // A negative type would turn into a huge number in the cast to size_t, so it is stopped here.
  // The two parts are then handled independently, and one may change while the other has no
  // material for the index.
  if (index < 0) return;
  TakeMaterial(matParts1, static_cast<size_t>(index), Parts1.get());
  TakeMaterial(matParts2, static_cast<size_t>(index), Parts2.get());
}

void GemBrokeEffectBase::setColor(platform::Color color) {
  for (const auto& ref : particleSystems) {
    platform::ParticleSystem* system = ref.get();
    if (system == nullptr) continue;
    // Settings are changed on a local copy and handed back with set_settings. The other setters
    // here follow the same pattern so that the remaining settings are kept.
    platform::ParticleSettings settings = system->settings();
    settings.startColor = color;
    system->set_settings(settings);
  }
}

void GemBrokeEffectBase::setColor(platform::Color start, platform::Color end) {
  (void)start;
  for (const auto& ref : particleSystems) {
    platform::ParticleSystem* system = ref.get();
    if (system == nullptr) continue;
    platform::ParticleSettings settings = system->settings();
    platform::Gradient& gradient = settings.colorOverLifetimeGradient;
    if (!gradient.colorKeys.empty()) {
      // Replaces the colour of the last key alone: keys red, green, yellow with an end of blue
      // become red, green, blue. The end colour's own alpha is not used in either branch.
      gradient.colorKeys.back().color = end.WithAlpha(1.0f);
    } else {
      // A blend of two colours: its end colour is the last key; its alpha stays.
      settings.colorOverLifetimeEnd = end.WithAlpha(settings.colorOverLifetimeEnd.a);
    }
    system->set_settings(settings);
  }
}

void GemBrokeEffectBase::setRandomStartSpeed(float min, float max) {
  // Drawn once before the loop, so the listed systems share one speed and the random source
  // advances by one draw even when the list is empty. EffectsPool puts the recorded speeds back
  // when it hands the instance out again.
  const float speed = platform::Random::Range(min, max);
  for (const auto& ref : particleSystems) {
    if (platform::ParticleSystem* system = ref.get()) {
      platform::ParticleSettings settings = system->settings();
      settings.startSpeed = speed;
      system->set_settings(settings);
    }
  }
}

void GemBrokeEffectBase::setRandomGravity(float min, float max) {
  // One shared draw as for the speed. The pool restores start speeds but not gravity, so this
  // value stays on a reused instance until it is set again.
  const float gravity = platform::Random::Range(min, max);
  for (const auto& ref : particleSystems) {
    if (platform::ParticleSystem* system = ref.get()) {
      platform::ParticleSettings settings = system->settings();
      settings.gravityModifier = gravity;
      system->set_settings(settings);
    }
  }
}

// Switches off the two parts and leaves the effect's own object active.
void GemBrokeEffectBase::hideParts() {
  if (platform::SceneObject* part = Parts1.get()) part->SetActive(false);
  if (platform::SceneObject* part = Parts2.get()) part->SetActive(false);
}

void GemBrokeEffectBase::Serialize(platform::FieldSet& fields) {
  // The strings are the field names in the stored templates, so renaming a member here must not
  // change them.
  SerializeMaterials(fields, "matParts1", matParts1);
  SerializeMaterials(fields, "matParts2", matParts2);
  fields.Field("Parts1", Parts1);
  fields.Field("Parts2", Parts2);
  fields.Field("particleSystems", particleSystems);
}

}  // namespace Vantor
