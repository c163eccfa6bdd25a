#pragma once

#include <vector>

#include "assets/GameSetting.h"
#include "platform/data/Fwd.h"
#include "play/IUserDataService.h"

namespace Vantor {

/// The player data messages to the server, built from UserDataManager's values. Every time ("timestamp")
/// is an end time in seconds since 1970.
///  - save user data ("user_data_save"): "level", "butler_gift_level" (the held-back level while one is),
///    "kings_level", "superball_level";
///  - save items ("item_save", "type" 1): every item (lives included), every timed item and every free life;
///  - update items ("item_save", "type" 0): the given items and timed items, and the given free lives when a
///    list is given.
/// The Send functions queue the message on HttpManager (its gate may drop it) and say whether it was queued.
class UserDataMsgUtil {
 public:
  UserDataMsgUtil() = delete;

  static constexpr int32_t kSaveAll = 1;
  static constexpr int32_t kUpdate = 0;

  static platform::OrderedJson SaveUserDataParam();
  static platform::OrderedJson SaveItemsParam();
  static platform::OrderedJson UpdateItemsParam(const ItemCounts& items, const ItemEndTimes& timedItems,
                                                const std::vector<FreeLife>* freeLives);

  static bool SendSaveUserData();
  static bool SendSaveItems();
  static bool SendUpdateItems(const ItemCounts& items, const ItemEndTimes& timedItems,
                              const std::vector<FreeLife>* freeLives = nullptr);
};

}  // namespace Vantor
