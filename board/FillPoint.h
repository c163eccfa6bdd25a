#pragma once

#include <cstdint>

namespace Vantor {

/// One refill entry of a column: the fill point's cell and the cell that receives new pieces.
struct FillPoint {
  /// 1 plain fill point, 2 drop fill point (the board controller may move its drop cell down).
  int32_t Type = 1;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t DropX = 0;
  int32_t DropY = 0;
};

}  // namespace Vantor
