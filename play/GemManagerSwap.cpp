// The level controller's swaps: the swipe tests, the swap itself with its delayed resolution (a special item
// is used, a match is kept, or the pieces swap back for free), item use and the counting of moves.

#include <cstdlib>
#include <initializer_list>

#include "assets/EventMsg.h"
#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/EventMgr.h"
#include "foundation/TimerFlag.h"
#include "platform/core/Log.h"
#include "platform/core/StackTrace.h"
#include "platform/framework/Messenger.h"
#include "play/BoardRecordPlayer.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IHintManager.h"
#include "play/ItemManager.h"
#include "play/SwapRules.h"

namespace Vantor {

using GS = Const::GameState;
using GT = Const::GemstoneType;

namespace {

constexpr float kLockExtraTime = 0.067f;

bool IsLightSphere(const Gemstone* gem) { return ComboManager::IsLightSphere(gem); }

// Whether the pair is a combination of two special items (the combination rules decide their moves).
bool IsAnyCombo(const Gemstone* a, const Gemstone* b) { return ComboManager::IsAnyCombo(a, b); }

bool IsBothType(const Gemstone* a, const Gemstone* b, GT t1, GT t2) {
  if (a == nullptr || b == nullptr) return false;
  return (a->gemstoneType() == t1 && b->gemstoneType() == t2) || (a->gemstoneType() == t2 && b->gemstoneType() == t1);
}

bool IsRocket(const Gemstone* gem) { return gem != nullptr && gem->gemstoneType() == GT::Rocket; }

void ClearSwapMarks(Gemstone* a, Gemstone* b) {
  for (Gemstone* g : {a, b}) {
    if (g == nullptr) continue;
    g->set_swapGemstone(nullptr);
    g->set_isChecked(false);
  }
}

}  // namespace

/// One swap between DoSwap and its resolution.
struct GemManager::SwapContext {
  GemstoneRef gem1;
  GemstoneRef gem2;
  bool hadGem2 = false;
  bool isLightSphereFail = false;
  float swapTime = 0.0f;
  int32_t tempGem1Column = 0;
  int32_t tempGem1Row = 0;
  int32_t swapColumnIndex = 0;
  int32_t swapRowIndex = 0;
  float lockTime = 0.0f;
};

// ---- tests ----

bool GemManager::CanSwap(Gemstone* gemstone) const { return SwapRules::PieceRefusal(gemstone) == SwapRefusal::None; }

bool GemManager::FindBlockOperaInGrid(int32_t x, int32_t y) const { return CellGridManager::isBlockOperaCell(x, y); }

bool GemManager::IsSwipeBlock(int32_t columnIndex, int32_t rowIndex) const {
  if (columnIndex < 0 || rowIndex < 0) return true;
  if (columnIndex >= CellGridManager::columnNum || rowIndex >= CellGridManager::rowNum) return true;
  if (gemController_ != nullptr && !gemController_->SwipeEnable()) return true;
  Gemstone* main = CellGridManager::GetGemstone(columnIndex, rowIndex, true, false);
  if (!CanSwap(main)) return true;
  if (CellGridManager::isFillIndex(columnIndex, rowIndex)) return true;
  if (main == nullptr) return false;
  if (main->isStaticItem()) return true;
  CellGridInfo* cell = CellGridManager::GetCellGrid(columnIndex, rowIndex);
  return cell == nullptr || cell->GetTopHasMaskItem();
}

bool GemManager::IsSwipeBlock(Gemstone* gemstone, int32_t toX, int32_t toY) const {
  if (gemstone == nullptr) return true;
  const int32_t c = gemstone->ColumnIndex(), r = gemstone->RowIndex();
  if (c < 0 || r < 0 || c >= CellGridManager::columnNum || r >= CellGridManager::rowNum) return true;
  if (!CanSwap(gemstone) || CellGridManager::isFillIndex(c, r)) return true;
  if (gemstone->isStaticItem()) return true;
  CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
  if (cell == nullptr || cell->GetTopHasMaskItem()) return true;
  if (cell->FindPiece([](const Gemstone* piece) { return piece->gemstoneType() == GT::WizardLock; }) != nullptr)
    return true;
  // The player never swipes into an empty cell (the replay and the automatic player may swap into one).
  if (CellGridManager::GetGemstone(toX, toY, false, false) == nullptr) return true;
  // Component-built targets with their own touch rule decide with the obstacles.
  return false;
}

// ---- the swap ----

void GemManager::DoSwap(Gemstone* gem1, int32_t swapColumnIndex, int32_t swapRowIndex) {
  // A swap needs a live moved piece, an unfrozen target and two pieces free to move (the swap rules).
  if (gameState == GS::IsWin || gameState == GS::IsResult) return;
  const SwapRefusal refusal = SwapRules::Refusal(gem1, swapColumnIndex, swapRowIndex);
  if (SwapRules::RefusedBeforeMarks(refusal)) return;
  Gemstone* gem2 = CellGridManager::GetGemstone(swapColumnIndex, swapRowIndex, true, false);
  // The moved piece is the checked one; the marks stay even when a static item or a cover stops the swap.
  gem1->set_isChecked(true);
  if (gem2 != nullptr) gem2->set_isChecked(false);
  if (refusal != SwapRefusal::None) return;
  // The move record takes the swap at the number of moves counted so far: one that does not become a move
  // gives way to the next attempt at the same step.
  RecordSwap(gem1, gem2, movesCounted);
  // Both cells freeze and both pieces lock a little longer than the exchange takes, so no second swap starts
  // on them; the lock and freeze times are plain seconds, the animation follows the run rate.
  SwapContext swap;
  swap.gem1 = GemstoneRef(gem1);
  swap.gem2 = GemstoneRef(gem2);
  swap.hadGem2 = gem2 != nullptr;
  swap.isLightSphereFail = (IsLightSphere(gem1) || IsLightSphere(gem2)) && NoLightSphereTarget() &&
                           gem2 != nullptr && gem1->gemstoneType() != gem2->gemstoneType();
  swap.swapTime = swapDeltatime;
  swap.lockTime = swapDeltatime + kLockExtraTime;
  swap.swapColumnIndex = swapColumnIndex;
  swap.swapRowIndex = swapRowIndex;
  swap.tempGem1Column = gem1->ColumnIndex();
  swap.tempGem1Row = gem1->RowIndex();
  CellGridManager::SetFreezeCellGrid(swap.tempGem1Column, swap.tempGem1Row, swap.lockTime,
                                     Const::GridFreezeType::Default);
  CellGridManager::SetFreezeCellGrid(swapColumnIndex, swapRowIndex, swap.lockTime, Const::GridFreezeType::Default);
  gem1->SetLock(swap.lockTime);
  if (gem2 != nullptr) gem2->SetLock(swap.lockTime);
  const float animTime = swapDeltatime * Const::gemRunRate;
  // The exchange on the board: plain pieces trade cells; two special items only slide onto each other.
  if (!IsAnyCombo(gem1, gem2) || swap.isLightSphereFail) {
    if (gemController_ != nullptr) {
      if (gem2 != nullptr)
        gemController_->SwapGemstone(gem1, gem2, animTime);
      else
        gemController_->SwapGemstoneWithNull(gem1, swapColumnIndex, swapRowIndex, animTime);
    }
    gem1->set_isSwaping(true);
    if (gem2 != nullptr) gem2->set_isSwaping(true);
  } else if (IsLightSphere(gem1)) {
    gem1->TweenPosition(swapColumnIndex, swapRowIndex, GemController::getSwipeType(gem1, gem2), animTime);
    gem2->SetPosition(swap.tempGem1Column, swap.tempGem1Row, true);
  } else {
    const bool slides =
        IsBothType(gem1, gem2, GT::Plane, GT::Bomb) || (IsRocket(gem1) && gem2->gemstoneType() == GT::Plane) ||
        (IsRocket(gem2) && gem1->gemstoneType() == GT::Plane) || IsBothType(gem1, gem2, GT::Bomb, GT::Bomb) ||
        (IsRocket(gem1) && IsRocket(gem2)) || IsBothType(gem1, gem2, GT::Plane, GT::Plane) || IsLightSphere(gem2);
    const bool rocketBomb =
        (IsRocket(gem1) && gem2->gemstoneType() == GT::Bomb) || (IsRocket(gem2) && gem1->gemstoneType() == GT::Bomb);
    if (slides || rocketBomb)
      gem1->TweenPosition2(swapColumnIndex, swapRowIndex, GemController::getSwipeType(gem1, gem2), animTime);
    if (rocketBomb) swap.swapTime = 0.0f;
  }
  // Each piece knows its partner until the swap resolves.
  gem1->set_swapGemstone(gem2);
  if (gem2 != nullptr) gem2->set_swapGemstone(gem1);
  // The resolution after the swap time.
  platform::Ref<GemManager> self(this);
  WaitTime(swap.swapTime * Const::gemRunRate, [self, swap] {
    if (GemManager* manager = self.get()) manager->ResolveSwap(swap);
  });
  // The player acted: the stand-still count starts again and the hint goes.
  lastSwapMark = 0;
  if (hintManager_ && hintManager_->IsHintEnabled()) hintManager_->DisableShouldShown();
}

void GemManager::ResolveSwap(const SwapContext& swap) {
  Gemstone* gem1 = swap.gem1.get();
  Gemstone* gem2 = swap.gem2.get();
  if (gem1 == nullptr) {
    // The moved piece went away during the swap (the level was cleared); release what is left.
    if (gem2 != nullptr) {
      gem2->Unlock();
      gem2->set_isSwaping(false);
      ClearSwapMarks(gem2, nullptr);
    }
    return;
  }
  // A partner that vanished during the swap is treated as an empty cell.
  // Release the pieces and their cells.
  for (Gemstone* g : {gem1, gem2}) {
    if (g == nullptr) continue;
    g->Unlock();
    g->set_isMoveing(false);
    CellGridManager::RemoveFreezeCellGrid(g->ColumnIndex(), g->RowIndex());
  }
  const float animTime = swap.swapTime * Const::gemRunRate;
  const bool lightFail = (gem1->isItem() && IsLightSphere(gem1) && gem2 != nullptr && gem2->isUnMatch()) ||
                         (gem2 != nullptr && gem2->isItem() && IsLightSphere(gem2) && gem1->isUnMatch()) ||
                         swap.isLightSphereFail;
  if (lightFail) {
    // A light-sphere pair that cannot work goes back, unless a wizard makes the item fire anyway.
    const bool wizard = gem1->gemstoneType() == GT::Wizard || (gem2 != nullptr && gem2->gemstoneType() == GT::Wizard);
    ClearSwapMarks(gem1, gem2);
    if (wizard) {
      if (gem1->isItem())
        ManualUseItem(gem1);
      else if (gem2 != nullptr && gem2->isItem())
        ManualUseItem(gem2);
    } else if (gem2 != nullptr && gemController_ != nullptr) {
      gemController_->SwapGemstone(gem2, gem1, animTime);
    }
  } else if (gem1->isItem()) {
    // The moved piece is a special item: a match the partner lines up is resolved first, then the item fires.
    if (gem2 != nullptr && gem2->isNormal() &&
        CheckMatches({gem1->ColumnIndex(), gem1->RowIndex()}, 3, false, gem2->gemstoneType()))
      ComposeReadyMatch();
    if (gem2 != nullptr)
      gem1->OnItemSwapPositionChange(gem2->ColumnIndex(), gem2->RowIndex());
    else
      gem1->OnSwapPositionChange(swap.tempGem1Column, swap.tempGem1Row);
    // Two rockets or two planes: the target cell's item is used (the combination rules pick the piece).
    const bool pairUsesTarget =
        gem2 != nullptr && ((IsRocket(gem1) && IsRocket(gem2)) || IsBothType(gem1, gem2, GT::Plane, GT::Plane));
    ManualUseItem(pairUsesTarget ? gem2 : gem1);
    if (Gemstone* partner = swap.gem2.get(); partner != nullptr && swap.gem1.get() != nullptr)
      partner->OnItemSwapPositionChange(swap.gem1->ColumnIndex(), swap.gem1->RowIndex());
  } else if (gem2 != nullptr && gem2->isItem()) {
    // The target is a special item: the same, from the other side.
    if (gem1->isNormal() && CheckMatches({gem2->ColumnIndex(), gem2->RowIndex()}, 3, false, gem1->gemstoneType()))
      ComposeReadyMatch();
    gem2->OnSwapPositionChange(gem1->ColumnIndex(), gem1->RowIndex());
    ManualUseItem(gem2);
    if (Gemstone* moved = swap.gem1.get(); moved != nullptr && swap.gem2.get() != nullptr)
      moved->OnSwapPositionChange(swap.gem2->ColumnIndex(), swap.gem2->RowIndex());
  } else if (CheckMatches({gem1->ColumnIndex(), gem1->RowIndex()}, 3, false, GT::None)) {
    // Two plain pieces that make a match: the move counts.
    ChangeMoveNum();
    ComposeReadyMatch();
    if (Gemstone* moved = swap.gem1.get()) moved->OnSwapPositionChange(swap.swapColumnIndex, swap.swapRowIndex);
    if (Gemstone* partner = swap.gem2.get()) partner->OnSwapPositionChange(swap.swapColumnIndex, swap.swapRowIndex);
  } else {
    // No match: both go back, for free.
    for (Gemstone* g : {gem1, gem2}) {
      if (g == nullptr) continue;
      g->SetLock(swap.lockTime);
      CellGridManager::SetFreezeCellGrid(g->ColumnIndex(), g->RowIndex(), swap.lockTime,
                                         Const::GridFreezeType::Default);
    }
    if (gemController_ != nullptr) {
      if (gem2 == nullptr)
        gemController_->SwapGemstoneWithNull(gem1, swap.tempGem1Column, swap.tempGem1Row,
                                             swapDeltatime * Const::gemRunRate);
      else
        gemController_->SwapGemstone(gem2, gem1, animTime);
    }
    gem1->Event().Invoke(GemstoneEventType::SwipeBack);
    if (gem2 != nullptr) gem2->Event().Invoke(GemstoneEventType::SwipeBack);
    GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
    ClearSwapMarks(gem1, gem2);
  }
  // The exchange is over for both, whatever came of it.
  for (const GemstoneRef& ref : {swap.gem1, swap.gem2})
    if (Gemstone* g = ref.get()) g->set_isSwaping(false);
}

bool GemManager::IsCanSwap(Gemstone* gem1, int32_t swapColumnIndex, int32_t swapRowIndex) {
  if (gameState == GS::IsWin || gameState == GS::IsResult) return false;
  // The swap rules, and a piece to swap with (a spawn cell shows none).
  if (SwapRules::Refusal(gem1, swapColumnIndex, swapRowIndex) != SwapRefusal::None) return false;
  Gemstone* gem2 = CellGridManager::GetGemstone(swapColumnIndex, swapRowIndex, true, false);
  if (gem2 == nullptr || gem2->gemstoneType() == GT::Empty) return false;
  bool flag = true;
  if ((IsLightSphere(gem1) || IsLightSphere(gem2)) && NoLightSphereTarget())
    flag = gem1->gemstoneType() == gem2->gemstoneType();
  if ((gem1->isItem() && IsLightSphere(gem1) && gem2->isUnMatch()) ||
      (gem2->isItem() && IsLightSphere(gem2) && gem1->isUnMatch()) || !flag || gem1->isItem() || gem2->isItem())
    return true;
  return CheckMatches({gem1->ColumnIndex(), gem1->RowIndex()}, 3, false, GT::None);
}

// ---- swap-match tests (a component-built item asks them) ----

bool GemManager::IsSameType(Gemstone* gem, platform::Vector2Int pos) const {
  Gemstone* other = CellGridManager::GetGemstone(pos.x, pos.y, false, false);
  return other != nullptr && other != gem && other->gemstoneType() == gem->gemstoneType();
}

bool GemManager::IsSwapMatch(Gemstone* A, Gemstone* B) const {
  if (A == nullptr || B == nullptr) return false;
  return IsSwapMatch(A, {B->ColumnIndex(), B->RowIndex()}) || IsSwapMatch(B, {A->ColumnIndex(), A->RowIndex()});
}

bool GemManager::IsSwapMatch(Gemstone* A, platform::Vector2Int swapPos) const {
  if (A == nullptr || !A->isNormal()) return false;
  if (std::abs(A->ColumnIndex() - swapPos.x) > 1 || std::abs(A->RowIndex() - swapPos.y) > 1) return false;
  const int32_t x = swapPos.x, y = swapPos.y;
  auto same = [&](std::initializer_list<platform::Vector2Int> cells) {
    for (const platform::Vector2Int& cell : cells)
      if (!IsSameType(A, cell)) return false;
    return true;
  };
  // Lines of three through the cell: A in the middle or at either end, across and up.
  if (same({{x - 1, y}, {x + 1, y}}) || same({{x - 2, y}, {x - 1, y}}) || same({{x + 2, y}, {x + 1, y}})) return true;
  if (same({{x, y - 1}, {x, y + 1}}) || same({{x, y - 2}, {x, y - 1}}) || same({{x, y + 2}, {x, y + 1}})) return true;
  // The four squares that have the cell as a corner.
  return same({{x - 1, y}, {x, y + 1}, {x - 1, y + 1}}) || same({{x + 1, y}, {x, y + 1}, {x + 1, y + 1}}) ||
         same({{x - 1, y}, {x, y - 1}, {x - 1, y - 1}}) || same({{x + 1, y}, {x, y - 1}, {x + 1, y - 1}});
}

// ---- item use ----

bool GemManager::NoLightSphereTarget() const {
  return itemManager_ != nullptr && itemManager_->notFindLightSphereTarget();
}

void GemManager::ManualUseItem(Gemstone* item) {
  if (item == nullptr || !item->isItem() || item->isUseing()) return;
  if (IsLightSphere(item) && NoLightSphereTarget()) {
    Gemstone* partner = item->swapGemstone();
    if (partner == nullptr || partner->gemstoneType() != item->gemstoneType()) return;
  }
  ChangeMoveNum();
  useItem(item, nullptr);
}

void GemManager::AutoUseItem(Gemstone* gem) {
  if (gem != nullptr && gem->isItem()) useItem(gem, nullptr);
}

void GemManager::AutoUseItem(Gemstone* item, const DamageParams& damageParams) { useItem(item, &damageParams); }

void GemManager::useItem(Gemstone* item, const DamageParams* damageParams) {
  if (item == nullptr || item->isUseing() || !item->isAttackable()) return;
  if (!item->isItem()) {
    platform::Log::Error("Try use normal stone!!!");
    platform::Log::Error(platform::CurrentStackTrace());
    return;
  }
  if (IsLightSphere(item) && NoLightSphereTarget()) {
    Gemstone* partner = item->swapGemstone();
    if (partner == nullptr || partner->gemstoneType() != item->gemstoneType()) return;
  }
  // Which piece fires (the item, or the one the combination with its partner names) is the item manager's
  // choice.
  Gemstone* used = itemManager_ != nullptr ? itemManager_->useItem(item) : item;
  if (used == nullptr) used = item;
  used->set_isUseing(true);
  if (damageParams != nullptr)
    used->Dispose(*damageParams);
  else
    used->Dispose();
  lastSwapMark = 0;
  if (hintManager_ && hintManager_->IsHintEnabled()) hintManager_->DisableShouldShown();
}

// ---- moves ----

void GemManager::RecordSwap(Gemstone* gemstoneA, Gemstone* gemstoneB, int32_t step) {
  if (recordPlayer->IsRecordEnable()) gemResult.boardRecord.NextSwapStep(gemstoneA, gemstoneB, step);
}

void GemManager::RecordUseItem(Gemstone* gemstone, int32_t step) {
  if (recordPlayer->IsRecordEnable()) gemResult.boardRecord.NextUseItemStep(gemstone, step);
}

void GemManager::ChangeMoveNum() {
  auto& messenger = platform::Messenger::Default();
  ++movesCounted;
  if (gameRunType == Const::GameRunType::PassLevel || gameRunType == Const::GameRunType::Replay) {
    ++moveNum;
    messenger.Publish(std::string(EventMsg::MoveNumChange), moveNum);
  } else {
    --moveNum;
    if (moveNum == 1) messenger.Publish(std::string(EventMsg::GameLastStep), 1);
    messenger.Publish(std::string(EventMsg::MoveNumChange), moveNum);
    ++gemResult.UseMoveNum;
  }
  OnMoveNumChange();
  ArmMoveStep();
  if (moveNum % 3 == 0 && gameState == GS::IsGameing && gameLevelType == Const::GameType::Normal) CheckAddRation();
}

}  // namespace Vantor
