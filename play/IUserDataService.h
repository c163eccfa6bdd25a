#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

/// The player data as the level sees it. The butler gift level and the piece configuration map, which the
/// player data keeps, are read through here too.
class IUserDataService {
 public:
  virtual ~IUserDataService() = default;
  virtual int32_t GetLife() = 0;
  virtual int32_t GetLevel() = 0;
  virtual std::string GetLightingEventStartTime() = 0;
  virtual void SaveLocalData() = 0;
  /// The butler gift level (the temporary one while it is set), and the reset of the temporary one.
  virtual int32_t GetButlersGitLv() = 0;
  virtual void TempResetButlersGitLv() = 0;
  virtual std::map<std::string, std::string> GetGemstoneConfig() = 0;

  // What the level's syncs post to the game server; a player data without them posts zeros and empty lists.
  virtual int32_t GetBulterGiftLevel() { return 0; }
  virtual int32_t GetKingsLevel() { return 0; }
  /// The bag: item id and count, in the player data's order.
  virtual std::vector<std::pair<int32_t, int32_t>> GetBagItems() { return {}; }
  /// The time-limited items: item id and end time in client milliseconds, in the player data's order.
  virtual std::vector<std::pair<int32_t, int64_t>> GetUnlimitedItems() { return {}; }
};

}  // namespace Vantor
