#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

/// One row of "common_level.json": a level of the level sequence and the file behind it.
struct CommonLevelConfig {
  int32_t id = 0;
  int32_t bytes_name = 0;  // the level file number
  int32_t type = 0;
  int32_t step_max = 0;  // moves
  int32_t difficulty_level = 0;
  std::string step_fix;
  std::string step_fix_b;
  float gold_control = 0.0f;
  int32_t order = 0;   // place in the group A sequence; 0 = not in it
  int32_t orderb = 0;  // place in the group B sequence; 0 = not in it
};

}  // namespace Vantor
