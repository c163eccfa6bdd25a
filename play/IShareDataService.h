#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vantor {

/// The scripts' configuration row of a level.
struct LevelConfig {
  std::string step_fix;
  std::string step_fix_b;
  int32_t difficulty_control = 0;
};

/// The scripts' shared configuration as the level sees it.
class IShareDataService {
 public:
  virtual ~IShareDataService() = default;
  virtual std::optional<LevelConfig> GetLevelConfig(int32_t level) = 0;
  virtual std::optional<LevelConfig> GetSpecialConfig(const std::string& name) = 0;
};

}  // namespace Vantor
