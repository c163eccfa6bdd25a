#pragma once

#include <any>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneDataModel;

/// The resting state. It keeps a position to take on entry (ChangeIdle with a position); the falls it starts
/// and the deferred light hits it fires come with the piece states' own behaviour.
class GemIdleState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemIdleState() : IBaseState(GemstoneState::Idle) {}

  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;

  bool localPositionFlag = false;
  platform::Vector3 localPosition;
};

}  // namespace Vantor
