#include "online/UserDataManager.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/DataManager.h"
#include "assets/Global.h"
#include "foundation/TimeManager.h"
#include "online/GameLogUtils.h"
#include "online/OnlineTexts.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/Messenger.h"

namespace Vantor {
namespace {

namespace T = OnlineTexts;
using platform::Format;
using platform::Log;
using Json = nlohmann::json;

// The stored lists are JSON texts of the store. Each reader takes what it can and logs what it cannot.
std::optional<Json> StoredArray(std::string_view key) {
  const std::string text = UserDataManager::Store().GetString(key, "[]");
  std::optional<Json> root = platform::JsonUtils::TryParse(text);
  if (!root || !root->is_array()) {
    Log::Error(Format(T::StoredListUnreadable, key, !root ? T::NotJson : T::NotAnArray));
    return std::nullopt;
  }
  return root;
}

template <typename Int>
std::optional<Int> IntegerMember(const Json& entry, std::string_view name) {
  auto it = entry.find(name);
  if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const uint64_t n = it->get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
    return static_cast<Int>(n);
  }
  const int64_t n = it->get<int64_t>();
  if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max()) return std::nullopt;
  return static_cast<Int>(n);
}

// [{"Key": id, "Value": n}]; an entry whose key or value is not a JSON integer is skipped.
template <typename Map>
Map ReadStoredPairs(std::string_view key) {
  using Value = std::remove_cvref_t<decltype(std::declval<Map>().begin()->second)>;
  Map map;
  const auto root = StoredArray(key);
  if (!root) return map;
  for (const Json& entry : *root) {
    const auto id = entry.is_object() ? IntegerMember<int32_t>(entry, T::PairKey) : std::nullopt;
    const auto value = entry.is_object() ? IntegerMember<Value>(entry, T::PairValue) : std::nullopt;
    if (!id || !value) {
      Log::Warning(Format(T::StoredEntrySkipped, key, entry.dump()));
      continue;
    }
    map.Set(*id, *value);
  }
  return map;
}

template <typename Map>
std::string PairsText(const Map& map) {
  Json list = Json::array();
  for (const auto& [id, value] : map) list.push_back(Json{{T::PairKey, id}, {T::PairValue, value}});
  return list.dump();
}

std::vector<FreeLife> ReadStoredFreeLives() {
  std::vector<FreeLife> lives;
  const auto root = StoredArray(T::PrefFreeLives);
  if (!root) return lives;
  for (const Json& entry : *root) {
    const auto helpId = entry.is_object() ? IntegerMember<int32_t>(entry, T::HelpIdMember) : std::nullopt;
    if (!helpId) {
      Log::Warning(Format(T::StoredEntrySkipped, T::PrefFreeLives, entry.dump()));
      continue;
    }
    FreeLife life;
    life.set_HelpId(*helpId);
    life.set_UserId(platform::JsonUtils::GetString(entry, T::UserIdMember));
    life.set_UserName(platform::JsonUtils::GetString(entry, T::UserNameMember));
    lives.push_back(std::move(life));
  }
  return lives;
}

// Seconds since 1970 in 32 bits, as the lives' clock keeps them (enough until 2038).
int32_t ToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

ConstDataConfig* Constants() { return DataManager::Instance().ConstDataConfig(); }

}  // namespace

platform::BinaryFilePreferences& UserDataManager::Store() { return platform::BinaryFilePreferences::Global(); }

void UserDataManager::SaveStore() { Store().Save(); }

int64_t UserDataManager::NowSeconds() {
  const TimeManager* clock = TimeManager::Existing();
  return (clock != nullptr ? clock->GetServerTimeStamp() : platform::Clock::NowUtcMs()) / 1000;
}

