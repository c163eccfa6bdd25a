#include "Startup.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "CityLevel.h"
#include "QuitSignals.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/native/DesktopOverlay.h"
#include "platform/native/NativeSdk.h"
#include "platform/presenter/Presenter.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/PresenterBridge.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InterfaceSystem.h"
#include "play/GemManager.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/Launcher.h"
#include "shell/ShellTexts.h"
#include "shell/StartupManagerBase.h"
#include "shell/WindowTexts.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

using namespace platform;

namespace {

/// The engine of the start-up, the city and the levels played there, with the presenter's input and drawing.
struct GameEngine {
  Engine engine;
  InputState input;
  GestureRecognizer gestures;
  ScopedHook quitCheck = QuitCheckHook();
  int32_t presentHook = -1;

  explicit GameEngine(Presenter& presenter) {
    std::error_code missing;
    if (!std::filesystem::exists(NativeSdk::ConfigPath(), missing)) NativeSdk::SetConfigPath(VANTOR_DESKTOP_SETTINGS);
    Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);
    InstallPresenterInput(engine, presenter, input);
    InstallInput(engine, input, gestures);
    RegisterShellComponents();
  }
  ~GameEngine() {
    if (presentHook >= 0) engine.RemoveHook(presentHook);
  }

  bool LoadFirstScene(Presenter& presenter) {
    presentHook = InstallPresenter(engine, presenter);
    auto scene = BuiltinResources::LoadScene("Scenes/Launcher");
    if (!scene) {
      Log::Error("start-up: the first scene Scenes/Launcher is not among the built-in resources");
      return false;
    }
    SceneManager::LoadSceneFromDocument(*scene);
    return true;
  }
};

}  // namespace

int RunStartup(Presenter& presenter) {
  GameEngine game(presenter);
  InterfaceSystem interface(game.input);
  CityLevel city(game.engine, game.input, game.gestures, {});
  Engine& engine = game.engine;

  bool handedOver = false;
  ScopedSubscription heard =
      Messenger::Default().Subscribe(std::string(ShellTexts::LevelPlayChannel), [&handedOver] { handedOver = true; });
  bool cityEntered = false;
  ScopedSubscription entered =
      Messenger::Default().Subscribe(std::string(WindowTexts::EnterGameTopic), [&cityEntered] { cityEntered = true; });
  if (!game.LoadFirstScene(presenter)) return 1;

  // Two minutes of game time at 60 frames a second, without waiting between frames.
  Time::set_targetFrameRate(60);
  auto finished = [&handedOver] {
    StartupManagerBase* screen = StartupManagerBase::Instance();
    return handedOver && (screen == nullptr || !screen->isShow());
  };
  for (int frame = 0; frame < 7200 && !QuitRequested() && !finished(); ++frame) {
    engine.Step(1.0f / 60.0f);
    if (cityEntered && !handedOver) {
      ScriptWindow* hud = WindowsUtils::GetMainUI();
      Transform* play = hud ? hud->transform().Find("PlayBtn") : nullptr;
      Button* button = play ? play->sceneObject().GetComponent<Button>() : nullptr;
      if (button != nullptr) {
        Log::Info("start-up: the city is entered; Play is pressed");
        button->onClick().Invoke();
      }
    }
  }
  // The level the city started goes with the city's engine; the headless level run plays on its own board.
  if (GemManager* level = GemManager::Instance()) level->exitGame(false);
  return finished() ? 0 : 1;
}

int RunGameInWindow(Presenter& presenter, const CityLevelDef& def) {
  GameEngine game(presenter);
  InterfaceSystem interface(game.input);
  CityLevel city(game.engine, game.input, game.gestures, def);
  // The rewarded ad's panel and the notices' toasts over everything.
  DesktopOverlay native(game.input);
  if (!game.LoadFirstScene(presenter)) return 1;
  // Frames in real time until the window is closed or the program is asked to quit.
  Time::set_targetFrameRate(60);
  game.engine.RunRealTime();
  Log::Info(Format("game: the window ends after {0} levels", city.levelsStarted()));
  // The chain's player data service hears the game server's answers; it goes while the client is still there.
  PlayServices::Container().Unregister<IUserDataService>();
  return 0;
}

}  // namespace Vantor
