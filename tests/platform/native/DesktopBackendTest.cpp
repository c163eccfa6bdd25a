#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/native/DesktopOverlay.h"
#include "platform/native/NativeBackend.h"
#include "platform/native/NativeNames.h"
#include "platform/native/NativeSdk.h"
#include "platform/presenter/TextTextures.h"
#include "platform/render/DrawListSources.h"
#include "platform/runtime/Screen.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

constexpr const char* kUnit = "7b05e6fa1d8c0e2f";
constexpr float kFrame = 0.25f;  // a quarter second a frame keeps the timings easy to count

// Construction order matters: the recorded SDK state is reset first, then the backend is built and
// installed. An ad takes 1 s to load and 2 s to show, which is 4 and 8 frames of kFrame.
class DesktopBackendTest : public SceneTest {
 protected:
  DesktopBackendTest() {
    NativeSdk::Reset();
    DesktopAdNetworkDef def;
    def.loadSeconds = 1.0f;
    def.showSeconds = 2.0f;
    auto backend = std::make_unique<DesktopNativeBackend>(def);
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    // NativeBridge owns the backend from then on, so desktop_ may be used only while this backend
    // stays installed.
    desktop_ = backend.get();
    NativeBridge::SetBackend(std::move(backend));
  }
  ~DesktopBackendTest() override {
    // Runs in the destructor body, while heard_ still exists, since the handlers set by Listen
    // write to it through this.
    NativeBridge::SetBackend(nullptr);
    NativeSdk::Reset();
  }

  // Every report of the ad network as one line, in order.
  void Listen() {
    RewardedAdEvents events;
    events.loaded = [this](const std::string& unit) { heard_.push_back("loaded " + unit); };
    // The error text is dropped here, and so is the last argument of displayFailed and
    // rewardReceived, so the expected lists depend only on the kind of report, the unit and the
    // order.
    events.loadFailed = [this](const std::string& unit, const std::string&) { heard_.push_back("failed " + unit); };
    events.displayed = [this](const std::string& unit) { heard_.push_back("displayed " + unit); };
    events.clicked = [this](const std::string& unit) { heard_.push_back("clicked " + unit); };
    events.hidden = [this](const std::string& unit) { heard_.push_back("hidden " + unit); };
    events.displayFailed = [this](const std::string& unit, const std::string&) {
      heard_.push_back("display failed " + unit);
    };
    events.rewardReceived = [this](const std::string& unit, const std::string&) { heard_.push_back("reward " + unit); };
    ads().SetEvents(events);
  }
  DesktopAdNetwork& ads() { return desktop_->desktopAds(); }
  DesktopNotifications& notices() { return desktop_->desktopNotifications(); }

