#pragma once

#include <cstdint>
#include <deque>
#include <type_traits>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Vantor {

/// A first-in first-out pool of copies of one object (T: a component type, or SceneObject itself). The
/// template is deactivated; copies wait deactivated under the parent and are activated when handed out.
/// Copies destroyed elsewhere are dropped. The scene owns the copies; the pool only holds Refs.
template <typename T>
class ObjectPool {
  static_assert(std::is_base_of_v<platform::Component, T> || std::is_same_v<T, platform::SceneObject>,
                "ObjectPool holds components or scene objects");

 public:
  ObjectPool(T* prefab, int32_t initialCapacity, platform::SceneObject* parent) : prefab_(prefab), parent_(parent) {
    if (prefab != nullptr) ObjectOf(*prefab).SetActive(false);
    for (int32_t i = 0; i < initialCapacity; ++i)
      if (T* copy = MakeCopy()) objects.emplace_back(copy);
  }

  /// The first queued copy, activated; a new copy when none is queued. Null only when the template is gone.
  T* Get() {
    while (true) {
      if (objects.empty()) {
        T* copy = MakeCopy();
        if (copy == nullptr) return nullptr;
        objects.emplace_back(copy);
      }
      platform::Ref<T> next = objects.front();
      objects.pop_front();
      if (T* object = next.get()) {
        ObjectOf(*object).SetActive(true);
        return object;
      }
    }
  }

  /// Deactivates a copy and queues it again; a destroyed one is ignored.
  void ReturnToPool(T* instance) {
    if (instance == nullptr || !instance->IsAlive()) return;
    ObjectOf(*instance).SetActive(false);
    objects.emplace_back(instance);
  }

  T* Original() const { return prefab_.get(); }

  /// Destroys every queued copy at once, forgets template and parent, and gives the template back.
  T* Dispose() {
    for (const platform::Ref<T>& ref : objects)
      if (T* object = ref.get()) platform::DestroyImmediate(&ObjectOf(*object));
    objects.clear();
    T* prefab = prefab_.get();
    prefab_.reset();
    parent_.reset();
    return prefab;
  }

  size_t queuedCount() const { return objects.size(); }

 private:
  static platform::SceneObject& ObjectOf(T& t) {
    if constexpr (std::is_same_v<T, platform::SceneObject>)
      return t;
    else
      return t.sceneObject();
  }

  T* MakeCopy() {
    T* prefab = prefab_.get();
    if (prefab == nullptr) return nullptr;
    platform::Transform* parent = parent_ ? &parent_->transform() : nullptr;
    T* copy = platform::Instantiate(*prefab, parent, false);
    if (copy != nullptr) ObjectOf(*copy).SetActive(false);
    return copy;
  }

  platform::Ref<T> prefab_;
  platform::Ref<platform::SceneObject> parent_;
  std::deque<platform::Ref<T>> objects;
};

}  // namespace Vantor
