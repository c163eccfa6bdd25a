/*
 * Checks the process-wide services around the engine: where files live, what the screen reports
 * and how the real-time loop ends. The tests change static settings and environment variables and
 * read the results back through the same static accessors. The order of the steps matters, because
 * later checks build on the state that earlier ones left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class ApplicationTest : public SceneTest {};

TEST_F(ApplicationTest, PathsLiveUnderOneMovableRoot) {
  namespace fs = std::filesystem;
  EXPECT_EQ(Application::persistentDataPath(), (fs::path(dataRoot()) / "persistent").string());
  EXPECT_EQ(Application::dataPath(), (fs::path(dataRoot()) / "data").string());
  EXPECT_EQ(Application::streamingAssetsPath(), (fs::path(dataRoot()) / "content").string());
  EXPECT_EQ(Application::temporaryCachePath(), (fs::path(dataRoot()) / "cache").string());
  EXPECT_TRUE(fs::is_directory(Application::persistentDataPath()));

  std::string moved = (fs::path(dataRoot()) / "elsewhere").string();
  Application::SetDataRoot(moved);
  // The other folders are worked out from the root, so moving the root moves the cache with it.
  EXPECT_EQ(Application::temporaryCachePath(), (fs::path(moved) / "cache").string());
  // An explicit content path is used as it stands, outside the data root.
  Application::set_streamingAssetsPath("/opt/vantor/content");
  EXPECT_EQ(Application::streamingAssetsPath(), "/opt/vantor/content");
  Application::set_streamingAssetsPath("");

  // Default root: the environment setting, else the XDG data folder, else ~/.local/share.
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string at once, because the pointer from getenv may become invalid when setenv
  // or unsetenv changes the same variable.
  std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  std::string savedHome = oldHome != nullptr ? oldHome : "";
  ::setenv("VANTOR_DATA_DIR", "/tmp/vantor-explicit", 1);
  // The explicit setting is taken whole, while the two fallbacks below get a vantor folder
  // appended. Each variable is removed before the next step so that the weaker source can show.
  EXPECT_EQ(Application::DefaultDataRoot(), "/tmp/vantor-explicit");
  ::unsetenv("VANTOR_DATA_DIR");
  ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(Application::DefaultDataRoot(), "/tmp/xdg/vantor");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(Application::DefaultDataRoot(), "/home/player/.local/share/vantor");
  if (!savedXdg.empty()) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
  EXPECT_TRUE(Application::isPlaying());
}

TEST_F(ApplicationTest, ScreenDefaultsToAHeadlessPhone) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  // Until a safe area is set, it covers the whole screen and follows SetSize.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
  Screen::SetSize(720, 1280);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280));
  Screen::SetSafeArea(Rect(0, 40, 720, 1200));
  EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 720, 1200));
  Screen::SetResolution(540, 960, true);
  EXPECT_EQ(Screen::currentResolution(), (Resolution{540, 960, 60}));
  // A zero width is refused with an error in the log.
  Screen::SetResolution(0, 960, true);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Screen resolution 0x960 refused"));
  EXPECT_FALSE(Screen::neverSleep());
  Screen::set_sleepTimeout(Screen::NeverSleep);
  EXPECT_TRUE(Screen::neverSleep());
}

TEST_F(ApplicationTest, TheRealTimeLoopEndsOnQuit) {
  // At 1000 frames a second the loop waits only about a millisecond per frame, which keeps this
  // test short.
  Time::set_targetFrameRate(1000);
  struct Quitter : Component {
    void Update() override {
      if (Time::frameCount() == 3) Application::Quit();
    }
  };
  SceneObject::Create("Q")->AddComponent<Quitter>();
  // The limit is 100 frames, but the request made in frame 3 ends the loop after that frame; the
  // return value is the number of frames run.
  EXPECT_EQ(engine().RunRealTime(100), 3);
  // The request stays set until it is cleared. The next run covers frames 4 and 5, so Quitter does
  // not ask again and the limit of 2 ends it.
  Application::ResetQuitRequest();
  EXPECT_EQ(engine().RunRealTime(2), 2);
}

}  // namespace
}  // namespace Vantor::platform
