/*
 * Sizes an object so that its sprite fills the camera's view. SetSpriteScale works from the window
 * and camera as they are at the call, so a later change of either needs another call.
 */
#include "shell/SpriteScaler.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace pf = platform;

void SpriteScaler::Register() { pf::ComponentRegistry::Register<SpriteScaler>(kTypeName); }

void SpriteScaler::Serialize(pf::FieldSet& fields) { fields.Field("targetCamera", targetCamera); }

void SpriteScaler::SetSpriteScale() {
  auto* renderer = sceneObject().GetComponent<pf::SpriteRenderer>();
  pf::Sprite* sprite = renderer ? renderer->sprite() : nullptr;
  pf::Camera* camera = targetCamera ? targetCamera.get() : pf::Camera::main();
  if (sprite == nullptr || camera == nullptr) return;
  const pf::Vector2 size = sprite->worldSize();
  // Guards the two divisions below; an empty sprite leaves the scale alone.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const float viewHeight = camera->orthographicSize() * 2.0f;
  const float aspect = pf::Screen::height() > 0
                           ? static_cast<float>(pf::Screen::width()) / static_cast<float>(pf::Screen::height())
                           : 1.0f;
  const float viewWidth = viewHeight * aspect;
  // The larger ratio wins, so the sprite may overhang one side: a 16 x 10 view and a 4 x 5 sprite
  // give max(4, 2) = 4.
  const float scale = std::max(viewWidth / size.x, viewHeight / size.y);
  transform().set_localScale({scale, scale, 1.0f});
}

}  // namespace Vantor
