// The automatic player's window over a level played from the city: it opens with its first text, shows the
// player's later state texts, and the end of the runs closes it with the level's other windows.

#include <string>

#include "assets/Const.h"
#include "assets/LevelManager.h"
#include "board/TiledIdTable.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/framework/WindowContainer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "shell/AutoRunWindow.h"
#include "shell/CityManager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/ShellFixture.h"
#include "shell/WindowsUtils.h"

namespace Vantor::test {
namespace {

class AutoRunWindowTest : public ShellTest {
 protected:
  // The window registry is static, so it is cleared before as well as after each test.
  AutoRunWindowTest() { WindowsUtils::Reset(); }
  ~AutoRunWindowTest() override {
    // Windows can carry script objects, so they are reset before the script runtime is disposed.
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }

  // The city's level 1 entered through the main window's Play, its window up.
  bool PlayLevelFromTheCity() {
    LoadLauncherScene();
    // Each stage needs the one before it: the main window holds the Play button, and the board
    // must exist before Play is pressed. A stage that is not reached returns false, which ends the
    // test at its ASSERT.
    if (!StepUntil([] { return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr; }))
      return false;
    if (!StepUntil([] { return GemManager::Instance() != nullptr; })) return false;
    platform::Transform* play = WindowsUtils::GetMainUI()->transform().Find("PlayBtn");
    if (play == nullptr) return false;
    // Runs the click handlers directly, with no touch input involved.
    play->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
    return StepUntil([] { return WindowsUtils::GetWindowByName("GameHUD") != nullptr; });
  }

  // Looked up afresh on each call, so a closed window shows up as null rather than as a stale
  // pointer.
  static platform::ScriptWindow* Window() { return WindowsUtils::GetWindowByName(AutoRunWindow::kName); }

  // A missing window, path or text component gives the placeholder, so a comparison fails with a
  // readable message instead of a crash.
  static std::string Shown() {
    platform::ScriptWindow* window = Window();
    platform::Transform* found = window ? window->transform().Find(AutoRunWindow::kTextPath) : nullptr;
    auto* text = found ? found->sceneObject().GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : std::string("(no window)");
  }
};

TEST_F(AutoRunWindowTest, OpensWithTheFirstTextShowsLaterOnesAndClosesAtTheEnd) {
  LevelManagerDef levelDef;
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  // Made before Play is pressed and kept in scope for the whole test, although no later line names
  // it.
  LevelManager levels(levelDef);
  ASSERT_TRUE(PlayLevelFromTheCity());
  IGemServices* services = PlayServices::Resolve<IGemServices>();
  ASSERT_NE(nullptr, services);

  AutoRunWindow::Open("Auto run: level 1");
  // Open() returns before the window exists; it appears some frames later.
  ASSERT_TRUE(StepUntil([] { return Window() != nullptr; }));
  EXPECT_EQ("Auto run: level 1", Shown());
  EXPECT_EQ(320, Window()->sortingOrder()) << "above the level window (310), in the level band";

  // The player's state text replaces it, and is logged.
  services->AutoRunState(1, "关卡:1 步数:14");
  // No frame is stepped in between, so the text has to change within the call itself.
  EXPECT_EQ("关卡:1 步数:14", Shown());
  EXPECT_GE(IndexOf("GameAutoRunWindow: 关卡:1 步数:14"), 0);
  services->AutoRunState(1, "下一关！");
  EXPECT_EQ("下一关！", Shown());

  // The runs end: the window goes with the level's.
  GemManager::Instance()->exitGame(false);
  services->FinishLevel();
  // Half a second of frames gives both windows time to close.
  Step(1.0f / 60.0f, 30);
  EXPECT_EQ(nullptr, Window());
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameHUD"));
}

TEST_F(AutoRunWindowTest, ATextThatArrivesWhileTheWindowLoadsIsTheOneShown) {
  LevelManagerDef levelDef;
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  LevelManager levels(levelDef);
  ASSERT_TRUE(PlayLevelFromTheCity());
  AutoRunWindow::Open("Auto run: level 1");
  // Sent with no frame after Open(), so the text has to be kept until the window is there to show
  // it.
  PlayServices::Resolve<IGemServices>()->AutoRunState(1, "下一关！");
  ASSERT_TRUE(StepUntil([] { return Window() != nullptr; }));
  // A few more frames would expose an opening text written late over the newer one.
  Step(1.0f / 60.0f, 5);
  EXPECT_EQ("下一关！", Shown());
  // Counts through the container, because a lookup by name returns a single window and would hide
  // a duplicate.
  int windows = 0;
  for (platform::Window* window : WindowsUtils::mainContainer()->Windows())
    if (WindowsUtils::NameMatches(window->sceneObject().name(), AutoRunWindow::kName)) ++windows;
  EXPECT_EQ(1, windows) << "the later text does not load a second window";
}

}  // namespace
}  // namespace Vantor::test
