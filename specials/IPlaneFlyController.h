#pragma once

#include <cstdint>

#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// The phases of one flight. A flight that has arrived stays Landed.
enum class PlaneFlyState : int32_t { None = 0, TakeOff = 1, Flying = 2, Landing = 3, Landed = 4 };

/// Flies an item from its start to a target piece or position along a curve in board space. It moves no scene
/// object itself: the owner places the piece from the running event and reacts to the finish event.
class IPlaneFlyController {
 public:
  virtual ~IPlaneFlyController() = default;

  virtual void DoFly(Gemstone* source, Gemstone* target, float takeOffTime) = 0;
  virtual void DoFly(Gemstone* source, platform::Vector3 target, float takeOffTime) = 0;
  /// Follows another piece; a missing piece is ignored.
  virtual void ChangeTarget(Gemstone* piece) = 0;
  virtual void ChangeTarget(platform::Vector3 position) = 0;
  /// True once a flight has started, also after it has landed.
  virtual bool IsFlying() const = 0;
  virtual void Update(float dt) = 0;
  /// A landing flight keeps its target.
  virtual bool CanChangeTarget() const = 0;
  virtual int32_t GetTargetInstanceId() const = 0;
  virtual PlaneFlyState GetState() const = 0;
};

}  // namespace Vantor
