// LuaUtils.ShowRewardAd over a fake ad network on the native bridge: the level's result counts the ad only
// when one is ready, and the bridge is asked to show it either way.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LuaFixture.h"
#include "online/AdMediationAdScript.h"
#include "online/KLumenSDKImp.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NativeBackend.h"
#include "platform/native/RewardedAdNetwork.h"
#include "platform/scene/SceneObject.h"
#include "play/GemManager.h"

namespace Vantor::test {
namespace {

// Starts at once; an ad is ready while `ready` holds, and showing one uses it up.
class FakeAdNetwork final : public platform::IRewardedAdNetwork {
 public:
  bool ready = false;
  mutable int32_t readyAsks = 0;
  std::vector<std::string> shown;

  void Initialize(const std::string&, std::function<void()> initialised) override { initialised(); }
  void SetEvents(platform::RewardedAdEvents) override {}
  void Load(const std::string&) override {}
  bool IsReady(const std::string&) const override {
    ++readyAsks;
    return ready;
  }
  void Show(const std::string& adUnitId) override {
    shown.push_back(adUnitId);
    ready = false;
  }
};

class FakeAdBackend final : public platform::INativeBackend {
 public:
  FakeAdNetwork network;

  std::string_view name() const override { return "fake ads"; }
  std::string Call(std::string_view, const std::vector<platform::Boxed>&) override { return {}; }
  void OpenUrl(const std::string&) override {}
  void TrackAttributionEvent(const std::string&, const platform::AttributionValues&) override {}
  platform::IRewardedAdNetwork& ads() override { return network; }
  platform::ILocalNotificationService& notifications() override { return notifications_; }
  std::unique_ptr<platform::IMicrophoneBackend> OpenMicrophone() override { return nullptr; }

 private:
  platform::NullNotificationService notifications_;
};

class RewardAdTest : public LuaTest {
 protected:
  RewardAdTest() {
    auto backend = std::make_unique<FakeAdBackend>();
    backend_ = backend.get();
    platform::NativeBridge::SetBackend(std::move(backend));
  }
  ~RewardAdTest() override { platform::NativeBridge::SetBackend(nullptr); }

  FakeAdBackend* backend_ = nullptr;
};

TEST_F(RewardAdTest, TheLevelCountsTheAdOnlyWhenOneIsReadyAndTheShowIsAskedEitherWay) {
  kLumenSDK::KLumenSDKImp::getInstance().init();
  AdMediationAdScript* ads = kLumenSDK::KLumenSDKImp::getInstance().rewardAds();
  ASSERT_NE(nullptr, ads);
  platform::SceneObject* board = platform::SceneObject::Create("board");
  GemManager* level = board->AddComponent<GemManager>();
  ASSERT_EQ(level, GemManager::Instance());
  const std::vector<int32_t> fresh = level->GetGemResult().useBoostItems;
  ASSERT_EQ(3u, fresh.size());  // the three pre-level boosters, no ad yet

  // No ad loaded: nothing counted, nothing shown, and the bridge still looked for an ad to show.
  FakeAdNetwork& network = backend_->network;
  const int32_t asksBefore = network.readyAsks;
  Run(R"(LuaUtils.ShowRewardAd("extra_moves"))");
  EXPECT_EQ(fresh, level->GetGemResult().useBoostItems);
  EXPECT_TRUE(network.shown.empty());
  EXPECT_EQ(2, network.readyAsks - asksBefore) << "one ask for the count, one by the bridge's show";

  // A loaded ad: a fourth entry of 1 counts it, and the bridge shows it under the key.
  network.ready = true;
  Run(R"(LuaUtils.ShowRewardAd("extra_moves"))");
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 1}), level->GetGemResult().useBoostItems);
  EXPECT_EQ(std::vector<std::string>{ads->adUnitId}, network.shown);
  EXPECT_EQ("extra_moves", ads->adKey);

  // A second ready ad adds to the count.
  network.ready = true;
  Run(R"(LuaUtils.ShowRewardAd("more_moves"))");
  EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 2}), level->GetGemResult().useBoostItems);
  EXPECT_EQ(2u, network.shown.size());
  EXPECT_EQ("more_moves", ads->adKey);
  platform::DestroyImmediate(board);
}

}  // namespace
}  // namespace Vantor::test
