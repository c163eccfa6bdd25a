/*
 * Unlocks the piece's data model when it enters the disposed state.
 */
#include "board/GemDisposeState.h"

#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"

namespace Vantor {

void GemDisposeState::OnEnter(GemstoneDataModel* model, const std::any&) { model->Unlock(); }

}  // namespace Vantor