  DesktopNativeBackend* desktop_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(DesktopBackendTest, AdsStartNextFrameLoadAfterTheirDelayAndFailAsScripted) {
  Listen();
  bool started = false;
  // The callback captures a local by reference, so it has to run before the test body ends; the
  // step below sees to that.
  ads().Initialize("key", [&] { started = true; });
  EXPECT_FALSE(started);  // never inside the call
  Step(kFrame);
  EXPECT_TRUE(started);

  // The script covers one load only: the first Load fails after its full second, and the second
  // one, made without a new script, succeeds.
  ads().FailNextLoads(1);
  ads().Load(kUnit);
  Step(kFrame, 3);  // 0.75 s of the 1 s load
  EXPECT_TRUE(heard_.empty());
  Step(kFrame);
  EXPECT_EQ(heard_, (std::vector<std::string>{"failed 7b05e6fa1d8c0e2f"}));
  EXPECT_FALSE(ads().IsReady(kUnit));

  ads().Load(kUnit);
  Step(kFrame, 4);
  // Only the last entry is compared, because the failure of the first load is still in the list.
  EXPECT_EQ(heard_.back(), "loaded 7b05e6fa1d8c0e2f");
  EXPECT_TRUE(ads().IsReady(kUnit));
  EXPECT_FALSE(ads().IsReady("another unit"));
}

TEST_F(DesktopBackendTest, AShownAdClosesByItselfOrAtAClickThenRewardsAndHides) {
  Listen();
  ads().Load(kUnit);
  Step(kFrame, 4);
  ads().Show(kUnit);
  EXPECT_TRUE(ads().isShowing());
  EXPECT_FALSE(ads().IsReady(kUnit));  // the shown ad is used up
  Step(kFrame, 8);                     // the 2 s of the panel
  EXPECT_FALSE(ads().isShowing());
  // The list is compared one frame after the panel has closed, so reports that arrive with the
  // frame after the closing are included.
  Step(kFrame);
  EXPECT_EQ(heard_, (std::vector<std::string>{"loaded 7b05e6fa1d8c0e2f", "displayed 7b05e6fa1d8c0e2f",
                                              "reward 7b05e6fa1d8c0e2f", "hidden 7b05e6fa1d8c0e2f"}));

  // The second round starts from an empty list and loads again, since the first ad was consumed by
  // its showing.
  heard_.clear();
  ads().Load(kUnit);
  Step(kFrame, 4);
  ads().Show(kUnit);
  Step(kFrame);
  // The click comes 0.25 s into the 2 s panel and closes it inside the call. The reward is still
  // expected, between the click and the hidden report.
  ads().Click();
  EXPECT_FALSE(ads().isShowing());
  Step(kFrame);
  EXPECT_EQ(heard_, (std::vector<std::string>{"loaded 7b05e6fa1d8c0e2f", "displayed 7b05e6fa1d8c0e2f",
                                              "clicked 7b05e6fa1d8c0e2f", "reward 7b05e6fa1d8c0e2f",
                                              "hidden 7b05e6fa1d8c0e2f"}));
}

TEST_F(DesktopBackendTest, AShowWithoutALoadedAdOnlyReportsTheFailure) {
  Listen();
  ads().Show(kUnit);
  EXPECT_FALSE(ads().isShowing());
  // 12 frames are 3 s, as long as a full load and a full showing together, so a late displayed,
  // reward or hidden report would appear in the list.
  Step(kFrame, 12);
  EXPECT_EQ(heard_, (std::vector<std::string>{"display failed 7b05e6fa1d8c0e2f"}));
}

TEST_F(DesktopBackendTest, NotificationsFireAtTheirTimeAsALogLineAndAToastAndAnUpdateKeepsOne) {
  std::vector<int32_t> received;
  notices().SetReceivedHandler([&](int32_t id, const LocalNotification&) { received.push_back(id); });
  // Due 10 s from now. The last field is the string that a click on the toast hands back as the
  // opened intent.
  LocalNotification first{"Lives", "Your lives are full", "icon_small", "icon_large", clock_.now() + 10'000, true, "7"};
  notices().Schedule(first, "7", 7);
  LocalNotification moved = first;
  moved.text = "Come back";
  moved.fireTimeMs = clock_.now() + 2'000;
  // Update takes the id before the string, the other way round from Schedule. Using id 7 again
  // replaces the pending entry, so the size stays 1 and the due time moves from 10 s to 2 s.
  notices().Update(moved, 7, "7");
  ASSERT_EQ(notices().scheduled().size(), 1u);

  Step(1.0f);
  EXPECT_TRUE(received.empty());
  Step(1.0f);
  EXPECT_EQ(received, (std::vector<int32_t>{7}));
  EXPECT_TRUE(log_.Contains(LogType::Log, "Notification 7: Lives - Come back"));
  ASSERT_EQ(notices().toasts().size(), 1u);
  EXPECT_EQ(notices().toasts()[0].text, "Come back");
  EXPECT_TRUE(notices().scheduled().empty());

  // The clock now stands 12 s after the start, past the 10 s of the replaced entry too, so a
  // leftover of it would have fired a second 7.
  Step(1.0f, 10);  // long after: nothing fires twice, the toast has gone
  EXPECT_EQ(received, (std::vector<int32_t>{7}));
  EXPECT_TRUE(notices().toasts().empty());

  // The 10 s due time of this entry has already passed, so it would fire at the next frame; only
  // the cancel before any step keeps 8 out of the list.
  notices().Schedule(first, "8", 8);
  notices().Cancel(8);
  Step(1.0f, 12);
  EXPECT_EQ(received, (std::vector<int32_t>{7}));
}

TEST_F(DesktopBackendTest, PermissionIsAnsweredOneFrameAfterTheAsk) {
  Step(kFrame);
  auto request = notices().RequestPermission();
  // The answer is not there when the call returns; callers have to keep the request and look at it
  // again after a frame.
  EXPECT_TRUE(request->pending());
  Step(kFrame);
  EXPECT_EQ(request->status(), PermissionStatus::Allowed);
}

TEST_F(DesktopBackendTest, UrlsOnlyOfTheWebAreTaken) {
  struct Case {
    const char* url;
    bool taken;
  };
  const Case cases[] = {
      {"https://store.example.com/app?id=1", true},
      {"HTTP://example.com", true},
      {"http://", false},
      {"http:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.com", false},
      {"", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UrlOpener::IsOpenable(c.url), c.taken) << c.url;
    // Refused addresses are passed on too, so the list of opened ones below shows that OpenUrl
    // applies the same check itself.
    desktop_->OpenUrl(c.url);
  }
  EXPECT_EQ(desktop_->urls().opened(),
            (std::vector<std::string>{"https://store.example.com/app?id=1", "HTTP://example.com"}));
  EXPECT_TRUE(log_.Contains(LogType::Log, "OpenUrl https://store.example.com/app?id=1 (recorded)"));
  // "https://example.com" is 19 bytes.
  EXPECT_TRUE(UrlOpener::IsOpenable("https://example.com" + std::string(UrlOpener::kMaxLength - 19, 'a')));
  // 19 + (kMaxLength - 19) bytes is exactly the limit and is accepted above; here one byte more is
  // refused.
  EXPECT_FALSE(UrlOpener::IsOpenable("https://example.com" + std::string(UrlOpener::kMaxLength - 18, 'a')));
}

TEST_F(DesktopBackendTest, AttributionEventsAreRecordedWithTheirValuesInOrder) {
  desktop_->TrackAttributionEvent("af_purchase", {{"af_currency", "USD"}, {"af_revenue", "0.99"}, {"gem", "1"}});
  ASSERT_EQ(NativeSdk::events().size(), 1u);
  EXPECT_EQ(NativeSdk::events()[0].method, NativeNames::kAttributionEvent);
  // The event name comes first, then each pair flattened to "key=value", all as strings.
  EXPECT_EQ(NativeSdk::events()[0].args,
            (std::vector<std::string>{"af_purchase", "af_currency=USD", "af_revenue=0.99", "gem=1"}));
}

TEST_F(DesktopBackendTest, TheNullBackendIsInert) {
  // This replaces the fixture's backend, so desktop_ must not be used in the rest of this test.
  NativeBridge::SetBackend(std::make_unique<NullNativeBackend>());
  INativeBackend& backend = NativeBridge::backend();
  EXPECT_EQ(backend.name(), "null");
  EXPECT_EQ(NativeBridge::desktop(), nullptr);
  EXPECT_EQ(backend.Call(NativeNames::kGetDeviceInfo, {}), "");
  EXPECT_EQ(backend.OpenMicrophone(), nullptr);
  bool started = false;
  backend.ads().Initialize("key", [&] { started = true; });
  backend.ads().Load(kUnit);
  Step(kFrame, 20);
  EXPECT_FALSE(started);
  EXPECT_FALSE(backend.ads().IsReady(kUnit));
  // The request object exists and is already settled, so code that waits for an answer does not
  // hang on this backend.
  EXPECT_FALSE(backend.notifications().RequestPermission()->pending());
  EXPECT_TRUE(NativeSdk::events().empty());
}

// Text reaches the draw list as items whose texture name encodes font, size and text. Names that
// do not parse, such as the empty one of a plain box, are skipped; font and size are read only
// because the parser returns them.
bool HasText(const DrawList& list, const std::string& part) {
  for (const auto& item : list.items()) {
    std::string font, text;
    int32_t size = 0;
    if (ParseTextTextureName(item.texture, font, size, text) && text.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST_F(DesktopBackendTest, TheAdPanelFillsTheWindowAndAClickOnItClosesIt) {
  Screen::SetSize(540, 960);
  InputState input;
  // Begins the input's frame in the Input phase, so a click pushed between two steps belongs to
  // the step after it. The hook refers to a local, so no frame may run once the test body has
  // returned.
  engine().AddHook(FramePhase::Input, [&input] { input.BeginFrame(); });
  DesktopOverlay overlay(input);
  Listen();
  ads().Load(kUnit);
  Step(kFrame, 4);
  ads().Show(kUnit);

  DrawList list;
  AppendDrawListSources(list);
  ASSERT_FALSE(list.empty());
  // The background has to be the first item, so that the texts are drawn over it. An empty texture
  // name marks a plain fill.
  const DrawItem& panel = list.items()[0];
  EXPECT_TRUE(panel.texture.empty());
  EXPECT_EQ(panel.placement.x, 0.0f);
  EXPECT_EQ(panel.placement.y, 0.0f);
  EXPECT_EQ(panel.placement.width, 540.0f);
  EXPECT_EQ(panel.placement.height, 960.0f);
  EXPECT_TRUE(HasText(list, "Rewarded ad"));
  EXPECT_TRUE(HasText(list, "Closes in 2 s"));

  input.Push(InputEvent::MouseDown({270.0f, 480.0f}));
  Step(kFrame);
  EXPECT_FALSE(ads().isShowing());
  // Cleared so that the check below sees only what the sources add after the closing.
  list.Clear();
  AppendDrawListSources(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(DesktopBackendTest, ToastsStackFromTheTopNewestFirstAndAClickOpensThroughOne) {
  Screen::SetSize(540, 960);
  InputState input;
  engine().AddHook(FramePhase::Input, [&input] { input.BeginFrame(); });
  DesktopOverlay overlay(input);
  // Due at once and 500 ms later, so the single 1 s step passes both times and both toasts stand
  // together.
  notices().Schedule({"Old", "first", "", "", clock_.now(), true, "1"}, "1", 1);
  notices().Schedule({"New", "second", "", "", clock_.now() + 500, true, "2"}, "2", 2);
  Step(1.0f);
  ASSERT_EQ(notices().toasts().size(), 2u);

  DrawList list;
  AppendDrawListSources(list);
  ASSERT_GE(list.size(), 6u);
  // The newest box is the first drawn and the highest.
  EXPECT_TRUE(HasText(list, "New"));
  // Each toast contributes three items, so index 3 is the box of the second one. y grows upwards:
  // the larger y is the higher box, and the top edge of the newest lies above 900 of the 960
  // pixels.
  EXPECT_GT(list.items()[0].placement.y, list.items()[3].placement.y);
  const DrawItem& top = list.items()[0];
  EXPECT_GT(top.placement.y + top.placement.height, 900.0f);

  input.Push(InputEvent::MouseDown({top.placement.x + 10.0f, top.placement.y + 10.0f}));
  Step(kFrame);
  // The click hands back the string of the toast that was hit and removes that toast alone; the
  // older one stays.
  EXPECT_EQ(notices().LastOpenedIntent(), std::optional<std::string>("2"));
  ASSERT_EQ(notices().toasts().size(), 1u);
  EXPECT_EQ(notices().toasts()[0].title, "Old");
}

}  // namespace
}  // namespace Vantor::platform
