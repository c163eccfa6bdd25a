#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/QXIPoolObj.h"
#include "platform/core/Object.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Vantor {

/// Seconds of scaled time between two ageing checks of a QXPool.
inline constexpr float kQXPoolCheckInterval = 30.0f;

/// A keyed pool with ageing, on a scene object of its own (T is the key: tile ids for pieces, names for
/// effects). The cache holds parked objects and gives back the one parked last; the alive lists hold the
/// objects in use. Every 30 s of scaled time the cache drops (RealDispose) the objects whose pool life is
/// over; objects in use never age. No size limits. Keys are kept in the order they first appeared.
/// An object that is an engine Object and gets destroyed elsewhere leaves the lists quietly (it is never
/// handed out again); a plain object must outlive its stay in the pool.
template <typename T>
class QXPool : public platform::Component {
 public:
  /// Takes the last object parked under the key, restarts its life and returns it (null when none). It is not
  /// put on the alive list; the caller does that with PushToAlivePool.
  QXIPoolObj* GetPoolObjFromCachePool(const T& Key) {
    std::vector<Entry>* list = Find(cachePoolObjs, Key);
    if (list == nullptr) return nullptr;
    while (!list->empty()) {
      QXIPoolObj* obj = list->back().get();
      list->pop_back();
      if (obj == nullptr) continue;
      obj->ResetLiveStartTime();
      return obj;
    }
    return nullptr;
  }

  /// Records an object as in use under the key; a null value changes nothing.
  void PushToAlivePool(const T& key, QXIPoolObj* value) {
    if (value == nullptr) return;
    Get(alivePoolObjs, key).push_back(Entry::Of(value));
  }

  /// The object put first on the key's alive list, left there; null when none.
  QXIPoolObj* GetPoolObjFromAlivePool(const T& key) {
    std::vector<Entry>* list = Find(alivePoolObjs, key);
    if (list == nullptr) return nullptr;
    while (!list->empty() && list->front().get() == nullptr) list->erase(list->begin());
    return list->empty() ? nullptr : list->front().get();
  }

  /// Parks an object under the key: appended to the cache, taken off the alive list, hung under the pool.
  void PushToCachePool(const T& key, QXIPoolObj* value) {
    if (value == nullptr) return;
    Get(cachePoolObjs, key).push_back(Entry::Of(value));
    RemoveFromAlivePool(key, value);
    value->SetObjParent(&transform());
  }

  bool RemoveFromAlivePool(const T& key, QXIPoolObj* poolObj) { return Remove(alivePoolObjs, key, poolObj); }
  bool RemoveFromCachePool(const T& key, QXIPoolObj* poolObj) { return Remove(cachePoolObjs, key, poolObj); }

  /// Destroys every pooled object for good, the cached ones first, and empties both maps.
  void ClearEffectsPool() {
    DisposeAll(std::exchange(cachePoolObjs, {}));
    DisposeAll(std::exchange(alivePoolObjs, {}));
  }

  size_t CachedCount(const T& key) const { return CountLive(cachePoolObjs, key); }
  size_t AliveCount(const T& key) const { return CountLive(alivePoolObjs, key); }
  float checkTimeElapsed() const { return checkTime; }

 protected:
  QXPool() = default;

  /// The ageing check; a derived Update must call this one.
  void Update() override {
    checkTime += platform::Time::deltaTime();
    if (checkTime < kQXPoolCheckInterval) return;
    std::vector<QXIPoolObj*> expired;
    for (auto& [key, list] : cachePoolObjs) {
      for (size_t i = list.size(); i-- > 0;) {
        QXIPoolObj* obj = list[i].get();
        if (obj == nullptr) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));  // destroyed elsewhere
        } else if (!obj->CheckPoolLife()) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          expired.push_back(obj);
        }
      }
    }
    checkTime = 0.0f;
    // Disposed after the walk, so that a disposal that touches the pool cannot upset it.
    for (QXIPoolObj* obj : expired) obj->RealDispose();
  }

  /// A derived OnDestroy must call this one.
  void OnDestroy() override { ClearEffectsPool(); }

 private:
  struct Entry {
    QXIPoolObj* obj = nullptr;
    std::shared_ptr<platform::ObjectHandle> handle;  // set when the object is an engine Object

    static Entry Of(QXIPoolObj* value) {
      Entry e{value, nullptr};
      if (auto* object = dynamic_cast<platform::Object*>(value)) e.handle = object->handle();
      return e;
    }
    /// The object, or null once its engine Object was destroyed.
    QXIPoolObj* get() const { return handle && handle->object == nullptr ? nullptr : obj; }
  };
  using Lists = std::vector<std::pair<T, std::vector<Entry>>>;  // keys in first-use order

  static std::vector<Entry>* Find(Lists& lists, const T& key) {
    for (auto& [k, list] : lists)
      if (k == key) return &list;
    return nullptr;
  }
  static const std::vector<Entry>* Find(const Lists& lists, const T& key) {
    for (const auto& [k, list] : lists)
      if (k == key) return &list;
    return nullptr;
  }
  static std::vector<Entry>& Get(Lists& lists, const T& key) {
    if (std::vector<Entry>* list = Find(lists, key)) return *list;
    lists.emplace_back(key, std::vector<Entry>{});
    return lists.back().second;
  }
  static bool Remove(Lists& lists, const T& key, QXIPoolObj* poolObj) {
    std::vector<Entry>* list = Find(lists, key);
    if (list == nullptr || poolObj == nullptr) return false;
    auto it = std::find_if(list->begin(), list->end(), [poolObj](const Entry& e) { return e.get() == poolObj; });
    if (it == list->end()) return false;
    list->erase(it);
    return true;
  }
  static size_t CountLive(const Lists& lists, const T& key) {
    const std::vector<Entry>* list = Find(lists, key);
    if (list == nullptr) return 0;
    return static_cast<size_t>(std::count_if(list->begin(), list->end(), [](const Entry& e) { return e.get(); }));
  }
  static void DisposeAll(Lists lists) {
    for (auto& [key, list] : lists)
      for (const Entry& e : list)
        if (QXIPoolObj* obj = e.get()) obj->RealDispose();
  }

  Lists cachePoolObjs;
  Lists alivePoolObjs;
  float checkTime = 0.0f;
};

}  // namespace Vantor
