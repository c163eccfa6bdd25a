/*
 * Gives the game its access to the player's data, which UserDataManager holds, and keeps the
 * server's copy in step with it. Changes are noted as marks (a dirty flag and lists of ids)
 * without values; SyncData turns the marks into messages and reads the values only at that moment.
 * Each queued message is recorded as in flight, and the result handlers either retire the record
 * or turn it back into marks. InitBaseData has to run once before anything syncs by timer, since
 * it starts the timer, and it also settles which side's data is kept.
 */
#include "online/UserDataService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "assets/DataManager.h"
#include "assets/NetEventDefine.h"
#include "foundation/TimeManager.h"
#include "foundation/Timer.h"
#include "online/GameLogUtils.h"
#include "online/NetEventManager.h"
#include "online/OnlineTexts.h"
#include "online/UserBaseData.h"
#include "online/UserDataManager.h"
#include "online/UserDataMsgUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor {
namespace {

namespace T = OnlineTexts;
using UDM = UserDataManager;
using platform::Format;
using platform::Log;

constexpr float kSyncInterval = 1.0f;
// A transport failure: the request got no readable answer.
constexpr int32_t kNotDelivered = -1;

// Built once at first use, so registering and removing the handler name the event by the very same
// string.
const std::string& UserDataSaveId() {
  static const std::string id(NetEventDefine::SaveUserData);
  return id;
}
const std::string& ItemSaveId() {
  static const std::string id(NetEventDefine::SaveItemData);
  return id;
}

// Keeps the order of first insertion: marking 5, 7, 5 leaves 5, 7. SyncData depends on ids being
// unique here.
void AddOnce(std::vector<int32_t>& ids, int32_t id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Takes the keys only, so it serves both the item counts and the timed items' end times.
template <typename Map>
std::vector<int32_t> IdsOf(const Map& map) {
  std::vector<int32_t> ids;
  for (const auto& entry : map) ids.push_back(entry.first);
  return ids;
}

}  // namespace

// Each handler holds a weak copy of alive_ beside the raw this pointer and checks it first, so a
// result that arrives after destruction touches no member. Both events use the same listener key,
// which the destructor has to build again to remove them.
UserDataService::UserDataService() {
  std::weak_ptr<bool> alive = alive_;
  NetEventManager::AddEventHandler(UserDataSaveId(),
                                   NetEventManager::Handler(platform::ListenerKey(this, T::SyncHandlerKey),
                                                            [this, alive](const std::string&, const NetResult& result) {
                                                              if (alive.lock()) OnUserDataResult(result);
                                                            }));
  NetEventManager::AddEventHandler(ItemSaveId(),
                                   NetEventManager::Handler(platform::ListenerKey(this, T::SyncHandlerKey),
                                                            [this, alive](const std::string&, const NetResult& result) {
                                                              if (alive.lock()) OnItemResult(result);
                                                            }));
}

// alive_ goes first, so a callback that still fires during the remaining steps finds its weak
// pointer expired. Removal passes a handler with an empty body: it relies on the key, not on the
// function, to find the registered one.
UserDataService::~UserDataService() {
  alive_.reset();
  if (syncDataTimer) syncDataTimer->Stop();
  const NetEventManager::Handler key(platform::ListenerKey(this, T::SyncHandlerKey),
                                     [](const std::string&, const NetResult&) {});
  NetEventManager::RemoveEventHandler(UserDataSaveId(), key);
  NetEventManager::RemoveEventHandler(ItemSaveId(), key);
}

// ---- forwarders ----

std::string UserDataService::GetUserId() { return UDM::UserId(); }
std::string UserDataService::GetUserName() { return UDM::UserName; }
void UserDataService::SetUserId(const std::string& id) { UDM::set_UserId(id); }
void UserDataService::SetRegisterTime(int32_t time) { UDM::registerTime = time; }
int32_t UserDataService::GetRegisterTime() { return static_cast<int32_t>(UDM::registerTime); }
std::string UserDataService::GetGoogleAccount() { return UDM::googleAccount; }
void UserDataService::SetGoogleAccount(const std::string& account) { UDM::googleAccount = account; }
std::string UserDataService::GetUserABMode() { return UDM::abMode; }
int32_t UserDataService::GetUserAbility() { return UDM::UserAbility; }
void UserDataService::Init(std::function<void()> finish) { UDM::Init(finish); }
void UserDataService::SaveLocalData() { UDM::SaveUseData(); }
void UserDataService::SetBagItems(const ItemCounts& items) { UDM::SetBagItems(items); }
void UserDataService::SetUnlimitedItems(const ItemEndTimes& items) { UDM::SetUnlimitedItem(items); }
int64_t UserDataService::GetUnlimitedItem(int32_t id) { return UDM::GetUnlimitedItem(id); }

// With syncServer false the level changes locally only and no user data message is asked for.
void UserDataService::SetLevel(int32_t level, bool syncServer) {
  UDM::SetLevel(level);
  if (syncServer) baseDataDirty = true;
}

int32_t UserDataService::GetLevel() { return UDM::GetLevel(); }
void UserDataService::SetKingsLevel(int32_t level) { UDM::SetKingsLevel(level); }
int32_t UserDataService::GetKingsLevel() { return UDM::GetKingsLevel(); }

void UserDataService::SetBulterGiftLevel(int32_t level) {
  UDM::SetButlersGitLv(level);
  baseDataDirty = true;
}

int32_t UserDataService::GetBulterGiftLevel() { return UDM::GetButlersGitLv(); }

// Goes through AddLife and SubLife so that the life item is marked for the sync. With 3 lives, a
// target of 5 adds 2, a target of 1 takes 2, and a target of 3 does nothing at all.
void UserDataService::SetLife(int32_t life) {
  const int32_t now = UDM::GetLife();
  if (life > now)
    AddLife(life - now, true, false);
  else if (life < now)
    SubLife(now - life);
}

// Lives are synced as an item under LifeConfigId, so a change of lives travels in the item
// message, not in the user data one.
void UserDataService::AddLife(int32_t count, bool broadcast, bool isFlashTime) {
  UDM::AddLife(count, broadcast, isFlashTime);
  MarkItem(UDM::LifeConfigId);
}

// The mark is set even when nothing was taken. The sync sends the current count, so this costs one
// more entry and cannot send a wrong number.
bool UserDataService::SubLife(int32_t count) {
  const bool taken = UDM::SubLife(count);
  MarkItem(UDM::LifeConfigId);
  return taken;
}

int32_t UserDataService::GetLife() { return UDM::GetLife(); }
int32_t UserDataService::GetMaxLife() { return UDM::GetMaxLife(); }
int32_t UserDataService::GetLastLifeTime() { return UDM::GetLastLifeTime(); }

// The count is read before and after the change because the log record holds both. Marking ahead
// of the change is harmless, as the mark carries an id and no value.
void UserDataService::AddBagItem(int32_t id, int32_t count, const std::string& eventType) {
  const int32_t before = UDM::GetBagItem(id);
  MarkItem(id);
  UDM::AddBagItem(id, count);
  GameLogUtils::LogItem(eventType, id, count, before, UDM::GetBagItem(id));
}

// When the manager refuses, the method returns before the mark and the log, so a failed purchase
// leaves no trace in either. The log takes the change with its sign: using 2 of 5 is logged as -2,
// from 5 to 3.
bool UserDataService::SubBagItem(int32_t id, int32_t count, const std::string& eventType) {
  const int32_t before = UDM::GetBagItem(id);
  if (!UDM::SubBagItem(id, count)) return false;
  MarkItem(id);
  GameLogUtils::LogItem(eventType, id, -count, before, UDM::GetBagItem(id));
  return true;
}

int32_t UserDataService::GetBagItemCount(int32_t id) { return UDM::GetBagItem(id); }

void UserDataService::AddUnlimitedItemTime(int32_t id, int32_t itemId, int64_t seconds) {
  UDM::AddUnlimitedItem(id, itemId, seconds);
  MarkUnlimitedItem(id);
}

// The end time is not sent from here: the mark makes the next sync send whatever end time the
// manager then reports for this id.
void UserDataService::SetUnlimitedItemEnd(int32_t id) {
  UDM::SubUnlimitedItem(id);
  MarkUnlimitedItem(id);
}

bool UserDataService::GetBooster(int32_t index) { return UDM::GetBooster(index); }
void UserDataService::SetBooster(int32_t index, int32_t value) { UDM::SetBooster(index, value); }
std::vector<FreeLife> UserDataService::GetFreeLives() { return UDM::GetFreeLives(); }

// No matching free life gives an empty optional and false. Otherwise the used one is moved into
// updateFreeLives, which ClearMarks empties.
bool UserDataService::UseFreeLife(int32_t helpId) {
  std::optional<FreeLife> used = UDM::UseFreeLife(helpId);
  if (!used) return false;
  updateFreeLives.push_back(std::move(*used));
  return true;
}

// Collects the new lives in a local list and hands it over only after the last entry has passed,
// so one bad entry in the middle leaves the present free lives untouched. An empty array is valid
// and clears them.
void UserDataService::UpdateFreeLifeByJson(const std::string& json) {
  const std::optional<nlohmann::json> parsed = platform::JsonUtils::TryParse(json);
  const auto refuse = [&json](std::string_view reason) { Log::Error(Format(T::UpdateFreeLifeFailed, reason, json)); };
  if (!parsed) return refuse(T::NotJson);
  const nlohmann::json& root = *parsed;
  if (!root.is_array()) return refuse(T::NotAnArray);
  std::vector<FreeLife> lives;
  for (const nlohmann::json& entry : root) {
    // For an entry that is no object, root.end() is just a filler. The check below tests is_object
    // first and stops there, so iterators of two different JSON values are never compared.
    const auto id = entry.is_object() ? entry.find(T::IdKey) : root.end();
    if (!entry.is_object() || id == entry.end() || !id->is_number_integer()) return refuse(T::FreeLifeWithoutId);
    FreeLife life;
    life.set_HelpId(id->get<int32_t>());
    // Only the id is required. A user id or name that is missing or is not a string is skipped,
    // and that field keeps the value a new FreeLife has.
    const auto user = entry.find(T::UserIdKey);
    const auto name = entry.find(T::MsgUserName);
    if (user != entry.end() && user->is_string()) life.set_UserId(user->get<std::string>());
    if (name != entry.end() && name->is_string()) life.set_UserName(name->get<std::string>());
    lives.push_back(std::move(life));
  }
  UDM::SetFreeLives(std::move(lives));
}

void UserDataService::SetLevelAdRewarded(int32_t level) { UDM::SetLevelAdRewarded(level); }
bool UserDataService::IsLevelAdRewarded(int32_t level) { return UDM::IsLevelAdRewarded(level); }
void UserDataService::SetJsonConfig(const std::string& key, const std::string& json) { UDM::SetJsonConfig(key, json); }
std::string UserDataService::GetJsonConfig(const std::string& key) { return UDM::GetJsonConfig(key); }
void UserDataService::SetIntConfig(const std::string& key, int32_t value) { UDM::SetIntConfig(key, value); }
int32_t UserDataService::GetIntConfig(const std::string& key) { return UDM::GetIntConfig(key); }
int32_t UserDataService::GetButlersGitLv() { return UDM::GetButlersGitLv(); }
void UserDataService::TempResetButlersGitLv() { UDM::TempResetButlersGitLv(); }
std::map<std::string, std::string> UserDataService::GetGemstoneConfig() { return UDM::GetGemstoneConfig(); }

// Returns a copy, so the caller can go on using the list while the bag changes.
std::vector<std::pair<int32_t, int32_t>> UserDataService::GetBagItems() {
  const ItemCounts& items = UDM::GetBagItems();
  return {items.begin(), items.end()};
}

std::vector<std::pair<int32_t, int64_t>> UserDataService::GetUnlimitedItems() {
  std::vector<std::pair<int32_t, int64_t>> items;
  // The manager keeps seconds: an end time of 1700000000 goes out as 1700000000000, which needs
  // the 64-bit result.
  for (const auto& [id, endSeconds] : UDM::GetUnlimitedItems()) items.emplace_back(id, endSeconds * 1000);
  return items;
}

// The messages at the end are built from the manager's values at the moment of the call, so every
// reset step must come before them. The bag is emptied before the gold is added; the other way
// round the starting gold would be wiped.
void UserDataService::ResetUserData() {
  UDM::SetLevel(1);
  UDM::ResetButlersGitLv();
  UDM::SetBagItems({});
  const ConstDataConfig* constants = DataManager::Instance().ConstDataConfig();
  // Without the constants table, or without an entry for the default gold, the player starts with
  // 0.
  UDM::AddBagItem(UDM::GoldId, constants != nullptr ? constants->GetK1Value(T::DefaultGold, 0) : 0);
  UDM::SetUnlimitedItem({});
  UDM::SetFreeLives({});
  UDM::SaveUseData();
  SendUserData();
  SendAllItems();
}

// current is the amount after the change, and the amount before is worked out from it: a change of
// -30 that leaves 70 is logged as going from 100 to 70.
void UserDataService::SendGoldChangeLog(int32_t change, int32_t current, const std::string& eventType) {
  GameLogUtils::LogGoldEvent(eventType, change, current - change, current, eventType);
}

// ---- the server's copy ----

void UserDataService::InitBaseData(const UserBaseData& server) {
  // InitBaseData runs again on a reload; the check keeps that from starting a second timer.
  if (!syncDataTimer) {
    TimeManager::initMgr();
    std::weak_ptr<bool> alive = alive_;
    syncDataTimer = TimeManager::addTimerFunc(kSyncInterval, kSyncInterval, -1,
                                              TimeManager::CallBack([this, alive](const TimerDatas&) {
                                                if (alive.lock()) SyncData();
                                              }));
  }
  Log::Info(Format(T::InitBaseDataLine, UDM::UserId(), server.UserId));
  UDM::set_UserId(server.UserId);
  UDM::UserName = server.UserName;
  if (server.ABMode) UDM::abMode = *server.ABMode;
  if (server.AIMode) UDM::aiMode = *server.AIMode;
  if (server.Ability) UDM::UserAbility = *server.Ability;

  const int32_t localLevel = UDM::GetLevel();
  // Both tokens must be present to count as a change, so a first login with no stored token is not
  // one.
  const bool tokenChange =
      !UDM::GetToken().empty() && !server.RefreshToken.empty() && UDM::GetToken() != server.RefreshToken;
  if (tokenChange) GameLogUtils::LogRefreshUserData(localLevel, server.Level);

  // The level alone does not protect local data: with a local level of 12, a server level of 10, a
  // RefreshType above 0 and a new token, the player goes back to 10.
  if ((server.RefreshType > 0 && tokenChange) || localLevel < server.Level) {
    UDM::SetLevel(server.Level);
    UDM::SetButlersGitLv(server.BulterGiftLevel);
    if (server.BagItemDict) UDM::SetBagItems(*server.BagItemDict);
    if (server.UnlimitedItemDict) UDM::SetUnlimitedItem(*server.UnlimitedItemDict);
    if (server.FreeLives) UDM::SetFreeLives(*server.FreeLives);
    UDM::SaveUseData();
  } else if (server.Level < localLevel) {
    // The local player is ahead, so nothing is taken over from the server's level or items; its
    // copy is replaced by full messages.
    SendUserData();
    SendAllItems();
  } else {
    if (server.BulterGiftLevel != UDM::GetButlersGitLv()) SendUserData();
    ItemCounts items;
    if (server.BagItemDict) {
      // Where the counts differ the local one wins: 5 on the server and 3 here sends 3. Equal
      // counts are left out of the update.
      for (const auto& [id, count] : *server.BagItemDict)
        if (UDM::GetBagItem(id) != count) items.Set(id, UDM::GetBagItem(id));
      for (const auto& [id, count] : UDM::GetBagItems())
        if (!server.BagItemDict->Contains(id)) items.Set(id, 0);
    }
    ItemEndTimes timedItems;
    if (server.UnlimitedItemDict) {
      for (const auto& [id, end] : *server.UnlimitedItemDict)
        if (UDM::GetUnlimitedItemEndTime(id) != end) timedItems.Set(id, UDM::GetUnlimitedItemEndTime(id));
      for (const auto& [id, end] : UDM::GetUnlimitedItems())
        if (!server.UnlimitedItemDict->Contains(id)) timedItems.Set(id, 0);
    }
    SendItemUpdate(items, timedItems);
    if (server.FreeLives) UDM::SetFreeLives(*server.FreeLives);
  }

  // Must stay below the comparison of the tokens: storing the new one earlier would make
  // tokenChange false every time.
  if (!server.RefreshToken.empty()) UDM::SetToken(server.RefreshToken);
  const std::string superBall(T::PrefSuperBallLevel);
  // The higher value wins whatever the levels decided: 2 here and 5 from the server gives 5, while
  // 1 from the server leaves the 2.
  if (server.SuperBallLevel > UDM::GetIntConfig(superBall)) UDM::SetIntConfig(superBall, server.SuperBallLevel);
  ClearMarks();
}

// ---- sync ----

void UserDataService::SyncData() {
  // Leaves before any mark is read, so changes made without a user id stay marked.
  if (UDM::UserId().empty()) return;
  if (baseDataDirty) {
    // Cleared ahead of the send, so a failure reported while sending can set it again without
    // being wiped afterwards. The item lists below follow the same order.
    baseDataDirty = false;
    SendUserData();
  }
  if (!updateBagItem.empty() || !updateUnlimitedItem.empty() || freeLivesDirty) {
    ItemCounts items;
    // Several changes between two ticks become one entry with the final count: 5 items, then one
    // more, then two fewer sends 4. Appending is enough because AddOnce has kept the ids unique.
    for (int32_t id : updateBagItem) items.Append(id, UDM::GetBagItem(id));
    ItemEndTimes timedItems;
    for (int32_t id : updateUnlimitedItem) timedItems.Append(id, UDM::GetUnlimitedItemEndTime(id));
    updateBagItem.clear();
    updateUnlimitedItem.clear();
    SendItemUpdate(items, timedItems);
  }
  UDM::CheckUnlimitItem();
}

void UserDataService::MarkItem(int32_t id) { AddOnce(updateBagItem, id); }
void UserDataService::MarkUnlimitedItem(int32_t id) { AddOnce(updateUnlimitedItem, id); }

// Leaves the in-flight records alone, so a message already queued can still mark its contents
// again if it fails later.
void UserDataService::ClearMarks() {
  baseDataDirty = false;
  freeLivesDirty = false;
  updateBagItem.clear();
  updateUnlimitedItem.clear();
  updateFreeLives.clear();
}

// Counts only what was really queued. A message refused by the gate gets no result, and counting
// it would make a later answer match the wrong message.
void UserDataService::SendUserData() {
  if (UserDataMsgUtil::SendSaveUserData()) ++userDataInFlight_;
}

// The record lists every id in the bag and among the timed items, since a full save carries them
// all; a failed one is therefore repeated as an update of all those ids.
void UserDataService::SendAllItems() {
  if (UserDataMsgUtil::SendSaveItems())
    itemsInFlight_.push_back(Sent{IdsOf(UDM::GetBagItems()), IdsOf(UDM::GetUnlimitedItems())});
}

void UserDataService::SendItemUpdate(const ItemCounts& items, const ItemEndTimes& timedItems) {
  if (UserDataMsgUtil::SendUpdateItems(items, timedItems))
    itemsInFlight_.push_back(Sent{IdsOf(items), IdsOf(timedItems)});
}

// One failure covers every message still counted, because each holds the complete user data: with
// 3 in flight, a single new message replaces them all, so the count drops to 0.
void UserDataService::OnUserDataResult(const NetResult& result) {
  if (userDataInFlight_ == 0) return;  // not one of ours
  if (result.ServerCode == kNotDelivered) {
    userDataInFlight_ = 0;
    baseDataDirty = true;
  } else {
    --userDataInFlight_;
  }
}

void UserDataService::OnItemResult(const NetResult& result) {
  if (itemsInFlight_.empty()) return;  // not one of ours
  // Any code but -1 counts as an answer, even one that reports an error. It retires the oldest
  // record, as answers are matched by order and not by content.
  if (result.ServerCode != kNotDelivered) {
    itemsInFlight_.pop_front();
    return;
  }
  // Answers that never came (a dropped package) can leave the list longer than what is really in flight; on
  // a failure everything still listed is marked again, so whatever this result stood for goes out anew.
  for (const Sent& sent : itemsInFlight_) {
    // Ids shared by several records are marked once: records with 5 and with 5, 7 leave the marks
    // 5, 7.
    for (int32_t id : sent.items) MarkItem(id);
    for (int32_t id : sent.timedItems) MarkUnlimitedItem(id);
  }
  itemsInFlight_.clear();
}

}  // namespace Vantor
