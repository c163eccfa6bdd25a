/*
 * Runs the life of pooled records: registering, counting uses, choosing which unused ones go, and
 * letting them go. A record is owned by one list and indexed by name and by target ID, and the
 * three must change together. Release, ReleaseAllUnused, ReleaseObject and Shutdown differ just in
 * the records they choose; all of them end in Let, which takes the records out through Take, then
 * calls each record's Release and passes it to Dispose.
 */
#include "platform/framework/SpawnPool.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {

SpawnPoolTimeSource DefaultSpawnPoolTime() {
  return [] { return static_cast<double>(Clock::NowUtcMs()) / 1000.0; };
}

SpawnPoolBase::SpawnPoolBase(std::string name, const SpawnPoolDef& def, SpawnPoolTimeSource time)
    : name_(std::move(name)),
      autoReleaseInterval_(def.autoReleaseInterval),
      capacity_(def.capacity),
      expireTime_(def.expireTime),
      priority_(def.priority),
      time_(time ? std::move(time) : DefaultSpawnPoolTime()) {
  // Written as a negated comparison so that NaN is refused too: NaN >= 0 is false, while a plain
  // "less than zero" test would let it through.
  if (!(autoReleaseInterval_ >= 0.0f)) throw ArgumentError("Auto release interval is invalid.");
  if (capacity_ < 0) throw ArgumentError("Capacity is invalid.");
  if (!(expireTime_ >= 0.0f)) throw ArgumentError("Expire time is invalid.");
  lastAutoRelease_ = Now();
}

// The derived part is already gone here, so Shutdown would reach the base Dispose and delete the
// records. That is why the typed pool calls Shutdown in its own destructor, while its recycler
// still exists.
SpawnPoolBase::~SpawnPoolBase() {
  // The typed pool has shut down already; this only catches a base used on its own.
  if (!objects_.empty()) Shutdown();
}

int32_t SpawnPoolBase::CanReleaseCount() const {
  int32_t count = 0;
  for (const auto& object : objects_) count += Releasable(*object) ? 1 : 0;
  return count;
}

void SpawnPoolBase::set_AutoReleaseInterval(float seconds) {
  if (!(seconds >= 0.0f)) throw ArgumentError("Auto release interval is invalid.");
  autoReleaseInterval_ = seconds;
}

void SpawnPoolBase::set_Capacity(int32_t capacity) {
  if (capacity < 0) throw ArgumentError("Capacity is invalid.");
  if (capacity == capacity_) return;
  capacity_ = capacity;
  // Raising the capacity runs the pass as well, which can still let expired records go.
  Release();
}

void SpawnPoolBase::set_ExpireTime(float seconds) {
  if (!(seconds >= 0.0f)) throw ArgumentError("Expire time is invalid.");
  if (seconds == expireTime_) return;
  expireTime_ = seconds;
  Release();
}

void SpawnPoolBase::SetTimeSource(SpawnPoolTimeSource time) {
  time_ = time ? std::move(time) : DefaultSpawnPoolTime();
  // Stamps of records already held keep the old source's time, so their ages are measured across
  // two clocks if the sources differ.
  lastAutoRelease_ = Now();
}

bool SpawnPoolBase::CanSpawn(const std::string& name) const { return FindObject(name) != nullptr; }

void SpawnPoolBase::RegisterObject(std::unique_ptr<SpawnPoolObject> object, bool spawned) {
  if (!object) throw ArgumentError("Object is invalid.");
  Object* target = object->Target().get();
  if (target == nullptr) throw ArgumentError("Target is invalid.");
  // The target ID is the key for giving records back, so one target can have one record per pool.
  // Names may repeat.
  if (byTarget_.count(object->TargetID()) > 0)
    throw ArgumentError(Format("Target '{0}' is already in object pool '{1}'.", object->Name(), name_));
  SpawnPoolObject* raw = object.get();
  raw->lastUseTime_ = Now();
  raw->spawnCount_ = spawned ? 1 : 0;
  objects_.push_back(std::move(object));
  byName_[raw->Name()].push_back(raw);
  byTarget_.emplace(raw->TargetID(), raw);
  // Called last, when the list and both indexes hold the record, so a hook that looks it up in the
  // pool finds it.
  if (spawned) raw->OnSpawn();
}

SpawnPoolObject* SpawnPoolBase::SpawnObject(const std::string& name) {
  SpawnPoolObject* object = FindObject(name);
  if (object == nullptr) return nullptr;
  object->lastUseTime_ = Now();
  ++object->spawnCount_;
  object->OnSpawn();
  return object;
}

SpawnPoolObject* SpawnPoolBase::FindObject(const std::string& name) const {
  auto it = byName_.find(name);
  // The earliest registered record of the name is given even when it is in use: spawning the name
  // twice raises that record's count to 2 and leaves a second record of the same name idle.
  return it == byName_.end() || it->second.empty() ? nullptr : it->second.front();
}

SpawnPoolObject* SpawnPoolBase::FindObject(const Object* target) const {
  if (target == nullptr) return nullptr;
  auto it = byTarget_.find(target->GetInstanceID());
  return it == byTarget_.end() ? nullptr : it->second;
}

