#pragma once

#include "board/Gemstone.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// The "ItemSwap" message: an item piece moved by a swap, and the cell it came from.
struct ItemSwapArgs {
  platform::Ref<Gemstone> ItemGemstone;
  platform::Vector2Int FromPos;
};

}  // namespace Vantor
