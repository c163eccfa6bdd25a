/*
 * Builds the JSON bodies of the player data messages. The Param functions fill an object from
 * UserDataManager's current values or from the caller's lists, and hand each list to one of the
 * file-local helpers, so a full save and an update share the same entry format. Nothing here is
 * queued or changed.
 */
#include "online/UserDataMsgUtil.h"

#include <nlohmann/json.hpp>

#include "online/OnlineTexts.h"
#include "online/UserDataManager.h"

namespace Vantor {
namespace {

namespace T = OnlineTexts;
using platform::OrderedJson;

// Starting from array() matters: an empty map then gives [] where a default value would give null.
// Item 3 with count 5 becomes one object holding that id and that count.
OrderedJson ItemList(const ItemCounts& items) {
  OrderedJson list = OrderedJson::array();
  for (const auto& [id, count] : items) list.push_back(OrderedJson{{T::IdKey, id}, {T::MsgCount, count}});
  return list;
}

OrderedJson TimedItemList(const ItemEndTimes& items) {
  OrderedJson list = OrderedJson::array();
  for (const auto& [id, end] : items) list.push_back(OrderedJson{{T::IdKey, id}, {T::TimestampKey, end}});
  return list;
}

OrderedJson FreeLifeList(const std::vector<FreeLife>& lives) {
  OrderedJson list = OrderedJson::array();
  for (const FreeLife& life : lives)
    list.push_back(
        OrderedJson{{T::MsgHelpId, life.HelpId()}, {T::UserIdKey, life.UserId()}, {T::MsgUserName, life.UserName()}});
  return list;
}

}  // namespace

OrderedJson UserDataMsgUtil::SaveUserDataParam() {
  OrderedJson param = OrderedJson::object();
  param[T::MsgLevel] = UserDataManager::GetLevel();
  param[T::MsgButlerGiftLevel] = UserDataManager::GetButlersGitLv();
  param[T::MsgKingsLevel] = UserDataManager::GetKingsLevel();
  param[T::MsgSuperballLevel] = UserDataManager::GetIntConfig(std::string(T::PrefSuperBallLevel));
  return param;
}

OrderedJson UserDataMsgUtil::SaveItemsParam() {
  OrderedJson param = OrderedJson::object();
  param[T::MsgType] = kSaveAll;
  param[T::MsgItems] = ItemList(UserDataManager::GetBagItems());
  param[T::MsgLimitItems] = TimedItemList(UserDataManager::GetUnlimitedItems());
  param[T::MsgHelpLifes] = FreeLifeList(UserDataManager::GetFreeLives());
  return param;
}

OrderedJson UserDataMsgUtil::UpdateItemsParam(const ItemCounts& items, const ItemEndTimes& timedItems,
                                              const std::vector<FreeLife>* freeLives) {
  OrderedJson param = OrderedJson::object();
  param[T::MsgType] = kUpdate;
  param[T::MsgItems] = ItemList(items);
  param[T::MsgLimitItems] = TimedItemList(timedItems);
  // A null pointer leaves the key out altogether, while a pointer to an empty vector writes an
  // empty array, so the two cases stay distinct in the message.
  if (freeLives != nullptr) param[T::MsgHelpLifes] = FreeLifeList(*freeLives);
  return param;
}

}  // namespace Vantor
