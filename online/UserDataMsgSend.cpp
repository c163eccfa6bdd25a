#include <nlohmann/json.hpp>

#include "assets/NetEventDefine.h"
#include "online/HttpManager.h"
#include "online/HttpNetMsg.h"
#include "online/UserDataMsgUtil.h"

// Queuing the player data messages: kept apart from building them, which needs no client.

namespace Vantor {
namespace {

bool Send(std::string_view id, platform::OrderedJson param) {
  if (!HttpManager::CanSendMessage(id)) return false;  // the gate would drop it unseen
  HttpNetMsgPtr msg = NetMsgFactory::CreateGameMsg(id, std::move(param));
  if (!msg) return false;
  HttpManager::Instance()->HttpPost(std::move(msg));
  return true;
}

}  // namespace

bool UserDataMsgUtil::SendSaveUserData() { return Send(NetEventDefine::SaveUserData, SaveUserDataParam()); }

bool UserDataMsgUtil::SendSaveItems() { return Send(NetEventDefine::SaveItemData, SaveItemsParam()); }

bool UserDataMsgUtil::SendUpdateItems(const ItemCounts& items, const ItemEndTimes& timedItems,
                                      const std::vector<FreeLife>* freeLives) {
  return Send(NetEventDefine::SaveItemData, UpdateItemsParam(items, timedItems, freeLives));
}

}  // namespace Vantor
