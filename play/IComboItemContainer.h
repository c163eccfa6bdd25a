#pragma once

namespace Vantor {

namespace platform {
class Component;
}

/// A running combination of two special items, stepped by the board controller each level frame. The
/// combination code owns it and registers it with GemController::addComboItemContainer while it runs; it may
/// unregister itself from inside its step.
class IComboItemContainer {
 public:
  virtual ~IComboItemContainer() = default;
  virtual void UpdateFrame(float dt) = 0;
  /// The combination's damage target component, whose cells stay locked in the board target table while it
  /// runs; null without one.
  virtual platform::Component* targetComponent() const { return nullptr; }
};

}  // namespace Vantor
