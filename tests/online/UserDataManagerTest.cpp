#include "online/UserDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "PlayerStore.h"
#include "assets/Global.h"
#include "platform/framework/Messenger.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {
namespace {

using UDM = UserDataManager;
using Config = std::map<std::string, std::string>;

// The fake clock starts at 2026-01-01 00:00:00 UTC.
constexpr int64_t kNow = 1767225600;

class UserDataManagerTest : public platform::SceneTest {
 protected:
  UserDataManagerTest()
      : store(dataRoot(), R"([{"id":"default_gold","k1":300},{"id":"butler_gift_open_level","k1":6}])") {
    lifeEvents_ = platform::Messenger::Default().Subscribe<int32_t>(
        "EventUpdateLife", [this](int32_t lives) { lifeEvents.push_back(lives); });
  }

  /// A player who has logged in before: a token, so Init gives no starting gold.
  void StoreReturningPlayer(platform::BinaryFilePreferences& prefs) { prefs.SetString("Token", "t-1"); }

  PlayerStore store;
  std::vector<int32_t> lifeEvents;
  platform::ScopedSubscription lifeEvents_;
};

TEST_F(UserDataManagerTest, LivesComeBackOneEveryTenMinutesUpToTheMaximum) {
  struct Case {
    const char* what;
    int32_t life;
    int64_t lifeTimeFromNow;
    bool raisedMaximum;  // the timed item 1000022 runs
    int32_t expectLife;
    int64_t expectLifeTimeFromNow;
    int32_t expectNextLifeIn;
  };
  const Case cases[] = {
      // 2 + 1300/600 + 1 = 5, at the maximum: the clock stops at now.
      {"1300 s past", 2, -1300, false, 5, 0, 0},
      // 2 + 100/600 + 1 = 3; the next life 600 - 100 = 500 s from now.
      {"100 s past", 2, -100, false, 3, 500, 500},
      // The same 1300 s under a maximum of 8: 5 lives, the next in 600 - 1300 % 600 = 500 s.
      {"raised maximum", 2, -1300, true, 5, 500, 500},
      // 4 + 600/600 + 1 = 6, capped at 5.
      {"exactly 600 s past", 4, -600, false, 5, 0, 0},
      // Due right now: 0 + 0 + 1.
      {"due now", 0, 0, false, 1, 600, 600},
      {"not due yet", 2, 200, false, 2, 200, 200},
  };
  for (const Case& c : cases) {
    UDM::Reset();
    lifeEvents.clear();
    UDM::Life = c.life;
    UDM::LifeTime = static_cast<int32_t>(kNow + c.lifeTimeFromNow);
    if (c.raisedMaximum) UDM::UnlimitedItem.Set(UDM::LifeMaxItemId, kNow + 60);
    EXPECT_EQ(UDM::GetMaxLife(), c.raisedMaximum ? 8 : 5) << c.what;
    EXPECT_EQ(UDM::GetLife(), c.expectLife) << c.what;
    EXPECT_EQ(UDM::LifeTime, kNow + c.expectLifeTimeFromNow) << c.what;
    EXPECT_EQ(UDM::GetLastLifeTime(), c.expectNextLifeIn) << c.what;
    const bool changed = c.expectLife != c.life;
    EXPECT_EQ(lifeEvents, changed ? std::vector<int32_t>{c.expectLife} : std::vector<int32_t>{}) << c.what;
    if (changed) {
      // Written at once: the lives as the item 1000020 in "BagItem", and "LifeTime".
      auto saved = store.Saved();
      EXPECT_EQ(saved->GetString("BagItem"), R"([{"Key":1000020,"Value":)" + std::to_string(c.expectLife) + "}]")
          << c.what;
      EXPECT_EQ(saved->GetInt("LifeTime"), kNow + c.expectLifeTimeFromNow) << c.what;
    }
  }
}

TEST_F(UserDataManagerTest, AddingAndTakingLivesMovesTheRefillClock) {
  UDM::Life = 5;
  UDM::LifeTime = static_cast<int32_t>(kNow - 30);
  EXPECT_FALSE(UDM::SubLife(6));
  EXPECT_EQ(UDM::Life, 5);
  EXPECT_TRUE(lifeEvents.empty());

  // The clock had run out: the next life is 600 s from now.
  EXPECT_TRUE(UDM::SubLife(2));
  EXPECT_EQ(UDM::Life, 3);
  EXPECT_EQ(UDM::LifeTime, kNow + 600);
  EXPECT_EQ(lifeEvents, std::vector<int32_t>{3});
  // A clock still running is left alone.
  Step(100.0f);
  EXPECT_TRUE(UDM::SubLife(1));
  EXPECT_EQ(UDM::LifeTime, kNow + 600);
  EXPECT_EQ(UDM::GetLastLifeTime(), 500);

  // Below the maximum, a flash addition restarts the clock; no broadcast asked, none sent.
  lifeEvents.clear();
  UDM::AddLife(1, false, true);
  EXPECT_EQ(UDM::Life, 3);
  EXPECT_EQ(UDM::LifeTime, kNow + 100 + 600);
  EXPECT_TRUE(lifeEvents.empty());
  // Reaching the maximum stops the clock at now.
  UDM::AddLife(7, true, false);
  EXPECT_EQ(UDM::Life, 5);
  EXPECT_EQ(UDM::LifeTime, kNow + 100);
  EXPECT_EQ(lifeEvents, std::vector<int32_t>{5});
  EXPECT_EQ(UDM::GetLastLifeTime(), 0);
  // At the maximum an addition does nothing; lives left above it by a raised maximum are kept.
  UDM::AddLife(1, true, true);
  UDM::Life = 7;
  UDM::AddLife(1, true, true);
  EXPECT_EQ(UDM::Life, 7);
  EXPECT_EQ(lifeEvents, std::vector<int32_t>{5});
  EXPECT_EQ(store.Saved()->GetString("BagItem"), R"([{"Key":1000020,"Value":5}])");
}

TEST_F(UserDataManagerTest, TheTestGroupComesFromTheDeviceIdsLastCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"4f1c-7", "a"}, {"4f1c-8", "b"}, {"4f1c-9", "b"}, {"4f1c-0", "a"}, {"4f1c-x", "b"},
      {"4f1c-Z", "b"}, {"4f1c-", "a"},  {"", "a"},       {"4f1c.", "a"},
  };
  for (const auto& [id, mode] : cases) EXPECT_EQ(UDM::ABModeOf(id), mode) << id;

  // Init reads the stored "DeviceUUID", and the start-up's device id while none is stored.
  Global::DeviceUUID = "device-x";
  UDM::Init({});
  EXPECT_EQ(UDM::abMode, "b");
  // The level tables follow the group.
  DataManager::Instance().ConstDataConfig()->SetCommonLevelText(
      R"({"common_level":[{"id":1,"bytes_name":11,"order":1,"orderb":2},{"id":2,"bytes_name":12,"order":2,"orderb":1}]})");
  EXPECT_EQ(DataManager::Instance().ConstDataConfig()->GetRealLevel(1), 12);
  UDM::Reset();
  store.Open().SetString("DeviceUUID", "device-7");
  UDM::Init({});
  EXPECT_EQ(UDM::abMode, "a");
  Global::DeviceUUID.clear();
}

