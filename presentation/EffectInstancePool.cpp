/*
 * Lends out effect instances by asset path and takes them back for reuse. A request is served from
 * the parked list within the call, or queued and answered by Update in a later frame, so callers
 * must cope with both. Whoever receives an instance shows it and later hands it back under the
 * same path.
 */
#include "presentation/EffectInstancePool.h"

#include "platform/core/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "presentation/PresentationTexts.h"
#include "presentation/ViewAssets.h"

namespace Vantor {
namespace {

// Holds a Ref and not an owner: once the pool's component is gone it reads empty, and the next
// Instance() call builds a new pool.
platform::Ref<EffectInstancePool>& instance() {
  static platform::Ref<EffectInstancePool> pool;
  return pool;
}

}  // namespace

EffectInstancePool* EffectInstancePool::Instance() {
  if (!instance()) {
    platform::SceneObject* object =
        platform::SceneObject::Create(std::string(PresentationTexts::EffectInstancePoolName));
    platform::DontDestroyOnLoad(object);
    instance() = object->AddComponent<EffectInstancePool>();
  }
  return instance().get();
}

void EffectInstancePool::GetEffectAsyncByResPath(const std::string& path, Callback callback) {
  for (auto& [key, list] : parked_) {
    if (key != path) continue;
    while (!list.empty()) {
      platform::SceneObject* parked = list.back().get();
      list.pop_back();
      if (parked == nullptr || parked->isDestroying()) continue;  // destroyed elsewhere meanwhile
      // The instance is still inactive and still a child of the pool here; the receiver reparents
      // and shows it.
      if (callback) callback(parked);
      return;
    }
  }
  pending_.push_back({path, std::move(callback), platform::Time::frameCount()});
}

void EffectInstancePool::Update() {
  // Answered after the walk: a callback may ask again, and its request waits for a later frame.
  std::vector<Pending> due;
  std::vector<Pending> later;
  // A request made in frame 10 is not due in frame 10, even if Update runs after it; frame 11
  // answers it.
  for (Pending& request : pending_)
    (request.frame < platform::Time::frameCount() ? due : later).push_back(std::move(request));
  pending_ = std::move(later);
  for (Pending& request : due) {
    const platform::Template* original = ViewAssets::LoadTemplate(request.path);
    platform::SceneObject* copy = original != nullptr ? original->Instantiate() : nullptr;
    if (copy == nullptr) platform::Log::Error(std::string(PresentationTexts::EffectInstanceMissing) + request.path);
    // Called with null after a failed load too, so that the requester can end its loading state.
    if (request.callback) request.callback(copy);
  }
}

void EffectInstancePool::ReturnEffect(const std::string& path, platform::SceneObject* effect) {
  if (effect == nullptr || effect->isDestroying()) return;
  if (path.empty()) {
    platform::Destroy(effect);
    return;
  }
  effect->SetActive(false);
  effect->transform().SetParent(&transform(), false);
  for (auto& [key, list] : parked_) {
    if (key != path) continue;
    // Added at the back, where requests also take from, so the instance returned last is reused
    // first.
    list.emplace_back(effect);
    return;
  }
  parked_.emplace_back(path,
                       std::vector<platform::Ref<platform::SceneObject>>{platform::Ref<platform::SceneObject>(effect)});
}

size_t EffectInstancePool::ParkedCount(const std::string& path) const {
  for (const auto& [key, list] : parked_) {
    if (key != path) continue;
    size_t live = 0;
    // Refs to instances destroyed while parked stay in the list until a request pops them, so they
    // are skipped here.
    for (const auto& ref : list) live += ref ? 1 : 0;
    return live;
  }
  return 0;
}

void EffectInstancePool::OnDestroy() {
  // Waiting requests are dropped without their callbacks being called.
  pending_.clear();
  parked_.clear();
}

}  // namespace Vantor
