/*
 * Drives a sphere's strike as a chain of timed steps. OnDispose settles the partner, the jelly
 * flag and the colour, then schedules either PairBlast or StartStrikes. From there UpdateFrame
 * feeds StrikePhase, which picks one gem per interval; a pick travels through OnLightHit and
 * replaceTarget to OnStrikeLand. When no target is left, EndStep and findTargetComplete fire or
 * damage what was gathered, and DestorySelf ends the piece. isRuning_ gates the search for
 * targets, while isKill_ turns timed steps that are still pending into no-ops.
 */
#include "specials/LightSphereItemModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneState.h"
#include "foundation/EventMgr.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemstoneSelector.h"
#include "play/GemstoneUtils.h"
#include "specials/BombItemModel.h"
#include "specials/CircleDamager.h"
#include "specials/LightSphereSteps.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Ref;
using platform::Vector2Int;
using GT = Const::GemstoneType;
using Trigger = Const::Trigger;

namespace {

constexpr float kInitIdleDelay = 0.1f;
constexpr float kFindTargetInterval = 0.1f;
constexpr float kDisposeLock = 3.0f;
// The freeze and the delayed disposal are given long upper limits because the length of a run
// depends on how many gems are struck. DestorySelf lifts the cell freeze when the run ends.
constexpr float kCellFreeze = 30.0f;
constexpr float kMaxDelayDispose = 30.0f;
constexpr float kStartDelay = 0.1f;
// Both pair times are scaled by gemRunRate where they are used, so the blast at 2.25 still comes
// before the 2.5 freeze of the pair effect ends.
constexpr float kPairFreeze = 2.5f;
constexpr float kPairBlastDelay = 2.25f;
constexpr float kPairRadiusStep = 0.8f;
constexpr float kEndFreeze = 0.1f;
constexpr float kLoneRayTime = 0.1f;
constexpr float kRayPerCell = 0.03f;
constexpr float kMinRayTime = 0.067f;
constexpr float kMaxRayTime = 0.2f;
constexpr float kRayMargin = 0.1f;
constexpr float kTargetLock = 20.0f;
constexpr float kEndStepDelay = 0.1f;
constexpr float kBombKillDelay = 0.03f;
constexpr float kInitialWaitTween = 0.2f;
// The blast-showing bombs: blocks of 3 columns by 4 rows, at least this many shown.
constexpr int32_t kBlockColumns = 3;
constexpr int32_t kBlockRows = 4;
constexpr int32_t kMinShown = 12;

using LightSphereSteps::CellOf;
using LightSphereSteps::IsCarrierKind;
using LightSphereSteps::PublishExpandJelly;
using LightSphereSteps::Registry;
using LightSphereSteps::SendItemDispose;

bool Is(const Gemstone* piece, GT type) { return piece != nullptr && piece->gemstoneType() == type; }

// Row outweighs column: row 3, column 2 gives 30 - 2 + 10 = 38, ahead of row 2, column 0 with 30.
// Row 3, column 10 also gives 30, which is the tie the row comparison in SortByFiringOrder
// settles.
int32_t SortKey(const Gemstone* piece) { return 10 * piece->RowIndex() - piece->ColumnIndex() + 10; }

}  // namespace

const std::vector<GT>& LightSphereItemModel::Candidates() {
  static const std::vector<GT> colours{GT::Blue, GT::Green, GT::Red, GT::Pink, GT::Yellow};
  return colours;
}

void LightSphereItemModel::SortByFiringOrder(std::vector<Gemstone*>& items) {
  std::stable_sort(items.begin(), items.end(), [](const Gemstone* a, const Gemstone* b) {
    const int32_t ka = SortKey(a), kb = SortKey(b);
    if (ka != kb) return ka > kb;
    return a->RowIndex() > b->RowIndex();
  });
}