TEST_F(UserDataManagerTest, InitLoadsTheStoredDataSkippingEntriesThatAreNoIntegers) {
  platform::BinaryFilePreferences& prefs = store.Open();
  StoreReturningPlayer(prefs);
  prefs.SetString("BagItem",
                  R"([{"Key":1000020,"Value":3},{"Key":7,"Value":"4"},{"Key":8,"Value":2.5},{"Key":"9","Value":1},)"
                  R"(5,{"Key":1000021,"Value":120}])");
  prefs.SetString("UnlimitedItem", R"([{"Key":1000022,"Value":1767229200},{"Key":3,"Value":null}])");
  prefs.SetString("FreeLives", R"([{"HelpId":11,"UserId":"u-2","UserName":"Ann"},{"UserId":"u-3"}])");
  prefs.SetIntArray("RewardedAdLevel", {3, 9});
  prefs.SetInt("ButlersGitLv", 7);
  prefs.SetInt("Level", 12);
  prefs.SetInt("kingsLevel", 2);
  prefs.SetInt("LifeTime", static_cast<int32_t>(kNow + 90));
  ASSERT_TRUE(prefs.Save());
  store.Open();

  int finished = 0;
  UDM::Init([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{1000020, 3}, {1000021, 120}}));
  EXPECT_EQ(UDM::Life, 3);
  EXPECT_EQ(UDM::GetUnlimitedItems(), (ItemEndTimes{{1000022, 1767229200}}));
  ASSERT_EQ(UDM::GetFreeLives().size(), 1u);
  EXPECT_EQ(UDM::GetFreeLives()[0].UserName(), "Ann");
  EXPECT_TRUE(UDM::IsLevelAdRewarded(9));
  EXPECT_FALSE(UDM::IsLevelAdRewarded(4));
  EXPECT_EQ(UDM::ButlersGitLv, 5);  // 7 is more than a stored butler level can be
  EXPECT_EQ(UDM::GetLevel(), 12);
  EXPECT_EQ(UDM::GetKingsLevel(), 2);
  EXPECT_EQ(UDM::LifeTime, kNow + 90);
  EXPECT_EQ(UDM::GetToken(), "t-1");

  // Everything was written back: the skipped entries are gone, the butler level stored capped.
  auto saved = store.Saved();
  EXPECT_EQ(saved->GetString("BagItem"), R"([{"Key":1000020,"Value":3},{"Key":1000021,"Value":120}])");
  EXPECT_EQ(saved->GetInt("ButlersGitLv"), 5);
  EXPECT_EQ(saved->GetString("FreeLives"), R"([{"HelpId":11,"UserId":"u-2","UserName":"Ann"}])");

  // A second Init finds the data loaded and answers at once; a reload mark loads it again.
  UDM::Level = 40;
  UDM::Init([&] { ++finished; });
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(UDM::GetLevel(), 40);
  UDM::needReload = true;
  UDM::Init([&] { ++finished; });
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(UDM::GetLevel(), 12);
  EXPECT_FALSE(UDM::needReload);
}

