#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/SpawnPool.h"

namespace Vantor::platform {

/// Creates and owns named spawn pools (the resource manager's "Asset Pool", for one) and drives them each frame.
/// Pools made here share the manager's time source.
class SpawnPoolManager {
 public:
  explicit SpawnPoolManager(SpawnPoolTimeSource time = DefaultSpawnPoolTime());
  ~SpawnPoolManager();
  SpawnPoolManager(const SpawnPoolManager&) = delete;
  SpawnPoolManager& operator=(const SpawnPoolManager&) = delete;

  /// A new pool; throws ArgumentError for an empty name, a name in use or invalid settings.
  /// The manager owns the pool; keep the pointer no longer than until DestroyPool or Shutdown.
  template <typename T>
  SpawnPool<T>* CreateMultiSpawnPool(const std::string& name, const SpawnPoolDef& def = {}) {
    CheckNewName(name);
    auto pool = std::make_unique<SpawnPool<T>>(name, def, time_);
    SpawnPool<T>* raw = pool.get();
    pools_.push_back(std::move(pool));
    return raw;
  }

  /// The pool of that name; null when none or when it pools another type.
  template <typename T>
  SpawnPool<T>* GetPool(const std::string& name) const {
    return dynamic_cast<SpawnPool<T>*>(Find(name));
  }
  bool HasPool(const std::string& name) const { return Find(name) != nullptr; }
  int32_t Count() const { return static_cast<int32_t>(pools_.size()); }

  /// Shuts the pool down (its records released with isShutdown set) and deletes it; false when none.
  bool DestroyPool(const std::string& name);

  /// Once a frame: each pool's automatic release, higher pool priority first, then creation order.
  void Update();
  /// Each pool's release pass, in the same order.
  void Release();
  /// Each pool lets go of every unused, unlocked record, in the same order.
  void ReleaseAllUnused();
  /// Destroys every pool, the last created first.
  void Shutdown();

  /// Replaces the time source of the manager and of every pool it holds.
  void SetTimeSource(SpawnPoolTimeSource time);

 private:
  SpawnPoolBase* Find(const std::string& name) const;
  void CheckNewName(const std::string& name) const;
  template <typename F>
  void ForEachByPriority(F&& action);

  SpawnPoolTimeSource time_;
  std::vector<std::unique_ptr<SpawnPoolBase>> pools_;  // creation order
};

}  // namespace Vantor::platform