// Thins a crowd of bombs evenly over the board. On 9 x 9 cells there are 3 x 3 = 9 blocks, so the
// limit is max(9, 12) = 12 and up to 12 items come back unchanged and in order. Above that, items
// are sorted into blocks and drawn at random from each.
std::vector<Gemstone*> LightSphereItemModel::GetShowEffectTargets(const std::vector<Gemstone*>& items) {
  const int32_t columns = CellGridManager::columnNum, rows = CellGridManager::rowNum;
  const int32_t bx = (columns + kBlockColumns - 1) / kBlockColumns;
  const int32_t by = (rows + kBlockRows - 1) / kBlockRows;
  const int32_t most = std::max(bx * by, kMinShown);
  if (static_cast<int32_t>(items.size()) <= most) return items;
  std::vector<std::vector<Gemstone*>> blocks(static_cast<size_t>(std::max(bx * by, 1)));
  for (Gemstone* item : items) {
    const int32_t index = item->ColumnIndex() / kBlockColumns + bx * (item->RowIndex() / kBlockRows);
    // An item whose cell falls outside the block grid is dropped here instead of indexing past the
    // vector.
    if (index >= 0 && index < static_cast<int32_t>(blocks.size())) blocks[static_cast<size_t>(index)].push_back(item);
  }
  int32_t filled = 0;
  for (const auto& block : blocks) filled += block.empty() ? 0 : 1;
  if (filled == 0) return {};
  // The share is at least 1, since the filled blocks can't outnumber the blocks and the limit is
  // no smaller than that number. With a limit of 12 and 5 filled blocks, each gives up to 2 items,
  // so at most 10 are shown before the top-up.
  const int32_t share = most / filled;
  std::vector<Gemstone*> shown;
  // Erasing the drawn item from its block keeps one bomb from being shown twice.
  auto draw = [&shown](std::vector<Gemstone*>& block) {
    const auto at = static_cast<size_t>(RandomUtils::Range(0, static_cast<int32_t>(block.size())));
    shown.push_back(block[at]);
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(at));
  };
  for (auto& block : blocks)
    for (int32_t i = 0; i < share && !block.empty(); ++i) draw(block);
  // The division remainder, or blocks holding less than their share, can leave room. This pass
  // takes at most one more item per block, so the result may still stay under the limit.
  if (static_cast<int32_t>(shown.size()) < most) {
    for (auto& block : blocks) {
      if (block.empty()) continue;
      draw(block);
      if (block.empty() || static_cast<int32_t>(shown.size()) >= most) break;
    }
  }
  return shown;
}

// ---- set-up ----

void LightSphereItemModel::init(int32_t tileId) {
  isRuning_ = false;
  isKill_ = false;
  findTargetType_ = -1;
  targetCount_ = 0;
  findTargetInterval = kFindTargetInterval;
  findTargetTime = 0.0f;
  totalFindTargetTime = 0.0f;
  waitFindTargetTime = 1.0f;
  maxFallTime = 0.7f;
  targetCallBack.clear();
  normalTargets.clear();
  timedOut_ = false;
  // OnDispose takes a null damage processer as the sign that init has not run, so this must be set
  // here.
  gemDamageProcesser = LightSphereSteps::Init(*this, GT::LightSphere, tileId, SpecialsTexts::LightSphereTemplate);
  // The idle event goes out at most once per piece, as firstIdleStop is tested and then set. A
  // piece that is gone or no longer idle after the delay sends nothing.
  WaitTime(kInitIdleDelay, [self = Ref<Gemstone>(this)] {
    Gemstone* piece = self.get();
    if (piece == nullptr || piece->firstIdleStop || !piece->DataModel().IsState(GemstoneState::Idle)) return;
    piece->firstIdleStop = true;
    Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemGemstoneInitIdle, Ref<Gemstone>(piece));
  });
}

bool LightSphereItemModel::HasSpecialPartner() const {
  const Gemstone* partner = partner_.get();
  return partner != nullptr && !partner->isNormal();
}

// Callers test the result for > 0, so both -1 and 0 mean that there is nothing to strike. The
// comparison is strict and starts from 0: with Blue 7, Green 9 and Red 9 the answer is Green, and
// a colour with no gems can't win.
int32_t LightSphereItemModel::getTypeIndex() const {
  const std::vector<GT> candidates = LightSphereSteps::FreeColours(Registry());
  if (candidates.empty()) return -1;
  if (const Gemstone* partner = partner_.get())
    if (std::find(candidates.begin(), candidates.end(), partner->gemstoneType()) != candidates.end())
      return static_cast<int32_t>(partner->gemstoneType());
  const std::map<GT, int32_t> counts = CellGridManager::GetCountByTypeList(candidates, true);
  GT best = GT::None;
  int32_t most = 0;
  for (GT colour : candidates) {
    const auto it = counts.find(colour);
    const int32_t count = it != counts.end() ? it->second : 0;
    if (count > most) {
      most = count;
      best = colour;
    }
  }
  return static_cast<int32_t>(best);
}

