/*
 * Owns a set of named pools and passes updates and release passes on to them, higher priority
 * first. Record hooks run inside these calls and may come back to create or destroy pools, so the
 * code takes a pool out of the list before destroying it and walks a copy of the list. Shutdown
 * ignores priority and destroys from the back of the list.
 */
#include "platform/framework/SpawnPoolManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace Vantor::platform {

SpawnPoolManager::SpawnPoolManager(SpawnPoolTimeSource time) : time_(time ? std::move(time) : DefaultSpawnPoolTime()) {}

SpawnPoolManager::~SpawnPoolManager() { Shutdown(); }

SpawnPoolBase* SpawnPoolManager::Find(const std::string& name) const {
  for (const auto& pool : pools_)
    if (pool->Name() == name) return pool.get();
  return nullptr;
}

void SpawnPoolManager::CheckNewName(const std::string& name) const {
  if (name.empty()) throw ArgumentError("Object pool name is invalid.");
  if (Find(name) != nullptr) throw ArgumentError(Format("Object pool '{0}' already exists.", name));
}

bool SpawnPoolManager::DestroyPool(const std::string& name) {
  auto it = std::find_if(pools_.begin(), pools_.end(), [&](const auto& pool) { return pool->Name() == name; });
  if (it == pools_.end()) return false;
  // Out of the list before it goes, so a record's release hook that asks for pools sees it gone.
  std::unique_ptr<SpawnPoolBase> pool = std::move(*it);
  pools_.erase(it);
  pool.reset();
  return true;
}

template <typename F>
void SpawnPoolManager::ForEachByPriority(F&& action) {
  // Holds plain pointers, which are compared with the live list before use and not followed if the
  // pool is gone. Pools of equal priority keep their list order: priorities 0, 5, 5 run as second,
  // third, first.
  std::vector<SpawnPoolBase*> order;
  for (const auto& pool : pools_) order.push_back(pool.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const SpawnPoolBase* a, const SpawnPoolBase* b) { return a->Priority() > b->Priority(); });
  for (SpawnPoolBase* pool : order) {
    // A release hook may have destroyed a pool further down the list.
    bool present = std::any_of(pools_.begin(), pools_.end(), [pool](const auto& p) { return p.get() == pool; });
    if (present) action(*pool);
  }
}

void SpawnPoolManager::Update() {
  ForEachByPriority([](SpawnPoolBase& pool) { pool.Update(); });
}

void SpawnPoolManager::Release() {
  ForEachByPriority([](SpawnPoolBase& pool) { pool.Release(); });
}

void SpawnPoolManager::ReleaseAllUnused() {
  ForEachByPriority([](SpawnPoolBase& pool) { pool.ReleaseAllUnused(); });
}

void SpawnPoolManager::Shutdown() {
  // Tested afresh each round, so a pool that a release hook adds meanwhile is destroyed as well.
  while (!pools_.empty()) {
    std::unique_ptr<SpawnPoolBase> pool = std::move(pools_.back());
    pools_.pop_back();
    pool.reset();
  }
}

void SpawnPoolManager::SetTimeSource(SpawnPoolTimeSource time) {
  time_ = time ? std::move(time) : DefaultSpawnPoolTime();
  // Each pool gets its own copy of the source and starts its automatic release interval again.
  for (const auto& pool : pools_) pool->SetTimeSource(time_);
}

}  // namespace Vantor::platform
