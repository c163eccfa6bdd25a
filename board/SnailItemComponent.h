#pragma once

#include "board/GemstoneComponent.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// What the snail's roll needs of the snail: one roll step's cell offset (x < 0 rolls left), the wait before
/// rolling starts, the rolling speed and the stop notice. The snail item fills in its behaviour.
class SnailItemComponent : public GemstoneComponent {
 public:
  platform::Vector2Int rollOffset{-1, 0};
  /// Units per second, shared by every snail.
  static inline float rollSpeed = 5.0f;

  virtual float GetRollPrepareTime() const { return 0.0f; }
  virtual void OnRollStop() {}
};

}  // namespace Vantor