std::string UserDataManager::ABModeOf(const std::string& deviceId) {
  if (deviceId.empty()) return "a";
  const char last = deviceId.back();
  const bool letter = (last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z');
  return letter || last == '8' || last == '9' ? "b" : "a";
}

void UserDataManager::Init(const std::function<void()>& finish) {
  if (needReload) {
    needReload = false;
    init = false;
  }
  if (init) {
    // Loaded already (a return to the login): the caller still waits for its answer.
    if (finish) finish();
    return;
  }
  if (Constants() == nullptr) DataManager::Instance().Init();
  platform::BinaryFilePreferences& store = Store();
  abMode = ABModeOf(store.GetString(T::PrefDeviceUUID, Global::DeviceUUID));
  // The level order of the player's test group.
  if (ConstDataConfig* constants = Constants()) constants->SetAbModeSource([] { return abMode; });
  LoadStored();
  if (Token.empty() && Level == 1 && BagItem.empty()) {
    const ConstDataConfig* constants = Constants();
    AddBagItem(GoldId, constants != nullptr ? constants->GetK1Value(T::DefaultGold, 0) : 0);
  }
  init = true;
  InitGameSetting();
  SaveUseData();
  if (finish) finish();
}

void UserDataManager::LoadStored() {
  platform::BinaryFilePreferences& store = Store();
  Token = store.GetString(T::PrefToken);
  ButlersGitLv = std::min(store.GetInt(T::PrefButlersGitLv, 0), kMaxStoredButlerLevel);
  boosters.assign(kBoosterSlots, 0);
  BagItem = ReadStoredPairs<ItemCounts>(T::PrefBagItem);
  UnlimitedItem = ReadStoredPairs<ItemEndTimes>(T::PrefUnlimitedItem);
  LifeTime = store.GetInt(T::PrefLifeTime, 1);
  Life = BagItem.Get(LifeConfigId, 0);
  Level = store.GetInt(T::PrefLevel, 1);
  kingsLevel = store.GetInt(T::PrefKingsLevel, 0);
  freeLives = ReadStoredFreeLives();
  for (int32_t level : store.GetIntArray(T::PrefRewardedAdLevel)) RewardedAdLevel.insert(level);
}

void UserDataManager::InitGameSetting() { GameSetting::LoadSwitches(); }

void UserDataManager::SaveUseData() {
  platform::BinaryFilePreferences& store = Store();
  store.SetString(T::PrefToken, Token);
  store.SetInt(T::PrefLifeTime, LifeTime);
  store.SetInt(T::PrefButlersGitLv, ButlersGitLv);
  BagItem.Set(LifeConfigId, Life);
  WriteBagItems();
  WriteUnlimitedItems();
  store.SetInt(T::PrefLevel, Level);
  store.SetInt(T::PrefKingsLevel, kingsLevel);
  WriteFreeLives();
  WriteRewardedAdLevels();
  SaveStore();
}

void UserDataManager::WriteBagItems() { Store().SetString(T::PrefBagItem, PairsText(BagItem)); }
void UserDataManager::WriteUnlimitedItems() { Store().SetString(T::PrefUnlimitedItem, PairsText(UnlimitedItem)); }

void UserDataManager::WriteFreeLives() {
  Json list = Json::array();
  for (const FreeLife& life : freeLives)
    list.push_back(
        Json{{T::HelpIdMember, life.HelpId()}, {T::UserIdMember, life.UserId()}, {T::UserNameMember, life.UserName()}});
  Store().SetString(T::PrefFreeLives, list.dump());
}

void UserDataManager::WriteRewardedAdLevels() {
  Store().SetIntArray(T::PrefRewardedAdLevel, std::vector<int32_t>(RewardedAdLevel.begin(), RewardedAdLevel.end()));
}

const std::string& UserDataManager::UserId() {
  if (userId.empty()) userId = Store().GetString(T::PrefUserId);
  return userId;
}

void UserDataManager::set_UserId(std::string id) {
  userId = std::move(id);
  Store().SetString(T::PrefUserId, userId);
  SaveStore();
}

bool UserDataManager::IsLoginSuccess() { return !UserId().empty(); }

// ---- items ----

void UserDataManager::SetBagItems(const ItemCounts& items) {
  BagItem = items;
  // The lives are stored as this item: a new set of items brings its lives along, or the next save would
  // write the old count over it.
  if (const int32_t* lives = BagItem.Find(LifeConfigId)) Life = *lives;
}

int32_t UserDataManager::GetBagItem(int32_t id) { return BagItem.Get(id, 0); }

void UserDataManager::AddBagItem(int32_t id, int32_t count) {
  const int32_t now = BagItem.Get(id, 0) + count;
  BagItem.Set(id, now);
  WriteBagItems();
  SaveStore();
  if (OnItemUpdate) OnItemUpdate(id, now);
}

bool UserDataManager::SubBagItem(int32_t id, int32_t count) {
  int32_t* held = BagItem.Find(id);
  if (held == nullptr || *held < count) return false;
  *held -= count;
  const int32_t now = *held;
  WriteBagItems();
  SaveStore();
  if (OnItemUpdate) OnItemUpdate(id, now);
  return true;
}

// ---- timed items ----

void UserDataManager::SetUnlimitedItem(const ItemEndTimes& items) {
  UnlimitedItem = items;
  WriteUnlimitedItems();
  SaveStore();
}

int64_t UserDataManager::GetUnlimitedItemEndTime(int32_t id) { return UnlimitedItem.Get(id, 0); }

int64_t UserDataManager::GetUnlimitedItem(int32_t id) {
  return std::max<int64_t>(0, GetUnlimitedItemEndTime(id) - NowSeconds());
}

void UserDataManager::AddUnlimitedItem(int32_t id, int32_t itemId, int64_t seconds) {
  const int64_t end = GetUnlimitedItemEndTime(id);
  const int64_t now = NowSeconds();
  const int64_t newEnd = end < now ? now + seconds : end + seconds;
  GameLogUtils::LogUnlimitedItem(itemId, seconds, newEnd);
  UnlimitedItem.Set(id, newEnd);
  WriteUnlimitedItems();
  SaveStore();
  if (OnUnlimitItemUpdate) OnUnlimitItemUpdate(itemId, newEnd);
}

void UserDataManager::SubUnlimitedItem(int32_t id) {
  int64_t* end = UnlimitedItem.Find(id);
  if (end == nullptr) return;
  const int64_t now = NowSeconds();
  *end = now;
  WriteUnlimitedItems();
  SaveStore();
  if (OnUnlimitItemUpdate) OnUnlimitItemUpdate(id, now);
}

void UserDataManager::CheckUnlimitItem() {
  const int64_t now = NowSeconds();
  ItemEndTimes running;
  std::vector<int32_t> ended;
  for (const auto& [id, end] : UnlimitedItem) {
    if (end < now)
      ended.push_back(id);
    else
      running.Append(id, end);
  }
  if (ended.empty()) return;
  UnlimitedItem = std::move(running);
  for (int32_t id : ended)
    if (OnUnlimitItemUpdate) OnUnlimitItemUpdate(id, 0);
}

// ---- lives ----

int32_t UserDataManager::GetMaxLife() {
  MaxLife = GetUnlimitedItem(LifeMaxItemId) > 0 ? kMaxLifeWithItem : kMaxLife;
  return MaxLife;
}

int32_t UserDataManager::GetLife() { return Life != GetMaxLife() ? UpdateLife() : Life; }

int32_t UserDataManager::UpdateLife() {
  const int32_t max = GetMaxLife();
  const int64_t now = NowSeconds();
  if (Life < max && now >= LifeTime) {
    const int64_t passed = now - LifeTime;
    Life = ToInt32(std::min<int64_t>(max, Life + passed / LifeCd + 1));
    LifeTime = ToInt32(Life < max ? now + LifeCd - passed % LifeCd : now);
    SaveLife();
    PublishLife();
  }
  return Life;
}

void UserDataManager::SaveLife() {
  BagItem.Set(LifeConfigId, Life);
  WriteBagItems();
  Store().SetInt(T::PrefLifeTime, LifeTime);
  SaveStore();
}

void UserDataManager::PublishLife() { platform::Messenger::Default().Publish(T::EventUpdateLife, Life); }

void UserDataManager::AddLife(int32_t count, bool broadcast, bool isFlashTime) {
  const int32_t max = GetMaxLife();
  // Lives above the maximum (left from a raised maximum that ran out) are not taken away by an addition.
  if (Life >= max) return;
  Life = std::min(max, Life + count);
  const int64_t now = NowSeconds();
  if (Life == max)
    LifeTime = ToInt32(now);
  else if (isFlashTime)
    LifeTime = ToInt32(now + LifeCd);
  SaveLife();
  if (broadcast) PublishLife();
}

bool UserDataManager::SubLife(int32_t count) {
  if (Life < count) return false;
  Life -= count;
  const int64_t now = NowSeconds();
  if (now >= LifeTime) LifeTime = ToInt32(now + LifeCd);
  SaveLife();
  PublishLife();
  return true;
}

int32_t UserDataManager::GetLastLifeTime() {
  if (Life >= GetMaxLife()) return 0;
  const int64_t now = NowSeconds();
  const int64_t next = now >= LifeTime ? now + LifeCd : LifeTime;
  return ToInt32(std::max<int64_t>(0, next - now));
}

void UserDataManager::SetLastLifeTime(int32_t time) {
  if (time == LifeTime) return;
  LifeTime = time;
  Store().SetInt(T::PrefLifeTime, LifeTime);
  SaveStore();
}

// ---- levels ----

void UserDataManager::SetLevel(int32_t level) {
  Level = level;
  Store().SetInt(T::PrefLevel, Level);
  SaveStore();
}

void UserDataManager::AddLevel() { SetLevel(Level + 1); }

void UserDataManager::SetKingsLevel(int32_t level) {
  kingsLevel = level;
  Store().SetInt(T::PrefKingsLevel, kingsLevel);
  SaveStore();
}

// ---- butler gift level ----

int32_t UserDataManager::ButlerCap() {
  const ConstDataConfig* constants = Constants();
  return constants != nullptr ? constants->GetK1Value(T::ButlerGiftOpenLevel, 999) : 999;
}

int32_t UserDataManager::GetButlersGitLv() { return TempButlersGitLv != 0 ? TempButlersGitLv : ButlersGitLv; }

void UserDataManager::SetButlersGitLv(int32_t level) {
  if (level != 0 && TempButlersGitLv > 0 && TempButlersGitLv > level) return;
  ButlersGitLv = std::min(ButlerCap(), level);
  TempButlersGitLv = 0;
  Store().SetInt(T::PrefButlersGitLv, ButlersGitLv);
  SaveStore();
}

void UserDataManager::AddButlersGitLv() {
  ButlersGitLv = std::min(ButlerCap(), (TempButlersGitLv != 0 ? TempButlersGitLv : ButlersGitLv) + 1);
  TempButlersGitLv = 0;
  Store().SetInt(T::PrefButlersGitLv, ButlersGitLv);
  SaveStore();
}

void UserDataManager::ResetButlersGitLv() {
  ButlersGitLv = 0;
  TempButlersGitLv = 0;
  Store().SetInt(T::PrefButlersGitLv, 0);
  SaveStore();
}

void UserDataManager::TempResetButlersGitLv() {
  TempButlersGitLv = ButlersGitLv;
  ButlersGitLv = 0;
  Store().SetInt(T::PrefButlersGitLv, 0);
  SaveStore();
}

// ---- boosters ----

bool UserDataManager::GetBooster(int32_t index) {
  const bool inSlots = index >= 0 && index < static_cast<int32_t>(boosters.size());
  const int32_t value = inSlots ? boosters[static_cast<size_t>(index)] : 0;
  Log::Info(Format("{0}{1} {2}", T::GetBoosterLine, index, value));
  return value == 1;
}

void UserDataManager::SetBooster(int32_t index, int32_t value) {
  Log::Info(Format("{0}{1} {2}", T::SetBoosterLine, index, value));
  if (index < 0 || index >= static_cast<int32_t>(boosters.size())) return;
  boosters[static_cast<size_t>(index)] = value;
}

// ---- free lives ----

void UserDataManager::SetFreeLives(std::vector<FreeLife> lives) {
  freeLives = std::move(lives);
  WriteFreeLives();
  SaveStore();
}

void UserDataManager::AddFreeLife(const std::vector<FreeLife>& lives) {
  freeLives.insert(freeLives.end(), lives.begin(), lives.end());
  WriteFreeLives();
  SaveStore();
}

std::optional<FreeLife> UserDataManager::UseFreeLife(int32_t helpId) {
  if (Life >= GetMaxLife()) return std::nullopt;
  auto it =
      std::find_if(freeLives.begin(), freeLives.end(), [helpId](const FreeLife& f) { return f.HelpId() == helpId; });
  if (it == freeLives.end()) return std::nullopt;
  FreeLife used = *it;
  AddLife(1, true, false);
  freeLives.erase(it);
  WriteFreeLives();
  SaveStore();
  return used;
}

// ---- ad levels and free keys ----

void UserDataManager::SetLevelAdRewarded(int32_t level) {
  if (!RewardedAdLevel.insert(level).second) return;
  WriteRewardedAdLevels();
  SaveStore();
}

void UserDataManager::SetJsonConfig(const std::string& key, const std::string& json) {
  Store().SetString(key, json);
  SaveStore();
}

std::string UserDataManager::GetJsonConfig(const std::string& key) { return Store().GetString(key); }

void UserDataManager::SetIntConfig(const std::string& key, int32_t value) {
  Store().SetInt(key, value);
  SaveStore();
}

int32_t UserDataManager::GetIntConfig(const std::string& key) { return Store().GetInt(key); }

void UserDataManager::Reset() {
  userId.clear();
  UserName.clear();
  Token.clear();
  UserAbility = -2;
  aiMode.clear();
  abMode = "a";
  googleAccount = "-1";
  registerTime = 0;
  needReload = false;
  init = false;
  Life = 0;
  Level = 1;
  kingsLevel = 0;
  ButlersGitLv = 0;
  TempButlersGitLv = 0;
  LifeTime = 1;
  MaxLife = kMaxLife;
  BagItem = {};
  UnlimitedItem = {};
  freeLives.clear();
  RewardedAdLevel.clear();
  boosters.clear();
  configFolder.clear();
  OnItemUpdate = nullptr;
  OnUnlimitItemUpdate = nullptr;
}

}  // namespace Vantor
