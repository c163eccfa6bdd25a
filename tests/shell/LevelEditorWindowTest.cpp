// The level editor over the city: E opens it on a level, its buttons change the move count, Save writes the
// level under a new number and Play starts that level on the city's board; C in a level captures its screen.

#include <filesystem>
#include <string>

#include "assets/Const.h"
#include "assets/LevelManager.h"
#include "board/TiledIdTable.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/input/InputState.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/GemManager.h"
#include "shell/CityManager.h"
#include "shell/LevelEditorWindow.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/ShellFixture.h"
#include "shell/WindowsUtils.h"

namespace Vantor::test {
namespace {

namespace fs = std::filesystem;

class LevelEditorWindowTest : public ShellTest {
 protected:
  LevelEditorWindowTest() {
    WindowsUtils::Reset();
    LevelManagerDef levelDef;
    levelDef.tiledIdToGemstoneType = [](int32_t id) {
      return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
    };
    levels_ = std::make_unique<LevelManager>(levelDef);
  }
  ~LevelEditorWindowTest() override {
    LuaRuntime::set_chosenLevel(0);
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }

  bool RunToTheCity() {
    LoadLauncherScene();
    return StepUntil([] {
      return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr &&
             GemManager::Instance() != nullptr;
    });
  }
  // One frame in which `key` went down.
  static platform::InputState KeyDown(const std::string& key) {
    platform::InputState input;
    input.Push(platform::InputEvent::KeyDown(key));
    input.BeginFrame();
    return input;
  }
  static platform::ScriptWindow* Editor() { return WindowsUtils::GetWindowByName(LevelEditorWindow::kName); }
  static std::string Shown(const std::string& path) {
    platform::Transform* found = Editor() ? Editor()->transform().Find("Panel/" + path) : nullptr;
    auto* text = found ? found->sceneObject().GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : std::string("(none)");
  }
  static void Press(const std::string& button) {
    platform::Transform* found = Editor() ? Editor()->transform().Find("Panel/" + button) : nullptr;
    ASSERT_NE(nullptr, found) << button;
    found->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  }
  static fs::path PlayerLevelFile(int32_t level) {
    return fs::path(platform::Application::persistentDataPath()) / "Level" / (std::to_string(level) + ".bytes");
  }

  std::unique_ptr<LevelManager> levels_;
};

TEST_F(LevelEditorWindowTest, ALevelEditedSavedUnderANewNumberPlaysWithItsTargetsPiecesAndTheNewMoves) {
  ASSERT_TRUE(RunToTheCity());
  LevelEditorWindow::Open(3);
  ASSERT_TRUE(StepUntil([] { return Editor() != nullptr; }));
  EXPECT_EQ(310, Editor()->sortingOrder()) << "the band above the city's main window";
  // Level 3 (content/levels/3.json): 8 columns, 9 rows, 30 moves, 15 green gems; the first free number above
  // the shipped levels is 9001.
  EXPECT_EQ("Level 3 -> Level 9001", Shown("LevelText"));
  EXPECT_EQ("Size 8 x 9", Shown("SizeText"));
  EXPECT_EQ("Moves 30", Shown("MovesText"));
  EXPECT_EQ("Green 15", Shown("TargetsText"));

  Press("PlusBtn");
  Press("PlusBtn");
  Press("MinusBtn");
  EXPECT_EQ("Moves 31", Shown("MovesText"));
  Press("SaveBtn");
  EXPECT_EQ("Saved as Level 9001", Shown("StatusText"));
  EXPECT_TRUE(fs::exists(PlayerLevelFile(9001)));
  EXPECT_EQ(9002, LevelEditorWindow::NewLevelNumber()) << "9001 is taken now";

  Press("PlayBtn");
  GemManager* board = GemManager::Instance();
  ASSERT_EQ(Const::GameState::IsGameing, board->NowGameState());
  ASSERT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("GameHUD") != nullptr; }));
  Step(1.0f / 60.0f, 10);
  EXPECT_EQ(nullptr, Editor()) << "the editor closes as its level starts";
  EXPECT_EQ(9001, board->CurrentLv());
  EXPECT_EQ(31, board->MoveNum());
  LevelTargetRecord targets;
  targets[2] = 15;
  EXPECT_EQ(targets, levels_->getTargetData());
  // The file's drops: 40 at the head of columns 1 and 8, 20 then 30 in column 4 (columns from 0 here).
  LevelPredefinedRecord drops;
  drops[0] = {40};
  drops[3] = {20, 30};
  drops[7] = {40};
  EXPECT_EQ(drops, levels_->getPredefinedData());
  EXPECT_GE(IndexOf("level editor: level 3 saved as level 9001 with 31 moves"), 0);
  EXPECT_GE(IndexOf("level: level 9001 entered with 31 moves"), 0);
}

