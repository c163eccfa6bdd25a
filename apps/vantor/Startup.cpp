#include "Startup.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "QuitSignals.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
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
#include "shell/Launcher.h"
#include "shell/ShellTexts.h"
#include "shell/StartupManagerBase.h"
#include "shell/WindowTexts.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

using namespace platform;

int RunStartup(Presenter& presenter, bool pressPlay) {
  std::error_code missing;
  if (!std::filesystem::exists(NativeSdk::ConfigPath(), missing)) NativeSdk::SetConfigPath(VANTOR_DESKTOP_SETTINGS);
  Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);

  Engine engine;
  InputState input;
  ScopedHook quitCheck = QuitCheckHook();
  InstallPresenterInput(engine, presenter, input);
  InstallInput(engine, input);
  RegisterShellComponents();
  InterfaceSystem interface(input);
  const int32_t presentHook = InstallPresenter(engine, presenter);

  bool handedOver = false;
  ScopedSubscription heard =
      Messenger::Default().Subscribe(std::string(ShellTexts::LevelPlayChannel), [&handedOver] { handedOver = true; });
  bool cityEntered = false;
  ScopedSubscription entered =
      Messenger::Default().Subscribe(std::string(WindowTexts::EnterGameTopic), [&cityEntered] { cityEntered = true; });
  auto scene = BuiltinResources::LoadScene("Scenes/Launcher");
  if (!scene) {
    Log::Error("start-up: the first scene Scenes/Launcher is not among the built-in resources");
    engine.RemoveHook(presentHook);
    return 1;
  }
  SceneManager::LoadSceneFromDocument(*scene);

  // Frames in real time until the level play takes over and the full bar has hidden the screen.
  using clock = std::chrono::steady_clock;
  Time::set_targetFrameRate(60);
  const auto budget = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  auto last = clock::now();
  auto finished = [&handedOver] {
    StartupManagerBase* screen = StartupManagerBase::Instance();
    return handedOver && (screen == nullptr || !screen->isShow());
  };
  if (pressPlay) {
    // Two minutes of game time at 60 frames a second, without waiting between frames.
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
  }
  while (!pressPlay && !QuitRequested() && !finished()) {
    const auto now = clock::now();
    engine.Step(std::chrono::duration<float>(now - last).count());
    last = now;
    const auto spent = clock::now() - now;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  engine.RemoveHook(presentHook);
  return finished() ? 0 : 1;
}

}  // namespace Vantor
