#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Scales its object so that the sprite of its renderer covers the view of an orthographic camera (the
/// given one, else the main camera), keeping the sprite's proportions. Without a sprite or a camera it
/// leaves the object as it is.
class SpriteScaler : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SpriteScaler";
  static void Register();

  platform::Ref<platform::Camera> targetCamera;

  void SetSpriteScale();

  void Serialize(platform::FieldSet& fields) override;
};

}  // namespace Vantor
