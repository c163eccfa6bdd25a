// The whole start-up on the build's own content, headless: the login is refused (no gateway), the scripts
// start in local mode, the city scene opens with its tips and main windows, "EnterGame" is announced, and the
// main window's Play hands over to the level.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/framework/Messenger.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/input/TouchGestures.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "shell/CityBackground.h"
#include "shell/CityManager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/LuaVariables.h"
#include "shell/ShellFixture.h"
#include "shell/WindowsUtils.h"

namespace Vantor::test {
namespace {

class CityChainTest : public ShellTest {
 protected:
  CityChainTest() { WindowsUtils::Reset(); }
  ~CityChainTest() override {
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& entry : log_.entries())
      if (entry.type == platform::LogType::Error || entry.type == platform::LogType::Exception)
        out.push_back(entry.text);
    return out;
  }

  bool RunToTheCity() {
    LoadLauncherScene();
    return StepUntil([] { return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr; });
  }
};

std::string TextOf(platform::Component* root, const std::string& path) {
  platform::Transform* found = root ? root->transform().Find(path) : nullptr;
  auto* text = found ? found->sceneObject().GetComponent<platform::Text>() : nullptr;
  return text ? text->text() : std::string();
}

TEST_F(CityChainTest, TheStartUpEndsInTheCityWithItsWindowsAndPlayStartsTheLevel) {
  int enterGame = 0, handOvers = 0;
  platform::ScopedSubscription entered =
      platform::Messenger::Default().Subscribe("EnterGame", [&enterGame] { ++enterGame; });
  platform::ScopedSubscription handed =
      platform::Messenger::Default().Subscribe("StartupHandOver", [&handOvers] { ++handOvers; });
  ASSERT_TRUE(RunToTheCity()) << ::testing::PrintToString(Errors());
  ASSERT_TRUE(StepUntil([&] { return enterGame > 0; }));
  EXPECT_EQ(1, enterGame);
  EXPECT_EQ(0, handOvers) << "the city waits for Play";

  // The states in order, then the city root's steps.
  const int login = IndexOf("main: local game; the city opens");
  const int inGame = IndexOf("Enter In Game State Timestamp:");
  const int cityInit = IndexOf("CityManager init");
  const int cityDone = IndexOf("CityManager init finish Timestamp:");
  const int mainEntered = IndexOf("main: the city is entered");
  ASSERT_GE(login, 0);
  EXPECT_LT(inGame, login);
  EXPECT_LT(login, cityInit);
  EXPECT_LT(cityInit, mainEntered);
  EXPECT_LT(mainEntered, cityDone);

  // The tips and main windows, each once, with their script objects, and the loading screen ended.
  platform::ScriptWindow* hud = WindowsUtils::GetMainUI();
  platform::ScriptWindow* tips = WindowsUtils::GetTipsPopupWindow();
  ASSERT_NE(nullptr, tips);
  EXPECT_EQ("MarrowickCityHUD(Clone)", hud->sceneObject().name());
  EXPECT_EQ(200, hud->sortingOrder());
  EXPECT_EQ(2000, tips->sortingOrder());
  EXPECT_NE(nullptr, hud->script().scriptObject);
  EXPECT_EQ("Level 1", TextOf(hud, "Top/LevelText"));
  EXPECT_EQ("Lives 5", TextOf(hud, "Top/LifeText"));
  EXPECT_NE(sdk_->events.end(), std::find(sdk_->events.begin(), sdk_->events.end(), "attribution loading_end"));
  EXPECT_NE(sdk_->events.end(), std::find(sdk_->events.begin(), sdk_->events.end(), "analytics loading_end=1"));
  EXPECT_EQ(50, platform::Time::targetFrameRate());
  // The board controller of the "GemManager" child, in the menu: a level window is refused there.
  ASSERT_NE(nullptr, GemManager::Instance());
  EXPECT_FALSE(WindowsUtils::GetIsCanOpenTheWin(2));
  EXPECT_NE(nullptr, CityBackground::Instance());

  // The login's image configuration job has run; the city's folder settings and map come with the content.
  EXPECT_TRUE(LuaUtils::HasImageConfig());
  const std::string folder = "Assets/GameResources/City2/Common";
  EXPECT_EQ(folder + "/UI/city_icon.png", LuaUtils::GetPngPath(folder, "icon"));
  EXPECT_EQ("", LuaUtils::GetPngPath(folder, "no_such_key"));
  CityBackground* background = CityBackground::Instance();
  EXPECT_FALSE(background->SetGameBg(folder)) << "the background image itself is not in the content";
  background->LoadCity();
  platform::Ref<platform::SceneObject> firstMap(background->cityGo());
  ASSERT_TRUE(firstMap);
  EXPECT_EQ(&WindowsUtils::mainContainer()->transform(), firstMap->transform().parent());
  EXPECT_NE(nullptr, background->GetCityUIVariables());
  background->LoadCity();
  Step();
  EXPECT_FALSE(firstMap) << "the old map goes first";
  EXPECT_NE(nullptr, background->cityGo());

  // The main window made the canvas camera an interface camera of the gestures.
  bool guiCamera = false;
  for (const auto& pick : platform::TouchGestures::cameras())
    guiCamera = guiCamera ||
                (pick.guiCamera && pick.camera &&
                 pick.camera.get() ==
                     platform::SceneObject::Find("Canvas - MasterCanvas/Camera")->GetComponent<platform::Camera>());
  EXPECT_TRUE(guiCamera);

  // Templates for the scripts: an instance under its parent at the origin, or none without a callback.
  const std::string cityMap = "Assets/GameResources/City2/Common/Prefab/City";
  EXPECT_NE(nullptr, LuaUtils::LoadPrefab(cityMap));
  platform::SceneObject* parent = platform::SceneObject::Create("Holder");
  parent->transform().set_localScale({2.0f, 2.0f, 2.0f});
  platform::SceneObject* made = nullptr;
  LuaUtils::LoadPrefabAsync(parent, cityMap, [&made](platform::SceneObject* copy) { made = copy; });
  const size_t before = platform::SceneObject::FindObjectsOfType<LuaVariables>(true).size();
  LuaUtils::LoadSceneObject(cityMap, {});
  Step(1.0f / 60.0f, 3);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(&parent->transform(), made->transform().parent());
  EXPECT_EQ(platform::Vector3::one(), made->transform().localScale());
  EXPECT_EQ(platform::Vector3::zero(), made->transform().localPosition());
  EXPECT_EQ(before, platform::SceneObject::FindObjectsOfType<LuaVariables>(true).size()) << "no callback, no instance";

  // The sound switch of the main window, then Play.
  hud->transform().Find("SettingBtn")->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  EXPECT_FLOAT_EQ(0.0f, LuaUtils::GetMusicVol());
  EXPECT_EQ("Sound off", TextOf(hud, "SettingBtn/Label"));
  hud->transform().Find("PlayBtn")->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  EXPECT_EQ(1, handOvers);
  EXPECT_GE(IndexOf("city: level 1 starts"), 0);

  // The level's window hears the moves and targets through the board service.
  IGemServices* board = PlayServices::Resolve<IGemServices>();
  ASSERT_NE(nullptr, board);
  platform::ScriptWindow* gameHud = nullptr;
  WindowsUtils::ShowWindow(
      "Assets/ArtRes/UI/Prefab/GameHUD", {}, false, [&gameHud](platform::ScriptWindow* window) { gameHud = window; },
      300, 0);
  ASSERT_TRUE(StepUntil([&] { return gameHud != nullptr; }));
  ASSERT_TRUE(board->MoveNumFun);
  board->MoveNumFun(12);
  EXPECT_EQ("Moves 12", TextOf(gameHud, "Top/MoveText"));
  LevelTargetRecord targets;
  targets[46] = 20;
  targets[1] = 3;
  board->RefreshTargetData(targets, true);
  EXPECT_EQ("1 x3  46 x20", TextOf(gameHud, "Top/TargetText"));
  // On the first level the guide's step shows above it.
  ASSERT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("GuideWindow") != nullptr; }));
  platform::ScriptWindow* guide = WindowsUtils::GetWindowByName("GuideWindow");
  EXPECT_EQ(410, guide->sortingOrder());
  EXPECT_EQ("Swap two gems to line up three of a colour", TextOf(guide, "Panel/GuideText"));
  board->FinishLevel();
  Step(1.0f / 60.0f, 3);
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameHUD"));
  WindowsUtils::CloseViewByName("GuideWindow");

  // The result window, bound to its script: the bundle's outcome in its title, OK dismisses it and brings the
  // main window back.
  WindowsUtils::SetMainUIVisible(false);
  platform::Bundle outcome;
  outcome.Put("won", true);
  outcome.Put("level", 1);
  platform::ScriptWindow* result = nullptr;
  WindowsUtils::ShowWindow(
      "Assets/ArtRes/UI/Prefab/GameResultWindow", outcome, false,
      [&result](platform::ScriptWindow* window) { result = window; }, 300, 0);
  ASSERT_TRUE(StepUntil([&] { return result != nullptr; }));
  EXPECT_EQ(310, result->sortingOrder());
  EXPECT_EQ("Well done!", TextOf(result, "Panel/Title"));
  EXPECT_EQ("Level 1", TextOf(result, "Panel/Detail"));
  result->transform().Find("Panel/OkBtn")->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  Step(1.0f / 60.0f, 3);
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameResultWindow"));
  EXPECT_TRUE(hud->Visibility());
  EXPECT_TRUE(Errors().empty() || Lines("onLoginError").size() == 1u) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Vantor::test