TEST_F(UserDataManagerTest, UnreadableStoredListsAreLoggedAndReadAsEmpty) {
  platform::BinaryFilePreferences& prefs = store.Open();
  StoreReturningPlayer(prefs);
  prefs.SetString("BagItem", "[{\"Key\":1000020,");
  prefs.SetString("UnlimitedItem", R"({"Key":1,"Value":2})");
  prefs.SetInt("Level", 3);
  UDM::Init({});
  EXPECT_TRUE(UDM::GetUnlimitedItems().empty());
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{1000020, 0}}));  // the lives, written back by Init
  EXPECT_TRUE(log_.Contains(R"(UserDataManager: the stored "BagItem" is unreadable (it is not JSON); read as empty)"));
  EXPECT_TRUE(log_.Contains(
      R"(UserDataManager: the stored "UnlimitedItem" is unreadable (it is not a JSON array); read as empty)"));
}

TEST_F(UserDataManagerTest, ANewPlayerStartsWithTheConfiguredGoldAndFullLives) {
  std::vector<std::pair<int32_t, int32_t>> updates;
  UDM::OnItemUpdate = [&](int32_t id, int32_t count) { updates.emplace_back(id, count); };
  UDM::Init({});
  EXPECT_EQ(UDM::GetBagItem(UDM::GoldId), 300);
  EXPECT_EQ(updates, (std::vector<std::pair<int32_t, int32_t>>{{1000021, 300}}));
  // No lives stored and the refill clock at 1 s after 1970: the refill fills them.
  EXPECT_EQ(UDM::GetLife(), 5);
  EXPECT_EQ(UDM::LifeTime, kNow);

  // The gold is given once: the second run finds items.
  store.Restart();
  EXPECT_EQ(UDM::GetBagItem(UDM::GoldId), 300);
  EXPECT_EQ(UDM::GetBagItems(), (ItemCounts{{1000021, 300}, {1000020, 5}}));
}

