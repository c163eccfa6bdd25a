// The whole start-up on the build's own content, headless: the login is refused (no gateway), the scripts
// start in local mode, the city scene opens with its tips and main windows, "EnterGame" is announced, and the
// main window's Play starts the level on the city's board; the level's end leads through the result window
// back to the city.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelManager.h"
#include "board/TiledIdTable.h"
#include "platform/framework/Messenger.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/input/TouchGestures.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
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
#include "ui/TextEffects.h"
#include "ui/TimelineDirector.h"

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

// A target slot of the level's window as the player sees it: "<sprite> <count>", "<name> <count>" when it shows
// a name instead of art, empty when the slot is hidden.
std::string SlotOf(platform::Component* hud, int slot) {
  const std::string path = "Top/Targets/Target" + std::to_string(slot);
  platform::Transform* found = hud ? hud->transform().Find(path) : nullptr;
  if (found == nullptr || !found->sceneObject().activeSelf()) return {};
  platform::Transform* icon = found->Find("Icon");
  auto* image = icon ? icon->sceneObject().GetComponent<platform::Image>() : nullptr;
  std::string shown;
  if (image != nullptr && icon->sceneObject().activeSelf() && image->sprite() != nullptr)
    shown = image->sprite()->name();
  if (platform::Transform* name = found->Find("Name"); name != nullptr && name->sceneObject().activeSelf())
    shown += (shown.empty() ? "" : "+") + TextOf(hud, path + "/Name");
  return shown + " " + TextOf(hud, path + "/Count");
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
  // The city's name pops in on its ring as the window opens, once: 9 characters, (9 + 11) x 0.033 s.
  auto* title = hud->transform().Find("CityTitle")->sceneObject().GetComponent<TextMeshTitle>();
  ASSERT_NE(nullptr, title);
  EXPECT_EQ("Marrowick", TextOf(hud, "CityTitle"));
  EXPECT_EQ(TitleStyle::ScaleAnimate, title->currentStyle);
  EXPECT_NEAR(0.66f, title->maxTime, 1e-5f);
  Step(1.0f / 60.0f, 60);
  EXPECT_FALSE(title->animate);
  EXPECT_GT(title->currentTime, title->maxTime);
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

  // The sound switch of the main window.
  hud->transform().Find("SettingBtn")->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  EXPECT_FLOAT_EQ(0.0f, LuaUtils::GetMusicVol());
  EXPECT_EQ("Sound off", TextOf(hud, "SettingBtn/Label"));
  EXPECT_TRUE(Errors().empty() || Lines("onLoginError").size() == 1u) << ::testing::PrintToString(Errors());
}

// The scripts' loads on the packed content: a clip reaches its player (started only when asked, never a
// player gone meanwhile), and an image's texture a material's property.
TEST_F(CityChainTest, VideoClipsAndMaterialTexturesArriveFromTheContent) {
  ASSERT_TRUE(RunToTheCity()) << ::testing::PrintToString(Errors());
  const std::string clip = "Assets/GameResources/City2/Common/Video/intro.json";
  auto* playing = platform::SceneObject::Create("Intro")->AddComponent<platform::VideoPlayer>();
  auto* waiting = platform::SceneObject::Create("Later")->AddComponent<platform::VideoPlayer>();
  auto* gone = platform::SceneObject::Create("Gone")->AddComponent<platform::VideoPlayer>();
  LuaUtils::LoadVideo(playing, clip, true);
  LuaUtils::LoadVideo(waiting, clip, false);
  LuaUtils::LoadVideo(gone, clip, true);
  platform::DestroyImmediate(&gone->sceneObject());
  LuaUtils::LoadVideo(waiting, "Assets/GameResources/City2/Common/Video/none.json", true);
  Step(1.0f / 60.0f, 5);
  ASSERT_NE(nullptr, playing->clip());
  EXPECT_EQ(64, playing->clip()->width());
  EXPECT_EQ(2.0, playing->clip()->length());
  EXPECT_TRUE(playing->isPlaying());
  ASSERT_NE(nullptr, waiting->clip());
  EXPECT_FALSE(waiting->isPlaying()) << "the missing clip changed nothing";
  EXPECT_EQ(1u, Lines("LoadVideo: no video clip at Assets/GameResources/City2/Common/Video/none.json").size());

  ASSERT_TRUE(LuaUtils::ReplaceImageConfig(
      R"({"data": [{"Name": "cover.png", "Path": "Assets/ArtRes/Gem/Texture/Covers.spriteatlas[icecream_fillL]"}]})"));
  auto material = std::make_shared<platform::Material>();
  auto untouched = std::make_shared<platform::Material>();
  LuaUtils::SetMaterialTextureByShortName(material, "_MainTex", "cover");
  LuaUtils::SetMaterialTextureByShortName(untouched, "_MainTex", "no_such_image");
  Step(1.0f / 60.0f, 5);
  ASSERT_NE(nullptr, material->GetTexture("_MainTex"));
  EXPECT_EQ(nullptr, untouched->GetTexture("_MainTex"));
}

