// The scripts' services: the image name mapping, settings saved at once, time values worked out by hand,
// the MD5 digest, the return to login, the device calls, the log record and switches, the per-frame callbacks.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/GameSetting.h"
#include "assets/GameVibration.h"
#include "assets/Global.h"
#include "foundation/LogDebugger.h"
#include "foundation/TimeManager.h"
#include "online/HttpManager.h"
#include "online/LuaSDKListener.h"
#include "online/UserDataManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/Messenger.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/PreferenceStore.h"
#include "play/PlayServices.h"
#include "shell/LuaUtils.h"
#include "support/NullUserDataService.h"
#include "support/SceneFixture.h"

namespace Vantor::test {
namespace {

namespace pf = platform;
using pf::LogType;

// LuaUtils, the global preferences, the clock source and the local time offset are shared by the
// whole process, so the fixture resets them around each test. The preferences are swapped for a
// store in memory, and a test that needs a file opens its own.
class LuaUtilsTest : public pf::SceneTest {
 protected:
  LuaUtilsTest() {
    LuaUtils::Reset();
    previous_ = pf::BinaryFilePreferences::SetGlobal(pf::BinaryFilePreferences::InMemory());
  }
  ~LuaUtilsTest() override {
    LuaUtils::Reset();
    pf::BinaryFilePreferences::SetGlobal(std::move(previous_));
    pf::Clock::SetSource({});
    pf::DateTime::SetLocalOffsetMinutes(0);
  }
  // The first log line that starts with `prefix`, or "".
  std::string LineStarting(const std::string& prefix) const {
    // With a start position of 0, rfind can match at the beginning of the text and nowhere else,
    // which makes it a prefix test.
    for (const auto& entry : log_.entries())
      if (entry.text.rfind(prefix, 0) == 0) return entry.text;
    return {};
  }
  // Owns the store that was global before the test, until the destructor hands it back.
  std::unique_ptr<pf::BinaryFilePreferences> previous_;
};

TEST_F(LuaUtilsTest, ImageNamesMapToTheirPathsOnceTheConfigurationIsRead) {
  EXPECT_EQ("a", LuaUtils::GetImagePath("a")) << "no mapping yet: the name as given";
  ASSERT_TRUE(LuaUtils::ReplaceImageConfig(
      R"({"data": [{"Name": "a.png", "Path": "Assets/x/a.png"}, {"Name": "b.png", "Path": "Assets/y/b.png"}]})"));
  struct Case {
    const char* name;
    const char* path;
  };
  // A name without its extension finds the same entry as the full name, so "a" and "a.png" both
  // give Assets/x/a.png. A miss is no error: the input comes back as the path, even when it is
  // empty.
  const Case cases[] = {
      {"a", "Assets/x/a.png"},
      {"a.png", "Assets/x/a.png"},
      {"c", "c"},  // not mapped: no ".png" added
      {"c.png", "c.png"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.path, LuaUtils::GetImagePath(c.name)) << c.name;

  // A second reading replaces the whole mapping; a text that does not read keeps it.
  ASSERT_TRUE(LuaUtils::ReplaceImageConfig(R"({"data": [{"Name": "b.png", "Path": "Assets/z/b.png"}]})"));
  // a.png was in the first reading alone, so falling back to "a" shows that the two readings are
  // not merged.
  EXPECT_EQ("a", LuaUtils::GetImagePath("a"));
  EXPECT_EQ("Assets/z/b.png", LuaUtils::GetImagePath("b"));
  EXPECT_FALSE(LuaUtils::ReplaceImageConfig("{broken"));
  EXPECT_EQ("Assets/z/b.png", LuaUtils::GetImagePath("b"));
}

TEST_F(LuaUtilsTest, SwitchesStoreTheirValueAndSaveUnderTheirKey) {
  struct Case {
    void (*operation)(bool);
    bool on;
    const char* key;
    float stored;
  };
  // The two sound switches store a volume, not a flag: music comes on at 0.5 and sound effects at
  // 1.0. Off is 0 for each.
  const Case cases[] = {
      {&LuaUtils::OperationMusic, true, "sound_music_vol", 0.5f},
      {&LuaUtils::OperationMusic, false, "sound_music_vol", 0.0f},
      {&LuaUtils::OperationSoundEffect, false, "sound_fx_vol", 0.0f},
      {&LuaUtils::OperationSoundEffect, true, "sound_fx_vol", 1.0f},
      {&LuaUtils::OperationVibration, false, "vibration", 0.0f},
  };
  // The fallback of -1 is a value no case stores, so a key that was never written fails the
  // comparison.
  for (const Case& c : cases) {
    c.operation(c.on);
    EXPECT_FLOAT_EQ(c.stored, pf::BinaryFilePreferences::Global().GetFloat(c.key, -1.0f)) << c.key;
  }
  // The cases above left the music off, so it is turned on again before the getter is read.
  LuaUtils::OperationMusic(true);
  EXPECT_FLOAT_EQ(0.5f, LuaUtils::GetMusicVol());
  LuaUtils::OperationHint(false);
  EXPECT_EQ(0, LuaUtils::GetHint());
  EXPECT_EQ(0, pf::BinaryFilePreferences::Global().GetInt("hint", -1));
  // The hint setting is kept in static memory that outlives this test, so it is switched back on.
  LuaUtils::OperationHint(true);

  // An absent key reads as the zero value of its type.
  EXPECT_EQ(0, LuaUtils::GetIntPreferences("missing"));
  EXPECT_EQ("", LuaUtils::GetStringPreferences("missing"));
  EXPECT_FALSE(LuaUtils::GetBoolPreferences("missing"));
  LuaUtils::SetIntPreferences("level", 7);
  EXPECT_EQ(7, LuaUtils::GetIntPreferences("level"));
}

// A switch turned in the settings window is the one the next run starts with, and a switch the game
// saved itself is the one the scripts and the window find after a restart.
TEST_F(LuaUtilsTest, SwitchesSurviveARestart) {
  // This test needs a real file, because a store in memory would be lost when the global store is
  // replaced.
  const std::string file = dataRoot() + "/player.prefs";
  constexpr const char* kKey = "00112233445566778899aabbccddeeff";
  // A new run: the player's file opened again, the settings loaded as the player data does at start.
  auto restart = [&] {
    // SetGlobal returns the previous store, which is destroyed here because nobody takes it. The
    // new one can know just what reached the file.
    pf::BinaryFilePreferences::SetGlobal(std::make_unique<pf::BinaryFilePreferences>(file, kKey));
    GameSetting::sound_music_vol = -1.0f;  // nothing of the last run is left in memory
    GameSetting::sound_fx_vol = -1.0f;
    GameSetting::vibration = -1.0f;
    GameSetting::hint = -1;
    // Fills the statics from what was stored. They were set to -1, which no switch stores, so a
    // setting that is not loaded would show.
    UserDataManager::InitGameSetting();
  };
  pf::Prefs::Close();  // the engine's store of this test's data folder, empty
  restart();
  EXPECT_FLOAT_EQ(0.5f, LuaUtils::GetMusicVol()) << "a first run: the defaults";
  EXPECT_EQ(1, LuaUtils::GetHint());

  LuaUtils::OperationMusic(false);
  LuaUtils::OperationSoundEffect(false);
  LuaUtils::OperationVibration(false);
  LuaUtils::OperationHint(false);
  // The first run read 0.5 for music and 1 for the hint, so zeros after this restart cannot be the
  // defaults.
  restart();
  EXPECT_FLOAT_EQ(0.0f, LuaUtils::GetMusicVol());
  EXPECT_FLOAT_EQ(0.0f, LuaUtils::GetSoundEffVol());
  EXPECT_FLOAT_EQ(0.0f, LuaUtils::GetVibration());
  EXPECT_EQ(0, LuaUtils::GetHint());

  // Two of the four switches go back on. Music must still be off after the restart, which shows
  // that saving one switch leaves the others alone.
  LuaUtils::OperationVibration(true);
  LuaUtils::OperationHint(true);
  restart();
  EXPECT_FLOAT_EQ(0.0f, GameSetting::sound_music_vol);
  EXPECT_FLOAT_EQ(1.0f, GameSetting::vibration);
  EXPECT_EQ(1, GameSetting::hint);

  // The other way round: the game's own switch, read back by the scripts after a restart.
  GameSetting::SetSwitch(GameSetting::Switch::Music, true);
  GameSetting::SetSwitch(GameSetting::Switch::Hint, false);
  restart();
  EXPECT_FLOAT_EQ(0.5f, LuaUtils::GetMusicVol());
  EXPECT_EQ(0, LuaUtils::GetHint());
  EXPECT_EQ(0, LuaUtils::GetIntPreferences("hint"));
  // Sound effects were turned off once, before the second restart, and are still off after the
  // fourth.
  EXPECT_FLOAT_EQ(0.0f, LuaUtils::GetSoundEffVol());

  // Later tests start from the defaults and the fixture's store.
  GameSetting::sound_fx_vol = 1.0f;
  GameSetting::hint = 1;
  pf::BinaryFilePreferences::SetGlobal(pf::BinaryFilePreferences::InMemory());
  pf::Prefs::Close();
}

TEST_F(LuaUtilsTest, DatesReadAsMillisecondsSince1970) {
  struct Case {
    const char* text;
    int64_t ms;
  };
  // A date alone means midnight, and dashes and slashes are both accepted. For 2000-02-29 12:00,
  // 11016 days of 86400000 ms make 951782400000, and half a day adds 43200000. A text that is no
  // valid date gives 0 instead of an exception.
  const Case cases[] = {
      {"1970-01-01 00:00:01", 1000},
      {"1970-01-02", 86400000},
      {"1970/01/01 00:01", 60000},
      {"2000-02-29 12:00:00", 951825600000},  // 11016 days, then half a day
      {"2001-02-29", 0},                      // not a day of that year
      {"1970-01-01 24:00:00", 0},
      {"yesterday", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.ms, LuaUtils::GetTimeStampFromStr(c.text)) << c.text;
  // The check covers the line up to "msg:", including the refused text; the reason after it is
  // left open.
  bool logged = false;
  for (const std::string& line : log_.Texts(LogType::Error))
    logged = logged || line.rfind("GetTimeStampFromStr:yesterday error, msg:", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST_F(LuaUtilsTest, ClientTimeStampsAreTicksOfLocalTime) {
  // A tick is 100 ns, counted from 1 January of year 1. The start of 1970 lies at
  // 621355968000000000, and one second adds 10000000.
  EXPECT_EQ(621355968010000000, LuaUtils::GetTimeStamp(1970, 1, 1, 0, 0, 1));
  EXPECT_EQ(0, LuaUtils::GetTimeStamp(1, 1, 1, 0, 0, 0));
  // The source counts milliseconds since 1970, so 1000 is one second. The offset of 60 minutes
  // adds 3600 more, and 3601 seconds are 36010000000 ticks on top of the 1970 value.
  pf::Clock::SetSource([] { return int64_t{1000}; });
  pf::DateTime::SetLocalOffsetMinutes(60);
  EXPECT_EQ(621356004010000000, LuaUtils::GetClientLocalTimeStamp());  // one hour and one second, in ticks
}

TEST_F(LuaUtilsTest, DayOfTheYear) {
  struct Case {
    int64_t ms;
    int32_t day;
  };
  // Days count from 1. The years 1970 and 1971 take 730 days, so offset 1095 is the 366th day of
  // 1972 and 1096 is 1 January 1973. The LL suffix matters because 86400000 * 31 is 2678400000,
  // too large for a 32-bit int.
  const Case cases[] = {
      {0, 1},
      {86400000LL * 31, 32},     // 1 February 1970
      {86400000LL * 1095, 366},  // 31 December 1972, a leap year
      {86400000LL * 1096, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.day, LuaUtils::GetDayOfYearByTimeStamp(c.ms)) << c.ms;
}

// Both digests are well-known MD5 values, so a change in the algorithm or in the letter case
// shows. Empty text is hashed like any other.
TEST_F(LuaUtilsTest, UserMd5IsUpperCaseHex) {
  EXPECT_EQ("900150983CD24FB0D6963F7D28E17F72", LuaUtils::UserMd5("abc"));
  EXPECT_EQ("D41D8CD98F00B204E9800998ECF8427E", LuaUtils::UserMd5(""));
}

TEST_F(LuaUtilsTest, WordsComeFromTheScriptsLookup) {
  // Until the scripts set a lookup, the id itself comes back as the word.
  EXPECT_EQ("Play", LuaUtils::GetWordById("Play"));
  LuaUtils::SetGetWordFrom([](const std::string& id) { return "<" + id + ">"; });
  EXPECT_EQ("<Play>", LuaUtils::GetWordById("Play"));
}

// Each service records its name when the container lets go of it, so the order of the unregistering shows.
struct NamedService {
  std::string name;
  // Points to a vector owned by the test, which has to outlive the service because the destructor
  // writes to it.
  std::vector<std::string>* gone;
  ~NamedService() { gone->push_back(name); }
};
// The user data service is registered by its interface type and not by a name, so it needs a
// recorder that implements that interface.
struct RecordingUserData : testing::NullUserDataService {
  std::vector<std::string>* gone = nullptr;
  ~RecordingUserData() override { gone->push_back("IUserDataService"); }
};

TEST_F(LuaUtilsTest, BackToLoginTellsTheScriptsThenDropsTheServicesInOrder) {
  std::vector<std::string> gone;
  pf::ServiceContainer& container = PlayServices::Container();
  auto userData = std::make_shared<RecordingUserData>();
  userData->gone = &gone;
  container.Register<IUserDataService>(userData);
  // Gives up the test's own reference. With it held, the destructor would not run inside
  // BackToLogin and the name would be missing from the list.
  userData.reset();
  // Registered in another order than they go.
  const std::vector<std::string> names = LuaUtils::ScriptServiceNames();
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    auto service = std::make_shared<NamedService>();
    service->name = *it;
    service->gone = &gone;
    container.Register(*it, std::move(service));
  }

  // Starts as false, so a message that is never sent fails the test as well. The handler notes
  // whether the user data service can still be resolved when the message arrives, which proves
  // that telling comes before dropping. The scoped subscription ends with the test, before the
  // captured flag goes.
  bool registeredWhenTold = false;
  pf::ScopedSubscription told = pf::Messenger::Default().Subscribe(
      "DisposeGameWorldSubscribe", [&] { registeredWhenTold = PlayServices::Resolve<IUserDataService>() != nullptr; });
  LuaUtils::BackToLogin();
  EXPECT_TRUE(registeredWhenTold);
  // The order is written out here and not taken from ScriptServiceNames, so a change to that list
  // fails the test. User data goes first, ahead of the ten named services.
  EXPECT_EQ((std::vector<std::string>{"IUserDataService", "GamePropsService", "GameService", "ActivityService",
                                      "PlayerService", "GuideService", "TeamService", "PuzzleService", "CityService",
                                      "GemFileService", "RankingService"}),
            gone);
}

TEST_F(LuaUtilsTest, NetworkNamesFollowTheReachability) {
  struct Case {
    pf::NetworkReachability reachability;
    const char* name;
  };
  const Case cases[] = {
      {pf::NetworkReachability::NotReachable, "NotReachable"},
      {pf::NetworkReachability::ReachableViaCarrierDataNetwork, "CarrierDataNetwork"},
      {pf::NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"},
  };
  for (const Case& c : cases) {
    pf::Application::set_internetReachability(c.reachability);
    EXPECT_EQ(std::optional<std::string>(c.name), LuaUtils::GetNetworkName()) << c.name;
  }
  // 7 matches none of the values above, so this reaches the fallback.
  pf::Application::set_internetReachability(static_cast<pf::NetworkReachability>(7));
  EXPECT_EQ(std::nullopt, LuaUtils::GetNetworkName()) << "another value has no name";
  // The reachability is static, so it is set to a known value again for the tests that follow.
  pf::Application::set_internetReachability(pf::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(LuaUtilsTest, DeviceCallsReachTheKeyboardTheVibrationAndTheListener) {
  // Opened first with another text and another type, so the checks can tell that
  // OpenAndroidKeyboard replaces both.
  pf::TouchScreenKeyboard::Open("left over", pf::TouchScreenKeyboardType::NumberPad);
  LuaUtils::OpenAndroidKeyboard();
  EXPECT_TRUE(pf::TouchScreenKeyboard::visible());
  EXPECT_EQ("", pf::TouchScreenKeyboard::text());
  EXPECT_EQ(pf::TouchScreenKeyboardType::Default, pf::TouchScreenKeyboard::type());
  pf::TouchScreenKeyboard::Hide();

  // Three pulses of 40 ms, 0.25 s apart: the first at once, the others on the clock.
  TimeManager::initMgr();
  // An earlier test may have left this static switch off. It is forced on for the pulses and put
  // back afterwards.
  const float vibration = GameSetting::vibration;
  GameSetting::vibration = 1.0f;
  GameVibration::ClearRecords();
  LuaUtils::VibrationThePhoneTimes(3, 0.25f, 40);
  EXPECT_EQ(1u, GameVibration::records().size());
  // Twelve frames of 0.05 s make 0.6 s. The pulses are due at 0, 0.25 and 0.5 s, so the last has
  // time to fire, and the exact count also rules out a fourth.
  Step(0.05f, 12);
  ASSERT_EQ(3u, GameVibration::records().size());
  for (const GameVibration::Record& pulse : GameVibration::records()) EXPECT_EQ(40, pulse.milliseconds);
  GameVibration::ClearRecords();
  GameSetting::vibration = vibration;

  EXPECT_EQ("", LuaUtils::GetSdkShopData()) << "no listener yet";
  LuaSDKListener::Init();
  // The shop data is handed to the scripts as the text it is, without being parsed.
  LuaSDKListener::Instance()->shopData = R"({"items": 3})";
  EXPECT_EQ(R"({"items": 3})", LuaUtils::GetSdkShopData());
}

TEST_F(LuaUtilsTest, ALogRecordTakesTheObjectsFieldsAsTextsAndABadOneIsDropped) {
  Global::logUrl = "http://127.0.0.1:9/log";
  // With the detail log on, the record is written to the log as well. The test reads that line, so
  // no server has to answer.
  HttpManager::Instance()->SetDetailLogEnable(true);
  // The keys are given in the order b, a, c, so that sorting shows: a_name, b_count and c_on give
  // "gift", "3" and "true". The number and the boolean become texts too.
  LuaUtils::SendHttpLog("ShopOpen", R"({"b_count": 3, "a_name": "gift", "c_on": true})", "User", "", "");
  const std::string sent = LineStarting("SendHttpLog:ShopOpen, data:");
  ASSERT_FALSE(sent.empty());
  // The fields in the record's value list by key, each value as its text.
  EXPECT_NE(std::string::npos, sent.find(R"("values":["gift","3","true",)")) << sent;
  EXPECT_NE(std::string::npos, sent.find(R"("cause1":"User")")) << sent;

  // The first text is not JSON at all. The other two are valid JSON but no object, so they have no
  // fields to record.
  const char* bad[] = {"{broken", "[1, 2]", "\"text\""};
  for (const char* json : bad) {
    // LineStarting returns the first match, so lines from the good record or the previous case
    // would spoil the check if they stayed.
    log_.Clear();
    LuaUtils::SendHttpLog("ShopOpen", json, "", "", "");
    EXPECT_TRUE(LineStarting("SendHttpLog:ShopOpen").empty()) << json;
    EXPECT_FALSE(LineStarting("SendHttpLog error:").empty()) << json;
  }
  HttpManager::Instance()->SetDetailLogEnable(false);
  Global::logUrl.clear();
}

TEST_F(LuaUtilsTest, TheLogSwitchesReachTheDebugLogWhenItExists) {
  LuaUtils::ChangeLogPrint(false);  // no debug log: nothing to change, nothing made
  EXPECT_FALSE(LogDebugger::HasInstance());
  // The first call to Instance makes the debug log, so from here on the switches have something to
  // change.
  LogDebugger& file = LogDebugger::Instance();
  LuaUtils::ChangeLogPrint(false);
  LuaUtils::ChangeLogStackTrace(true);
  // Each switch passes its value on as given: false here means that IsOnlyPrintError is false.
  LuaUtils::ChangePrintLogLevel(false);
  EXPECT_FALSE(file.IsOpenLogPrint);
  EXPECT_TRUE(file.IsPrintStackTrace);
  EXPECT_FALSE(file.IsOnlyPrintError);
  // The test expects no instance at its start, so it must not leave one behind.
  LogDebugger::Dispose();

  // OpenLog acts on the platform's log and not on the debug log, so it has to work after the debug
  // log is disposed. The limit is set first so that lifting it can be seen.
  pf::Log::SetErrorsOnly(true);
  LuaUtils::OpenLog();
  EXPECT_FALSE(pf::Log::ErrorsOnly());
}

TEST_F(LuaUtilsTest, TheScriptsPerFrameCallbacksRunEveryFrame) {
  TimeManager::initMgr();
  int updates = 0, lates = 0;
  float lastDelta = 0.0f;
  // The update callback receives three floats, of which the first, the frame's delta, is checked
  // here.
  LuaUtils::RegisterLuaUpdateCallbacks(
      [&](float deltaTime, float, float) {
        ++updates;
        lastDelta = deltaTime;
      },
      [&] { ++lates; });
  // Three frames from one Step call must give three runs of both callbacks, not one.
  Step(0.02f, 3);
  EXPECT_EQ(3, updates);
  EXPECT_EQ(3, lates);
  EXPECT_FLOAT_EQ(0.02f, lastDelta);
  // The callbacks hold references to this test's locals, so they must be removed before the test
  // returns, or a later frame would write to variables that are gone.
  TimeManager::Instance()->ClearLuaUpdateCallbacks();
}

}  // namespace
}  // namespace Vantor::test
