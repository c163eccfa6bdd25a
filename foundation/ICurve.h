#pragma once

#include "platform/core/Vector.h"

namespace Vantor {

/// A flight path with its own duration: where the flyer is after `t` seconds. Concrete curves are set
/// up with their SetPoint; the flight code only reads them through here.
class ICurve {
 public:
  virtual ~ICurve() = default;
  /// The position `t` seconds into the flight (clamped to 0 .. GetTotalTime()).
  virtual platform::Vector3 GetPoint(float t) const = 0;
  virtual float GetTotalTime() const = 0;
};

}  // namespace Vantor