// Play starts the player's level on the city's own board, in the same engine: the main window hides, the
// level's window shows the moves, and on the first level the guide's step shows above it. The level's end
// opens the result window; its OK empties the board and leads back to the city's main window. A loss takes a
// life, a win moves the level on.
TEST_F(CityChainTest, PlayStartsTheLevelOnTheCityBoardAndTheResultLeadsBackToTheCity) {
  int handOvers = 0;
  platform::ScopedSubscription handed =
      platform::Messenger::Default().Subscribe("StartupHandOver", [&handOvers] { ++handOvers; });
  ASSERT_TRUE(RunToTheCity()) << ::testing::PrintToString(Errors());
  LevelManagerDef levelDef;
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  LevelManager levels(levelDef);
  ASSERT_TRUE(StepUntil([] { return GemManager::Instance() != nullptr; }));
  platform::ScriptWindow* hud = WindowsUtils::GetMainUI();
  ASSERT_NE(nullptr, hud);
  GemManager* board = GemManager::Instance();
  EXPECT_EQ(&board->sceneObject(), &CityManager::Instance()->transform().Find("GemManager")->sceneObject());
  EXPECT_NE(nullptr, board->bgObj);
  EXPECT_NE(nullptr, board->gemstone);
  EXPECT_NE(nullptr, board->hintItem);

  auto press = [](platform::Component* window, const std::string& path) {
    window->transform().Find(path)->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  };
  // Plays the player's level from the city and lets the board come to rest.
  auto playFromTheCity = [&]() -> platform::ScriptWindow* {
    press(hud, "PlayBtn");
    if (board->NowGameState() != Const::GameState::IsGameing) return nullptr;
    if (!StepUntil([] { return WindowsUtils::GetWindowByName("GameHUD") != nullptr; })) return nullptr;
    Step(1.0f / 60.0f, 240);
    return WindowsUtils::GetWindowByName("GameHUD");
  };
  auto resultWindow = [&]() -> platform::ScriptWindow* {
    StepUntil([] { return WindowsUtils::GetWindowByName("GameResultWindow") != nullptr; });
    return WindowsUtils::GetWindowByName("GameResultWindow");
  };

  platform::ScriptWindow* gameHud = playFromTheCity();
  ASSERT_NE(nullptr, gameHud) << ::testing::PrintToString(Errors());
  EXPECT_EQ(1, handOvers);
  EXPECT_EQ(1, board->CurrentLv());
  EXPECT_FALSE(hud->Visibility()) << "the city's main window hides while the level runs";
  EXPECT_EQ(310, gameHud->sortingOrder());
  const int32_t moves = board->MoveNum();
  EXPECT_GT(moves, 0);
  EXPECT_EQ("Moves " + std::to_string(moves), TextOf(gameHud, "Top/MoveText"));
  // Level 1 asks for 20 blue and 20 red gems: the two gems' art, each with its count, in type order.
  EXPECT_EQ("gem_blue 20", SlotOf(gameHud, 1));
  EXPECT_EQ("gem_red 20", SlotOf(gameHud, 2));
  EXPECT_EQ("", SlotOf(gameHud, 3));
  // A change tells only the target that changed; the others stay as they were.
  LevelTargetRecord red;
  red[4] = 17;
  PlayServices::Resolve<IGemServices>()->RefreshTargetData(red, false);
  EXPECT_EQ("gem_blue 20", SlotOf(gameHud, 1));
  EXPECT_EQ("gem_red 17", SlotOf(gameHud, 2));
  // Collected gems fly to their own target's picture.
  EXPECT_EQ(gameHud->transform().Find("Top/Targets/Target2/Icon")->position(),
            PlayServices::Resolve<IGemServices>()->GetGameTarget(4));
  ASSERT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("GuideWindow") != nullptr; }));
  EXPECT_EQ(410, WindowsUtils::GetWindowByName("GuideWindow")->sortingOrder());
  EXPECT_GE(IndexOf("level: level 1 entered with"), 0);
  // The first move made closes the guide's step.
  PlayServices::Resolve<IGemServices>()->MoveNumFun(moves - 1);
  Step(1.0f / 60.0f, 30);
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GuideWindow"));

  // Out of moves: the level is lost once the board rests; a life goes.
  board->set_MoveNum(0);
  platform::ScriptWindow* result = resultWindow();
  ASSERT_NE(nullptr, result) << ::testing::PrintToString(Errors());
  EXPECT_EQ(Const::GameState::IsLost, board->NowGameState());
  EXPECT_EQ("Out of moves", TextOf(result, "Panel/Title"));
  EXPECT_EQ("Level 1", TextOf(result, "Panel/Detail"));
  EXPECT_TRUE(Lines("level: the win's cut scene plays").empty()) << "a loss plays no cut scene";
  press(result, "Panel/OkBtn");
  Step(1.0f / 60.0f, 30);
  EXPECT_EQ(Const::GameState::InMenu, board->NowGameState());
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameResultWindow"));
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameHUD"));
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GuideWindow"));
  EXPECT_TRUE(hud->Visibility());
  EXPECT_EQ("Lives 4", TextOf(hud, "Top/LifeText"));
  EXPECT_EQ("Level 1", TextOf(hud, "Top/LevelText"));

  // Again, won this time: every target met.
  ASSERT_NE(nullptr, playFromTheCity());
  EXPECT_EQ(1, handOvers) << "the start-up hands over once";
  const LevelTargetRecord targets = board->GetTargetData();
  for (const auto& [type, count] : targets) board->AddTargetCount(static_cast<Const::GemstoneType>(type), -count);
  // The win's cut scene plays first; its stars fly to the HUD's targets and the result window follows it.
  ASSERT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("WinCutScene") != nullptr; }))
      << ::testing::PrintToString(Errors());
  platform::ScriptWindow* cut = WindowsUtils::GetWindowByName("WinCutScene");
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameResultWindow")) << "the result waits for the scene";
  EXPECT_EQ("Well done!", TextOf(cut, "Banner/Label"));
  auto* director = cut->sceneObject().GetComponent<TimelineDirector>();
  ASSERT_NE(nullptr, director);
  platform::ScriptWindow* playing = WindowsUtils::GetWindowByName("GameHUD");
  ASSERT_NE(nullptr, playing);
  const platform::Vector3 hudTargets = playing->transform().Find("Top/Targets")->position();
  EXPECT_EQ(hudTargets, director->finishCurveTargetPos);
  ASSERT_TRUE(StepUntil([&] { return director->flights() == 3u; }));
  ASSERT_TRUE(StepUntil([&] { return director->flights() == 0u; }));
  platform::Vector3 landed = cut->transform().Find("Stars/Star2")->position();
  EXPECT_NEAR(hudTargets.x, landed.x, 1e-3f);
  EXPECT_NEAR(hudTargets.y, landed.y, 1e-3f);
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameResultWindow"));
  result = resultWindow();
  ASSERT_NE(nullptr, result) << ::testing::PrintToString(Errors());
  EXPECT_EQ("Well done!", TextOf(result, "Panel/Title"));
  EXPECT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("WinCutScene") == nullptr; }));
  EXPECT_EQ(1u, Lines("level: the win's cut scene plays").size());
  press(result, "Panel/OkBtn");
  Step(1.0f / 60.0f, 30);
  EXPECT_EQ(Const::GameState::InMenu, board->NowGameState());
  EXPECT_TRUE(hud->Visibility());
  EXPECT_EQ("Level 2", TextOf(hud, "Top/LevelText"));
  EXPECT_EQ("Lives 4", TextOf(hud, "Top/LifeText"));

  // A level closed past the result window, as the automatic player's run ends, lets Play start the next one.
  ASSERT_NE(nullptr, playFromTheCity());
  board->exitGame(false);
  PlayServices::Resolve<IGemServices>()->FinishLevel();
  Step(1.0f / 60.0f, 30);
  EXPECT_TRUE(hud->Visibility());
  ASSERT_NE(nullptr, playFromTheCity()) << ::testing::PrintToString(Errors());
  EXPECT_EQ(2, board->CurrentLv());
  EXPECT_TRUE(Errors().empty() || Lines("onLoginError").size() == 1u) << ::testing::PrintToString(Errors());
}

