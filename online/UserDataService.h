#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/GameSetting.h"
#include "online/NetResult.h"
#include "play/IUserDataService.h"

namespace Vantor {

class Timer;

/// The player data service: forwards to UserDataManager, marks what changed, merges the server's copy at
/// login and reload (InitBaseData), and once a second sends the marked changes to the server.
///
///  - The sync timer (1 s, without end, on TimeManager) is made at the first InitBaseData. A tick does
///    nothing while no user id is known; otherwise it sends at most one "user_data_save" and one "item_save"
///    (type 0, the current values of the marked ids), then lets ended timed items expire.
///  - A sync message that fails in transport (server code -1) marks what it carried again, so the next tick
///    sends it anew with the values of that moment: a failing gateway loses no change. A message the gate
///    drops before login stays dropped.
///  - The server's copy: the server wins when it refreshes the data with a new token or has the higher level;
///    a lower server level gets the local copy pushed (type 1); at equal levels the differences go out as an
///    update (type 0, sent even when empty). A list the answer does not hold leaves the local one as it is.
/// Registered under IUserDataService; main thread only. Keep it for the whole run: its timer and its result
/// handlers end with it.
class UserDataService final : public IUserDataService {
 public:
  UserDataService();
  ~UserDataService() override;
  UserDataService(const UserDataService&) = delete;
  UserDataService& operator=(const UserDataService&) = delete;

  std::string GetUserId() override;
  std::string GetUserName() override;
  void SetUserId(const std::string& id) override;
  void SetRegisterTime(int32_t time) override;
  int32_t GetRegisterTime() override;
  std::string GetGoogleAccount() override;
  void SetGoogleAccount(const std::string& account) override;
  std::string GetUserABMode() override;
  int32_t GetUserAbility() override;
  void Init(std::function<void()> finish) override;
  void SaveLocalData() override;
  void InitBaseData(const UserBaseData& server) override;
  void SetBagItems(const ItemCounts& items) override;
  void SetUnlimitedItems(const ItemEndTimes& items) override;
  int64_t GetUnlimitedItem(int32_t id) override;
  void SetLevel(int32_t level, bool syncServer) override;
  int32_t GetLevel() override;
  void SetKingsLevel(int32_t level) override;
  int32_t GetKingsLevel() override;
  void SetBulterGiftLevel(int32_t level) override;
  int32_t GetBulterGiftLevel() override;
  /// Brings the lives to `life`: adds the difference (up to the maximum) or takes it.
  void SetLife(int32_t life) override;
  void AddLife(int32_t count, bool broadcast, bool isFlashTime) override;
  bool SubLife(int32_t count) override;
  int32_t GetLife() override;
  int32_t GetMaxLife() override;
  int32_t GetLastLifeTime() override;
  void AddBagItem(int32_t id, int32_t count, const std::string& eventType) override;
  bool SubBagItem(int32_t id, int32_t count, const std::string& eventType) override;
  int32_t GetBagItemCount(int32_t id) override;
  void AddUnlimitedItemTime(int32_t id, int32_t itemId, int64_t seconds) override;
  void SetUnlimitedItemEnd(int32_t id) override;
  bool GetBooster(int32_t index) override;
  void SetBooster(int32_t index, int32_t value) override;
  std::vector<FreeLife> GetFreeLives() override;
  bool UseFreeLife(int32_t helpId) override;
  /// Replaces the free lives from a JSON array of {"id", "user_id", "user_name"}; anything else is logged
  /// and changes nothing.
  void UpdateFreeLifeByJson(const std::string& json) override;
  void SetLevelAdRewarded(int32_t level) override;
  bool IsLevelAdRewarded(int32_t level) override;
  void SetJsonConfig(const std::string& key, const std::string& json) override;
  std::string GetJsonConfig(const std::string& key) override;
  void SetIntConfig(const std::string& key, int32_t value) override;
  int32_t GetIntConfig(const std::string& key) override;
  /// Back to a new player's data (level 1, the starting gold, no timed items or free lives), saved, and
  /// sent to the server in full.
  void ResetUserData() override;
  void SetLightingEventStartTime(const std::string& time) override { lightingEventStartTime = time; }
  std::string GetLightingEventStartTime() override { return lightingEventStartTime; }
  int32_t GetButlersGitLv() override;
  void TempResetButlersGitLv() override;
  std::map<std::string, std::string> GetGemstoneConfig() override;
  std::vector<std::pair<int32_t, int32_t>> GetBagItems() override;
  /// The end times in milliseconds, as the level's sync sends them.
  std::vector<std::pair<int32_t, int64_t>> GetUnlimitedItems() override;

  /// The "gold_event" log record of a change of the gold.
  void SendGoldChangeLog(int32_t change, int32_t current, const std::string& eventType);
  /// One sync step, as the timer runs it each second.
  void SyncData();

  bool baseDataDirty = false;
  /// Never set: used free lives are remembered but not reported to the server.
  bool freeLivesDirty = false;
  /// Ids changed since the last sync, in the order of their first change.
  std::vector<int32_t> updateBagItem;
  std::vector<int32_t> updateUnlimitedItem;
  std::vector<FreeLife> updateFreeLives;
  std::shared_ptr<Timer> syncDataTimer;
  std::string lightingEventStartTime;

 private:
  struct Sent {
    std::vector<int32_t> items;
    std::vector<int32_t> timedItems;
  };

  void MarkItem(int32_t id);
  void MarkUnlimitedItem(int32_t id);
  void ClearMarks();
  void SendUserData();
  void SendAllItems();
  void SendItemUpdate(const ItemCounts& items, const ItemEndTimes& timedItems);
  void OnUserDataResult(const NetResult& result);
  void OnItemResult(const NetResult& result);

  // The sync messages queued and not yet answered, oldest first.
  int32_t userDataInFlight_ = 0;
  std::deque<Sent> itemsInFlight_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantor
