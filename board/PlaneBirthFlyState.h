#pragma once

#include <any>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneDataModel;

/// A new plane flies out of its cell by an offset, then fires. Both of its times come from the level
/// generator, the flight's first and the wait after it second, so a replay draws them in the same order.
class PlaneBirthFlyState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  PlaneBirthFlyState() : IBaseState(GemstoneState::PlaneBirthFly) {}

  /// `userData` is the offset (a Vector3) in the board's space.
  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;

  platform::Vector3 flyOffset;
  /// The two draws of the last flight: its duration and the wait after it.
  float flyTime = 0.0f;
  float fireDelay = 0.0f;
};

}  // namespace Vantor
