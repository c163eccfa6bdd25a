// The game program. With a display it runs the game in the window: the start-up (the loading screen, the content
// check, the login), the city, and the levels its Play starts on the city's board, each ending in the result window
// that leads back to the city, until the window is closed; without
// one (or with --headless) it runs the start-up to the city and presses its Play, checks the built-in levels,
// plays the level headless and prints its result. --demo runs
// the drift demo, an engine check, first. --help lists the options (ProgramOptions.cpp). Closing the window, Ctrl+C
// and SIGTERM end the program at any moment with exit code 0.
#include <cstdio>
#include <memory>
#include <string>

#include "CityLevel.h"
#include "CityScreenKeys.h"
#include "DriftDemo.h"
#include "LevelCheckDemo.h"
#include "LevelPlayDemo.h"
#include "ProgramOptions.h"
#include "QuitSignals.h"
#include "Startup.h"
#include "components/Components.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Random.h"
#include "platform/presenter/Presenter.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SortingLayers.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Screen.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/SceneEffectsScripts.h"
#include "shell/LuaUtilsLevel.h"
#include "shell/LuaUtilsScene.h"
#include "specials/SpecialItems.h"

int main(int argc, char** argv) {
  using namespace Vantor;
  using namespace Vantor::platform;
  // First of all, so that a signal at any later moment ends the program as closing the window does.
  InstallQuitSignals();
  ProgramOptions options;
  if (auto stop = ParseProgramOptions(argc, argv, options)) return *stop;
  if (!options.dataDir.empty()) Application::SetDataRoot(options.dataDir);
  Random::InitState(20261231);
  RegisterRenderComponents();
  RegisterSpecialItems();
  RegisterObstacles();
  RegisterComponents();
  RegisterSceneEffectsScripts();
  SortingLayers::LoadFile(std::string(VANTOR_CONTENT_DIR) + "/sorting_layers.json");

  PresenterDef presenterDef;
  presenterDef.headless = options.headless;
  presenterDef.title = "Vantor";
  presenterDef.textureFolder = VANTOR_ART_DIR;
  LuaUtilsLevel::captureTextureFolder = VANTOR_ART_DIR;
  LuaUtilsScene::cameraCenter = [](Vector3 position) {
    if (CameraCtrl* camera = CameraCtrl::inst()) camera->updateTargetOffsetByWorldPosition(position);
  };
  LuaUtilsScene::cameraSize = [](float size, float time) {
    if (CameraCtrl* camera = CameraCtrl::inst()) camera->setOrthographicSize(size, time);
  };
  std::unique_ptr<Presenter> presenter = CreatePresenter(presenterDef);
  const bool windowed = presenter->name() != "null";
  if (windowed) Screen::SetSize(presenter->width(), presenter->height());

  int result = 0;
  if (options.demo) result = RunDriftDemo(*presenter, options.frames.value_or(windowed ? 180 : 60));
  if (QuitRequested()) return 0;
  if (windowed) {
    CityLevelDef city;
    city.level = options.levelGiven ? options.level.level : 0;
    city.seed = options.level.seed;
    city.boosters = options.boosters;
    city.butlerLevel = options.butlerLevel;
    SetStartingBag(options.bag);
    return RunGameInWindow(*presenter, city) != 0 ? 1 : result;
  }
  // Headless, the start-up runs to the city first, whose Play starts the level played below.
  if (RunStartup(*presenter) != 0) {
    if (QuitRequested()) return 0;
    std::printf("start-up: the chain did not reach the city's Play\n");
    return 1;
  }
  // The chain's player data service hears the game server's answers; it goes while the client is still there.
  PlayServices::Container().Unregister<IUserDataService>();
  RunLevelCheckDemo();
  if (QuitRequested()) return 0;
  const int played = RunLevelPlayDemo(options.level);
  if (QuitRequested()) return 0;
  return played != 0 ? played : result;
}
