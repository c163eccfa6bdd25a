#pragma once

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {

// A headless scene (1080 x 1920 screen) with the render components registered, the built-in sorting layers
// and a 2 x 1 world-unit sprite (200 x 100 pixels at 100 pixels per unit, centred).
class RenderTest : public SceneTest {
 protected:
  RenderTest() {
    RegisterRenderComponents();
    SortingLayers::Reset();
    texture_ = Texture::Create("gems", 512, 512);
    sprite_ = Sprite::Create(texture_, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100.0f, "gem");
  }
  ~RenderTest() override { SortingLayers::Reset(); }

  // An orthographic camera looking at (x, y) from z = -10.
  Camera* MakeCamera(const std::string& name, float size, Vector2 at, const std::string& tag = "MainCamera") {
    SceneObject* object = SceneObject::Create(name);
    object->set_tag(tag);
    object->transform().set_position({at.x, at.y, -10.0f});
    Camera* camera = object->AddComponent<Camera>();
    camera->set_orthographicSize(size);
    return camera;
  }
  SpriteRenderer* MakeSprite(const std::string& name, Vector3 at, const std::string& layer = "Default",
                             int32_t order = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->transform().set_position(at);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->set_sprite(sprite_.get());
    renderer->set_sortingLayerName(layer);
    renderer->set_sortingOrder(order);
    return renderer;
  }

  std::shared_ptr<Texture> texture_;
  std::unique_ptr<Sprite> sprite_;
};

}  // namespace Vantor::platform
