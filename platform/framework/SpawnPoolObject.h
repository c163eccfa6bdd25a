#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Vantor::platform {

class SpawnPoolBase;

/// A record kept by a SpawnPool: a named target (a loaded asset, say) that many users may spawn at once, and
/// that the pool releases once nobody uses it, it is not locked, and it has expired or the pool is over capacity.
/// Subclasses fill the base fields through Initialize and free what they hold in Release.
class SpawnPoolObject {
 public:
  SpawnPoolObject() = default;
  virtual ~SpawnPoolObject() = default;
  SpawnPoolObject(const SpawnPoolObject&) = delete;
  SpawnPoolObject& operator=(const SpawnPoolObject&) = delete;

  /// The key users spawn it by; several records may share one name.
  const std::string& Name() const { return name_; }
  /// The pooled thing; reads as null once it has been destroyed elsewhere.
  const Ref<Object>& Target() const { return target_; }
  /// Instance id of the target when it was set; the pool finds records by it (ids are never reused).
  int32_t TargetID() const { return targetId_; }

  /// A locked record is never released while the pool lives, used or not.
  bool Locked() const { return locked_; }
  void set_Locked(bool locked) { locked_ = locked; }

  /// Among records that may go, the lower priority goes first.
  int32_t Priority() const { return priority_; }
  void set_Priority(int32_t priority) { priority_ = priority; }

  /// Pool time (seconds) of the last register, spawn or unspawn; expiry counts from it.
  double LastUseTime() const { return lastUseTime_; }

  /// Current users; the record is unused at 0.
  int32_t SpawnCount() const { return spawnCount_; }
  bool IsInUse() const { return spawnCount_ > 0; }

  /// Resets the base fields so the record can be handed out again (a reference pool calls it on return).
  /// Overrides drop what they hold and call this.
  virtual void Clear();

 protected:
  /// Sets the base fields; call from the subclass's creation.
  void Initialize(std::string name, Object* target, bool locked = false, int32_t priority = 0);

  /// Called each time a user spawns the record (and when it is registered as spawned).
  virtual void OnSpawn() {}
  /// Called each time a user gives the record back.
  virtual void OnUnspawn() {}
  /// Frees what the record holds. isShutdown is true when the pool goes away with the system, when the
  /// things behind the record may already be gone.
  virtual void Release(bool isShutdown) = 0;

 private:
  friend class SpawnPoolBase;

  std::string name_;
  Ref<Object> target_;
  int32_t targetId_ = 0;
  bool locked_ = false;
  int32_t priority_ = 0;
  double lastUseTime_ = 0.0;
  int32_t spawnCount_ = 0;
};

}  // namespace Vantor::platform