// ---- setting off ----

void LightSphereItemModel::OnDispose() {
  // A sphere set off before its set-up ran is initialised now, because findTargetComplete
  // dereferences the damage processer without a check.
  if (!gemDamageProcesser) init(tiledId());
  SetLock(kDisposeLock);
  partner_ = GemstoneRef(swapGemstone());
  Gemstone* partner = partner_.get();
  if (partner != nullptr) swapGemstoneType = partner->gemstoneType();
  SendItemDispose(this);
  // A partner already in use has its own effect under way, so this sphere only removes itself. It
  // leaves before isUseing is set and before any freeze, lock or colour is taken.
  if (partner != nullptr && partner->isUseing()) {
    DestorySelf(true);
    return;
  }
  const int32_t c = ColumnIndex(), r = RowIndex();
  // This has to come before the partner is taken off the grid below, as the partner's own cell may
  // be what holds the jelly.
  expandJelly = LightSphereSteps::SpreadsJelly(*this, partner, expandJelly);
  set_isUseing(true);
  maxWaitTweenTime = kInitialWaitTween;
  CellGridManager::SetFreezeCellGrid(c, r, kCellFreeze, Const::GridFreezeType::Default);
  GemManager* manager = GemManager::Instance();
  GemController* board = GemController::Instance();
  if (manager != nullptr) manager->SetDelayDisposeStone(this, true, kMaxDelayDispose);
  if (board != nullptr) board->addUsingGemstone(this);
  const Ref<Gemstone> self(this);
  // The pair branch returns before a colour is chosen or registered. StartStrikes is not
  // scheduled, so isRuning_ stays false and StrikePhase doesn't run for a pair.
  if (Is(partner, GT::LightSphere)) {
    LightSphereSteps::StartPairEffect(*this, *partner, Const::gemRunRate * kPairFreeze);
    WaitTime(Const::gemRunRate * kPairBlastDelay, [self] {
      if (auto* sphere = dynamic_cast<LightSphereItemModel*>(self.get()); sphere != nullptr && !sphere->isKill_)
        sphere->PairBlast();
    });
    return;
  }
  Event().Invoke(GemstoneEventType::LightTrigger);
  // The colour is chosen before it is registered, because getTypeIndex skips registered colours
  // and would otherwise rule out its own choice. findTargetComplete takes the entry out again.
  findTargetType_ = getTypeIndex();
  if (findTargetType_ > 0)
    if (SpecialItemMgr* registry = Registry()) registry->AddLightTarget(findTargetType_);
  const bool plainPartner = partner == nullptr || partner->isNormal();
  // Instance ids are stored instead of pointers, so a gem that vanishes before its turn is simply
  // not found. With a special partner the list stays empty and FindTarget goes straight to the
  // selector.
  if (plainPartner) {
    normalTargets.clear();
    if (findTargetType_ > 0)
      for (Gemstone* piece : CellGridManager::GetGemstoneListByType(static_cast<GT>(findTargetType_)))
        normalTargets.push_back(piece->InstanceId());
  }
  WaitTime(Const::gemRunRate * kStartDelay, [self] {
    if (auto* sphere = dynamic_cast<LightSphereItemModel*>(self.get()); sphere != nullptr && !sphere->isKill_)
      sphere->StartStrikes();
  });
  if (plainPartner && manager != nullptr) manager->DealTheCollectEvent(this, 1);
  // The special partner leaves the grid now but is not disposed yet: partner_ still supplies the
  // tile for each strike, and EndStep needs it to remake the item.
  if (!plainPartner) {
    CellGridManager::RemoverGemstone(partner);
    SendItemDispose(partner);
  } else if (findTargetType_ > 0) {
    targetNormalTileId_ = GemstoneUtils::NormalGemstoneTypeToTiledId(static_cast<GT>(findTargetType_));
  }
}

// Clears the provisional wait set in OnDispose, so from here maxWaitTweenTime reflects only rays
// that are really on their way. The item lock taken here is released in findTargetComplete.
void LightSphereItemModel::StartStrikes() {
  isRuning_ = true;
  if (GemController* board = GemController::Instance()) board->AddUsingItemLock(this);
  targetCount_ = 0;
  maxWaitTweenTime = 0.0f;
}

