#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/GameSetting.h"
#include "play/IUserDataService.h"

namespace Vantor::platform {
class BinaryFilePreferences;
}

namespace Vantor {

/// The player's data in memory, kept in the global preference store (BinaryFilePreferences::Global):
/// user id, login token, levels, the butler gift level, items, timed items, lives with their refill clock,
/// free lives from friends, levels whose reward video was watched, and free keys for the scripts.
///
///  - Process-wide, main thread only; Init loads it, once per run unless `needReload` asks again.
///  - Every setter writes its key and saves the store at once, except SetToken, SetBagItems and the expiry of
///    timed items, which reach the store with the next SaveUseData or item write.
///  - Time is the server time in seconds (TimeManager's, or the device clock while there is no clock).
///  - The stored data is outside input: an unreadable list is logged and read as empty, an entry of the
///    wrong kind is logged and skipped; nothing stored is ever a crash.
/// The player data service (UserDataService) forwards here and syncs the changes with the server.
class UserDataManager {
 public:
  UserDataManager() = delete;

  static constexpr int32_t LifeConfigId = 1000020;
  static constexpr int32_t GoldId = 1000021;
  /// The timed item that raises the life maximum while it runs.
  static constexpr int32_t LifeMaxItemId = 1000022;
  static constexpr int32_t LifeCd = 600;
  static constexpr int32_t kMaxLife = 5;
  static constexpr int32_t kMaxLifeWithItem = 8;
  static constexpr int32_t kMaxStoredButlerLevel = 5;
  static constexpr int32_t kBoosterSlots = 3;

  /// Loads the stored data (once; again after needReload), then calls `finish`. A load already done calls
  /// `finish` at once, so a return to the login goes on.
  static void Init(const std::function<void()>& finish);
  /// Reads the four settings (music, effects, vibration, hint).
  static void InitGameSetting();
  /// Writes every value and saves the store.
  static void SaveUseData();

  /// The user id, read from the store on first use.
  static const std::string& UserId();
  static void set_UserId(std::string id);
  /// True once a user id is known.
  static bool IsLoginSuccess();
  static const std::string& GetToken() { return Token; }
  static void SetToken(std::string token) { Token = std::move(token); }

  // items
  static const ItemCounts& GetBagItems() { return BagItem; }
  /// Replaces the items; the lives follow the item that stores them when the map holds it.
  static void SetBagItems(const ItemCounts& items);
  static int32_t GetBagItem(int32_t id);
  static void AddBagItem(int32_t id, int32_t count);
  /// False, and nothing changes, when the item is absent or has fewer than `count`.
  static bool SubBagItem(int32_t id, int32_t count);

  // timed items
  static const ItemEndTimes& GetUnlimitedItems() { return UnlimitedItem; }
  static void SetUnlimitedItem(const ItemEndTimes& items);
  static int64_t GetUnlimitedItemEndTime(int32_t id);
  /// Seconds left, never below 0.
  static int64_t GetUnlimitedItem(int32_t id);
  /// Adds `seconds` to the end of item `id` (from now when it has ended) and reports the new end for `itemId`.
  static void AddUnlimitedItem(int32_t id, int32_t itemId, int64_t seconds);
  /// Ends a timed item now (only when present).
  static void SubUnlimitedItem(int32_t id);
  /// Removes the items that have ended, reporting each with the end 0; the store is not written.
  static void CheckUnlimitItem();

  // lives
  static int32_t GetLife();
  static int32_t GetMaxLife();
  /// Adds the lives the refill clock has earned since `LifeTime`.
  static int32_t UpdateLife();
  static void SaveLife();
  static void AddLife(int32_t count, bool broadcast, bool isFlashTime);
  static bool SubLife(int32_t count);
  /// Seconds to the next life; 0 at the maximum.
  static int32_t GetLastLifeTime();
  static void SetLastLifeTime(int32_t time);

  // levels
  static int32_t GetLevel() { return Level; }
  static void SetLevel(int32_t level);
  static void AddLevel();
  static int32_t GetKingsLevel() { return kingsLevel; }
  static void SetKingsLevel(int32_t level);

