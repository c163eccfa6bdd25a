#pragma once

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"

namespace Vantor {

class GemstoneDataModel;

/// A piece flown by its own item kind: the key alone; its entry does nothing.
class GemGeneralFlyState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemGeneralFlyState() : IBaseState(GemstoneState::GeneralFly) {}
};

}  // namespace Vantor
