#pragma once

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"

namespace Vantor {

class GemstoneDataModel;

/// The end state: a disposed piece is unlocked and waits for its removal.
class GemDisposeState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemDisposeState() : IBaseState(GemstoneState::Disposed) {}

  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;
};

}  // namespace Vantor
