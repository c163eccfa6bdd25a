/*
 * Counts `timer` down by the frame's delta time and destroys the owning scene object at zero,
 * unless its destruction has already begun.
 */
#include "scene_effects/EffectTimer.h"

#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void EffectTimer::Serialize(platform::FieldSet& fields) { fields.Field("timer", timer); }

void EffectTimer::Update() {
  timer -= platform::Time::deltaTime();
  if (timer <= 0.0f && !sceneObject().isDestroying()) platform::Destroy(&sceneObject());
}

}  // namespace Vantor
