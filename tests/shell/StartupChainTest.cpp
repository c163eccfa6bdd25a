/*
 * Drives the start-up chain frame by frame and checks the states it passes, the order of its log
 * lines, the bridge events it sends and the globals it sets. Most tests load the Launcher scene,
 * which starts the chain at once, then step frames and read the outcome from the screen, log_ and
 * sdk_. Settings must therefore be in place before the scene is loaded. Much of the state is
 * process-wide, so a second program start within one test first drops the engine and calls
 * ForgetRun.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "assets/ResourceModule.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/Messenger.h"
#include "platform/native/NativeBackend.h"
#include "platform/native/NativeSdk.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/Template.h"
#include "shell/CreateDownloaderState.h"
#include "shell/DownloadFileState.h"
#include "shell/DownloadOverState.h"
#include "shell/InitState.h"
#include "shell/LoginState.h"
#include "shell/PatchState.h"
#include "shell/UpdateManifestState.h"
#include "shell/UpdateVersionState.h"

namespace Vantor::test {
namespace {

using platform::LogType;

class StartupChainTest : public ShellTest {
 protected:
  /// The bridge's events without the city's "loading_end" pair: on the build's own content the city opens,
  /// and ends the loading screen, before the logo's 0.8 s are up.
  std::vector<std::string> LogoEvents() const {
    std::vector<std::string> out;
    // The match is on part of the text because one event name is recorded twice, as "attribution
    // ..." and as "analytics ...=1"; both records have to go.
    for (const std::string& event : sdk_->events)
      if (event.find("loading_end") == std::string::npos) out.push_back(event);
    return out;
  }
};

// True when the state registered under the key is an S or derives from it. The cast gives null for
// a state of another type, so a key bound to the wrong class fails as well. The host is
// dereferenced unchecked, so the Launcher scene must be loaded first.
template <typename S>
bool Holds(const std::string& key) {
  GameStateMachineMgr::Machine* machine = GameStateMachineMgr::Existing()->machine();
  return dynamic_cast<S*>(machine->GetState(key)) != nullptr;
}

TEST_F(StartupChainTest, TheLauncherRegistersTheNineStatesAndRunsTheChainOnTheBuildsOwnContent) {
  LoadLauncherScene();
  ASSERT_NE(GameStateMachineMgr::Existing(), nullptr);
  EXPECT_TRUE(Holds<InitState>("Init"));
  EXPECT_TRUE(Holds<LoginState>("Login"));
  EXPECT_TRUE(Holds<PatchState>("Patch"));
  EXPECT_TRUE(Holds<InGameState>("InGame"));
  EXPECT_TRUE(Holds<CreateDownloaderState>("CreateDownload"));
  EXPECT_TRUE(Holds<DownloadFileState>("Download"));
  EXPECT_TRUE(Holds<UpdateVersionState>("UpdateVersion"));
  EXPECT_TRUE(Holds<UpdateManifestState>("UpdateManifest"));
  EXPECT_TRUE(Holds<DownloadOverState>("DownloadOver"));
  // The entry's job ran up to its one-frame wait: the screen is made but has not started yet.
  EXPECT_EQ(CurrentStateKey(), "Init");
  EXPECT_EQ(platform::Screen::orientation(), platform::ScreenOrientation::Portrait);
  EXPECT_NE(PlayServices::Resolve<ISdkServices>(), nullptr);

  // The callback keeps a reference to handOvers, so the counter is declared before the
  // subscription and outlives it.
  int handOvers = 0;
  platform::ScopedSubscription heard =
      platform::Messenger::Default().Subscribe("StartupHandOver", [&handOvers] { ++handOvers; });
  Step();
  EXPECT_EQ(CurrentStateKey(), "Patch") << "the screen's start moved the chain on";
  EXPECT_NE(PlayServices::Resolve<IUserDataService>(), nullptr) << "\"Patch\" registers the player data service";
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Screen()->isShow());
  EXPECT_FLOAT_EQ(Screen()->AutoTargetValue(), 0.3f);
  EXPECT_EQ(TextAt("Bottom/Tip"), "Initializing configuration data");
  EXPECT_FALSE(BoxShown());

  // The wait is bounded by StepUntil, so a chain that stalls fails here and does not hang the run.
  ASSERT_TRUE(StepUntil([&] { return IndexOf("main: the city is entered") >= 0; }));
  // Without a gateway the login gets no answer: the scripts start, and the game is entered in local mode,
  // where the city opens; the level waits for the city's Play.
  EXPECT_EQ(CurrentStateKey(), "InGame");
  EXPECT_EQ(handOvers, 0);
  // The build's own content is not newer than itself: straight from the version check to "DownloadOver".
  const int checked = IndexOf("检查版本");
  const int versionKnown = IndexOf("Updated package Version : 1-0-0-1");
  const int over = IndexOf("下载完成!!!");
  const int handedOver = IndexOf("main: the city is entered");
  // IndexOf gives -1 for a line that was not logged. Once checked is known to be 0 or more, the
  // strict comparisons below also prove that the three later lines exist, since each must stand
  // after the one before it.
  ASSERT_GE(checked, 0);
  EXPECT_LT(checked, versionKnown);
  EXPECT_LT(versionKnown, over);
  EXPECT_LT(over, handedOver);
  // Here -1 is the wanted answer: neither the manifest step nor the downloader step wrote its
  // line, so both were passed over.
  EXPECT_EQ(IndexOf("更新资源清单"), -1);
  EXPECT_EQ(IndexOf("创建补丁下载器"), -1);
  EXPECT_LT(IndexOf("Enter In Game State Timestamp:"), IndexOf("main: local game; the city opens"));
  EXPECT_LT(IndexOf("main: local game; the city opens"), handedOver);
  EXPECT_EQ(TextAt("Bottom/Tip"), "Connecting");
  // This is the value the bar is heading for, 0.3 in "Patch" and 1 by now. The bar itself follows
  // over later frames, so its own value is checked only after the screen has hidden.
  EXPECT_FLOAT_EQ(Screen()->AutoTargetValue(), 1.0f);
  EXPECT_TRUE(Screen()->isReady);
  // Comparing with an empty list, not a count, makes a failure print the unexpected lines.
  EXPECT_EQ(ErrorsBesidesTheLogin(), std::vector<std::string>{});
  EXPECT_EQ(Lines("onLoginError").size(), 1u) << "the failed login is logged once";

  // The bar creeps on to 1 and the screen hides itself.
  ASSERT_TRUE(StepUntil([] { return !Screen()->isShow(); }));
  EXPECT_EQ(Screen()->progressBar->value(), 1.0f);
  EXPECT_EQ(TextAt("Bottom/Slider/Text"), "100%");
}

TEST_F(StartupChainTest, PatchIsEnteredBeforeTheLogoCallWhichSendsItsEventsAfterEightTenthsOfASecond) {
  LoadLauncherScene();
  Step();
  ASSERT_EQ(CurrentStateKey(), "Patch");
  EXPECT_TRUE(LogoEvents().empty());
  // 0.8 s after the call was scheduled (one frame before the screen's start): 47 more frames of 1/60 s are
  // 0.7833 s, the 48th passes 0.8 s.
  Step(1.0f / 60.0f, 47);
  EXPECT_TRUE(LogoEvents().empty());
  Step();
  // The whole list is compared, so the order counts too: each event goes to attribution before
  // analytics, and the logo ends after all of them.
  EXPECT_EQ(LogoEvents(),
            (std::vector<std::string>{"attribution open_once", "analytics open_once=1", "attribution loading_start",
                                      "analytics loading_start=1", "logo end"}));
  EXPECT_LT(IndexOf("ResourceComponent Run Mode"), IndexOf("sdk: attribution open_once"))
      << "the package was set up in \"Patch\" before the logo call";
}

TEST_F(StartupChainTest, OpenOnceIsSentOnlyByTheStartThatMadeTheDeviceId) {
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Login"));
  // Ten steps of 0.1 s make 1 s, which is past the logo call's 0.8 s delay wherever in it "Login"
  // was reached.
  Step(0.1f, 10);
  EXPECT_EQ(LogoEvents().front(), "attribution open_once");
  EXPECT_EQ(Global::DeviceUUID, "device-1");
  EXPECT_TRUE(log_.Contains(LogType::Log, "DeviceUUID device-1"));

  // The next start of the program on the same data: the id is read back from the global preferences.
  engine_.reset();
  ForgetRun();
  engine_ = std::make_unique<platform::Engine>();
  // Without this, the first start's open_once would still be in the list and hide whether the
  // second start sent one.
  sdk_->events.clear();
  // The bridge now offers a different id, so finding "device-1" at the end proves that the saved
  // one was used.
  sdk_->deviceId = "another-device";
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Login"));
  Step(0.1f, 10);
  EXPECT_EQ(LogoEvents(),
            (std::vector<std::string>{"attribution loading_start", "analytics loading_start=1", "logo end"}));
  EXPECT_EQ(Global::DeviceUUID, "device-1");
}

// The log switch and the test content switch, read at each start; the group's addresses follow the group.
TEST_F(StartupChainTest, TheGroupTheLogSwitchAndTheTestContentSwitchSettleModeLoggingAndContentRoot) {
  // One row: three inputs, then the mode, the log filter and the content root that InitConfig must
  // derive from them.
  struct Case {
    const char* group;
    const char* openLog;
    bool testResUpdate;
    Global::GameMode mode;
    bool errorsOnly;
    const char* contentRoot;
  };
  // The log switch is settled first and decides whether the content switch matters. With
  // "release", "1" and true the mode becomes Debug, and as the redirect needs Release mode, the
  // root stays "rel-root". With "release", "" and true the mode is Release and the root becomes
  // "test-root".
  const Case cases[] = {
      {"develop", "", false, Global::GameMode::Debug, false, "dev-root"},
      {"develop", "1", true, Global::GameMode::Debug, false, "dev-root"},  // not a release build
      {"release", "", false, Global::GameMode::Release, true, "rel-root"},
      {"release", "", true, Global::GameMode::Release, true, "test-root"},
      {"release", "1", false, Global::GameMode::Debug, false, "rel-root"},
      {"release", "1", true, Global::GameMode::Debug, false, "rel-root"},  // runs as Debug: no redirect
      {"", "", false, Global::GameMode::Release, true, "rel-root"},        // any other group is release
  };
  sdk_->config["application.develop.remote_res_url"] = "dev-root";
  sdk_->config["application.release.remote_res_url"] = "rel-root";
  sdk_->config["application.release.remote_res_test_url"] = "test-root";
  sdk_->config["application.develop.gateway"] = "dev-gateway";
  sdk_->config["application.release.gateway"] = "rel-gateway";
  // The path and the key must be those the start-up itself uses for its global preferences, or the
  // switch written here would not be seen.
  const std::string file =
      (std::filesystem::path(platform::Application::persistentDataPath()) / "player.prefs").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + " openlog '" + c.openLog + "' TestResUpdate " +
                 (c.testResUpdate ? "on" : "off"));
    {
      // The switch is saved and this object is gone by the end of the block, before InitConfig
      // reads the same file.
      platform::BinaryFilePreferences stored(file, kPreferencesKey);
      stored.SetBool("TestResUpdate", c.testResUpdate);
      ASSERT_TRUE(stored.Save());
    }
    sdk_->config["application.config-group"] = c.group;
    sdk_->config["application.openlog"] = c.openLog;
    // InitConfig is called directly, without a scene or a chain. The globals keep their values
    // from one case to the next, so each call has to set all of them anew.
    InitState state;
    state.InitConfig();
    EXPECT_EQ(Global::gameMode, c.mode);
    EXPECT_EQ(platform::Log::ErrorsOnly(), c.errorsOnly);
    EXPECT_EQ(Global::remote_res_url, c.contentRoot);
    // The group picks the gateway, not the mode: "release" with the log switch on runs as Debug
    // and still gets "rel-gateway".
    EXPECT_EQ(Global::gatewayUrl,
              c.mode == Global::GameMode::Debug && std::string(c.group) == "develop" ? "dev-gateway" : "rel-gateway");
    // The filter is process-wide. Lifting it here means that a true in the next case can come only
    // from that case's InitConfig, and that no later test runs with its ordinary log lines held
    // back.
    platform::Log::SetErrorsOnly(false);
  }
}

TEST_F(StartupChainTest, WithoutAGlobalWindowManagerTheStartUpStops) {
  auto scene = platform::BuiltinResources::LoadScene("Scenes/Launcher");
  ASSERT_TRUE(scene.has_value());
  // This is a reference into the loaded document, so the erase changes what LoadSceneFromDocument
  // receives below.
  auto& objects = (*scene)["objects"];
  for (auto it = objects.begin(); it != objects.end(); ++it) {
    if ((*it)["name"] == "UIRoot") {
      // Erasing invalidates the iterator, so the loop has to end right here.
      objects.erase(it);
      break;
    }
  }
  platform::SceneManager::LoadSceneFromDocument(*scene);
  // These 2 s are well past the logo call's 0.8 s, so an empty event list means that the call was
  // not scheduled, not that it is still due.
  Step(0.1f, 20);
  EXPECT_TRUE(log_.Contains(LogType::Exception, "Not found the GlobalWindowManager."));
  EXPECT_EQ(CurrentStateKey(), "Init");
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_TRUE(sdk_->events.empty()) << "no logo call is scheduled";
}

TEST_F(StartupChainTest, AFailingBridgeStartIsLoggedAndTheStartUpGoesOn) {
  // This has to be set before the scene loads, because the bridge is started during the load: the
  // error line is expected without a single Step.
  sdk_->initFailure = "no native layer";
  LoadLauncherScene();
  EXPECT_TRUE(log_.Contains(LogType::Error, "SDK init failed:no native layer"));
  EXPECT_TRUE(RunUntilState("Login"));
}

TEST_F(StartupChainTest, ASecondLoadingJobRenewsTheScreenItFinds) {
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Login"));
  StartupManagerBase* first = Screen();
  // The screen is given a progress value and an open box so that the renewal has something visible
  // to undo.
  first->setProgress(0.9f);
  first->ShowOKMessageBox("title", "text", nullptr);

  InitState again;
  auto job = again.InitLoading();
  // No Step follows, so everything checked below must be done by the time StartCoroutine returns.
  // The chain goes back from "Login" to "Patch", and the count of 1 shows that the job made no
  // second screen.
  platform::StartCoroutine(*GameStateMachineMgr::Existing(), std::move(job));
  EXPECT_EQ(CurrentStateKey(), "Patch");
  EXPECT_EQ(Screen(), first);
  EXPECT_EQ(platform::SceneObject::FindObjectsOfType<StartupManagerBase>(true).size(), 1u);
  EXPECT_EQ(first->progressBar->value(), 0.0f);
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(first->isReady);
}

// The same start on the real bridge: the desktop stand-in's settings, its device id and its event records.
TEST_F(StartupChainTest, OnTheDesktopBridgeTheContentRootIsTheBuildsOwnAndTheEventsAreRecorded) {
  // This takes the recorder behind sdk_ out of use, so from here on the test reads
  // NativeSdk::events() and must not call LogoEvents().
  StartupSdk::Install(nullptr);
  platform::NativeSdk::Reset();
  platform::NativeBridge::SetBackend(nullptr);
  platform::NativeSdk::SetConfigPath((SourceDir() / "platform/native/desktop.properties").string());
  platform::NativeSdk::SetConfigValue("application.develop.gateway", "");  // no login here
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Login"));
  EXPECT_EQ(Global::remote_res_url, "file://" + BuiltinDir().string() + "/remote");
  EXPECT_EQ(Global::DeviceUUID, platform::NativeSdk::GetDeviceUUID());
  Step(0.1f, 10);
  // Each record is reduced to its method and first argument, so the analytics value is not
  // compared. Records without arguments, such as FinishShowLogo, keep the bare method, since
  // front() on an empty list is undefined.
  std::vector<std::string> methods;
  for (const platform::NativeEvent& event : platform::NativeSdk::events())
    if (event.method != "PostEventToSdk")
      methods.push_back(event.method + (event.args.empty() ? "" : " " + event.args.front()));
  EXPECT_EQ(methods, (std::vector<std::string>{"Attribution open_once", "LogAnalyticsSDKEvent open_once",
                                               "Attribution loading_start", "LogAnalyticsSDKEvent loading_start",
                                               "FinishShowLogo"}));
  // The desktop bridge keeps its settings and events in static state, which would otherwise reach
  // the tests that run after this one.
  platform::NativeSdk::Reset();
  platform::NativeBridge::SetBackend(nullptr);
}

}  // namespace
}  // namespace Vantor::test
