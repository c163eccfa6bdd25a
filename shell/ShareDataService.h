#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/script/ScriptRef.h"
#include "play/IShareDataService.h"

namespace Vantor {

/// The reader table the scripts hand over for the level configuration, with its functions "getLevelConfig"
/// (level number), "getSpecialLevelConfig" (level name) and "getLevelAdjustId" (level number). A reader that
/// fails is logged by the script call and reads as nothing.
class ShareDataManager {
 public:
  ShareDataManager() = delete;

  /// Replaces the reader (nil clears it).
  static void SetLuaConfigReader(platform::ScriptTable table) { luaConfigReader = std::move(table); }
  static std::optional<LevelConfig> GetLevelConfig(int32_t id);
  static std::optional<LevelConfig> GetSpecialConfig(const std::string& byteName);
  /// "" without a reader or without its function.
  static std::string GetLevelAdjustId(int32_t id);

  static inline platform::ScriptTable luaConfigReader;
};

/// The board's view of the scripts' shared data: each call forwards to ShareDataManager.
class ShareDataService final : public IShareDataService {
 public:
  std::optional<LevelConfig> GetLevelConfig(int32_t id) override { return ShareDataManager::GetLevelConfig(id); }
  std::optional<LevelConfig> GetSpecialConfig(const std::string& byteName) override {
    return ShareDataManager::GetSpecialConfig(byteName);
  }
  std::string GetLevelAdjustId(int32_t id) override { return ShareDataManager::GetLevelAdjustId(id); }
};

}  // namespace Vantor
