#pragma once

#include "board/GemstoneComponent.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneEntity;

/// What the totem's ray needs of the totem: the arrow's direction (its x sign gives the ray's side) and the
/// totem piece. The totem item fills in its behaviour.
class TotemItemComponent : public GemstoneComponent {
 public:
  platform::Vector3 arrowDirNormal{1.0f, 0.0f, 0.0f};
  platform::Ref<GemstoneEntity> gemstoneEntity;
};

}  // namespace Vantor