TEST_F(LevelEditorWindowTest, EOpensTheEditorOnThePlayersLevelAndCCapturesTheLevelInPlay) {
  // The program was asked for level 1 (--level 1), so the editor opens on the level Play would start.
  LuaRuntime::set_chosenLevel(1);
  ASSERT_TRUE(RunToTheCity());
  LevelEditorWindow::HandleKeys(KeyDown("c"), false);  // no level: C does nothing
  LevelEditorWindow::HandleKeys(KeyDown("e"), false);
  ASSERT_TRUE(StepUntil([] { return Editor() != nullptr; }));
  // Level 1: 9 x 9, 25 moves (the level table's), 20 blue and 20 red gems.
  EXPECT_EQ("Level 1 -> Level 9001", Shown("LevelText"));
  EXPECT_EQ("Size 9 x 9", Shown("SizeText"));
  EXPECT_EQ("Moves 25", Shown("MovesText"));
  EXPECT_EQ("Blue 20  Red 20", Shown("TargetsText"));
  LevelEditorWindow::HandleKeys(KeyDown("e"), false);
  Step(1.0f / 60.0f, 5);
  int editors = 0;
  for (platform::Window* window : WindowsUtils::mainContainer()->Windows())
    if (WindowsUtils::NameMatches(window->sceneObject().name(), LevelEditorWindow::kName)) ++editors;
  EXPECT_EQ(1, editors) << "a second E opens no second editor";

  // Play saves first when nothing was saved yet.
  Press("PlayBtn");
  ASSERT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("GameHUD") != nullptr; }));
  EXPECT_TRUE(fs::exists(PlayerLevelFile(9001)));
  EXPECT_EQ(9001, GemManager::Instance()->CurrentLv());
  EXPECT_EQ(25, GemManager::Instance()->MoveNum());

  const fs::path capture = fs::path(platform::Application::dataPath()) / "CaptureRM" / "9001.png";
  LevelEditorWindow::HandleKeys(KeyDown("e"), true);  // in a level E opens nothing
  LevelEditorWindow::HandleKeys(KeyDown("c"), true);
  EXPECT_FALSE(fs::exists(capture)) << "the capture waits for the end of the frame";
  Step();
  ASSERT_TRUE(fs::exists(capture));
  EXPECT_GT(fs::file_size(capture), 8u);
  EXPECT_GE(IndexOf("city level: the level's screen is in"), 0);
  Step(1.0f / 60.0f, 5);
  EXPECT_EQ(nullptr, Editor());
}

TEST_F(LevelEditorWindowTest, ALevelThatIsNotThereShowsSoAndSavesNothing) {
  ASSERT_TRUE(RunToTheCity());
  LevelEditorWindow::Open(777);
  ASSERT_TRUE(StepUntil([] { return Editor() != nullptr; }));
  EXPECT_EQ("This level is not there: 777", Shown("StatusText"));
  EXPECT_EQ("", Shown("SizeText"));
  Press("PlusBtn");
  Press("SaveBtn");
  Press("PlayBtn");
  Step(1.0f / 60.0f, 5);
  EXPECT_FALSE(fs::exists(PlayerLevelFile(9001)));
  EXPECT_NE(nullptr, Editor()) << "nothing to play: the editor stays";
  EXPECT_EQ(Const::GameState::InMenu, GemManager::Instance()->NowGameState());
}

}  // namespace
}  // namespace Vantor::test