// The level's window shows each target by the piece's own art and the count still needed. Level 10 asks for
// 3 gift chests (type 43) and 15 yellow gems (type 6); a target the window knows no art for shows its name.
TEST_F(CityChainTest, TheLevelsTargetsShowTheirPiecesArtWithTheirCounts) {
  ASSERT_TRUE(RunToTheCity()) << ::testing::PrintToString(Errors());
  LevelManagerDef levelDef;
  levelDef.tiledIdToGemstoneType = [](int32_t id) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id));
  };
  LevelManager levels(levelDef);
  ASSERT_TRUE(StepUntil([] { return GemManager::Instance() != nullptr; }));
  LuaRuntime::set_chosenLevel(10);
  WindowsUtils::GetMainUI()
      ->transform()
      .Find("PlayBtn")
      ->sceneObject()
      .GetComponent<platform::Button>()
      ->onClick()
      .Invoke();
  LuaRuntime::set_chosenLevel(0);
  ASSERT_TRUE(StepUntil([] { return WindowsUtils::GetWindowByName("GameHUD") != nullptr; }))
      << ::testing::PrintToString(Errors());
  Step(1.0f / 60.0f, 30);
  platform::ScriptWindow* gameHud = WindowsUtils::GetWindowByName("GameHUD");
  ASSERT_EQ(10, GemManager::Instance()->CurrentLv());
  EXPECT_EQ("gem_yellow 15", SlotOf(gameHud, 1));
  EXPECT_EQ("giftchest 3", SlotOf(gameHud, 2));
  EXPECT_EQ("", SlotOf(gameHud, 3));

  // Two chests opened, the yellow count overshot: a met target shows 0.
  IGemServices* services = PlayServices::Resolve<IGemServices>();
  LevelTargetRecord changed;
  changed[43] = 1;
  changed[6] = -2;
  services->RefreshTargetData(changed, false);
  EXPECT_EQ("gem_yellow 0", SlotOf(gameHud, 1));
  EXPECT_EQ("giftchest 1", SlotOf(gameHud, 2));

  // A new set of targets: a giant bird (type 24, no art of its own) shows its name; the slot that showed the
  // chest shows no chest any more.
  LevelTargetRecord reset;
  reset[24] = 4;
  reset[1002] = 2;
  services->RefreshTargetData(reset, true);
  EXPECT_EQ("Giant bird 4", SlotOf(gameHud, 1));
  EXPECT_EQ("crusher_base 2", SlotOf(gameHud, 2));
  EXPECT_EQ("", SlotOf(gameHud, 3));
  EXPECT_TRUE(Errors().empty() || Lines("onLoginError").size() == 1u) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Vantor::test
