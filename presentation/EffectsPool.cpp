/*
 * Serves effect instances by name from a single shared pool object. The two public loaders differ
 * only in how they turn a name into an asset key; both meet in LoadEffectGO, which picks a parked
 * instance, a live one to copy or a template. Its successful paths leave through HandOut, which
 * marks the instance as in use and puts scale and particle speeds back. particleSpeeds_ ties
 * creation and reuse together: RecordSpeeds fills it for a new copy before HandOut reads it
 * through RestoreSpeeds.
 */
#include "presentation/EffectsPool.h"

#include "foundation/AutoDestoyBase.h"
#include "foundation/EffectObj.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "presentation/PresentationTexts.h"
#include "presentation/ViewAssets.h"

namespace Vantor {
namespace {

// A function-local static is built on first use, so the reference exists whichever code asks for
// the pool first.
platform::Ref<EffectsPool>& instance() {
  static platform::Ref<EffectsPool> pool;
  return pool;
}

}  // namespace

void EffectsPool::Init() {
  if (instance()) return;
  platform::SceneObject* object = platform::SceneObject::Create(std::string(PresentationTexts::EffectsPoolName));
  platform::DontDestroyOnLoad(object);
  instance() = object->AddComponent<EffectsPool>();
}

EffectsPool* EffectsPool::Instance() {
  if (!instance()) Init();
  return instance().get();
}

// The shared reference keeps the first pool set, while EffectObj is pointed at the pool that woke
// last.
void EffectsPool::Awake() {
  if (!instance()) instance() = this;
  EffectObj::set_effectsPool(this);
}

void EffectsPool::OnDestroy() {
  QXPool<std::string>::OnDestroy();
  // Cleared only while it still names this pool, so destroying one pool does not unhook another
  // that has since registered itself.
  if (EffectObj::effectsPool() == this) EffectObj::set_effectsPool(nullptr);
}

platform::SceneObject* EffectsPool::LoadBrokineEffect(const std::string& effectName) {
  return LoadEffectGO(
      effectName, [](const std::string& name) { return ViewAssets::LoadTemplate(ViewAssets::BreakEffectKey(name)); });
}

platform::SceneObject* EffectsPool::LoadPropsEffect(const std::string& effectName) {
  return LoadEffectGO(
      effectName, [](const std::string& name) { return ViewAssets::LoadTemplate(ViewAssets::NormalEffectKey(name)); });
}

// Common last step for reused and new instances. Scale and start speeds may have been changed by
// the previous user, so both are written back here and not when the effect is parked.
EffectObj* EffectsPool::HandOut(EffectObj& effect, const std::string& effectName) {
  effect.ResetLiveStartTime();
  effect.set_pool(this);
  PushToAlivePool(effectName, &effect);
  effect.sceneObject().SetActive(true);
  effect.transform().set_localScale(effect.localScale);
  RestoreSpeeds(effect.sceneObject());
  return &effect;
}

// Stores the speeds under the copy's own id. A source with a record passes on that record, not its
// present values: if the source was made at speed 5 and a user slowed it to 2, the copy is
// recorded as 5, and HandOut then lifts it back to 5. Without a source or a record, the speeds are
// read from the copy itself.
void EffectsPool::RecordSpeeds(platform::SceneObject& copy, const platform::SceneObject* source) {
  if (source != nullptr)
    if (const auto it = particleSpeeds_.find(source->GetInstanceID()); it != particleSpeeds_.end()) {
      particleSpeeds_[copy.GetInstanceID()] = it->second;
      return;
    }
  std::vector<float> speeds;
  for (const platform::ParticleSystem* system : copy.GetComponentsInChildren<platform::ParticleSystem>(true))
    speeds.push_back(system->settings().startSpeed);
  particleSpeeds_[copy.GetInstanceID()] = std::move(speeds);
}

void EffectsPool::RestoreSpeeds(platform::SceneObject& instance) const {
  const auto it = particleSpeeds_.find(instance.GetInstanceID());
  if (it == particleSpeeds_.end()) return;
  // Speeds are matched by position in the list, so this query must use the same argument as the
  // one in RecordSpeeds. The double bound covers a hierarchy that gained or lost systems since:
  // the surplus ones are left alone.
  const auto systems = instance.GetComponentsInChildren<platform::ParticleSystem>(true);
  for (size_t i = 0; i < systems.size() && i < it->second.size(); ++i) {
    if (systems[i]->settings().startSpeed == it->second[i]) continue;
    platform::ParticleSettings restored = systems[i]->settings();
    restored.startSpeed = it->second[i];
    systems[i]->set_settings(restored);
  }
}

platform::SceneObject* EffectsPool::LoadEffectGO(const std::string& effectName, const Loader& loader) {
  // The instance parked last: the same object again.
  if (QXIPoolObj* cached = GetPoolObjFromCachePool(effectName)) {
    auto* effect = dynamic_cast<EffectObj*>(cached);
    // A parked entry that is no EffectObj, is no longer alive or is being destroyed cannot be
    // reused. It is dropped from the cache and the search goes on with a live instance, then the
    // template.
    if (effect != nullptr && effect->IsAlive() && !effect->sceneObject().isDestroying())
      return &HandOut(*effect, effectName)->sceneObject();
    RemoveFromCachePool(effectName, cached);
  }

  // A live instance of the name is copied rather than the template loaded again.
  const platform::SceneObject* source = nullptr;
  if (QXIPoolObj* alive = GetPoolObjFromAlivePool(effectName)) {
    auto* effect = dynamic_cast<EffectObj*>(alive);
    if (effect != nullptr && effect->IsAlive() && !effect->sceneObject().isDestroying())
      source = &effect->sceneObject();
    else
      RemoveFromAlivePool(effectName, alive);
  }

  const platform::Template* original = nullptr;
  if (source == nullptr) {
    // An empty loader counts as a missing template; calling an empty std::function would throw.
    original = loader ? loader(effectName) : nullptr;
    if (original == nullptr) {
      platform::Log::Error(std::string(PresentationTexts::NotCurrentResource) + effectName);
      return nullptr;
    }
  }

  // When source is null, original is set, because the block above has already returned for a
  // missing template.
  platform::SceneObject* copy = source != nullptr ? platform::Instantiate(*source) : original->Instantiate();
  if (copy == nullptr) return nullptr;
  copy->set_name(effectName);
  auto* effect = copy->GetComponent<EffectObj>();
  // An EffectObj that came with the copy keeps its own localScale. A newly added one takes the
  // copy's current scale, which HandOut writes back at each later use.
  if (effect == nullptr) {
    effect = copy->AddComponent<EffectObj>();
    effect->localScale = copy->transform().localScale();
  }
  // The pool times an instance only when it brings no auto-destroy of its own.
  effect->IsNeedTime = copy->GetComponent<AutoDestoyBase>() == nullptr;
  RecordSpeeds(*copy, source);
  return &HandOut(*effect, effectName)->sceneObject();
}

}  // namespace Vantor
