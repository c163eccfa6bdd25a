/*
 * Ends a piece in a fixed order: count it, kill its connected parts, take it off the grid if
 * asked, then kill it.
 */
#include "components/EntityFinish.h"

#include "board/BoardServices.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneHelper.h"
#include "platform/core/Ref.h"

namespace Vantor {

void EntityFinish::FinishSelf(GemstoneEntity& piece, bool leaveBoardFirst) {
  // A piece already destroyed is not counted again.
  if (piece.isDestroy) return;
  const platform::Ref<Gemstone> ref(&piece);
  IGemManagerServices& level = BoardServices::GemManager();
  level.hitCellItem(ref);
  GemstoneHelper::TryDisposeConnectChildren(&piece);
  if (leaveBoardFirst) level.SetDelayDisposeStone(ref, true, kEarlyRemovalLimit);
  piece.KillSelf();
}

}  // namespace Vantor
