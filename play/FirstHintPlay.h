#pragma once

#include <functional>

#include "platform/core/Vector.h"

namespace Vantor {

class GemManager;

/// Hears the move about to be made: the cells it goes from and to (an item used where it stands: both the same).
using HintMoveWatcher = std::function<void(platform::Vector2Int from, platform::Vector2Int to)>;

/// Makes the first move of a fresh hint search on an idle board, as a player following the hints would: the
/// first hint's moving gem swiped towards its swipe. A search that finds two special items side by side lists
/// that pair and leaves out the plain lines of three, and the level does not shuffle a board with a special
/// item in reach: so with no match offered, the first pair is swiped together, else the first special item
/// the search found is used where it stands (the board is idle, so the search listed only pieces at rest).
/// False, with nothing done, when the search offers none of these.
bool PlayFirstHint(GemManager& manager, const HintMoveWatcher& watch = {});

}  // namespace Vantor
