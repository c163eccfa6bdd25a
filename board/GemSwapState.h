#pragma once

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"

namespace Vantor {

class GemstoneDataModel;

/// A piece being swapped: the key alone; the swap animation belongs to the board controller.
class GemSwapState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemSwapState() : IBaseState(GemstoneState::Swaping) {}
};

}  // namespace Vantor