void LightSphereItemModel::PairBlast() {
  Event().Invoke(GemstoneEventType::LightLightTrigger, true);
  Gemstone* partner = partner_.get();
  if (GemController* board = GemController::Instance())
    if (CircleDamager* blast =
            board->AddCircleDamager(MathUtils::GridPosToPosition(CellOf(this)), 0.0f, kPairRadiusStep, expandJelly))
      blast->SetTrigger(Trigger::LightSphereLightSphere, this);
  const Vector2Int own = CellOf(this);
  // If the partner is already gone, its cell falls back to the sphere's own, so the closing
  // freezes both land there.
  Vector2Int other = own;
  if (partner != nullptr && !partner->isDestroy) {
    other = CellOf(partner);
    CellGridManager::RemoverGemstone(partner);
    SendItemDispose(partner);
    partner->Dispose();
  }
  if (GemManager* manager = GemManager::Instance())
    manager->DealTheCollectEvent(tiledId(), partner != nullptr ? partner->tiledId() : 0, transform().position());
  // DestorySelf lifts the freeze on the sphere's cell, so the two short closing freezes must be
  // set after it or the sphere's own would be lost at once.
  DestorySelf(false);
  CellGridManager::SetFreezeCellGrid(other.x, other.y, kEndFreeze, Const::GridFreezeType::Default);
  CellGridManager::SetFreezeCellGrid(own.x, own.y, kEndFreeze, Const::GridFreezeType::Default);
}

// ---- the strike phase ----

void LightSphereItemModel::UpdateFrame(float deltaTime) {
  if (isDestroy) return;
  Gemstone::UpdateFrame(deltaTime);
  if (!isUseing() || isKill_) return;
  // A sphere at work keeps a resting board stepping.
  CellGridManager::NoteBusy();
  if (isRuning_) StrikePhase(deltaTime);
}

// Serves the stored ids from the back, skipping those that no longer resolve, and asks the
// selector once the list is used up. The selector is handed the ids already hit. A null result
// means no target for now, which StrikePhase weighs as a reason to finish.
Gemstone* LightSphereItemModel::FindTarget() {
  while (!normalTargets.empty()) {
    const int32_t id = normalTargets.back();
    normalTargets.pop_back();
    if (Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(id)) return piece;
  }
  return GemstoneSelector::SelectOneByType(static_cast<GT>(findTargetType_), true, &targetCallBack);
}

// Works in ticks. Frames only add up time until findTargetTime exceeds the interval, and the next
// frame then acts. With frames of 0.04 and an interval of 0.1 the sum goes 0.04, 0.08, 0.12, and
// the fourth frame resets it and looks for one target.
void LightSphereItemModel::StrikePhase(float deltaTime) {
  if (waitFindTargetTime > 0.0f) waitFindTargetTime -= deltaTime;
  if (findTargetTime <= findTargetInterval) {
    findTargetTime += deltaTime;
    totalFindTargetTime += deltaTime;
    maxWaitTweenTime -= deltaTime;
    return;
  }
  findTargetTime = 0.0f;
  const bool special = HasSpecialPartner();
  // The time limit holds only without a special partner, and only once the listed gems are used
  // up, so it cuts off late finds and not the original list. timedOut_ stays set until init, so a
  // gem found afterwards is ignored and the phase ends.
  if (!special && totalFindTargetTime > GlobalDefine::LightCommonGemMaxTime && normalTargets.empty()) {
    waitFindTargetTime = 0.0f;
    timedOut_ = true;
  }
  Gemstone* target = findTargetType_ > 0 ? FindTarget() : nullptr;
  if (target != nullptr && !timedOut_) {
    waitFindTargetTime = 0.0f;
    const Ref<Gemstone> self(this);
    // The hit is reported back through a callback, so the pick is not counted yet. OnLightHit does
    // the counting and drops repeats.
    target->RegisterLightHit(maxFallTime, [self](int32_t id) {
      if (auto* sphere = dynamic_cast<LightSphereItemModel*>(self.get())) sphere->OnLightHit(id);
    });
    return;
  }
  // Items still have to be made from gems with a ray on its way, so the phase holds until the
  // longest ray has had its time. If nothing has been made, it also waits out waitFindTargetTime,
  // which starts at 1 and drops to 0 as soon as a target is found.
  if (special) {
    if (maxWaitTweenTime > 0.0f) {
      maxWaitTweenTime -= targetCount_ == 0 ? deltaTime * 0.5f : deltaTime;
      return;
    }
    if (waitFindTargetTime > 0.0f && targetGemstone.empty()) return;
  }
  // Clearing the flag before the delay stops later frames from scheduling a second EndStep.
  isRuning_ = false;
  const Ref<Gemstone> self(this);
  WaitTime(kEndStepDelay, [self] {
    if (auto* sphere = dynamic_cast<LightSphereItemModel*>(self.get()); sphere != nullptr && !sphere->isKill_)
      sphere->EndStep();
  });
}