  // butler gift level
  static int32_t GetButlersGitLv();
  static void SetButlersGitLv(int32_t level);
  static void AddButlersGitLv();
  static void ResetButlersGitLv();
  /// At a level's start: holds the level back and stores 0 until the level ends.
  static void TempResetButlersGitLv();

  // boosters (not stored)
  static bool GetBooster(int32_t index);
  static void SetBooster(int32_t index, int32_t value);

  // free lives
  static const std::vector<FreeLife>& GetFreeLives() { return freeLives; }
  static void SetFreeLives(std::vector<FreeLife> lives);
  static void AddFreeLife(const std::vector<FreeLife>& lives);
  /// Takes the free life of `helpId` for one life; none at the maximum or without that free life.
  static std::optional<FreeLife> UseFreeLife(int32_t helpId);

  // levels whose reward video was watched
  static void SetLevelAdRewarded(int32_t level);
  static bool IsLevelAdRewarded(int32_t level) { return RewardedAdLevel.contains(level); }

  // free keys for the scripts
  static void SetJsonConfig(const std::string& key, const std::string& json);
  static std::string GetJsonConfig(const std::string& key);
  static void SetIntConfig(const std::string& key, int32_t value);
  static int32_t GetIntConfig(const std::string& key);

  /// The developer board configuration: "config.txt" in `configFolder` (the current folder when empty).
  static std::map<std::string, std::string> GetGemstoneConfig();
  /// The same from the file's text: a text of one line or less gives nothing; blanks are removed from each
  /// line; a line holding "=" gives, from its text before the first "-", the key before "=" and the value
  /// after it. The first line with a key seen before or without a value ends the reading.
  static std::map<std::string, std::string> ParseGemstoneConfig(const std::string& text);

  /// The A/B test group of a device id: "b" for a last character that is a letter, "8" or "9"; else "a".
  static std::string ABModeOf(const std::string& deviceId);
  /// The server time now in seconds since 1970.
  static int64_t NowSeconds();
  static platform::BinaryFilePreferences& Store();
  /// Every value back at its start (tests; the store is left alone).
  static void Reset();

  static inline std::string userId;
  static inline std::string UserName;
  /// The login token; compared with each answer's "refresh_token", never logged.
  static inline std::string Token;
  static inline int32_t UserAbility = -2;
  static inline std::string aiMode;
  static inline std::string abMode = "a";
  static inline std::string googleAccount = "-1";
  /// When the player registered, as the login answer tells it (0 before); the log records carry it.
  static inline int64_t registerTime = 0;
  /// Set when the server says the data is stale (server code 1015): the next Init loads again.
  static inline bool needReload = false;
  static inline bool init = false;

  static inline int32_t Life = 0;
  static inline int32_t Level = 1;
  static inline int32_t kingsLevel = 0;
  static inline int32_t ButlersGitLv = 0;
  /// The butler level held back while a level is played (0: none).
  static inline int32_t TempButlersGitLv = 0;
  /// When the next life comes, seconds since 1970.
  static inline int32_t LifeTime = 1;
  static inline int32_t MaxLife = kMaxLife;
  static inline ItemCounts BagItem;
  static inline ItemEndTimes UnlimitedItem;
  static inline std::vector<FreeLife> freeLives;
  static inline std::set<int32_t> RewardedAdLevel;
  static inline std::vector<int32_t> boosters;
  /// The folder of "config.txt"; empty: the current folder (a desktop player's data folder).
  static inline std::string configFolder;

  static inline std::function<void(int32_t id, int32_t count)> OnItemUpdate;
  static inline std::function<void(int32_t id, int64_t endTime)> OnUnlimitItemUpdate;

 private:
  static void LoadStored();
  static void WriteBagItems();
  static void WriteUnlimitedItems();
  static void WriteFreeLives();
  static void WriteRewardedAdLevels();
  static void SaveStore();
  static void PublishLife();
  static int32_t ButlerCap();
};

}  // namespace Vantor
