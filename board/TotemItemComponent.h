#pragma once

#include <string>
#include <utility>

#include "board/GemstoneComponent.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneEntity;

/// What the totem's ray needs of the totem: the arrow's direction (its x sign gives the ray's side) and the
/// totem piece. The totem item fills in its behaviour.
class TotemItemComponent : public GemstoneComponent {
 public:
  explicit TotemItemComponent(std::string name = "TotemItemComponent") : GemstoneComponent(std::move(name)) {}
  platform::Vector3 arrowDirNormal{1.0f, 0.0f, 0.0f};
  platform::Ref<GemstoneEntity> gemstoneEntity;
};

}  // namespace Vantor
