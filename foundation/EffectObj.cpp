#include "foundation/EffectObj.h"

#include "foundation/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

namespace {
platform::Ref<EffectObj::Pool>& SharedPool() {
  static platform::Ref<EffectObj::Pool> pool;
  return pool;
}
}  // namespace

void EffectObj::Register() { platform::ComponentRegistry::Register<EffectObj>("EffectObj"); }

void EffectObj::set_effectsPool(Pool* pool) { SharedPool() = pool; }
EffectObj::Pool* EffectObj::effectsPool() { return SharedPool().get(); }

EffectObj::Pool* EffectObj::pool() const {
  if (Pool* own = pool_.get()) return own;
  return effectsPool();
}

void EffectObj::PushToPool() {
  platform::SceneObject& object = sceneObject();
  object.SetActive(false);
  Pool* target = pool();
  if (target == nullptr) {
    platform::Log::Warning("EffectObj " + object.name() + " has no pool to return to; destroyed");
    platform::Destroy(&object);
    return;
  }
  // The cache life counts from the return: an instance that played long still waits its full five minutes.
  ResetLiveStartTime();
  target->PushToCachePool(object.name(), this);
}

void EffectObj::RealDispose() { platform::Destroy(&sceneObject()); }

void EffectObj::SetObjParent(platform::Transform* parent) { transform().SetParent(parent, false); }

void EffectObj::Serialize(platform::FieldSet& fields) {
  fields.Field("time", time);
  fields.Field("IsNeedTime", IsNeedTime);
  fields.Field("localScale", localScale);
}

void EffectObj::OnEnable() { startTime = TimeManager::GetCurrentClientTimestamp(); }

void EffectObj::Update() {
  if (!IsNeedTime || !(time > 0.0f)) return;
  auto played = static_cast<float>(TimeManager::GetCurrentClientTimestamp() - startTime);
  if (played > time * 1000.0f) PushToPool();
}

}  // namespace Vantor
