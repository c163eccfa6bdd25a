#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/GameSetting.h"
#include "play/IUserDataService.h"

namespace Vantor {

/// The player data as the server returns it at login and reload (LoginResponse reads it). A member that
/// the answer did not hold stays empty (a list absent from the answer is not an empty list), so the merge
/// can tell "the server has none" from "the server did not say".
class UserBaseData {
 public:
  std::string UserId;
  std::string UserName;
  std::string RefreshToken;
  int32_t RefreshType = 0;
  int32_t Level = 0;
  int32_t BulterGiftLevel = 0;
  std::optional<ItemCounts> BagItemDict;
  std::optional<ItemEndTimes> UnlimitedItemDict;
  std::optional<std::vector<FreeLife>> FreeLives;
  int32_t SuperBallLevel = 0;
  std::optional<std::string> ABMode;
  std::optional<std::string> AIMode;
  std::optional<int32_t> Ability;
  /// Kept as the server sends them; nothing reads them.
  std::vector<int32_t> IntParams;
  std::vector<std::string> StringParams;
};

}  // namespace Vantor
