/*
 * Fills and wipes the base fields of a pooled record; the target's instance id is copied when set,
 * so it stays readable after the target itself is gone.
 */
#include "platform/framework/SpawnPoolObject.h"

#include <utility>

namespace Vantor::platform {

void SpawnPoolObject::Initialize(std::string name, Object* target, bool locked, int32_t priority) {
  name_ = std::move(name);
  target_ = target;
  targetId_ = target != nullptr ? target->GetInstanceID() : 0;
  locked_ = locked;
  priority_ = priority;
}

void SpawnPoolObject::Clear() {
  name_.clear();
  target_.reset();
  targetId_ = 0;
  locked_ = false;
  priority_ = 0;
  lastUseTime_ = 0.0;
  spawnCount_ = 0;
}

}  // namespace Vantor::platform
