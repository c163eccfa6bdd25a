#include "LevelWindow.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "assets/ConfigText.h"
#include "assets/Const.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "assets/ResourceModule.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "online/OnlineSession.h"
#include "online/PlayerSession.h"
#include "online/UserDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/presenter/Presenter.h"
#include "platform/render/Camera.h"
#include "platform/render/ColliderPicker.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/PresenterBridge.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "play/GemManager.h"
#include "play/PlayTexts.h"
#include "presentation/CameraSwitch.h"
#include "presentation/EffectsPool.h"
#include "presentation/PlainViews.h"
#include "presentation/Presentation.h"

namespace Vantor {
namespace {

using namespace platform;

Gemstone* PieceOf(const Gesture& gesture) {
  if (!gesture.pick) return nullptr;
  auto* hit = dynamic_cast<SceneObject*>(Object::FindByInstanceID(gesture.pick->instanceId));
  if (hit == nullptr) return nullptr;
  if (auto* piece = hit->GetComponent<Gemstone>()) return piece;
  return hit->GetComponentInParent<Gemstone>();
}

/// Points the camera at the middle of the pieces once the board stands.
void FrameBoard(Camera& camera) {
  auto pieces = SceneObject::FindObjectsOfType<Gemstone>();
  if (pieces.empty()) return;
  Vector3 lo = pieces.front()->transform().position(), hi = lo;
  for (Gemstone* p : pieces) {
    Vector3 at = p->transform().position();
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y), 0};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y), 0};
  }
  camera.transform().set_position({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, -10.0f});
  const float width = hi.x - lo.x + 1.6f, height = hi.y - lo.y + 1.6f;
  camera.set_orthographicSize(std::max(height * 0.5f, width * 0.5f / std::max(camera.aspect(), 0.1f)));
}

}  // namespace

int RunLevelInWindow(Presenter& presenter, int32_t level, std::optional<int32_t> seed) {
  DataManager& tables = DataManager::Instance();
  if (!tables.Init(FolderTextSource(std::filesystem::path(VANTOR_CONTENT_DIR) / "tables")))
    Log::Warning("level window: the configuration tables did not all load");
  LevelManagerDef def;
  def.loadAsset = LevelFolderAssetSource(VANTOR_BUILTIN_LEVEL_DIR);
  def.tiledIdToGemstoneType = [](int32_t id) { return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id)); };
  LevelManager levels(def);

  Application::ResetQuitRequest();
  Engine engine;
  InputState input;
  GestureRecognizer gestures;
  InstallPresenterInput(engine, presenter, input);
  InstallInput(engine, input, gestures);
  int32_t presentHook = InstallPresenter(engine, presenter);
  // The gateway and log collector of the settings; each level's end posts its "LevelResult" record.
  OnlineSession online(engine, VANTOR_DESKTOP_SETTINGS);
  // The player's data: the saved level is played unless one was asked for; a win moves it on, a loss takes a life.
  PlayerSession player;
  if (level <= 0) level = player.service().GetLevel();
  if (player.service().GetLife() <= 0) {
    Log::Warning(
        Format("level window: no lives left; the next one comes in {0} s", player.service().GetLastLifeTime()));
    engine.RemoveHook(presentHook);
    return 1;
  }

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->set_tag("MainCamera");
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographicSize(7.0f);
  ColliderPicker picker(camera);
  gestures.AddPicker(&picker);
  gestures.AddHandler([](const Gesture& g) {
    Gemstone* piece = PieceOf(g);
    if (piece == nullptr) return;
    switch (g.type) {
      case GestureType::DragStart:
        piece->OnTouchStart(g);
        piece->OnDrag(g);
        break;
      case GestureType::Drag: piece->OnDrag(g); break;
      case GestureType::DragEnd: piece->OnTouchEnd(g); break;
      case GestureType::Tap:
        piece->OnTouchStart(g);
        piece->OnTouchEnd(g);
        break;
      case GestureType::Swipe: break;  // the piece measures its own swipe from the drag
    }
  });

  // Piece templates come from the packed built-in content.
  Application::set_streamingAssetsPath(VANTOR_BUILTIN_CONTENT_DIR);
  ResourceModule* resources = ResourceModule::Instance();
  resources->Init(Global::remote_res_url);
  auto started = resources->InitPackage("");
  for (int i = 0; i < 600 && !started.isDone(); ++i) engine.Step(1.0f / 60.0f);

  // Every piece is drawn from its template: the views come up with the content's clips and effect pools,
  // and a piece whose kind binds no view of its own gets the plain one as the factory makes it.
  RegisterPresentation();
  LoadViewClips();
  EffectsPool::Init();
  PlainViews::Enable(true);
  CameraSwitch::sceneCamera = camera;

  SceneObject* root = SceneObject::Create("GemManager");
  GemManager* manager = root->AddComponent<GemManager>();
  GemManager::touchInput = &gestures;
  manager->SetFixedSeed(seed);
  manager->selectGame(level, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  if (manager->NowGameState() != Const::GameState::IsGameing) {
    Log::Error(Format("level window: level {0} could not be started", level));
    engine.RemoveHook(presentHook);
    PlainViews::Enable(false);
    CameraSwitch::sceneCamera = nullptr;
    return 1;
  }
  manager->CheckEnterScene();
  Log::Info(
      Format("level window: level {0}, {1} moves, {2} lives: drag a gem onto a neighbour to swap; close the "
             "window to end",
             level, manager->MoveNum(), player.service().GetLife()));

  // The end of the level: won (targets met) or lost (no moves left), with the result record's counts.
  ScopedSubscription levelEnd = Messenger::Default().Subscribe<Const::OverState>(
      std::string(PlayTexts::GameOverChannel), [manager](Const::OverState state) {
        if (state != Const::OverState::VictoryResult && state != Const::OverState::Lost) return;
        const GemResult& result = manager->GetGemResult();
        Log::Info(Format("level window: {0}, {1} of {2} moves used, {3} targets left",
                         state == Const::OverState::Lost ? "lost" : "won", result.UseMoveNum, result.MoveNum,
                         manager->GetNowTargetNum()));
      });

  Time::set_targetFrameRate(60);
  int32_t lastMoves = manager->MoveNum();
  bool framed = false;
  while (!Application::isQuitRequested()) {
    engine.RunRealTime(30);
    if (!framed && !SceneObject::FindObjectsOfType<Gemstone>().empty() && Time::time() > 1.2f) {
      FrameBoard(*camera);
      framed = true;
    }
    if (manager->MoveNum() != lastMoves) {
      lastMoves = manager->MoveNum();
      Log::Info(Format("level window: {0} moves left", lastMoves));
    }
  }
  GemManager::touchInput = nullptr;
  manager->exitGame(false);
  PlainViews::Enable(false);
  CameraSwitch::sceneCamera = nullptr;
  engine.RemoveHook(presentHook);
  DestroyImmediate(root);
  CellGridManager::ClearGemstone();
  return 0;
}

}  // namespace Vantor
