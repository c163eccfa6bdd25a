// The level controller: construction, one-time set-up, the engine callbacks and the small services.

#include "play/GemManager.h"
#include "play/LevelResultController.h"

#include <algorithm>
#include <utility>

#include "assets/EventMsg.h"
#include "assets/LevelManager.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "foundation/EventMgr.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeTaskManager.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "play/BoardRecordPlayer.h"
#include "play/BoardScreen.h"
#include "play/GemBoardServices.h"
#include "play/GemController.h"
#include "play/IBoardTargetScanner.h"
#include "play/IGameAutoRun.h"
#include "play/IGemDamageProcesser.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IHintManager.h"
#include "play/IMatchFinder.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"

namespace Vantor {

using platform::SceneObject;

namespace {
// A silent automatic run packs its level steps of this length into each engine frame.
constexpr float kSilentStep = 0.0333f;
constexpr int32_t kSilentStepsPerFrame = 100;
constexpr int32_t kSilentStepsPerFixedStep = 30;
constexpr float kMoveIdleInterval = 0.3f;

}  // namespace

GemManager::GemManager()
    : timeTaskManager(std::make_unique<TimeTaskManager>()),
      boardTargetScanner(IBoardTargetScanner::Create()),
      matchDamageProcesser(IGemDamageProcesser::Create()),
      recordPlayer(std::make_unique<BoardRecordPlayer>(*this)),
      boardServices(std::make_unique<GemBoardServices>(*this)) {
  NewestGemManager::ref = platform::Ref<GemManager>(this);
  if (LevelManager::Instance() == nullptr) ownLevelManager = std::make_unique<LevelManager>();
  boardServices->Install();
}

GemManager::~GemManager() { boardServices->Uninstall(); }

namespace {
// The play's service container lives for the whole program.
platform::ServiceContainer& Services() {
  static platform::ServiceContainer& services = PlayServices::Container();
  return services;
}
}  // namespace

IGemServices* GemManager::GemServices() const { return gemServices_.Get(Services()); }
IGuideService* GemManager::GuideService() const { return guideService_.Get(Services()); }

void GemManager::Init() {
  if (initFinish) return;
  initFinish = true;
  // Any drop start ends the idle count and the hint.
  if (!subscription) {
    platform::Ref<GemManager> self(this);
    subscription.emplace(platform::Messenger::Default().Subscribe(
        std::string(EventMsg::StartDrop), platform::Ref<platform::Object>(this), [self] {
          GemManager* manager = self.get();
          if (manager == nullptr) return;
          manager->lastSwapMark = 0;
          if (manager->hintManager_ && manager->hintManager_->IsHintEnabled())
            manager->hintManager_->DisableShouldShown();
        }));
  }
  // The services are looked up when used: they may be registered after the level controller, or never.
  // The hint marker and the hint manager on it.
  SceneObject* hint = nullptr;
  if (hintItem != nullptr) {
    hint = hintItem->Instantiate(&transform());
    hintObject = hint;
  }
  hintManager_ = IHintManager::Create(hint);
  itemManager_ = std::make_unique<ItemManager>();
  // The match finder and the level environment (butler gifts, boosters and super balls on).
  matchManager_ = IMatchFinder::Create();
  gemLevelEnv = GemLevelEnv{};
  gemLevelEnv.ButlerGiftState = gemLevelEnv.BoosterState = gemLevelEnv.SuperBallState = true;
  // The board controller builds its layers under this object.
  gemController_ = std::make_unique<GemController>();
  gemController_->Init(&sceneObject());
  // The booster marker, hidden until a booster is readied.
  SceneObject* marker = SceneObject::Create(std::string(PlayTexts::SkillItem));
  marker->transform().SetParent(&transform(), false);
  marker->SetActive(false);
  skillItem = marker;
  // Screens narrower than 9:16 shrink the board; a screen without size keeps the scale.
  const platform::Vector2 screen = BoardScreen::Size();
  if (screen.x > 0.0f && screen.y > 0.0f) checkBordScale = std::min(1.0f, (screen.x / screen.y) / 0.5625f);
  transform().set_localScale({checkBordScale, checkBordScale, 1.0f});
  // The coin values of special items, then the damage presets.
  levelResultController = std::make_unique<LevelResultController>();
  levelResultController->Init();
  GemDamageConfig::InitConfig();
  // The move-idle timer: 0.3 s of idle steps after a move, then a whole-board match check.
  platform::Ref<GemManager> self(this);
  moveStepFlag = std::make_unique<TimerFlag>(kMoveIdleInterval, false, [self] {
    Event::EventMgr::Instance().SendEvent(EventMsg::MoveChangeIdle);
    if (GemManager* manager = self.get()) manager->CheckBoardMatches(Const::GemstoneType::None);
  });
}

// ---- engine callbacks ----

void GemManager::Start() {
  if (IGameAutoRun* autoRun = IGameAutoRun::Get()) autoRun->Init(*this);
}

// Out of line: the engine's per-frame callers below mostly return at once, and stay small without it.
__attribute__((noinline)) void GemManager::StepFrames(float dt, int32_t maxSilentSteps) {
  if (silentMode) {
    for (int32_t i = 0; i < maxSilentSteps && gameState == Const::GameState::IsAutoRun; ++i) {
      DoUpdate(dt);
      ++frameCount;
    }
    return;
  }
  DoUpdate(dt);
}

void GemManager::Update() {
  if (gameRunType == Const::GameRunType::Replay || recordPlayer->IsRecordEnable()) return;
  if (silentMode) {
    StepFrames(kSilentStep, kSilentStepsPerFrame);
  } else {
    DoUpdate(platform::Time::deltaTime());
    ++frameCount;
  }
}

void GemManager::FixedUpdate() {
  if (gameRunType != Const::GameRunType::Replay && !recordPlayer->IsRecordEnable()) return;
  StepFrames(platform::Time::fixedDeltaTime(), kSilentStepsPerFixedStep);
}

void GemManager::OnDestroy() {
  if (auto* userData = PlayServices::Resolve<IUserDataService>()) userData->SaveLocalData();
  if (subscription) subscription->Dispose();
  if (hintManager_) hintManager_->Release();
  boardServices->Uninstall();
}

// ---- small services ----

void GemManager::WaitTime(float time, std::function<void()> callback) {
  timeTaskManager->WaitTime(BoardTexts::GemManagerTaskKey, time, std::move(callback));
}

void GemManager::SetTouchEnable(bool value) {
  touchEnable_ = value;
  if (touchInput != nullptr) touchInput->set_enabled(value);
}

bool GemManager::IsTouchEnable() const { return touchInput != nullptr ? touchInput->enabled() : touchEnable_; }

int32_t GemManager::RandomRange(int32_t min, int32_t max) const { return RandomUtils::LevelRange(min, max); }

std::optional<std::string> GemManager::getGemstoneConfig(const std::string& key) {
  if (auto* userData = PlayServices::Resolve<IUserDataService>()) gemConfig = userData->GetGemstoneConfig();
  auto it = gemConfig.find(key);
  if (it == gemConfig.end()) return std::nullopt;
  return it->second;
}

bool GemManager::HasDelayGemstone(int32_t instanceId) const {
  return std::any_of(delayDisposeStones.begin(), delayDisposeStones.end(), [instanceId](const GemstoneRef& g) {
    return g.get() != nullptr && g->InstanceId() == instanceId;
  });
}

void GemManager::AddDelayDisposeStone(Gemstone* gem) {
  if (gem == nullptr) return;
  for (const GemstoneRef& g : delayDisposeStones)
    if (g.get() == gem) return;
  delayDisposeStones.emplace_back(gem);
}

void GemManager::RemoveDelayDisposeStone(Gemstone* gem) {
  std::erase_if(delayDisposeStones, [gem](const GemstoneRef& g) { return g.get() == nullptr || g.get() == gem; });
}

bool GemManager::HasDelayPlane() const {
  return std::any_of(delayDisposeStones.begin(), delayDisposeStones.end(), [](const GemstoneRef& g) {
    return g.get() != nullptr && g->gemstoneType() == Const::GemstoneType::Plane;
  });
}

// ---- targets ----

int32_t GemManager::GetTargetDataByType(Const::GemstoneType type) const {
  return targetData.Get(static_cast<int32_t>(type), 0);
}

bool GemManager::TargetDataIsContains(Const::GemstoneType type) const { return GetTargetDataByType(type) > 0; }

void GemManager::OnMoveNumChange() {
  if (IGemServices* services = GemServices(); services != nullptr && services->MoveNumFun)
    services->MoveNumFun(moveNum);
}

void GemManager::ChangeTarget(const LevelTargetRecord* temp, bool mustRest) {
  if (IGemServices* services = GemServices())
    services->RefreshTargetData(temp != nullptr ? *temp : targetData, mustRest);
}

}  // namespace Vantor
