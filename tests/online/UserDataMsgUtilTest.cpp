/*
 * Pins the exact JSON text of the messages that carry the player's data to the server: dump()
 * output is compared as a string, so key names and key order both count. The values come from
 * static fields of UserDataManager, which the test fills by hand.
 */
#include "online/UserDataMsgUtil.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PlayerStore.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {
namespace {

using UDM = UserDataManager;

class UserDataMsgUtilTest : public platform::SceneTest {
 protected:
  UserDataMsgUtilTest() : store(dataRoot()) {}
  PlayerStore store;
};

TEST_F(UserDataMsgUtilTest, MessagesCarryTheValuesInTheServersNames) {
  UDM::Level = 14;
  UDM::ButlersGitLv = 0;
  UDM::TempButlersGitLv = 3;  // held back during a level: the level the player has
  UDM::kingsLevel = 2;
  UDM::SetIntConfig("SuperBallLevel", 4);
  UDM::BagItem = ItemCounts{{1000020, 5}, {1000021, 120}};
  UDM::UnlimitedItem = ItemEndTimes{{1000022, 1767229200}};
  FreeLife ann;
  ann.set_HelpId(11);
  ann.set_UserId("u-2");
  ann.set_UserName("Ann");
  UDM::freeLives = {ann};

  EXPECT_EQ(UserDataMsgUtil::SaveUserDataParam().dump(),
            R"({"level":14,"butler_gift_level":3,"kings_level":2,"superball_level":4})");
  EXPECT_EQ(UserDataMsgUtil::SaveItemsParam().dump(),
            R"({"type":1,"items":[{"id":1000020,"count":5},{"id":1000021,"count":120}],)"
            R"("limit_items":[{"id":1000022,"timestamp":1767229200}],)"
            R"("help_lifes":[{"help_id":11,"user_id":"u-2","user_name":"Ann"}]})");
  // A count of 0 is still written, so an item that has run out reaches the server. A null list
  // leaves the "help_lifes" key out altogether.
  EXPECT_EQ(UserDataMsgUtil::UpdateItemsParam(ItemCounts{{7, 0}}, {}, nullptr).dump(),
            R"({"type":0,"items":[{"id":7,"count":0}],"limit_items":[]})");
  // An empty list, unlike a null one, still writes "help_lifes" as [], which keeps "none left"
  // apart from "not part of this update".
  const std::vector<FreeLife> none;
  EXPECT_EQ(UserDataMsgUtil::UpdateItemsParam({}, ItemEndTimes{{3, 9}}, &none).dump(),
            R"({"type":0,"items":[],"limit_items":[{"id":3,"timestamp":9}],"help_lifes":[]})");
}

}  // namespace
}  // namespace Vantor::testing
