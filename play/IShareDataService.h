#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vantor {

/// The scripts' configuration row of a level, as the scripts' reader returned it.
struct LevelConfig {
  /// Two integers separated by a comma, or "".
  std::string step_fix;
  std::string step_fix_b;
  int32_t difficulty_control = 0;
  int32_t id = 0;
  int32_t type = 0;
  int32_t difficulty = 0;
};

/// The scripts' shared configuration as the level sees it. Nothing (or "") while the scripts have handed over
/// no reader, or their reader lacks the function.
class IShareDataService {
 public:
  virtual ~IShareDataService() = default;
  virtual std::optional<LevelConfig> GetLevelConfig(int32_t level) = 0;
  virtual std::optional<LevelConfig> GetSpecialConfig(const std::string& name) = 0;
  virtual std::string GetLevelAdjustId(int32_t level) = 0;
};

}  // namespace Vantor
