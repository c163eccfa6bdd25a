#pragma once

#include "board/GemstoneComponent.h"

namespace Vantor {

/// A component with no behaviour of its own (no listeners, no frame work); no kind receives it.
class ShuttersItemComponent : public GemstoneComponent {
 public:
  ShuttersItemComponent() : GemstoneComponent("ShuttersItemComponent") {}
};

}  // namespace Vantor
