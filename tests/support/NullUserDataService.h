/*
 * Every setter drops its arguments and every getter returns a fixed value, so nothing written here
 * can be read back and no call order matters.
 */
#pragma once

// A player data service that holds nothing: every operation answers with the empty value (an Init still calls
// its finish). Test fakes derive from it and override what their test reads.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play/IUserDataService.h"

namespace Vantor::testing {

// The class has no fields, so one test cannot leave data behind for the next. A fake that needs a
// value to survive a write must override both the setter and its getter and hold the value itself.
class NullUserDataService : public IUserDataService {
 public:
  std::string GetUserId() override { return {}; }
  std::string GetUserName() override { return {}; }
  void SetUserId(const std::string&) override {}
  void SetRegisterTime(int32_t) override {}
  int32_t GetRegisterTime() override { return 0; }
  std::string GetGoogleAccount() override { return {}; }
  void SetGoogleAccount(const std::string&) override {}
  std::string GetUserABMode() override { return {}; }
  int32_t GetUserAbility() override { return 0; }
  // The callback runs inside the call, before Init returns, so code that waits for it goes on at
  // once. The check is needed because calling an empty std::function throws
  // std::bad_function_call.
  void Init(std::function<void()> finish) override {
    if (finish) finish();
  }
  void SaveLocalData() override {}
  void InitBaseData(const UserBaseData&) override {}
  void SetBagItems(const ItemCounts&) override {}
  void SetUnlimitedItems(const ItemEndTimes&) override {}
  int64_t GetUnlimitedItem(int32_t) override { return 0; }
  void SetLevel(int32_t, bool) override {}
  int32_t GetLevel() override { return 0; }
  void SetKingsLevel(int32_t) override {}
  int32_t GetKingsLevel() override { return 0; }
  void SetBulterGiftLevel(int32_t) override {}
  int32_t GetBulterGiftLevel() override { return 0; }
  void SetLife(int32_t) override {}
  void AddLife(int32_t, bool, bool) override {}
  // Spending is refused whatever was added before: after AddLife(3, ...) this still returns false
  // and GetLife still gives 0.
  bool SubLife(int32_t) override { return false; }
  int32_t GetLife() override { return 0; }
  // Equal to GetLife, so a test such as GetLife() < GetMaxLife() compares 0 < 0 and is false.
  int32_t GetMaxLife() override { return 0; }
  int32_t GetLastLifeTime() override { return 0; }
  void AddBagItem(int32_t, int32_t, const std::string&) override {}
  bool SubBagItem(int32_t, int32_t, const std::string&) override { return false; }
  int32_t GetBagItemCount(int32_t) override { return 0; }
  void AddUnlimitedItemTime(int32_t, int32_t, int64_t) override {}
  void SetUnlimitedItemEnd(int32_t) override {}
  bool GetBooster(int32_t) override { return false; }
  void SetBooster(int32_t, int32_t) override {}
  std::vector<FreeLife> GetFreeLives() override { return {}; }
  bool UseFreeLife(int32_t) override { return false; }
  void UpdateFreeLifeByJson(const std::string&) override {}
  void SetLevelAdRewarded(int32_t) override {}
  bool IsLevelAdRewarded(int32_t) override { return false; }
  void SetJsonConfig(const std::string&, const std::string&) override {}
  std::string GetJsonConfig(const std::string&) override { return {}; }
  void SetIntConfig(const std::string&, int32_t) override {}
  // A key that was set to 5 and a key that was never set both read as 0.
  int32_t GetIntConfig(const std::string&) override { return 0; }
  void ResetUserData() override {}
  void SetLightingEventStartTime(const std::string&) override {}
  std::string GetLightingEventStartTime() override { return {}; }
  int32_t GetButlersGitLv() override { return 0; }
  void TempResetButlersGitLv() override {}
  std::map<std::string, std::string> GetGemstoneConfig() override { return {}; }
};

}  // namespace Vantor::testing
