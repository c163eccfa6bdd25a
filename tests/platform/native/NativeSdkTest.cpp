/*
 * Checks the desktop version of the native SDK: its settings file, the device id, calls by method
 * name and the queue of callbacks to the game. All of that state is static, so the fixture resets
 * it before and after each test. Settings are written to disk and reloaded before they are read. A
 * callback is queued first and handed, on a later engine step, to the scene object named
 * LuaSDKListener, where a recording component keeps it. The last test works without the fixture,
 * because it needs the time before an engine exists and a change of engines.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/native/NativeNames.h"
#include "platform/native/NativeSdk.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/Component.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

// Stands in for the game's listener: keeps what arrives, and can queue a reply from inside a callback.
class RecordingListener : public Component {
 public:
  std::vector<std::string> received;
  // Makes the next message, and only that one, queue a reply from inside its own delivery.
  bool replyOnce = false;

 protected:
  void Awake() override {
    OnMessage(NativeNames::kPostJsonEvent, [this](const std::any& argument) {
      // The cast throws unless the argument holds exactly a std::string, so a payload delivered as
      // another type fails the test.
      received.push_back(std::any_cast<std::string>(argument));
      if (replyOnce) {
        // Cleared before sending; otherwise the delivered reply would queue another reply in every
        // following frame.
        replyOnce = false;
        NativeSdk::SendToListener(NativeNames::kPostJsonEvent, "reply");
      }
    });
  }
};

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal, y one of 8, 9, a, b.
bool LooksLikeUuid4(const std::string& id) {
  // The length is tested first, which makes the fixed indexes 14 and 19 valid. They hold the
  // version digit and the variant digit.
  if (id.size() != 36 || id[14] != '4' || std::string("89ab").find(id[19]) == std::string::npos) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    // These positions give the groups of 8, 4, 4, 4 and 12 digits.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? id[i] != '-' : std::string("0123456789abcdef").find(id[i]) == std::string::npos) return false;
  }
  return true;
}

class NativeSdkTest : public SceneTest {
 protected:
  NativeSdkTest() { NativeSdk::Reset(); }
  ~NativeSdkTest() override { NativeSdk::Reset(); }

  void WriteConfig(const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reload reads it. Binary mode keeps the line ends as written on every
    // platform.
    std::ofstream(NativeSdk::ConfigPath(), std::ios::binary) << text;
    NativeSdk::ReloadConfig();
  }
};

TEST_F(NativeSdkTest, ConfigurationComesFromTheSettingsFileUnderTheDataFolder) {
  EXPECT_EQ(std::filesystem::path(NativeSdk::ConfigPath()),
            std::filesystem::path(Application::dataPath()) / "native.properties");
  // No file: defaults, no complaint.
  EXPECT_EQ(NativeSdk::GetConfigValue("application.config-group", "release"), "release");
  // A missing key gives 1 silently, unlike a present but malformed value, which also logs an
  // error.
  EXPECT_EQ(NativeSdk::GetBuildCode(), 1);
  EXPECT_EQ(log_.Count(LogType::Error), 0u);

  WriteConfig(
      "application.config-group=develop\nnative.build-code=42\nnative.app-version=2.3.4\n"
      "native.language=fr\nnative.country=CA\n");
  EXPECT_EQ(NativeSdk::GetConfigValue("application.config-group", "release"), "develop");
  EXPECT_EQ(NativeSdk::GetBuildCode(), 42);
  EXPECT_EQ(NativeSdk::GetLanguageCode(), "fr");
  EXPECT_EQ(NativeSdk::GetContryCode(), "CA");
  const auto info = Json::parse(NativeSdk::GetDeviceInfo());
  // The build code is a JSON number, while the version stays a string.
  EXPECT_EQ(info["app_build"], 42);
  EXPECT_EQ(info["app_version"], "2.3.4");

  // A value set in memory wins over the file's.
  NativeSdk::SetConfigValue("application.config-group", "release");
  // The default passed here is empty, so "release" can only come from the value set in memory.
  EXPECT_EQ(NativeSdk::GetConfigValue("application.config-group", ""), "release");
}

TEST_F(NativeSdkTest, BadBuildCodeIsLoggedAndGivesTheDefault) {
  // Trailing letters, an empty value, a number beyond the 32-bit range (99999999999 against
  // 2147483647) and a fraction: the whole text has to be an integer that fits.
  for (const char* bad : {"12a", "", "99999999999", "1.5"}) {
    WriteConfig(std::string("native.build-code=") + bad + "\n");
    // Cleared after the reload, so the single error counted below comes from reading the build
    // code.
    log_.Clear();
    EXPECT_EQ(NativeSdk::GetBuildCode(), 1) << bad;
    EXPECT_EQ(log_.Count(LogType::Error), 1u) << bad;
  }
}

TEST_F(NativeSdkTest, UnreadableSettingsFileIsAnErrorAndGivesDefaults) {
  // The path then exists but cannot be read as a file, which is told apart from a missing file:
  // that one gives defaults without an error.
  std::filesystem::create_directories(NativeSdk::ConfigPath());  // a folder where the file should be
  NativeSdk::ReloadConfig();
  EXPECT_EQ(NativeSdk::GetConfigValue("k", "d"), "d");
  // Reload and lookup together log one error, not one each.
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
}

TEST_F(NativeSdkTest, DeviceIdIsMadeOnceAndKeptInThePreferenceStore) {
  const std::string id = NativeSdk::GetDeviceUUID();
  EXPECT_TRUE(LooksLikeUuid4(id)) << id;
  EXPECT_EQ(NativeSdk::GetDeviceUUID(), id);
  // Saved at once: a fresh read of the store (as the next run does) gives the same id.
  Prefs::Close();
  EXPECT_EQ(Prefs::GetString(NativeNames::kPrefDeviceId), id);
  EXPECT_EQ(NativeSdk::GetDeviceUUID(), id);
  EXPECT_EQ(NativeSdk::Call("GetDeviceUUID"), id);

  // A configured id takes precedence over the one kept in the store.
  NativeSdk::SetConfigValue("native.device-id", "desk-7");
  EXPECT_EQ(NativeSdk::GetDeviceUUID(), "desk-7");
}

// Two kinds of method share one entry point: queries return their answer and leave no event, while
// the others return an empty string and are recorded and logged.
TEST_F(NativeSdkTest, NamedMethodsAnswerOrAreRecorded) {
  WriteConfig("native.build-code=7\nRemoteKey=on\n");
  EXPECT_EQ(NativeSdk::Call("GetBuildCode"), "7");
  EXPECT_EQ(NativeSdk::Call("GetConfigValue", {std::string("RemoteKey"), std::string("off")}), "on");
  EXPECT_EQ(NativeSdk::Call("GetConfigValue", {std::string("Nothing"), std::string("off")}), "off");
  EXPECT_TRUE(NativeSdk::events().empty());

  // Events are stamped with the fixture's clock in milliseconds, so the time can be compared
  // exactly.
  clock_.Set(5000);
  // Arguments of mixed types are turned into text: the float 0.99f has to come out as "0.99",
  // without the digits of its binary value.
  EXPECT_EQ(NativeSdk::Call("LogAnalyticsRechargeSDKEvent", {std::string("buy"), 0.99f, std::string("EUR")}), "");
  NativeSdk::Call("CrashReportSetUserSceneTag", {int32_t{12}});
  NativeSdk::Call("FinishShowLogo");
  ASSERT_EQ(NativeSdk::events().size(), 3u);
  EXPECT_EQ(NativeSdk::events()[0].method, "LogAnalyticsRechargeSDKEvent");
  EXPECT_EQ(NativeSdk::events()[0].args, (std::vector<std::string>{"buy", "0.99", "EUR"}));
  EXPECT_EQ(NativeSdk::events()[0].timeMs, 5000);
  EXPECT_EQ(NativeSdk::events()[1].args, (std::vector<std::string>{"12"}));
  EXPECT_TRUE(log_.Contains(LogType::Log, "NativeSdk event LogAnalyticsRechargeSDKEvent(buy, 0.99, EUR)"));
  EXPECT_TRUE(log_.Contains(LogType::Log, "NativeSdk event FinishShowLogo()"));
  EXPECT_EQ(log_.Count(LogType::Warning), 0u);

  // An unknown name is still recorded as an event, with a warning on top. A bool argument is
  // written as "True", with a capital.
  NativeSdk::Call("NoSuchMethod", {true});
  EXPECT_TRUE(log_.Contains(LogType::Warning, "NativeSdk: no native method NoSuchMethod"));
  EXPECT_EQ(NativeSdk::events().back().args, (std::vector<std::string>{"True"}));
}

TEST_F(NativeSdkTest, SafeAreaFollowsTheScreen) {
  Screen::SetSafeArea(Rect(0, 40, 1080, 1800));
  const Rect area = NativeSdk::GetScreenSafeArea();
  EXPECT_EQ(area.y, 40.0f);
  EXPECT_EQ(area.height, 1800.0f);
}

TEST_F(NativeSdkTest, CallbacksReachTheListenerObjectOnTheNextFrameInOrder) {
  // The listener is found by its object name, so the name has to match exactly.
  auto* object = SceneObject::Create("LuaSDKListener");
  auto* listener = object->AddComponent<RecordingListener>();
  Step();

  // The payload is wrapped as "msg" and "data", in that order; the exact string comparison below
  // depends on it. Both ways of sending share one queue.
  NativeSdk::PostJsonEvent("AdId", OrderedJson{{"adid", "x1"}});
  NativeSdk::SendToListener("PostJsonEvent", "second");
  EXPECT_EQ(NativeSdk::pendingCallbacks(), 2u);
  EXPECT_TRUE(listener->received.empty());

  // Set only now, so the first of the two waiting messages triggers the reply. The second one must
  // still arrive in this frame and the reply must not.
  listener->replyOnce = true;
  Step();
  ASSERT_EQ(listener->received.size(), 2u);
  EXPECT_EQ(listener->received[0], R"({"msg":"AdId","data":{"adid":"x1"}})");
  EXPECT_EQ(listener->received[1], "second");
  // The reply queued during delivery waits for the following frame.
  EXPECT_EQ(NativeSdk::pendingCallbacks(), 1u);
  Step();
  ASSERT_EQ(listener->received.size(), 3u);
  EXPECT_EQ(listener->received[2], "reply");
}

// A callback queued during a frame's updates still waits for the next frame.
class SendsInUpdate : public Component {
 protected:
  void Update() override {
    // Sent only once, so the second step adds nothing to the one message expected.
    if (!sent_) NativeSdk::SendToListener("PostJsonEvent", "from update");
    sent_ = true;
  }

 private:
  bool sent_ = false;
};

TEST_F(NativeSdkTest, CallbackQueuedDuringAFrameIsDeliveredAtTheNextOne) {
  auto* listener = SceneObject::Create("LuaSDKListener")->AddComponent<RecordingListener>();
  SceneObject::Create("sender")->AddComponent<SendsInUpdate>();
  Step();
  EXPECT_TRUE(listener->received.empty());
  Step();
  EXPECT_EQ(listener->received, (std::vector<std::string>{"from update"}));
}

TEST_F(NativeSdkTest, CallbackWithoutListenerObjectIsDroppedWithAWarning) {
  NativeSdk::SendToListener("PostJsonEvent", "lost");
  Step();
  EXPECT_TRUE(log_.Contains(LogType::Warning,
                            "NativeSdk: no scene object LuaSDKListener for the callback PostJsonEvent, dropped"));
  // The queue is emptied even though nobody took the message; it is not kept for a retry.
  EXPECT_EQ(NativeSdk::pendingCallbacks(), 0u);
  // Later listeners do not get it.
  auto* listener = SceneObject::Create("LuaSDKListener")->AddComponent<RecordingListener>();
  // Two frames, so a message held back by one frame would be noticed as well.
  Step(1.0f / 60.0f, 2);
  EXPECT_TRUE(listener->received.empty());
}

TEST(NativeSdkEngineTest, CallbacksQueuedBeforeAnEngineArriveOnceItIsInstalled) {
  // There is no fixture here, so the test resets the static state itself, at both ends.
  NativeSdk::Reset();
  NativeSdk::SendToListener("PostJsonEvent", "early");
  {
    Engine engine;
    // The message was queued while no engine existed, so the delivery hook has to be installed
    // explicitly.
    NativeSdk::Install(engine);
    auto* listener = SceneObject::Create("LuaSDKListener")->AddComponent<RecordingListener>();
    engine.Step(0.02f);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"early"}));
  }
  {
    // A later engine gets the hook again on the first callback queued while it lives.
    Engine engine;
    auto* listener = SceneObject::Create("LuaSDKListener")->AddComponent<RecordingListener>();
    // No Install in this block: queuing the message is what attaches delivery to the new engine,
    // after the first one was destroyed with its block.
    NativeSdk::SendToListener("PostJsonEvent", "late");
    engine.Step(0.02f);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"late"}));
  }
  NativeSdk::Reset();
}

}  // namespace
}  // namespace Vantor::platform