// An id is accepted once. It is recorded before the ray starts, so a second report for the same
// gem changes neither the count nor the waiting time.
void LightSphereItemModel::OnLightHit(int32_t instanceId) {
  if (isKill_ || std::find(targetCallBack.begin(), targetCallBack.end(), instanceId) != targetCallBack.end()) return;
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(instanceId);
  if (target == nullptr) return;
  targetCallBack.push_back(instanceId);
  replaceTarget(target);
  ++targetCount_;
  target->SetGemstoneTriggerInfo(Trigger::LightSphere, this);
}

// Starts the ray and locks the gem; the gem is removed or replaced only when the ray lands, in
// OnStrikeLand.
void LightSphereItemModel::replaceTarget(Gemstone* target) {
  target->set_targetPosIndex({static_cast<float>(target->ColumnIndex()), static_cast<float>(target->RowIndex())});
  float rayTime = kLoneRayTime;
  if (const Gemstone* partner = partner_.get(); partner != nullptr && partner->isItem()) {
    // The ray time grows with distance within bounds: 4 cells give 4 x 0.03 = 0.12, 1 cell is
    // raised from 0.03 to 0.067, and 10 cells are cut from 0.3 to 0.2. gemRunRate is applied after
    // the limits.
    const float d = (transform().localPosition() - target->transform().localPosition()).magnitude();
    rayTime = std::min(std::max(d / MathUtils::kCellSize * kRayPerCell, kMinRayTime), kMaxRayTime) * Const::gemRunRate;
  }
  Event().Invoke(GemstoneEventType::LightRayTarget, Ref<Gemstone>(target), rayTime);
  // Taking the maximum keeps a short ray from shortening the wait for a longer one that started
  // earlier.
  maxWaitTweenTime = std::max(maxWaitTweenTime, rayTime + kRayMargin);
  target->SetLock(kTargetLock);
  const Ref<Gemstone> self(this);
  // Sphere and gem are both looked up again on arrival, since either may have been destroyed while
  // the ray was travelling.
  WaitTime(rayTime, [self, held = GemstoneRef(target)] {
    auto* sphere = dynamic_cast<LightSphereItemModel*>(self.get());
    Gemstone* piece = held.get();
    if (sphere == nullptr || sphere->isKill_ || piece == nullptr || piece->isDestroy) return;
    // The board's managers hear of the pick as the ray arrives, with views or without.
    if (GemController* board = GemController::Instance()) board->SpecialItemMgrOnLightsphereSelectTarget(sphere, piece);
    sphere->OnStrikeLand(piece);
  });
}

void LightSphereItemModel::OnStrikeLand(Gemstone* target) {
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  // The jelly message is sent first, while the struck gem still stands for its cell; both branches
  // below take it away.
  if (expandJelly) PublishExpandJelly(CellOf(target));
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  Gemstone* partner = partner_.get();
  if (!IsCarrierKind(partner)) {
    manager->RemoveSelectGemstone(target, Const::GemDamageType::Normal, true, this);
    return;
  }
  Gemstone* made = LightSphereSteps::ReplaceByPartnerKind(*this, target, partner->tiledId(), true);
  if (Is(made, GT::Plane)) manager->DealTheCollectEvent(made, 1);
}

// ---- the end ----

void LightSphereItemModel::EndStep() {
  Event().Invoke(GemstoneEventType::LightExplode);
  const float wait = LightSphereSteps::ExplodeWait(swapGemstoneType);
  Gemstone* partner = partner_.get();
  if (IsCarrierKind(partner) && GemManager::Instance() != nullptr) {
    const int32_t tile = partner->tiledId();
    CellGridManager::RemoverGemstone(partner);
    SendItemDispose(partner);
    partner->Dispose();
    LightSphereSteps::RemakePartnerAtSphere(*this, tile);
  }
  isRuning_ = false;
  const Ref<Gemstone> self(this);
  WaitTime(wait, [self] {
    if (auto* sphere = dynamic_cast<LightSphereItemModel*>(self.get()); sphere != nullptr && !sphere->isKill_)
      sphere->findTargetComplete();
  });
}

