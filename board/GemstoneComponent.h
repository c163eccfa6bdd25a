#pragma once

#include <string>
#include <string_view>

namespace Vantor {

class GemstoneEntity;

/// A part of a component-built piece (logic or display). The entity owns its components.
class GemstoneComponent {
 public:
  virtual ~GemstoneComponent() = default;
  /// Called once when the entity takes the component.
  virtual void OnAttach(GemstoneEntity& entity) { entity_ = &entity; }
  /// An entity-wide event (`value` empty when the event carries none).
  virtual void OnBroadcast(std::string_view eventName, std::string_view value) { (void)eventName, (void)value; }

  GemstoneEntity* entity() const { return entity_; }

 protected:
  GemstoneEntity* entity_ = nullptr;  // the entity owns this component and outlives it
};

}  // namespace Vantor
