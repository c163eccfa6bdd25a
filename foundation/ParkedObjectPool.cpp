/*
 * Keeps a stack of Refs per key: saving moves an object far away and pushes it, getting pops until
 * a live one turns up. An object handed out is no longer tracked and still sits at the parking
 * position.
 */
#include "foundation/ParkedObjectPool.h"

#include "platform/core/Vector.h"
#include "platform/scene/Transform.h"

namespace Vantor {

namespace {
constexpr float kParkedAt = -10000.0f;
}

void ParkedObjectPool::Save(const std::string& key, platform::SceneObject* go) {
  if (go == nullptr || !go->IsAlive()) return;
  go->transform().set_position(platform::Vector3(kParkedAt, kParkedAt, kParkedAt));
  parked_[key].emplace_back(go);
}

platform::SceneObject* ParkedObjectPool::Get(const std::string& key) {
  auto it = parked_.find(key);
  if (it == parked_.end()) return nullptr;
  std::vector<platform::Ref<platform::SceneObject>>& list = it->second;
  while (!list.empty()) {
    platform::SceneObject* go = list.back().get();
    // Popped before the null check, so Refs to destroyed objects are discarded along the way.
    list.pop_back();
    if (go != nullptr) return go;
  }
  return nullptr;
}

void ParkedObjectPool::Clear() {
  for (auto& [key, list] : parked_)
    for (const platform::Ref<platform::SceneObject>& ref : list)
      if (platform::SceneObject* go = ref.get()) platform::Destroy(go);
  parked_.clear();
}

size_t ParkedObjectPool::Count(const std::string& key) const {
  auto it = parked_.find(key);
  if (it == parked_.end()) return 0;
  // Dead Refs are skipped but stay in the list, since this method is const.
  size_t live = 0;
  for (const auto& ref : it->second)
    if (ref) ++live;
  return live;
}

}  // namespace Vantor
