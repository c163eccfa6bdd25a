#pragma once

namespace Vantor {

/// A running combination of two special items, stepped by the board controller each level frame. The
/// combination code owns it and registers it with GemController::addComboItemContainer while it runs; it may
/// unregister itself from inside its step.
class IComboItemContainer {
 public:
  virtual ~IComboItemContainer() = default;
  virtual void UpdateFrame(float dt) = 0;
};

}  // namespace Vantor
