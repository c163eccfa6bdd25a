#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/GameSetting.h"
#include "assets/LevelRecords.h"

namespace Vantor {

class UserBaseData;

/// Item id to count, in the order the items came: that order reaches the saved data and the server messages.
using ItemCounts = RecordMap<int32_t, int32_t>;
/// Timed item id to the time its effect ends, seconds since 1970, in the order the items came.
using ItemEndTimes = RecordMap<int32_t, int64_t>;

/// The player data service: the player's data as the scripts and the level see it. The operations stand in
/// the service's slot order; the ones after them are what the level reads besides.
class IUserDataService {
 public:
  virtual ~IUserDataService() = default;

  virtual std::string GetUserId() = 0;
  virtual std::string GetUserName() = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetRegisterTime(int32_t time) = 0;
  virtual int32_t GetRegisterTime() = 0;
  virtual std::string GetGoogleAccount() = 0;
  virtual void SetGoogleAccount(const std::string& account) = 0;
  virtual std::string GetUserABMode() = 0;
  virtual int32_t GetUserAbility() = 0;
  /// Loads the stored player data; `finish` runs when it is ready.
  virtual void Init(std::function<void()> finish) = 0;
  virtual void SaveLocalData() = 0;
  /// Merges the server's copy of the player data (after a login or a reload).
  virtual void InitBaseData(const UserBaseData& server) = 0;
  virtual void SetBagItems(const ItemCounts& items) = 0;
  virtual void SetUnlimitedItems(const ItemEndTimes& items) = 0;
  /// Seconds left of a timed item, never below 0.
  virtual int64_t GetUnlimitedItem(int32_t id) = 0;
  virtual void SetLevel(int32_t level, bool syncServer) = 0;
  virtual int32_t GetLevel() = 0;
  virtual void SetKingsLevel(int32_t level) = 0;
  virtual int32_t GetKingsLevel() = 0;
  virtual void SetBulterGiftLevel(int32_t level) = 0;
  virtual int32_t GetBulterGiftLevel() = 0;
  virtual void SetLife(int32_t life) = 0;
  virtual void AddLife(int32_t count, bool broadcast, bool isFlashTime) = 0;
  virtual bool SubLife(int32_t count) = 0;
  virtual int32_t GetLife() = 0;
  virtual int32_t GetMaxLife() = 0;
  /// Seconds to the next life; 0 at the maximum.
  virtual int32_t GetLastLifeTime() = 0;
  virtual void AddBagItem(int32_t id, int32_t count, const std::string& eventType) = 0;
  virtual bool SubBagItem(int32_t id, int32_t count, const std::string& eventType) = 0;
  virtual int32_t GetBagItemCount(int32_t id) = 0;
  virtual void AddUnlimitedItemTime(int32_t id, int32_t itemId, int64_t seconds) = 0;
  virtual void SetUnlimitedItemEnd(int32_t id) = 0;
  virtual bool GetBooster(int32_t index) = 0;
  virtual void SetBooster(int32_t index, int32_t value) = 0;
  virtual std::vector<FreeLife> GetFreeLives() = 0;
  virtual bool UseFreeLife(int32_t helpId) = 0;
  virtual void UpdateFreeLifeByJson(const std::string& json) = 0;
  virtual void SetLevelAdRewarded(int32_t level) = 0;
  virtual bool IsLevelAdRewarded(int32_t level) = 0;
  virtual void SetJsonConfig(const std::string& key, const std::string& json) = 0;
  virtual std::string GetJsonConfig(const std::string& key) = 0;
  virtual void SetIntConfig(const std::string& key, int32_t value) = 0;
  virtual int32_t GetIntConfig(const std::string& key) = 0;
  virtual void ResetUserData() = 0;
  virtual void SetLightingEventStartTime(const std::string& time) = 0;
  virtual std::string GetLightingEventStartTime() = 0;

  /// The butler gift level (the held-back one while it is set), and holding the level back at a level's start.
  virtual int32_t GetButlersGitLv() = 0;
  virtual void TempResetButlersGitLv() = 0;
  /// The developer board configuration ("config.txt").
  virtual std::map<std::string, std::string> GetGemstoneConfig() = 0;

  // What the level's syncs post to the game server besides the levels; a player data without them posts empty
  // lists.
  /// The bag: item id and count, in the player data's order.
  virtual std::vector<std::pair<int32_t, int32_t>> GetBagItems() { return {}; }
  /// The time-limited items: item id and end time in client milliseconds, in the player data's order.
  virtual std::vector<std::pair<int32_t, int64_t>> GetUnlimitedItems() { return {}; }
};

}  // namespace Vantor