bool SpawnPoolBase::Unspawn(const Object* target) {
  if (target == nullptr) throw ArgumentError("Target is invalid.");
  SpawnPoolObject* object = FindObject(target);
  if (object == nullptr) {
    Log::Error(Format("Object pool '{0}' holds no record of target '{1}'.", name_, target->name()));
    return false;
  }
  return Unspawn(object);
}

bool SpawnPoolBase::Unspawn(SpawnPoolObject* object) {
  if (object == nullptr) throw ArgumentError("Object is invalid.");
  // The record must still be alive, because its target ID is read before the pool knows whether it
  // holds it. Comparing pointers then turns away another pool's record for the same target.
  auto it = byTarget_.find(object->TargetID());
  if (it == byTarget_.end() || it->second != object) {
    Log::Error(Format("Object pool '{0}' holds no record '{1}'.", name_, object->Name()));
    return false;
  }
  if (object->spawnCount_ <= 0) {
    Log::Error(Format("Object pool '{0}': '{1}' is given back more often than it was spawned.", name_, object->Name()));
    return false;
  }
  // Giving back renews the stamp too, so expiry counts from the end of the last use and not from
  // its start.
  object->lastUseTime_ = Now();
  --object->spawnCount_;
  object->OnUnspawn();
  return true;
}

bool SpawnPoolBase::ReleaseObject(const Object* target) {
  SpawnPoolObject* object = FindObject(target);
  if (object == nullptr || !Releasable(*object)) return false;
  Let({object}, false);
  return true;
}

std::vector<SpawnPoolObject*> SpawnPoolBase::ReleaseOrder() const {
  std::vector<SpawnPoolObject*> order;
  for (const auto& object : objects_)
    if (Releasable(*object)) order.push_back(object.get());
  // Stable, so records equal in priority and last use stay in the registration order of objects_.
  std::stable_sort(order.begin(), order.end(), [](const SpawnPoolObject* a, const SpawnPoolObject* b) {
    if (a->Priority() != b->Priority()) return a->Priority() < b->Priority();
    return a->LastUseTime() < b->LastUseTime();
  });
  return order;
}

void SpawnPoolBase::Release() {
  const double now = Now();
  // Widened to a signed type, as a pool below its capacity gives a negative number here. Used and
  // locked records count towards the excess but are never chosen, so the pool may stay above its
  // capacity.
  int64_t excess = static_cast<int64_t>(objects_.size()) - capacity_;
  std::vector<SpawnPoolObject*> chosen;
  for (SpawnPoolObject* object : ReleaseOrder()) {
    const bool expired = now - object->LastUseTime() >= static_cast<double>(expireTime_);
    // Expired records lower the excess too, but one that comes late in the order cannot spare an
    // earlier one. With 5 records, capacity 4 and the order A (fresh), B (expired), A goes for the
    // excess of 1 and B for its age, which leaves 3.
    if (excess > 0 || expired) {
      chosen.push_back(object);
      --excess;
    }
  }
  Let(chosen, false);
}

void SpawnPoolBase::ReleaseAllUnused() { Let(ReleaseOrder(), false); }

void SpawnPoolBase::Update() {
  const double now = Now();
  if (now - lastAutoRelease_ < static_cast<double>(autoReleaseInterval_)) return;
  // Set before the pass, so with a positive interval a hook that calls Update does not start
  // another one. Taking the current time instead of adding the interval means a long pause leads
  // to one pass, not several.
  lastAutoRelease_ = now;
  Release();
}

void SpawnPoolBase::Shutdown() {
  // A separate list of pointers, because Let removes entries from objects_ as it goes.
  std::vector<SpawnPoolObject*> all;
  for (const auto& object : objects_) all.push_back(object.get());
  Let(all, true);
}

// The record must be in this pool, since the search result is used unchecked, and its name and
// target ID must be those it was registered under, or an index would keep a dangling pointer.
std::unique_ptr<SpawnPoolObject> SpawnPoolBase::Take(SpawnPoolObject* object) {
  auto named = byName_.find(object->Name());
  if (named != byName_.end()) {
    std::erase(named->second, object);
    if (named->second.empty()) byName_.erase(named);
  }
  byTarget_.erase(object->TargetID());
  auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& p) { return p.get() == object; });
  std::unique_ptr<SpawnPoolObject> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void SpawnPoolBase::Let(const std::vector<SpawnPoolObject*>& chosen, bool isShutdown) {
  // Out of the pool first, hooks after: a hook that calls back into the pool sees a settled pool.
  std::vector<std::unique_ptr<SpawnPoolObject>> taken;
  taken.reserve(chosen.size());
  for (SpawnPoolObject* object : chosen) taken.push_back(Take(object));
  for (auto& object : taken) {
    try {
      object->Release(isShutdown);
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception(Format("Object pool '{0}': releasing '{1}' threw an unknown exception.", name_, object->Name()));
    }
    // A separate try block, so a record whose Release threw is still recycled or deleted.
    try {
      Dispose(std::move(object));
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception(Format("Object pool '{0}': recycling a record threw an unknown exception.", name_));
    }
  }
}

}  // namespace Vantor::platform
