#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

/// One row of "mechanism.json": a tile kind, its piece type and its multi-cell shape.
struct MechanismData {
  int32_t id = 0;
  int32_t tiledId = 0;
  int32_t shake = 0;
  int32_t gemstoneType = 0;
  std::string connect;  // tile ids of the shape's other cells, "|" between them
  int32_t size = 0;     // cells per row of the shape
  int32_t size_h = 0;
  int32_t mini_version = 0;
  int32_t destructible = 0;
  std::string level_res;
  int32_t tempTiledId = 0;
  int32_t floor = 0;
};

}  // namespace Vantor
