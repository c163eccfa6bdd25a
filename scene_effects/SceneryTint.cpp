/*
 * Writes the serialized color into the material of the renderer on the same object at wake-up;
 * without a renderer nothing happens.
 */
#include "scene_effects/SceneryTint.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void SceneryTint::Serialize(platform::FieldSet& fields) { fields.Field("color", color); }

void SceneryTint::Awake() {
  if (auto* renderer = GetComponent<platform::Renderer>()) renderer->material().set_color(color);
}

}  // namespace Vantor