TEST_F(UserDataManagerTest, ItemSettersWriteAtOnceExceptTheWholeSet) {
  StoreReturningPlayer(store.Open());
  UDM::Init({});
  UDM::AddBagItem(7, 3);
  UDM::AddBagItem(7, 2);
  EXPECT_FALSE(UDM::SubBagItem(7, 6));
  EXPECT_FALSE(UDM::SubBagItem(8, 1));
  EXPECT_TRUE(UDM::SubBagItem(7, 4));
  EXPECT_EQ(UDM::GetBagItem(7), 1);
  EXPECT_EQ(store.Saved()->GetString("BagItem"), R"([{"Key":1000020,"Value":0},{"Key":7,"Value":1}])");

  // A new set reaches the store with the next write; its lives replace the count in memory.
  UDM::SetBagItems(ItemCounts{{9, 4}, {1000020, 2}});
  EXPECT_EQ(UDM::Life, 2);
  EXPECT_EQ(store.Saved()->GetString("BagItem"), R"([{"Key":1000020,"Value":0},{"Key":7,"Value":1}])");
  UDM::SaveUseData();
  EXPECT_EQ(store.Saved()->GetString("BagItem"), R"([{"Key":9,"Value":4},{"Key":1000020,"Value":2}])");

  UDM::SetLevel(8);
  UDM::AddLevel();
  UDM::SetKingsLevel(3);
  UDM::SetLevelAdRewarded(4);
  UDM::SetLevelAdRewarded(4);
  UDM::SetJsonConfig("castle", R"({"a":1})");
  UDM::SetIntConfig("SuperBallLevel", 2);
  UDM::set_UserId("u-9");
  UDM::SetToken("t-2");  // memory only until the next SaveUseData
  auto saved = store.Saved();
  EXPECT_EQ(saved->GetInt("Level"), 9);
  EXPECT_EQ(saved->GetInt("kingsLevel"), 3);
  EXPECT_EQ(saved->GetIntArray("RewardedAdLevel"), std::vector<int32_t>{4});
  EXPECT_EQ(saved->GetString("castle"), R"({"a":1})");
  EXPECT_EQ(saved->GetInt("SuperBallLevel"), 2);
  EXPECT_EQ(saved->GetString("UserId"), "u-9");
  EXPECT_EQ(saved->GetString("Token"), "t-1");

  store.Restart();
  EXPECT_EQ(UDM::UserId(), "u-9");
  EXPECT_TRUE(UDM::IsLoginSuccess());
  EXPECT_EQ(UDM::GetJsonConfig("castle"), R"({"a":1})");
  EXPECT_EQ(UDM::GetIntConfig("SuperBallLevel"), 2);
  EXPECT_EQ(UDM::GetIntConfig("absent"), 0);
  UDM::Reset();
  store.Open().DeleteKey("UserId");
  EXPECT_FALSE(UDM::IsLoginSuccess());
}

TEST_F(UserDataManagerTest, TimedItemsRunFromNowOrFromTheirEnd) {
  std::vector<std::pair<int32_t, int64_t>> updates;
  UDM::OnUnlimitItemUpdate = [&](int32_t id, int64_t end) { updates.emplace_back(id, end); };
  UDM::AddUnlimitedItem(1000022, 1000022, 60);
  UDM::AddUnlimitedItem(1000022, 1000022, 60);  // still running: added to its end
  UDM::UnlimitedItem.Set(44, kNow - 10);
  UDM::AddUnlimitedItem(44, 44, 30);  // ended: from now
  EXPECT_EQ(updates,
            (std::vector<std::pair<int32_t, int64_t>>{{1000022, kNow + 60}, {1000022, kNow + 120}, {44, kNow + 30}}));
  EXPECT_EQ(UDM::GetUnlimitedItem(1000022), 120);
  EXPECT_EQ(UDM::GetMaxLife(), 8);
  const std::string written = R"([{"Key":1000022,"Value":1767225720},{"Key":44,"Value":1767225630}])";
  EXPECT_EQ(store.Saved()->GetString("UnlimitedItem"), written);

  // 31 s on, item 44 has ended: reported with the end 0 and dropped, the store not written.
  updates.clear();
  Step(31.0f);
  UDM::CheckUnlimitItem();
  EXPECT_EQ(updates, (std::vector<std::pair<int32_t, int64_t>>{{44, 0}}));
  EXPECT_EQ(UDM::GetUnlimitedItems(), (ItemEndTimes{{1000022, kNow + 120}}));
  EXPECT_EQ(store.Saved()->GetString("UnlimitedItem"), written);

  updates.clear();
  UDM::SubUnlimitedItem(45);  // absent: nothing
  UDM::SubUnlimitedItem(1000022);
  EXPECT_EQ(updates, (std::vector<std::pair<int32_t, int64_t>>{{1000022, kNow + 31}}));
  EXPECT_EQ(UDM::GetUnlimitedItem(1000022), 0);
  EXPECT_EQ(UDM::GetMaxLife(), 5);
  EXPECT_EQ(store.Saved()->GetString("UnlimitedItem"), R"([{"Key":1000022,"Value":1767225631}])");
}

