/*
 * Checks the layer between the game and the native side: rewarded ads, local notices, the device
 * facts read at start, and the forwarding of single calls. The fixture installs a desktop backend
 * whose ads and notices run on stepped time, so a test moves on with Step and then looks at the ad
 * network, the notification service, the recorded events or the messages heard. Tests about
 * scripted answers and failures put a ScriptedBackend in its place. The backend, the NativeSdk
 * state and Global::AppBuild are shared, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "online/AdMediationAdScript.h"
#include "online/KLumenSDK.h"
#include "online/KLumenSDKImp.h"
#include "online/NoticeAnSDK.h"
#include "online/SdkTexts.h"
#include "platform/framework/Messenger.h"
#include "platform/native/NativeBackend.h"
#include "platform/native/NativeNames.h"
#include "platform/native/NativeSdk.h"
#include "platform/runtime/Time.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using kLumenSDK::KLumenSDK;
using kLumenSDK::KLumenSDKImp;
using platform::NativeEvent;
using platform::NativeSdk;

// The ad unit whose readiness is asked. The reward notice carries the same text as its "event".
constexpr const char* kUnit = "7b05e6fa1d8c0e2f";

class NativeBridgeTest : public platform::SceneTest {
 protected:
  NativeBridgeTest() {
    NativeSdk::Reset();
    Global::AppBuild = 0;
    platform::DesktopAdNetworkDef def;
    // The tests' step counts rest on these two times: a load takes two half-second steps, a shown
    // ad six.
    def.loadSeconds = 1.0f;
    def.showSeconds = 3.0f;
    auto backend = std::make_unique<platform::DesktopNativeBackend>(def);
    // The pointer is taken before the move, since the bridge owns the backend afterwards. It is
    // good only while that backend is installed: a test that calls SetBackend again must not use
    // ads() or desktop_ any more.
    desktop_ = backend.get();
    platform::NativeBridge::SetBackend(std::move(backend));
    sdkEvents_ = platform::Messenger::Default().Subscribe<std::string>(
        std::string(SdkTexts::SDKEvent), [this](const std::string& json) { heard_.push_back(json); });
  }
  ~NativeBridgeTest() override {
    platform::NativeBridge::SetBackend(nullptr);
    NativeSdk::Reset();
    Global::AppBuild = 0;
  }

  platform::DesktopAdNetwork& ads() { return desktop_->desktopAds(); }
  // Picks the recorded calls of one method in the order they were made; the result is empty if
  // there were none.
  std::vector<NativeEvent> EventsOf(const std::string& method) const {
    std::vector<NativeEvent> out;
    for (const auto& event : NativeSdk::events())
      if (event.method == method) out.push_back(event);
    return out;
  }
  // Starts the ad network and steps until the first ad has loaded (or failed).
  void StartAds() {
    KLumenSDKImp::getInstance().init();
    // Half a second starts the first load but does not finish it, as a load takes 1 s. A test that
    // wants to show the ad has to step on first.
    Step(0.5f);
    // A failed ASSERT in a helper leaves only the helper, so the test that called it would still
    // run on.
    ASSERT_NE(KLumenSDKImp::getInstance().rewardAds(), nullptr);
  }

  platform::DesktopNativeBackend* desktop_ = nullptr;
  platform::ScopedSubscription sdkEvents_;
  std::vector<std::string> heard_;
};

// Seven failures lead to eight loads, and the seven gaps between them are the waits. The wait
// doubles from 2 s and stays at 64 s from the sixth failure on.
TEST_F(NativeBridgeTest, FailedLoadsWaitTwoFourEightUpToSixtyFourSecondsAndALoadResetsTheWait) {
  ads().FailNextLoads(7);
  StartAds();
  // The time of each load, as the frames see them: a load takes 1 s, then the wait follows.
  std::vector<float> loads{platform::Time::time()};
  int32_t seen = ads().loadCount();
  ASSERT_EQ(seen, 1);
  // Seven loads of 1 s and waits of 126 s and 64 s put the eighth load about 197 s after the
  // first. The limit of 400 s only ends the loop if the loads stop coming.
  while (seen < 8 && platform::Time::time() < 400.0f) {
    Step(0.5f);
    if (ads().loadCount() != seen) {
      seen = ads().loadCount();
      loads.push_back(platform::Time::time());
    }
  }
  ASSERT_EQ(loads.size(), 8u);
  std::vector<float> waits;
  // Each gap holds the failed load's own 1 s, which is taken off to leave the wait. Half seconds
  // are exact as floats, so the waits can be compared without a tolerance.
  for (size_t i = 1; i < loads.size(); ++i) waits.push_back(loads[i] - loads[i - 1] - 1.0f);
  EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));
  // The eighth load is the first that may succeed; two half steps give it the 1 s it needs, and
  // its success sets retryAttempt back to 0.
  Step(0.5f, 2);
  EXPECT_TRUE(ads().IsReady(kUnit));
  EXPECT_EQ(KLumenSDKImp::getInstance().rewardAds()->retryAttempt, 0);

  // Shown and closed, the next ad loads at once; its failure waits 2 s again.
  KLumenSDKImp::getInstance().ShowRewardAd("again");
  // This has to be set before the click, because closing the ad starts load 9 at once and that is
  // the load meant to fail.
  ads().FailNextLoads(1);
  ads().Click();
  Step(0.5f);
  EXPECT_EQ(ads().loadCount(), 9);
  // Load 9 has just begun and fails 1 s from now. Had the counter not been reset, the wait after
  // it would be longer than 2 s.
  const float failedAt = platform::Time::time() + 1.0f;
  while (ads().loadCount() == 9 && platform::Time::time() < failedAt + 10.0f) Step(0.5f);
  EXPECT_EQ(platform::Time::time() - failedAt, 2.0f);
}

TEST_F(NativeBridgeTest, TheRewardNoticeCarriesTheLatestKeyAndAShowWithoutAnAdDoesNothing) {
  EXPECT_FALSE(KLumenSDKImp::getInstance().IsRewardAdAvailable());  // before the network started
  KLumenSDKImp::getInstance().ShowRewardAd("too early");
  StartAds();
  KLumenSDKImp::getInstance().ShowRewardAd("still loading");
  // Two seconds are enough for the load to finish. Still no ad shows, so a show that was refused
  // is dropped and not made up for once an ad is ready.
  Step(0.5f, 4);
  EXPECT_FALSE(ads().isShowing());
  EXPECT_TRUE(heard_.empty());

  ASSERT_TRUE(KLumenSDKImp::getInstance().IsRewardAdAvailable());
  KLumenSDKImp::getInstance().ShowRewardAd("level_12_extra_moves");
  EXPECT_TRUE(ads().isShowing());
  Step(0.5f, 6);  // the panel's 3 s
  // One more frame after the panel's time, so that the reward message has been delivered and the
  // next load has begun.
  Step(0.5f);
  ASSERT_EQ(heard_.size(), 1u);
  // The key is that of the show that really happened; neither "too early" nor "still loading" was
  // kept.
  EXPECT_EQ(heard_[0], R"({"msg":"RewardAd","data":{"event":"7b05e6fa1d8c0e2f","key":"level_12_extra_moves"}})");
  EXPECT_EQ(ads().loadCount(), 2);  // the hidden ad's follower
}

TEST_F(NativeBridgeTest, NoticesAreScheduledUpdatedCancelledAndIgnoredAsAsked) {
  NoticeAnSDK* notices = NoticeAnSDK::Instance();
  auto& service = desktop_->desktopNotifications();
  // Nothing in this test steps the clock, so one reading serves for all fire times. The delays are
  // given in seconds and the fire times in milliseconds: 60 becomes now + 60'000.
  const int64_t now = clock_.now();

  notices->SendAnNotice("5", "Lives", "full again", 60);
  EXPECT_TRUE(log_.Contains(platform::LogType::Log, "=========aaaa==========   5   Lives   full again   60"));
  ASSERT_EQ(service.scheduled().size(), 1u);
  EXPECT_EQ(service.scheduled()[0].notification.fireTimeMs, now + 60'000);
  ASSERT_EQ(service.channels().size(), 1u);
  EXPECT_EQ(service.channels()[0].id, "5");
  EXPECT_EQ(service.channels()[0].name, "my_channel");
  EXPECT_EQ(service.channels()[0].description, "m_ChannelDescription");
  EXPECT_EQ(service.channels()[0].importance, platform::NotificationImportance::High);
  // The three flags are joined so that a single one switched on is enough to fail the check.
  EXPECT_FALSE(service.channels()[0].showBadge || service.channels()[0].enableLights ||
               service.channels()[0].enableVibration);
  EXPECT_EQ(service.scheduled()[0].notification.smallIcon, "icon_small");
  EXPECT_EQ(service.scheduled()[0].notification.largeIcon, "icon_large");
  // The notice carries its own id as intent data.
  EXPECT_EQ(service.scheduled()[0].notification.intentData, "5");

  notices->SendAnNotice("5", "Lives", "come back", 120);  // the same id: one notice, updated
  ASSERT_EQ(service.scheduled().size(), 1u);
  EXPECT_EQ(service.scheduled()[0].notification.text, "come back");
  EXPECT_EQ(service.scheduled()[0].notification.fireTimeMs, now + 120'000);
  EXPECT_EQ(notices->noticeList(), (std::vector<std::string>{"5"}));

  notices->SendAnNotice("5", "", "", 0);  // 0 cancels and frees the id
  EXPECT_TRUE(service.scheduled().empty());
  EXPECT_TRUE(notices->noticeList().empty());
  notices->SendAnNotice("5", "Lives", "anew", 30);
  EXPECT_EQ(service.scheduled().size(), 1u);
  EXPECT_EQ(notices->noticeList(), (std::vector<std::string>{"5"}));

  notices->SendAnNotice("6", "Chest", "open me", -1);  // a negative delay is ignored
  // An id has to be a whole decimal number. Both "lives" and "7.5" are dropped before they reach
  // the list or the service, so notice "5" is still alone in both.
  notices->SendAnNotice("lives", "Chest", "open me", 10);
  notices->SendAnNotice("7.5", "Chest", "open me", 10);
  EXPECT_EQ(service.scheduled().size(), 1u);
  EXPECT_EQ(notices->noticeList(), (std::vector<std::string>{"5"}));
  EXPECT_TRUE(
      log_.Contains(platform::LogType::Warning, "NoticeAnSDK: the notice id 'lives' is no decimal integer, ignored"));
}

TEST_F(NativeBridgeTest, TheStartAsksThePermissionAndAShownNoticeIsCancelledAsItIsHeard) {
  NoticeAnSDK* notices = NoticeAnSDK::Instance();
  notices->InitNotice();
  EXPECT_TRUE(log_.Contains(platform::LogType::Log, "===permission finish======"));  // at once
  // The line above is logged without waiting for the answer, so it does not mean the permission
  // was decided. The request is open until the next frame.
  EXPECT_TRUE(notices->permissionPending());
  Step(0.5f);
  EXPECT_FALSE(notices->permissionPending());

  auto& service = desktop_->desktopNotifications();
  notices->SendAnNotice("8", "Lives", "full", 1);
  notices->SendAnNotice("9", "Chest", "ready", 100);
  // A click with no toast on screen must do nothing; in particular it must not free the id of a
  // waiting notice.
  service.ClickToast(0);  // nothing on screen yet
  Step(1.0f);
  ASSERT_EQ(service.toasts().size(), 1u);  // shown in the window
  service.ClickToast(0);                   // the player opens the app through it
  // Sending id 9 again moves its time from 100 s to 1 s, so the next step fires it as well.
  notices->SendAnNotice("9", "Chest", "ready", 1);
  Step(1.0f);
  // The opened one's id is free again; the other stays known.
  EXPECT_EQ(notices->noticeList(), (std::vector<std::string>{"9"}));
  // Both notices have fired, so none is waiting, yet 9 is still in the list above: firing alone
  // does not free an id.
  EXPECT_TRUE(service.scheduled().empty());
}

// Answers "GetDeviceInfo" from a script of answers, one per ask, and can fail every call.
class ScriptedBackend final : public platform::INativeBackend {
 public:
  // Once the script is used up, its last answer is repeated. At least one answer must be set
  // before the info is asked, since back() on an empty vector is undefined.
  std::vector<std::string> deviceInfos;
  // Asks made while failing is set are not counted, because Call throws before it gets here.
  int32_t deviceInfoAsks = 0;
  bool failing = false;

  std::string_view name() const override { return "scripted"; }
  // The failure check comes first so that it covers each method. Methods without a scripted answer
  // return an empty text.
  std::string Call(std::string_view method, const std::vector<platform::Boxed>&) override {
    if (failing) throw std::runtime_error("the native side broke");
    if (method == platform::NativeNames::kGetDeviceInfo) {
      const size_t ask = size_t(deviceInfoAsks++);
      return ask < deviceInfos.size() ? deviceInfos[ask] : deviceInfos.back();
    }
    if (method == platform::NativeNames::kGetLanguageCode) return "de";
    if (method == platform::NativeNames::kGetContryCode) return "AT";
    return {};
  }
  void OpenUrl(const std::string&) override {}
  void TrackAttributionEvent(const std::string&, const platform::AttributionValues&) override {}
  platform::IRewardedAdNetwork& ads() override { return ads_; }
  platform::ILocalNotificationService& notifications() override { return notifications_; }
  std::unique_ptr<platform::IMicrophoneBackend> OpenMicrophone() override { return nullptr; }

 private:
  platform::NullAdNetwork ads_;
  platform::NullNotificationService notifications_;
};

TEST_F(NativeBridgeTest, InitReadsTheDeviceFactsAndKeepsWhatWasReadBeforeAFault) {
  struct Case {
    const char* what;
    const char* info;
    DeviceContext context;
    int32_t globalBuild;
  };
  // The rows show the order of reading: build, version, then language and country. With no
  // version, the build 7 is already kept but nothing after it is; with the build "seven", even the
  // version that is present stays unread. Global::AppBuild changes only when the whole read
  // succeeds.
  const Case cases[] = {
      {"build as a number", R"({"app_build":321,"app_version":"2.3.4"})", {"2.3.4", 321, "de", "AT"}, 321},
      {"build as a text", R"({"app_build":"45","app_version":"1.2"})", {"1.2", 45, "de", "AT"}, 45},
      {"no version", R"({"app_build":7})", {"", 7, "", ""}, 0},
      {"a build that is no number", R"({"app_build":"seven","app_version":"1.2"})", {"", 0, "", ""}, 0},
      {"no JSON", "device info", {"", 0, "", ""}, 0},
      {"nothing", "", {"", 0, "", ""}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto backend = std::make_unique<ScriptedBackend>();
    backend->deviceInfos = {c.info};
    platform::NativeBridge::SetBackend(std::move(backend));
    // Set back for each row, so that a 0 afterwards means init did not write it.
    Global::AppBuild = 0;
    KLumenSDK* sdk = KLumenSDK::Instance();
    // The sdk object is shared by the rows and keeps the first info text that is not empty.
    // Without clearing it, the later rows would be judged on the first row's text.
    sdk->deviceInfo.clear();
    sdk->deviceContext = {};
    sdk->init();
    EXPECT_EQ(sdk->GetDeviceContext().AppVersion, c.context.AppVersion);
    EXPECT_EQ(sdk->GetDeviceContext().AppBuild, c.context.AppBuild);
    EXPECT_EQ(sdk->GetDeviceContext().Language, c.context.Language);
    EXPECT_EQ(sdk->GetDeviceContext().Country, c.context.Country);
    EXPECT_EQ(Global::AppBuild, c.globalBuild);
  }
}

TEST_F(NativeBridgeTest, TheDeviceInfoIsAskedUntilItIsNotEmpty) {
  auto scripted = std::make_unique<ScriptedBackend>();
  // Taken before the move, so the number of asks can still be read at the end.
  ScriptedBackend* backend = scripted.get();
  backend->deviceInfos = {"", "", R"({"app_build":1,"app_version":"1"})"};
  platform::NativeBridge::SetBackend(std::move(scripted));
  KLumenSDK* sdk = KLumenSDK::Instance();
  EXPECT_EQ(sdk->GetDeviceInfo(), "");
  EXPECT_EQ(sdk->GetDeviceInfo(), "");
  EXPECT_EQ(sdk->GetDeviceInfo(), R"({"app_build":1,"app_version":"1"})");
  EXPECT_EQ(sdk->GetDeviceInfo(), R"({"app_build":1,"app_version":"1"})");
  // Four calls but three asks: the two empty answers were not kept, the third was, and the fourth
  // call was served from it.
  EXPECT_EQ(backend->deviceInfoAsks, 3);
}

TEST_F(NativeBridgeTest, AFailingNativeCallIsLoggedAndGivesTheEmptyAnswer) {
  auto scripted = std::make_unique<ScriptedBackend>();
  scripted->failing = true;
  platform::NativeBridge::SetBackend(std::move(scripted));
  KLumenSDK* sdk = KLumenSDK::Instance();
  // The exception does not reach the caller. It is logged with the method's name and its own text,
  // and the caller gets the empty value of the return type: "" for a text, 0 for a number.
  EXPECT_EQ(sdk->GetDeviceUUID(), "");
  EXPECT_EQ(sdk->GetBuildCode(), 0);
  sdk->LogAnalyticsSDKEvent("level_start", "12");
  EXPECT_TRUE(
      log_.Contains(platform::LogType::Error, "NativeCallAndroid: GetDeviceUUID failed: the native side broke"));
  EXPECT_TRUE(
      log_.Contains(platform::LogType::Error, "NativeCallAndroid: LogAnalyticsSDKEvent failed: the native side broke"));
}

TEST_F(NativeBridgeTest, AttributionEventsAreWrittenAsTheyStandAndPurchasesAlwaysInDollars) {
  KLumenSDK* sdk = KLumenSDK::Instance();
  sdk->LogAttributionSDKEvent("level_10");
  sdk->LogAttributionRechargeSDKEvent("gem_pack", 4.99f, "EUR");
  const auto events = EventsOf(platform::NativeNames::kAttributionEvent);
  ASSERT_EQ(events.size(), 2u);
  // A plain event carries one value, named like the event itself and set to 1.
  EXPECT_EQ(events[0].args, (std::vector<std::string>{"level_10", "level_10=1"}));
  // The event's name is fixed and the pack becomes a value instead. The currency passed in, "EUR",
  // does not appear, and the amount is written unconverted as 4.99, without the float's further
  // digits.
  EXPECT_EQ(events[1].args,
            (std::vector<std::string>{"af_purchase", "af_currency=USD", "af_revenue=4.99", "gem_pack=1"}));
}

TEST_F(NativeBridgeTest, CallsForwardToTheNativeMethodsOfTheirNames) {
  KLumenSDK* sdk = KLumenSDK::Instance();
  NativeSdk::SetConfigValue("UpdateAppUrl", "https://store.example.com/vantor");
  EXPECT_EQ(sdk->GetConfigValue("UpdateAppUrl", "none"), "https://store.example.com/vantor");
  EXPECT_EQ(sdk->GetConfigValue("missing", "none"), "none");
  // The spelling with a small g takes no fallback, so a missing value gives an empty text.
  EXPECT_EQ(sdk->getConfigValue("missing"), "");
  // The build code is read from this config value, and its text is turned into a number.
  NativeSdk::SetConfigValue("native.build-code", "77");
  EXPECT_EQ(sdk->GetBuildCode(), 77);

  sdk->LogAnalyticsRechargeSDKEvent("gem_pack", 1.5f, "USD");
  sdk->CrashReportSetUserSceneTag(3);
  sdk->CrashReportPutUserData("level", "12");
  sdk->PostEventToSdk("tutorial", "done");
  sdk->ShowHelpDesk("Ann", "u-1", "{}");
  sdk->SignInGoogleAccount();
  sdk->FinishShowLogo();
  sdk->OpenRate();
  // The whole list of events is compared, in order, so the config and build reads above must leave
  // no event behind. ShowHelpDesk is the one call here whose native method has another name,
  // "showFAQs". Numbers arrive as texts: 1.5 as "1.5", 3 as "3".
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"LogAnalyticsRechargeSDKEvent", {"gem_pack", "1.5", "USD"}},
      {"CrashReportSetUserSceneTag", {"3"}},
      {"CrashReportPutUserData", {"level", "12"}},
      {"PostEventToSdk", {"tutorial", "done"}},
      {"showFAQs", {"Ann", "u-1", "{}"}},
      {"SignInGoogleAccount", {}},
      {"FinishShowLogo", {}},
      {"OpenRate", {}},
  };
  std::vector<std::pair<std::string, std::vector<std::string>>> recorded;
  for (const auto& event : NativeSdk::events()) recorded.emplace_back(event.method, event.args);
  EXPECT_EQ(recorded, expected);
  // Asked after the comparison, so it does not matter whether these calls record events.
  EXPECT_EQ(sdk->GetBottomHeight(), 0.0f);
  EXPECT_EQ(sdk->GetAppChannel(), 0);
}

}  // namespace
}  // namespace Vantor
