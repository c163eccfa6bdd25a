#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Tints the renderer of its object when it wakes: scenery of one colour without a material of its own.
class SceneryTint : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SceneryTint";

  platform::Color color = platform::Color::white();

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;
};

}  // namespace Vantor