TEST_F(UserDataManagerTest, TheButlerLevelIsHeldBackDuringALevelAndCappedByTheConfiguration) {
  UDM::ButlersGitLv = 4;
  UDM::TempResetButlersGitLv();  // a level starts
  EXPECT_EQ(UDM::ButlersGitLv, 0);
  EXPECT_EQ(UDM::GetButlersGitLv(), 4);
  EXPECT_EQ(store.Saved()->GetInt("ButlersGitLv", -1), 0);

  // A lower level than the one held back changes nothing.
  UDM::SetButlersGitLv(3);
  EXPECT_EQ(UDM::ButlersGitLv, 0);
  EXPECT_EQ(UDM::TempButlersGitLv, 4);
  // A win goes on from the held-back level.
  UDM::AddButlersGitLv();
  EXPECT_EQ(UDM::ButlersGitLv, 5);
  EXPECT_EQ(UDM::TempButlersGitLv, 0);
  UDM::AddButlersGitLv();
  UDM::AddButlersGitLv();  // "butler_gift_open_level" is 6
  EXPECT_EQ(UDM::GetButlersGitLv(), 6);
  UDM::SetButlersGitLv(9);
  EXPECT_EQ(UDM::ButlersGitLv, 6);
  EXPECT_EQ(store.Saved()->GetInt("ButlersGitLv"), 6);

  UDM::TempResetButlersGitLv();
  UDM::SetButlersGitLv(0);  // 0 always passes
  EXPECT_EQ(UDM::GetButlersGitLv(), 0);
  UDM::ButlersGitLv = 2;
  UDM::TempButlersGitLv = 3;
  UDM::ResetButlersGitLv();
  EXPECT_EQ(UDM::GetButlersGitLv(), 0);
  EXPECT_EQ(store.Saved()->GetInt("ButlersGitLv", -1), 0);
}

TEST_F(UserDataManagerTest, FreeLivesAndBoosters) {
  UDM::Init({});
  FreeLife ann, bob;
  ann.set_HelpId(11);
  ann.set_UserName("Ann");
  bob.set_HelpId(12);
  UDM::SetFreeLives({ann});
  UDM::AddFreeLife({bob});
  UDM::Life = 5;
  UDM::LifeTime = static_cast<int32_t>(kNow);
  EXPECT_FALSE(UDM::UseFreeLife(11).has_value());  // at the maximum
  UDM::SubLife(2);
  EXPECT_FALSE(UDM::UseFreeLife(13).has_value());
  const auto used = UDM::UseFreeLife(11);
  ASSERT_TRUE(used.has_value());
  EXPECT_EQ(used->UserName(), "Ann");
  EXPECT_EQ(UDM::Life, 4);
  EXPECT_EQ(store.Saved()->GetString("FreeLives"), R"([{"HelpId":12,"UserId":"","UserName":""}])");

  UDM::SetBooster(1, 1);
  UDM::SetBooster(3, 1);  // outside the three slots: ignored
  EXPECT_TRUE(UDM::GetBooster(1));
  EXPECT_FALSE(UDM::GetBooster(0));
  EXPECT_FALSE(UDM::GetBooster(3));
  EXPECT_TRUE(log_.Contains("@@@@@ SetBooster 1 1"));
  EXPECT_TRUE(log_.Contains("@@@@@ GetBooster 1 1"));
}

TEST_F(UserDataManagerTest, TheDeveloperBoardConfigurationStopsAtItsFirstBadLine) {
  const struct {
    const char* text;
    Config expect;
  } cases[] = {
      {"", {}},
      {"a=1", {}},  // one line or less: nothing
      {"a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
      {" a = 1 - the first\nb=2-x\n", {{"a", "1"}, {"b", "2"}}},
      {"# notes\na=1\nnothing here\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"a=1=2\nb=\n=3", {{"a", "1"}, {"b", ""}, {"", "3"}}},
      {"a=1\na=2\nb=3", {{"a", "1"}}},      // a key seen before ends the reading
      {"a=1\nkey-x=2\nb=3", {{"a", "1"}}},  // "key" before the "-": no value
  };
  for (const auto& c : cases) EXPECT_EQ(UDM::ParseGemstoneConfig(c.text), c.expect) << c.text;

  UDM::configFolder = dataRoot();
  const std::string path = (std::filesystem::path(dataRoot()) / "config.txt").string();
  EXPECT_TRUE(UDM::GetGemstoneConfig().empty());  // no file
  EXPECT_TRUE(log_.Contains("@@@@@ configFile " + path));
  std::filesystem::create_directories(dataRoot());
  std::ofstream(path) << "speed=2\ncolor = 3 - red\n";
  EXPECT_EQ(UDM::GetGemstoneConfig(), (Config{{"speed", "2"}, {"color", "3"}}));
}

}  // namespace
}  // namespace Vantor::testing
