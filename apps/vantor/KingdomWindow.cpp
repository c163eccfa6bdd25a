/*
 * Sets up an engine of its own for one scene, runs it in real time until something asks to quit,
 * and reports how it ended. Layers, shaders and component types are registered first, then the
 * hooks and the resource package, and only then is the scene loaded. Escape and other quits end
 * the same run loop, so a local flag tells them apart afterwards.
 */
#include "KingdomWindow.h"

#include <string>

#include "QuitSignals.h"
#include "assets/Global.h"
#include "assets/ResourceModule.h"
#include "platform/core/Log.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Raycast.h"
#include "platform/presenter/Presenter.h"
#include "platform/render/CameraRendering.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/PresenterBridge.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "scene_effects/KingdomWalker.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/SceneEffectsModule.h"
#include "shell/SceneBase.h"
#include "shell/SceneService.h"

namespace Vantor {

using namespace platform;

int RunKingdomInWindow(Presenter& presenter) {
  // The named layers and the shaders the scenery code asks for, from the content.
  LayerMask::LoadFile(std::string(VANTOR_CONTENT_DIR) + "/layers.json");
  LayerType::Load();
  ShaderRegistry::LoadFile(std::string(VANTOR_CONTENT_DIR) + "/shaders.json");
  RegisterRenderComponents();
  Physics::RegisterComponents();
  NavMeshSurface::RegisterComponents();
  RegisterSceneEffectComponents();

  Engine engine;
  InputState input;
  ScopedHook quitCheck = QuitCheckHook();
  InstallPresenterInput(engine, presenter, input);
  InstallInput(engine, input);
  const int32_t renderHook = InstallCameraRendering(engine);
  const int32_t presentHook = InstallPresenter(engine, presenter);
  // A static pointer to a local: it has to be cleared before this function returns, or it would
  // dangle.
  KingdomWalker::input = &input;

  Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);
  ResourceModule* resources = ResourceModule::Instance();
  if (!resources->IsInited()) resources->Init(Global::remote_res_url);
  auto started = resources->InitPackage("");
  // Gives loading at most 600 steps, ten seconds of engine time; after that the scene is asked for
  // whether or not the package is ready.
  for (int i = 0; i < 600 && !started.isDone() && !QuitRequested(); ++i) engine.Step(1.0f / 60.0f);

  SceneService scenes;
  scenes.LoadScene(SceneBase::SCENE_TYPE_WORLD, 0);
  Log::Info(
      "kingdom: click the ground to walk there or walk with W, A, S, D; X shakes the camera, F widens the view; Space "
      "drops a ripple; Escape leaves");

  // Set only by Escape, since the quit request alone does not say who made it.
  bool left = false;
  ScopedHook control(FramePhase::Update, [&] {
    if (input.GetKeyDown("Escape")) {
      left = true;
      Application::Quit();
    }
  });
  Time::set_targetFrameRate(60);
  engine.RunRealTime();
  // The hook's lambda refers to locals by reference, so it goes before the rest is taken down.
  control.Reset();
  KingdomWalker::input = nullptr;
  engine.RemoveHook(presentHook);
  engine.RemoveHook(renderHook);
  if (!left) return 1;
  // Escape used the quit request just to end the loop; clearing it lets the caller carry on. A
  // quit that still stands after the reset gives 1.
  Application::ResetQuitRequest();
  return QuitRequested() ? 1 : 0;
}

}  // namespace Vantor