// Branches on the saved partner kind, since EndStep has already disposed a carrier partner. The
// item lock and the light colour are released at the end of this call, without waiting for the
// sphere's delayed destruction.
void LightSphereItemModel::findTargetComplete() {
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  GemManager* manager = GemManager::Instance();
  GemController* board = GemController::Instance();
  const Ref<Gemstone> self(this);
  // The flag tells DestorySelf whether to remove the cell item as well. The item branches pass
  // false, because RemakePartnerAtSphere has put a new item in the sphere's cell.
  auto destroyLater = [this, self](bool removeCellItem) {
    WaitTime(GlobalDefine::NormalGemLightTriggerKillDelay, [self, removeCellItem] {
      if (auto* sphere = dynamic_cast<LightSphereItemModel*>(self.get()); sphere != nullptr && !sphere->isKill_)
        sphere->DestorySelf(removeCellItem);
    });
  };
  const int32_t partnerTile = partner_ ? partner_->tiledId() : 0;
  if (swapGemstoneType == GT::Rocket || swapGemstoneType == GT::Plane) {
    LightSphereSteps::FireMadeItems(*this, swapGemstoneType, partnerTile);
    destroyLater(false);
  } else if (swapGemstoneType == GT::Bomb) {
    const std::vector<Gemstone*> bombs = LightSphereSteps::LiveTargets(targetGemstone);
    for (Gemstone* bomb : GetShowEffectTargets(bombs)) bomb->Event().Invoke(GemstoneEventType::BombTrigger);
    // Every live bomb is killed, not just those shown. The short delay keeps them alive while the
    // merged area below is worked out and damaged.
    for (Gemstone* bomb : bombs)
      bomb->WaitTime(kBombKillDelay, [held = GemstoneRef(bomb)] {
        if (Gemstone* piece = held.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
      });
    int32_t reds = 0;
    std::vector<int32_t> damaged;
    for (const BombGrid& grid : BombItemModel::GetBombTotalDamageGrid(bombs)) {
      Gemstone* piece = CellGridManager::GetUnDisposeGemstone(grid.Pos.x, grid.Pos.y, false, false);
      if (piece == nullptr) continue;
      const bool isBomb = std::find(bombs.begin(), bombs.end(), piece) != bombs.end();
      piece->SetGemstoneTriggerInfo(isBomb ? Trigger::LightSphere : Trigger::LightSphereBomb, this);
      if (Is(piece, GT::Red)) ++reds;
      // A piece reached through several cells of the merged area takes damage once, with the jelly
      // flag of the first cell that found it.
      if (std::find(damaged.begin(), damaged.end(), piece->InstanceId()) != damaged.end()) continue;
      damaged.push_back(piece->InstanceId());
      gemDamageProcesser->ApplyDamage(piece, false, grid.ExpandJelly || expandJelly);
    }
    if (manager != nullptr) {
      if (reds > 0) manager->DealTheCollectEvent(GT::Red, transform().position(), reds);
      manager->DealTheCollectEvent(tiledId(), partnerTile, transform().position());
    }
    destroyLater(false);
  } else {
    LightSphereSteps::DamageStruckGems(*this, targetNormalTileId_, *gemDamageProcesser);
    // A special partner of another kind left the registry at the start: it goes with the sphere, so no
    // piece is left standing outside the board's registry.
    if (Gemstone* partner = partner_.get(); partner != nullptr && !partner->isNormal() && !partner->isDestroy)
      partner->KillSelf();
    destroyLater(true);
  }
  if (board != nullptr) board->RemoveUsingItemLock(this);
  if (findTargetType_ > 0)
    if (SpecialItemMgr* registry = Registry()) registry->RemoveLightTarget(findTargetType_);
}

// isKill_ goes up first, so timed steps still pending do nothing. The cell is read before KillSelf
// and its freeze is lifted last.
void LightSphereItemModel::DestorySelf(bool removeCellItem) {
  isKill_ = true;
  const Vector2Int cell = CellOf(this);
  if (removeCellItem)
    if (GemManager* manager = GemManager::Instance()) manager->RemoverCellItem(this);
  KillSelf();
  CellGridManager::RemoveFreezeCellGrid(cell.x, cell.y);
}

}  // namespace Vantor
