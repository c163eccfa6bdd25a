#pragma once

#include "platform/scene/Component.h"

namespace Vantor {

/// Removes its own scene object once `timer` seconds of game time have run out.
class EffectTimer : public platform::Component {
 public:
  static constexpr const char* kTypeName = "EffectTimer";

  /// Seconds left.
  float timer = 0.0f;

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;
};

}  // namespace Vantor
