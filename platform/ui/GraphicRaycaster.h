#pragma once

#include "platform/scene/Component.h"

namespace Vantor::platform {

/// Lets the pointer reach the graphics of the canvas it sits on and of the canvases nested in it. A canvas
/// without one above its graphics shows them but lets the pointer through.
class GraphicRaycaster : public Component {
 public:
  /// Graphics turned away from the viewer are not hit.
  bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
  void set_ignoreReversedGraphics(bool on) { ignoreReversedGraphics_ = on; }

  void Serialize(FieldSet& fields) override;

 private:
  bool ignoreReversedGraphics_ = true;
};

}  // namespace Vantor::platform
