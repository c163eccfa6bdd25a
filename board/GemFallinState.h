#pragma once

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneDataModel;

/// The falling state. It keeps the cell to fall to (ChangeFallin); the accelerated fall, the queueing and the
/// landing come with the piece states' own behaviour.
class GemFallinState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemFallinState() : IBaseState(GemstoneState::Fallin) {}

  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;

  platform::Vector2Int fallInTarget;
};

}  // namespace Vantor
