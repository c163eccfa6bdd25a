/*
 * Tests the SDK entry points that scripts call, with a desktop backend in place of a phone's
 * native side. Each test runs a Lua chunk in a state bound to LuaCallSDK and then checks what came
 * out: returned values, opened addresses, scheduled notifications or recorded native events. Two
 * tests also call SdkServices directly and expect the same behaviour from it. The bridge, its
 * configuration values and the game mode are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerStore.h"
#include "assets/Global.h"
#include "online/LuaCallSDK.h"
#include "online/NoticeAnSDK.h"
#include "online/SdkServices.h"
#include "online/UserDataManager.h"
#include "online/UserDataService.h"
#include "platform/native/NativeBackend.h"
#include "platform/native/NativeSdk.h"
#include "platform/runtime/Screen.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/script/ScriptState.h"
#include "play/PlayServices.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::NativeSdk;

class LuaCallSDKTest : public platform::SceneTest {
 protected:
  // The backend is installed and the entries are bound before the script state is built from the
  // registry. The bridge takes ownership of the backend; the raw pointer is kept so that tests can
  // look into it.
  LuaCallSDKTest() {
    NativeSdk::Reset();
    auto backend = std::make_unique<platform::DesktopNativeBackend>();
    desktop_ = backend.get();
    platform::NativeBridge::SetBackend(std::move(backend));
    LuaCallSDK::BindScript(registry_);
    state_ = std::make_unique<platform::ScriptState>(platform::ScriptStateDef{&registry_, nullptr});
  }
  ~LuaCallSDKTest() override {
    // Scripts end first, while the backend they call is still there. Removing the backend then
    // leaves desktop_ without a target, so it must not be used after that.
    state_.reset();
    platform::NativeBridge::SetBackend(nullptr);
    NativeSdk::Reset();
    Global::gameMode = Global::GameMode::None;
    Global::TestSafeArea = false;
  }

  /// Runs a chunk that returns four numbers.
  platform::Rect RectFrom(const std::string& code) {
    auto result = state_->DoString(code, "rect");
    EXPECT_TRUE(result) << result.error;
    if (!result || result.value.size() < 4) return {};
    // A value that is no number becomes -1, which occurs in no expected rectangle, so the
    // comparison fails visibly.
    const auto at = [&](size_t i) { return result.value[i].To<float>().value_or(-1.0f); };
    return {at(0), at(1), at(2), at(3)};
  }

  // Has to stay declared before the state, which holds its address: members are destroyed in
  // reverse order, so the registry outlives it.
  platform::ScriptRegistry registry_;
  std::unique_ptr<platform::ScriptState> state_;
  platform::DesktopNativeBackend* desktop_ = nullptr;
};

// Returns plain numbers, so the test needn't convert a script object back to a rectangle.
constexpr const char* kSafeArea = "local r = LuaCallSDK.GetScreenSafeArea() return r.x, r.y, r.width, r.height";

TEST_F(LuaCallSDKTest, TheSafeAreaIsTheScreensUnlessTheEditorTrimsATestNotch) {
  struct Case {
    int32_t width, height;
    bool editor, testSwitch;
    platform::Rect expected;
  };
  const Case cases[] = {
      {1080, 1920, true, true, {0, 0, 1080, 1888}},  // 1920 × 30 / 1800 = 32
      {540, 960, true, true, {0, 0, 540, 944}},      // 16
      {1000, 1000, true, true, {0, 0, 1000, 984}},   // 16.67 counts 16 whole pixels
      {1080, 1920, false, true, {0, 40, 1080, 1800}}, {1080, 1920, true, false, {0, 40, 1080, 1800}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    platform::Screen::SetSize(c.width, c.height);
    // The offset of 40 tells the two sources apart: the trimmed test area starts at 0, so a result
    // starting at 40 must be the screen's own.
    platform::Screen::SetSafeArea({0, 40, float(c.width), 1800});
    Global::gameMode = c.editor ? Global::GameMode::Editor : Global::GameMode::Release;
    Global::TestSafeArea = c.testSwitch;
    EXPECT_EQ(RectFrom(kSafeArea), c.expected);
    EXPECT_EQ(SdkServices().GetScreenSafeArea(), c.expected);
  }
}

// An address is opened if it is a web address. The update call without a configured address and
// the file address open nothing, which leaves one entry after the first chunk.
TEST_F(LuaCallSDKTest, OnlyWebAddressesAreOpenedAndAForcedUpdateNeedsItsAddress) {
  ASSERT_TRUE(state_->DoString(R"(
    LuaCallSDK.AppForceUpdate()
    LuaCallSDK.OpenUrl("file:///etc/passwd")
    LuaCallSDK.OpenUrl("https://help.example.com/faq")
  )"));
  EXPECT_EQ(desktop_->urls().opened(), (std::vector<std::string>{"https://help.example.com/faq"}));

  NativeSdk::SetConfigValue("UpdateAppUrl", "https://store.example.com/vantor");
  SdkServices().AppForceUpdate();
  // A configured value passes the same check as one from a script: this one is no web address, so
  // the list still holds two entries.
  NativeSdk::SetConfigValue("UpdateAppUrl", "sh -c 'rm -rf ~'");
  ASSERT_TRUE(state_->DoString("LuaCallSDK.AppForceUpdate()"));
  EXPECT_EQ(desktop_->urls().opened(),
            (std::vector<std::string>{"https://help.example.com/faq", "https://store.example.com/vantor"}));
}

TEST_F(LuaCallSDKTest, ScriptsReachTheBridgeThroughTheStaticEntries) {
  // Configuration values are text; the build code is returned to the script as the number 42.
  NativeSdk::SetConfigValue("native.build-code", "42");
  auto answers = state_->DoString(R"(
    LuaCallSDK.LogAnalyticsSDKEvent("level_start", "12")
    LuaCallSDK.RequestTimerNotice("3", "Lives", "full again", 3600)
    return LuaCallSDK.IsTest(), LuaCallSDK.GetBuildCode(), LuaCallSDK.GetConfigValue("missing", "fallback"),
           LuaCallSDK.GetBottomHeight()
  )");
  ASSERT_TRUE(answers) << answers.error;
  EXPECT_EQ(answers.value.at(0).To<bool>(), true);
  EXPECT_EQ(answers.value.at(1).To<int32_t>(), 42);
  EXPECT_EQ(answers.value.at(2).To<std::string>(), "fallback");
  EXPECT_EQ(answers.value.at(3).To<float>(), 0.0f);
  // One event, though two calls were made: the notice goes to the notification scheduler instead.
  ASSERT_EQ(NativeSdk::events().size(), 1u);
  EXPECT_EQ(NativeSdk::events()[0].method, "LogAnalyticsSDKEvent");
  EXPECT_EQ(NoticeAnSDK::Instance()->noticeList(), (std::vector<std::string>{"3"}));
  ASSERT_EQ(desktop_->desktopNotifications().scheduled().size(), 1u);
  // The delay is given in seconds and the fire time in milliseconds, so 3600 becomes 3,600,000
  // after the test clock's time.
  EXPECT_EQ(desktop_->desktopNotifications().scheduled()[0].notification.fireTimeMs, clock_.now() + 3'600'000);
}

TEST_F(LuaCallSDKTest, TheHelpDeskOpensOnlyForAPlayerWithAnIdAndAName) {
  testing::PlayerStore store(dataRoot());
  PlayServices::Container().Register<IUserDataService>(std::make_shared<UserDataService>());
  struct Case {
    const char* id;
    const char* name;
  };
  // The first two players lack the id or the name and raise no event, so the single event found
  // below comes from the third.
  const Case cases[] = {{"", "Ann"}, {"u-1", ""}, {"u-1", "Ann"}};
  for (const auto& c : cases) {
    UserDataManager::set_UserId(c.id);
    UserDataManager::UserName = c.name;
    ASSERT_TRUE(state_->DoString(R"(LuaCallSDK.ShowHelpDesk('{"topic":"lives"}'))"));
  }
  ASSERT_EQ(NativeSdk::events().size(), 1u);
  EXPECT_EQ(NativeSdk::events()[0].method, "showFAQs");
  // The name comes before the id, and the script's JSON text is passed on unchanged as the last
  // argument.
  EXPECT_EQ(NativeSdk::events()[0].args, (std::vector<std::string>{"Ann", "u-1", R"({"topic":"lives"})"}));
  // Empties the shared container, so the service registered here doesn't reach other tests.
  PlayServices::Container().Clear();
}

}  // namespace
}  // namespace Vantor
