#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/framework/SpawnPoolObject.h"

namespace Vantor::platform {

/// Pool time in seconds. Double, not float: the default counts from 1970, where a float would step by minutes.
using SpawnPoolTimeSource = std::function<double()>;

/// The default pool time: the engine clock (platform/core/Clock.h) in seconds.
SpawnPoolTimeSource DefaultSpawnPoolTime();

/// Settings of a new pool. The maxima mean "never": no automatic release, no capacity limit, no expiry.
struct SpawnPoolDef {
  float autoReleaseInterval = std::numeric_limits<float>::max();
  int32_t capacity = std::numeric_limits<int32_t>::max();
  float expireTime = std::numeric_limits<float>::max();
  int32_t priority = 0;
};

/// A named pool of records that many users spawn at once (each spawn adds a use, each unspawn takes one).
///
/// Release policy: a record may go when it is unused and not locked. Release() lets go every such record that
/// has expired (unused for ExpireTime seconds or more), and further ones while the pool holds more than Capacity.
/// Records go in this order: lower Priority first, then the longest unused, then the first registered.
/// Update() runs Release() every AutoReleaseInterval seconds of pool time; lowering Capacity or ExpireTime
/// runs it at once. A record's Release hook that throws is logged; the others still go.
///
/// The pool owns its records. Released ones are handed to the recycler when one is set, else deleted.
class SpawnPoolBase {
 public:
  SpawnPoolBase(std::string name, const SpawnPoolDef& def, SpawnPoolTimeSource time);
  virtual ~SpawnPoolBase();
  SpawnPoolBase(const SpawnPoolBase&) = delete;
  SpawnPoolBase& operator=(const SpawnPoolBase&) = delete;

  const std::string& Name() const { return name_; }
  /// Records held, used or not.
  int32_t Count() const { return static_cast<int32_t>(objects_.size()); }
  /// Records that are unused and unlocked, whether or not they have expired.
  int32_t CanReleaseCount() const;

  float AutoReleaseInterval() const { return autoReleaseInterval_; }
  void set_AutoReleaseInterval(float seconds);
  int32_t Capacity() const { return capacity_; }
  /// Throws ArgumentError for a negative capacity.
  void set_Capacity(int32_t capacity);
  float ExpireTime() const { return expireTime_; }
  /// Throws ArgumentError for a negative time.
  void set_ExpireTime(float seconds);
  /// Order among pools: the manager updates and releases higher priorities first.
  int32_t Priority() const { return priority_; }
  void set_Priority(int32_t priority) { priority_ = priority; }

  /// Replaces the time source and restarts the automatic release interval. Set it before registering.
  void SetTimeSource(SpawnPoolTimeSource time);
  double Now() const { return time_(); }

  bool CanSpawn(const std::string& name) const;

  /// Gives back one use of the record of target. False, with an error logged, when the pool has no record of
  /// it or the record is not spawned (a use count never goes below zero).
  bool Unspawn(const Object* target);
  bool Unspawn(SpawnPoolObject* object);

  /// Lets go the record of target now if it is unused and unlocked, expired or not.
  bool ReleaseObject(const Object* target);
  /// The release pass described above.
  void Release();
  /// Lets go every unused, unlocked record, expired or not.
  void ReleaseAllUnused();
  /// Call once a frame: runs the automatic release when its interval has passed.
  void Update();
  /// Lets go every record, used or locked, with isShutdown set. The pool stays usable.
  void Shutdown();

 protected:
  void RegisterObject(std::unique_ptr<SpawnPoolObject> object, bool spawned);
  SpawnPoolObject* SpawnObject(const std::string& name);
  SpawnPoolObject* FindObject(const std::string& name) const;
  SpawnPoolObject* FindObject(const Object* target) const;
  /// Where a released record goes; the typed pool hands it to its recycler.
  virtual void Dispose(std::unique_ptr<SpawnPoolObject> object) { object.reset(); }

 private:
  bool Releasable(const SpawnPoolObject& object) const { return !object.IsInUse() && !object.Locked(); }
  std::vector<SpawnPoolObject*> ReleaseOrder() const;
  void Let(const std::vector<SpawnPoolObject*>& chosen, bool isShutdown);
  std::unique_ptr<SpawnPoolObject> Take(SpawnPoolObject* object);

  std::string name_;
  float autoReleaseInterval_;
  int32_t capacity_;
  float expireTime_;
  int32_t priority_;
  SpawnPoolTimeSource time_;
  double lastAutoRelease_ = 0.0;

  std::vector<std::unique_ptr<SpawnPoolObject>> objects_;  // registration order
  // Look-ups only, never iterated.
  std::unordered_map<std::string, std::vector<SpawnPoolObject*>> byName_;
  std::unordered_map<int32_t, SpawnPoolObject*> byTarget_;
};

/// A pool of records of type T.
template <typename T>
class SpawnPool final : public SpawnPoolBase {
  static_assert(std::is_base_of_v<SpawnPoolObject, T>, "SpawnPool<T> needs a SpawnPoolObject");

 public:
  using Recycler = std::function<void(std::unique_ptr<T>)>;

  SpawnPool(std::string name, const SpawnPoolDef& def, SpawnPoolTimeSource time = DefaultSpawnPoolTime())
      : SpawnPoolBase(std::move(name), def, std::move(time)) {}
  ~SpawnPool() override { Shutdown(); }

  /// Adds a record, with one use when spawned. Throws ArgumentError for a null record, one without a live
  /// target, or a target the pool already holds.
  void Register(std::unique_ptr<T> object, bool spawned) { RegisterObject(std::move(object), spawned); }
  /// Adds a use to the first registered record of that name and gives it; null when there is none.
  T* Spawn(const std::string& name) { return static_cast<T*>(SpawnObject(name)); }
  T* Find(const std::string& name) const { return static_cast<T*>(FindObject(name)); }
  T* Find(const Object* target) const { return static_cast<T*>(FindObject(target)); }

  /// Released records go here instead of being deleted (a reference pool, say).
  void SetRecycler(Recycler recycler) { recycler_ = std::move(recycler); }

 protected:
  void Dispose(std::unique_ptr<SpawnPoolObject> object) override {
    if (recycler_)
      recycler_(std::unique_ptr<T>(static_cast<T*>(object.release())));
    else
      object.reset();
  }

 private:
  Recycler recycler_;
};

}  // namespace Vantor::platform
