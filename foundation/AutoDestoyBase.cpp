/*
 * Update adds up frame time until the limit and calls Expire once; OnEnable rearms it, so a pooled
 * effect gets a full count on reuse.
 */
#include "foundation/AutoDestoyBase.h"

#include "foundation/EffectObj.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void AutoDestoyBase::Serialize(platform::FieldSet& fields) { fields.Field("time", time); }

void AutoDestoyBase::OnEnable() {
  elapsed_ = 0.0f;
  expired_ = false;
}

void AutoDestoyBase::Update() {
  if (expired_) return;
  elapsed_ += platform::Time::deltaTime();
  if (elapsed_ < time) return;
  // Set before Expire so that later frames cannot end the object again.
  expired_ = true;
  Expire();
}

void AutoDestoyBase::Expire() {
  if (auto* effect = GetComponent<EffectObj>()) {
    effect->PushToPool();
    return;
  }
  platform::Destroy(&sceneObject());
}

}  // namespace Vantor
