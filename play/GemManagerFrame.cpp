// The level step, the idle predicates, the stand-still detection with hints and the dead-board shuffle, and
// the level-start placements once a new board has come to rest.

#include <cassert>
#include <cstdint>
#include <string>

#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/EventMgr.h"
#include "foundation/TimeTaskManager.h"
#include "platform/framework/Messenger.h"
#include "play/BoardRecordPlayer.h"
#include "play/GemBoardServices.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IBoardTargetScanner.h"
#include "play/IGameAutoRun.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IHintManager.h"
#include "play/PlayTexts.h"

namespace Vantor {

using GS = Const::GameState;

namespace {

constexpr float kDetectionInterval = 1.0f;
constexpr float kMoveStepFinishIdle = 0.1f;
constexpr float kStandStillRearm = 0.5f;
constexpr int32_t kHintTicks = 3;
}  // namespace

// ---- predicates ----

bool GemManager::isAllItemUseFinish() const {
  if (gemController_ == nullptr) return true;
  if (gemController_->hasComboItemContainer() || gemController_->hasUsingGemstone()) return false;
  for (const GemstoneRef& g : delayDisposeStones)
    if (g.get() != nullptr && g->isItem()) return false;
  return !gemController_->HasUnfinishBoardTimeEffect();
}

bool GemManager::isAllGemIdle() const {
  return CellGridManager::isAllStandStill() && isAllItemUseFinish() && waitAniTime <= 0.0f;
}

bool GemManager::IsFinishMove() const { return isAllGemIdle() && !hasDelayDisposeStones() && pendingMatchGroups == 0; }

void GemManager::ScanBoard() {
  if (hasDelayDisposePlane() || (gemController_ != nullptr && gemController_->hasUsingPlane()))
    boardTargetScanner->Scan();
}

void GemManager::ArmMoveStep() {
  if (moveStepFlag) moveStepFlag->SetFlag();
  moveStepFinishCheck = true;
  moveStepFinishTime = 0.0f;
}

// ---- the pieces' frame update ----

void GemManager::DoUpdateGemstones(float dt) {
  // A delayed piece still on its cell is stepped by the grid; the others only here.
  for (size_t i = delayDisposeStones.size(); i-- > 0;) {
    if (i >= delayDisposeStones.size()) continue;
    Gemstone* piece = delayDisposeStones[i].get();
    if (piece == nullptr) continue;
    CellGridInfo* cell = CellGridManager::GetCellGrid(piece->ColumnIndex(), piece->RowIndex());
    Gemstone* main = cell != nullptr ? cell->gem() : nullptr;
    if (main == nullptr || main->InstanceId() != piece->InstanceId()) piece->UpdateFrame(dt);
  }
  CellGridManager::updateGemstonesByFrame(dt);
  if (gemController_ != nullptr) {
    gemController_->UpdateComboItemContainer(dt);
    gemController_->CheckBoardTimeEffect(dt);
  }
}

// ---- the level step ----

void GemManager::DoUpdate(float dt) {
  // Nothing outside a level, while paused, or before the board is ready.
  if (gameState == GS::InMenu || pauseState) return;
  if (gemController_ == nullptr || !gemController_->BoardInitFinish()) return;
  // The managers prepare; the target table is rescanned while a plane needs it.
  gemController_->PreUpdateSpecialItemMgr(dt);
  boardTargetScanner->ClearScanFlag();
  if (gameState == GS::IsGameing || gameState == GS::IsAutoRun) {
    GameRunTime += dt;
    ScanBoard();
  } else if (gameState == GS::IsResult) {
    GameRunTime += dt;
  }
  // The level's delays.
  timeTaskManager->UpdateTimeTask(dt);
  // The move-idle timer counts only idle steps. Unless the timer was stepped (its end runs a match check), the
  // board is as it was when asked here, and the detection below takes the answer found (test builds check).
  bool stillKnown = false;
  bool still = false;
  if (moveStepFlag && moveStepFlag->Flag()) {
    still = CellGridManager::isAllStandStill();
    if (still && isAllItemUseFinish() && waitAniTime <= 0.0f)
      moveStepFlag->Update(dt);
    else
      stillKnown = true;
  }
  // A target piece flying to its counter keeps the board busy for a while.
  if (waitAniTime > 0.0f) waitAniTime -= dt;
  const bool playing = gameState == GS::IsGameing || gameState == GS::IsAutoRun;
  // Stand-still detection (hints, dead-board shuffle) once a second, then the refill.
  if (playing) {
    assert(!stillKnown || still == CellGridManager::isAllStandStill());
    if (stillKnown ? still : CellGridManager::isAllStandStill()) {
      detectionTime += dt;
      if (detectionTime > kDetectionInterval) {
        detection();
        detectionTime = 0.0f;
      }
    } else {
      detectionTime = 0.0f;
    }
    gemController_->CheckFillInGemstone();
  }
  // The level-start placements once the new board stands still.
  if ((!boostersInitFinish || !butlersGitInitFinish) && gemController_->BoardInitFinish() &&
      gameState != GS::IsAutoRun) {
    if (CellGridManager::isAllStandStill()) {
      addPropsCheckTime -= dt;
      if (addPropsCheckTime <= 0.0f) CheckerboardReadyToFinish();
    } else {
      addPropsCheckTime = kStandStillRearm;
    }
  }
  // The tutorial hears when the board stands still while it waits.
  if (IGuideService* guide = GuideService();
      guide != nullptr && guide->GetIsHasGuide() && guide->GetCurGuideState() == GuideState::WaiteEnd) {
    if (CellGridManager::isAllStandStill()) {
      checkTime -= dt;
      if (checkTime <= 0.0f) guide->GamePostEventToGuid(std::string(PlayTexts::GuideStopStill), "", "", "");
    } else {
      checkTime = kStandStillRearm;
    }
  }
  // Play: the pieces, the matches, the end of the level, the replay.
  if (gameState == GS::IsGameing) {
    if (limitGameIsStart && moveTime > 0.0f) moveTime -= dt;
    DoUpdateGemstones(dt);
    ComposeReadyMatch();
    CheckLevelEnd(dt);
    if (gameRunType == Const::GameRunType::Replay) recordPlayer->UpdateFrame(dt);
  }
  // The automatic player updates the pieces itself.
  if (gameState == GS::IsAutoRun)
    if (IGameAutoRun* autoRun = IGameAutoRun::Get()) autoRun->AutoRunUpdate(dt);
  // The managers finish the step.
  if (gemController_ != nullptr) gemController_->AfterUpdateSpecialItemMgr(dt);
  // The end of a move: the board stayed idle for a moment after it.
  if (moveStepFinishCheck) {
    GemManager* current = Instance();
    if (current != nullptr && current->isAllGemIdle()) {
      if (moveStepFinishTime >= kMoveStepFinishIdle) {
        moveStepFinishTime = 0.0f;
        moveStepFinishCheck = false;
        Event::EventMgr::Instance().SendEvent(EventMsg::MoveStepFinish);
      } else {
        moveStepFinishTime += dt;
      }
    } else {
      moveStepFinishTime = 0.0f;
    }
  }
}

// ---- stand-still detection ----

void GemManager::detection() {
  if (!isAllGemIdle() || (!butlersGitInitFinish && gameState != GS::IsAutoRun)) return;
  ++lastSwapMark;
  IHintManager* hints = hintManager_.get();
  if (hints == nullptr) return;
  IGuideService* guide = GuideService();
  const bool guiding = guide != nullptr && guide->GetIsHasGuide();
  if (lastSwapMark < kHintTicks || hints->IsHintEnabled() || guiding) {
    if (!hints->IsHintEnabled()) hints->ManualUpdate(true);
  } else {
    hints->ManualUpdate(true);
    hints->EnableShouldShown();
  }
  if (hints->GetHintcount() != 0) return;
  // No move: a special item the player can still reach keeps the board alive.
  for (const GemstoneRef& ref : hints->getItems()) {
    Gemstone* item = ref.get();
    if (item == nullptr || item->isMoveing() || item->DataModel().GetLock() || item->isFallIn()) continue;
    if (!boardServices->FindBlockOperaInGrid(item->ColumnIndex(), item->RowIndex())) return;
  }
  Shuffle();
}

void GemManager::Shuffle() {
  CellGridManager::ExchangeAllGemstone();
  if (hintManager_) {
    hintManager_->ManualUpdate(true);
    lastSwapMark = 0;
    if (hintManager_->IsHintEnabled()) hintManager_->DisableShouldShown();
  } else {
    lastSwapMark = 0;
  }
}

// ---- level-start placements ----

void GemManager::CheckerboardReadyToFinish() {
  if (gameState == GS::IsAutoRun || gameState == GS::AddBoosterItem || gameState == GS::AddBulterItem) return;
  if (IGuideService* guide = GuideService();
      guide != nullptr && guide->GetCurrentLvHasGuide(currentLevel) && !guide->GetIsEndAll())
    return;
  SetTouchEnable(true);
  if (hintManager_) hintManager_->ManualUpdate(true);
  float t = boosterDelayTime;
  if (!boostersInitFinish) {
    boosterDelayTime = addBoosters();
    t = boosterDelayTime;
  }
  platform::Ref<GemManager> self(this);
  auto ended = [](GS state) {
    return state == GS::IsWin || state == GS::IsLost || state == GS::IsResult || state == GS::IsReward;
  };
  if (butlersGitInitFinish) {
    if (t > 0.0f)
      WaitTime(t, [self, ended] {
        GemManager* manager = self.get();
        if (manager == nullptr || ended(manager->gameState)) return;
        manager->gameState = GS::IsGameing;
        manager->SetTouchEnable(true);
      });
    return;
  }
  WaitTime(t, [self, ended] {
    GemManager* manager = self.get();
    if (manager == nullptr || ended(manager->gameState)) return;
    manager->gameState = GS::IsGameing;
    manager->SetTouchEnable(true);
    manager->intButlersGit();
  });
}

}  // namespace Vantor
