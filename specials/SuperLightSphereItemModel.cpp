/*
 * Runs the super light sphere from being set off to its removal. Alone or with most partners it
 * claims colours, strikes pieces of those colours with rays in timed ticks, and then ends in one
 * of three ways chosen by the partner's kind: made rockets or planes are fired, made bombs go off
 * in two waves, or the struck gems are damaged. Two super spheres skip all that and clear the
 * board with two circular blasts. The parts are chained by delayed steps and frame updates, and
 * the kill flag, set before the sphere is removed, stops whatever is still pending.
 */
#include "specials/SuperLightSphereItemModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemstoneSelector.h"
#include "play/GemstoneUtils.h"
#include "specials/BombItemModel.h"
#include "specials/CircleDamager.h"
#include "specials/LightSphereItemModel.h"
#include "specials/LightSphereSteps.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Ref;
using platform::Vector2Int;
using GT = Const::GemstoneType;
using Trigger = Const::Trigger;

namespace {

constexpr float kFindTargetInterval = 0.1f;
constexpr float kDisposeLock = 3.0f;
constexpr float kStartDelay = 0.1f;
// The two blast delays are counted from the same moment, so at run rate 1 the blasts are 0.7 s
// apart and both fall within the 3.2 s given to the pair effect.
constexpr float kPairFreeze = 3.2f;
constexpr float kFirstBlastDelay = 2.25f;
constexpr float kSecondBlastDelay = 2.95f;
constexpr float kFirstRadiusStep = 0.8f;
constexpr float kSecondRadiusStep = 1.0f;
constexpr int32_t kStrikesPerTick = 3;
constexpr float kRayPerCell = 0.033f;
constexpr float kMinRayTime = 0.133f;
constexpr float kMaxRayTime = 0.167f;
constexpr float kRayMargin = 0.1f;
constexpr float kRayLanding = 0.066f;
constexpr float kTargetLock = 20.0f;
constexpr float kEndStepDelay = 0.2f;
constexpr float kBombLock = 0.7f;
constexpr float kInitialWaitTween = 0.2f;
constexpr std::string_view kUseSound = "lightning_use_sound2";
constexpr std::string_view kCompleteSound = "lightning_use";

using LightSphereSteps::CellOf;
using LightSphereSteps::IsCarrierKind;
using LightSphereSteps::Registry;

bool Is(const Gemstone* piece, GT type) { return piece != nullptr && piece->gemstoneType() == type; }

// Schedules a step that runs only if the sphere still exists and has not been marked killed by
// then. The reference is checked again at run time, so steps must use the sphere they are handed
// and not capture a raw pointer to it.
template <typename F>
void Later(Gemstone* owner, float time, F step) {
  owner->WaitTime(time, [self = Ref<Gemstone>(owner), step] {
    if (auto* sphere = dynamic_cast<SuperLightSphereItemModel*>(self.get()); sphere != nullptr && !sphere->isKill())
      step(sphere);
  });
}

}  // namespace

void SuperLightSphereItemModel::init(int32_t tileId) {
  isRuning_ = false;
  findTargetInterval = kFindTargetInterval;
  findTargetTime = 0.0f;
  findTargetType_.clear();
  targetCount_ = 0;
  isKill_ = false;
  waitFindTargetTime = 1.0f;
  maxFallTime = 0.7f;
  maxRayTime = 0.0f;
  colorChange = false;
  targetCallBack.clear();
  // OnDispose takes a missing processor as the sign that init has not run, so this must be set on
  // every init.
  gemDamageProcesser =
      LightSphereSteps::Init(*this, GT::SuperLightSphere, tileId, SpecialsTexts::SuperLightSphereTemplate);
}

bool SuperLightSphereItemModel::HasCarrierPartner() const { return IsCarrierKind(partner_.get()); }

// Fills the colour queue, which is worked off from the front. A partner's colour goes first if it
// is free, then the colours with the most pieces follow up to MAX_TYPE. Each colour taken is also
// entered in the shared registry, and DropColour takes it out again.
void SuperLightSphereItemModel::refreshFindType() {
  findTargetType_.clear();
  SpecialItemMgr* registry = Registry();
  const std::vector<GT> candidates = LightSphereSteps::FreeColours(registry);
  auto take = [&](GT colour) {
    findTargetType_.push_back(colour);
    if (registry != nullptr) registry->AddLightTarget(colour);
  };
  if (const Gemstone* partner = partner_.get())
    if (std::find(candidates.begin(), candidates.end(), partner->gemstoneType()) != candidates.end())
      take(partner->gemstoneType());
  if (candidates.empty() || findTargetType_.size() > 1) return;
  const std::map<GT, int32_t> counts = CellGridManager::GetCountByTypeList(candidates, true);
  // Without counts there is nothing to rank, so the queue keeps just the partner's colour, or
  // stays empty.
  if (counts.empty()) return;
  auto count = [&counts](GT colour) {
    const auto it = counts.find(colour);
    return it != counts.end() ? it->second : 0;
  };
  std::vector<GT> sorted = candidates;
  // The two branches treat ties differently. With counts 2, 2, 3 the swaps give third, second,
  // first, while the stable sort would give third, first, second; merging them would change which
  // colour wins a tie.
  if (sorted.size() == 3) {
    // Three candidates: the pairs (1, 2), (1, 3), (2, 3) are swapped when the later one counts more.
    for (auto [i, j] : {std::pair<size_t, size_t>{0, 1}, {0, 2}, {1, 2}})
      if (count(sorted[j]) > count(sorted[i])) std::swap(sorted[i], sorted[j]);
  } else {
    std::stable_sort(sorted.begin(), sorted.end(), [&count](GT a, GT b) { return count(a) > count(b); });
  }
  for (GT colour : sorted) {
    if (static_cast<int32_t>(findTargetType_.size()) >= MAX_TYPE) break;
    // The candidate list was copied before the partner's colour was taken, so that colour still
    // turns up here and must not be queued twice.
    if (std::find(findTargetType_.begin(), findTargetType_.end(), colour) != findTargetType_.end()) continue;
    take(colour);
  }
}

// ---- setting off ----

void SuperLightSphereItemModel::OnDispose() {
  if (!gemDamageProcesser) init(tiledId());
  SetLock(kDisposeLock);
  partner_ = GemstoneRef(swapGemstone());
  Gemstone* partner = partner_.get();
  // The kind is kept apart from the reference because the end of the run still chooses its branch
  // by it after the partner may have been disposed of.
  if (partner != nullptr) swapGemstoneType = partner->gemstoneType();
  GemManager* manager = GemManager::Instance();
  // When both pieces of a swap are set off, the later one finds its partner already at work. It
  // only removes itself, so the combination runs once.
  if (partner != nullptr && partner->isUseing()) {
    isKill_ = true;
    if (manager != nullptr) manager->RemoverCellItem(this);
    KillSelf();
    return;
  }
  expandJelly = LightSphereSteps::SpreadsJelly(*this, partner, expandJelly);
  set_isUseing(true);
  maxWaitTweenTime = kInitialWaitTween;
  if (GemController* board = GemController::Instance()) board->addUsingGemstone(this);
  PlaySound(std::string(kUseSound), false);
  // A pair claims no colours and never enters the strike phase; the second blast also removes both
  // spheres.
  if (Is(partner, GT::SuperLightSphere)) {
    LightSphereSteps::StartPairEffect(*this, *partner, Const::gemRunRate * kPairFreeze);
    Later(this, Const::gemRunRate * kFirstBlastDelay, [](SuperLightSphereItemModel* s) { s->FirstPairBlast(); });
    Later(this, Const::gemRunRate * kSecondBlastDelay, [](SuperLightSphereItemModel* s) { s->SecondPairBlast(); });
    return;
  }
  Event().Invoke(GemstoneEventType::LightTrigger);
  // Colours are claimed before the start delay, so they are in the registry while this sphere is
  // still waiting to strike.
  refreshFindType();
  Later(this, Const::gemRunRate * kStartDelay, [](SuperLightSphereItemModel* s) { s->StartStrikes(); });
  // A special partner leaves the grid now, but partner_ still refers to it: each landing ray reads
  // its tile id, and EndStep deals with it.
  if (partner != nullptr && !partner->isNormal()) CellGridManager::RemoverGemstone(partner);
  // The first colour's tile id is saved here because the queue is emptied during the strikes,
  // while the damage at the end still needs it.
  if ((partner == nullptr || partner->isNormal()) && !findTargetType_.empty())
    targetNormalTileId = GemstoneUtils::NormalGemstoneTypeToTiledId(findTargetType_.front());
}

// Opens the strike phase, which UpdateFrame runs while isRuning_ is set. The item lock added here
// is given back in findTargetComplete, on each of its branches.
void SuperLightSphereItemModel::StartStrikes() {
  isRuning_ = true;
  if (GemController* board = GemController::Instance()) board->AddUsingItemLock(this);
  targetCount_ = 0;
  maxWaitTweenTime = 0.0f;
}

// Both spheres stay unattackable from this blast until the second one, which makes them attackable
// again before it goes off.
void SuperLightSphereItemModel::FirstPairBlast() {
  Gemstone* partner = partner_.get();
  set_isAttackable(false);
  if (partner != nullptr) partner->set_isAttackable(false);
  if (GemController* board = GemController::Instance())
    if (CircleDamager* blast =
            board->AddCircleDamager(MathUtils::GridPosToPosition(CellOf(this)), 0.0f, kFirstRadiusStep, expandJelly))
      blast->SetTrigger(Trigger::LightSphereLightSphere, this);
}

void SuperLightSphereItemModel::SecondPairBlast() {
  Gemstone* partner = partner_.get();
  set_isAttackable(true);
  if (partner != nullptr) partner->set_isAttackable(true);
  const Vector2Int cell = CellOf(this);
  // This blast is wider in step and is credited to the partner. Jelly is read from the cell at
  // this moment instead of using the flag worked out when the sphere was set off.
  if (GemController* board = GemController::Instance())
    if (CircleDamager* blast = board->AddCircleDamager(MathUtils::GridPosToPosition(cell), 0.0f, kSecondRadiusStep,
                                                       CellGridManager::HasJelly(cell.x, cell.y)))
      blast->SetTrigger(Trigger::LightSphereLightSphere, partner);
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr)
    manager->DealTheCollectEvent(tiledId(), partner != nullptr ? partner->tiledId() : 0, transform().position());
  if (partner != nullptr && !partner->isDestroy) partner->Dispose();
  isKill_ = true;
  if (manager != nullptr) manager->RemoverCellItem(this);
  KillSelf();
}

// ---- the strike phase ----

void SuperLightSphereItemModel::UpdateFrame(float deltaTime) {
  if (isDestroy) return;
  Gemstone::UpdateFrame(deltaTime);
  // Past this check the sphere is in use and not yet ending, which includes the delays before and
  // after the strikes, so the board is kept busy through those too.
  if (!isUseing() || isKill_) return;
  // A sphere at work keeps a resting board stepping.
  CellGridManager::NoteBusy();
  if (isRuning_) StrikePhase(deltaTime);
}

// Retires the front colour from both the queue and the registry. If another colour follows,
// colorChange makes StrikePhase hold back until the rays of the old one are done.
void SuperLightSphereItemModel::DropColour() {
  if (findTargetType_.empty()) return;
  if (SpecialItemMgr* registry = Registry()) registry->RemoveLightTarget(findTargetType_.front());
  findTargetType_.erase(findTargetType_.begin());
  if (!findTargetType_.empty()) colorChange = true;
}

// Picks a random piece of the front colour, handing the selector the ids already struck. Colours
// with no candidates are dropped within the same call, so the result may belong to the next colour
// while colorChange is already set. Null means the queue has run out.
Gemstone* SuperLightSphereItemModel::FindTarget() {
  while (!findTargetType_.empty()) {
    const std::vector<Gemstone*> candidates =
        GemstoneSelector::SelectListByType(findTargetType_.front(), true, &targetCallBack);
    if (!candidates.empty()) {
      const auto n = static_cast<int32_t>(candidates.size());
      Gemstone* target = candidates[static_cast<size_t>(RandomUtils::LevelRange(0, n))];
      // This is the last piece of its colour, so the colour is retired at once, though the piece
      // itself is still returned to be struck.
      if (n == 1) DropColour();
      return target;
    }
    DropColour();
  }
  return nullptr;
}

// One frame of the strike phase: it runs down the timers, waits out a colour change, and on a tick
// tries up to three strikes. Once the colours are used up and the last rays have had their time,
// it schedules EndStep.
void SuperLightSphereItemModel::StrikePhase(float deltaTime) {
  if (waitFindTargetTime > 0.0f) waitFindTargetTime -= deltaTime;
  if (maxRayTime > 0.0f) maxRayTime -= deltaTime;
  if (colorChange) {
    if (maxRayTime > 0.0f) return;
    colorChange = false;
  }
  // A tick comes on the frame after the interval has been passed. With frames of 0.04 s the sum
  // goes 0.04, 0.08, 0.12, and the fourth frame strikes and starts again from zero.
  if (findTargetTime <= findTargetInterval) {
    maxWaitTweenTime -= deltaTime;
    findTargetTime += deltaTime;
    return;
  }
  findTargetTime = 0.0f;
  for (int32_t i = 0; i < kStrikesPerTick; ++i) {
    Gemstone* target = FindTarget();
    if (target == nullptr || target->isDispose()) {
      // A piece already being disposed of is skipped while colours remain; the next pass of the
      // loop picks again.
      if (!findTargetType_.empty()) continue;
      if (maxWaitTweenTime > 0.0f) {
        maxWaitTweenTime -= targetCount_ == 0 ? deltaTime * 0.5f : deltaTime;
        return;
      }
      // With nothing struck, the sphere stays until waitFindTargetTime, 1 s at the start, has run
      // down. The first registered strike sets that timer to zero.
      if (waitFindTargetTime > 0.0f && targetGemstone.empty()) return;
      // Cleared before the delay, so that the following frames cannot schedule EndStep a second
      // time.
      isRuning_ = false;
      Later(this, kEndStepDelay, [](SuperLightSphereItemModel* s) { s->EndStep(); });
      return;
    }
    waitFindTargetTime = 0.0f;
    const Ref<Gemstone> self(this);
    target->RegisterLightHit(maxFallTime, [self](int32_t id) {
      if (auto* sphere = dynamic_cast<SuperLightSphereItemModel*>(self.get())) sphere->OnLightHit(id);
    });
    // A colour just used up waits for its rays before the next one starts.
    if (colorChange) return;
  }
}

// Answers a registered hit by sending the ray. The same piece can be picked again before its hit
// is answered, so an id already listed is ignored and only the first answer counts. The piece is
// looked up by id because it may have gone in the meantime.
void SuperLightSphereItemModel::OnLightHit(int32_t instanceId) {
  if (isKill_ || std::find(targetCallBack.begin(), targetCallBack.end(), instanceId) != targetCallBack.end()) return;
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(instanceId);
  if (target == nullptr) return;
  targetCallBack.push_back(instanceId);
  target->set_targetPosIndex({static_cast<float>(target->ColumnIndex()), static_cast<float>(target->RowIndex())});
  const float d = (transform().localPosition() - target->transform().localPosition()).magnitude();
  // The ray takes 0.033 s per started cell, held between 0.133 and 0.167 s, then scaled by the run
  // rate. Four cells give 0.132, raised to 0.133; five give 0.165; six give 0.198, cut to 0.167.
  const float rayTime =
      std::min(std::max(std::ceil(d / MathUtils::kCellSize) * kRayPerCell, kMinRayTime), kMaxRayTime) *
      Const::gemRunRate;
  Event().Invoke(GemstoneEventType::LightRayTarget, Ref<Gemstone>(target), rayTime);
  // Taking the larger value keeps a short ray from cutting short the wait for a longer one. A
  // 0.165 s ray asks for 0.396 s before a colour change and 0.265 s before the end.
  maxRayTime = std::max(maxRayTime, 2.0f * rayTime + kRayLanding);
  maxWaitTweenTime = std::max(maxWaitTweenTime, rayTime + kRayMargin);
  target->SetLock(kTargetLock);
  ++targetCount_;
  target->SetGemstoneTriggerInfo(Trigger::LightSphere, this);
  WaitTime(rayTime, [self = Ref<Gemstone>(this), held = GemstoneRef(target)] {
    auto* sphere = dynamic_cast<SuperLightSphereItemModel*>(self.get());
    Gemstone* piece = held.get();
    // The piece may have been destroyed while the ray travelled; the strike is then dropped
    // without a replacement.
    if (sphere == nullptr || sphere->isKill() || piece == nullptr || piece->isDestroy) return;
    // The board's managers hear of the pick as the ray arrives, with views or without.
    if (GemController* board = GemController::Instance()) board->SpecialItemMgrOnLightsphereSelectTarget(sphere, piece);
    sphere->OnStrikeLand(piece);
  });
}

// What a landed ray does depends on the partner. Without a carrier partner the piece is noted in
// targetGemstone and shows its hit, and damage waits for the end; with one it is replaced by a
// piece of the partner's kind. Planes report their collect event here, one for each plane made.
void SuperLightSphereItemModel::OnStrikeLand(Gemstone* target) {
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  if (expandJelly) LightSphereSteps::PublishExpandJelly(CellOf(target));
  Gemstone* partner = partner_.get();
  if (!IsCarrierKind(partner)) {
    LightSphereSteps::AddTarget(targetGemstone, target);
    target->OnHit();
    return;
  }
  Gemstone* made = LightSphereSteps::ReplaceByPartnerKind(*this, target, partner->tiledId(), false);
  if (Is(made, GT::Plane))
    GemManager::Instance()->DealTheCollectEvent(tiledId(), partner->tiledId(), made->transform().position());
}

// ---- the end ----

void SuperLightSphereItemModel::EndStep() {
  Event().Invoke(GemstoneEventType::LightExplode);
  const float wait = LightSphereSteps::ExplodeWait(swapGemstoneType);
  Gemstone* partner = partner_.get();
  if (IsCarrierKind(partner) && GemManager::Instance() != nullptr) {
    if (!Is(partner, GT::Bomb)) partner->Dispose();
    LightSphereSteps::RemakePartnerAtSphere(*this, partner->tiledId());
  }
  isRuning_ = false;
  Later(this, wait, [](SuperLightSphereItemModel* s) { s->findTargetComplete(); });
}

// Common ending. The kill flag goes up first so that pending steps and hits do nothing, and the
// partner is dealt with before its reference is dropped and the sphere removes itself.
void SuperLightSphereItemModel::Finish(bool killPartner) {
  isKill_ = true;
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr) manager->RemoverCellItem(this);
  if (Gemstone* partner = partner_.get(); killPartner && partner != nullptr && !partner->isDestroy) partner->KillSelf();
  partner_ = GemstoneRef();
  KillSelf();
}

// Damages at most one piece per cell and returns how many of the cells gave a red gem, which the
// caller reports as collected. Both waves of the bomb combination use it with the same cells.
int32_t SuperLightSphereItemModel::DoBombDamage(const std::vector<Vector2Int>& cells, bool excludeTarget,
                                                int32_t wave) {
  // The second wave takes a new damage source id and forgets the recorded targets, so it is told
  // apart from the first.
  if (wave >= 2) {
    gemDamageProcesser->SetDamageSource(GemstoneModelFactory::GetAndIncreaseInstanceId(), CellOf(this));
    gemDamageProcesser->ClearTargetData();
  }
  const std::vector<Gemstone*> targets = LightSphereSteps::LiveTargets(targetGemstone);
  auto isTarget = [&targets](const Gemstone* piece) {
    return std::find(targets.begin(), targets.end(), piece) != targets.end();
  };
  std::vector<Gemstone*> hit;
  int32_t reds = 0;
  for (const Vector2Int& cell : cells) {
    CellGridInfo* grid = CellGridManager::GetCellGrid(cell.x, cell.y);
    if (grid == nullptr) continue;
    auto live = [](const GemstoneRef& ref) -> Gemstone* {
      Gemstone* piece = ref.get();
      return piece != nullptr && !piece->isDispose() ? piece : nullptr;
    };
    // The order decides what takes the damage. In a cell with a chain over a red gem only the
    // chain is hit, and no red is counted. With excludeTarget a made bomb is passed over, and the
    // grass in its cell can be hit instead.
    Gemstone* piece = live(grid->chain);
    if (piece == nullptr) piece = live(grid->icecream);
    if (piece == nullptr) piece = live(grid->windupPaint);
    if (piece == nullptr) piece = live(grid->glass);
    if (piece == nullptr)
      if (Gemstone* main = grid->gem(); main != nullptr && !main->isDispose() && !(excludeTarget && isTarget(main)))
        piece = main;
    if (piece == nullptr) piece = live(grid->grass);
    if (piece == nullptr) continue;
    if (wave == 1)
      piece->SetGemstoneTriggerInfo(Trigger::LightSphere, this);
    else
      piece->SetSkillTriggerInfo(Trigger::LightSphere, gemDamageProcesser->DamageSourceId(), GT::SuperLightSphere);
    // Reds are counted before repeats are dropped, so a piece found through two cells counts twice
    // but is damaged once.
    if (Is(piece, GT::Red)) ++reds;
    if (std::find(hit.begin(), hit.end(), piece) == hit.end()) hit.push_back(piece);
  }
  gemDamageProcesser->ApplyDamage(hit, false, expandJelly);
  return reds;
}

void SuperLightSphereItemModel::findTargetComplete() {
  PlaySound(std::string(kCompleteSound), false);
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  if (SpecialItemMgr* registry = Registry()) registry->RemoveLightTarget(findTargetType_);
  findTargetType_.clear();
  GemManager* manager = GemManager::Instance();
  GemController* board = GemController::Instance();
  // Read before Finish clears partner_; 0 stands for no partner.
  const int32_t partnerTile = partner_ ? partner_->tiledId() : 0;
  if (swapGemstoneType == GT::Rocket || swapGemstoneType == GT::Plane) {
    LightSphereSteps::FireMadeItems(*this, swapGemstoneType, partnerTile);
    if (board != nullptr) board->RemoveUsingItemLock(this);
    Finish(true);
    return;
  }
  if (swapGemstoneType == GT::Bomb) {
    const std::vector<Gemstone*> bombs = LightSphereSteps::LiveTargets(targetGemstone);
    const std::vector<Gemstone*> shown = LightSphereItemModel::GetShowEffectTargets(bombs);
    // The bombs are locked and made unattackable because they must outlast the first wave;
    // SecondBombWave lifts this and kills them.
    for (Gemstone* bomb : bombs) {
      bomb->SetLock(kBombLock);
      bomb->set_isAttackable(false);
    }
    for (Gemstone* bomb : shown) bomb->Event().Invoke(GemstoneEventType::BombTrigger);
    std::vector<Vector2Int> cells;
    for (const BombGrid& grid : BombItemModel::GetBombTotalDamageGrid(bombs)) cells.push_back(grid.Pos);
    const int32_t reds = DoBombDamage(cells, true, 1);
    if (reds > 0 && manager != nullptr) manager->DealTheCollectEvent(GT::Red, transform().position(), reds);
    if (board != nullptr) board->RemoveUsingItemLock(this);
    // References replace the raw pointers here, since a bomb may be destroyed before the second
    // wave runs.
    std::vector<GemstoneRef> bombRefs(bombs.begin(), bombs.end()), shownRefs(shown.begin(), shown.end());
    Later(this, LightSphereBombInterval, [bombRefs, shownRefs, cells](SuperLightSphereItemModel* s) {
      const int32_t again = s->DoBombDamage(cells, true, 2);
      GemManager* level = GemManager::Instance();
      if (again > 0 && level != nullptr) level->DealTheCollectEvent(GT::Red, s->transform().position(), again);
      s->SecondBombWave(bombRefs, shownRefs);
    });
    return;
  }
  // Reached when the partner was no rocket, plane or bomb: the gems noted by the landed rays are
  // now damaged together.
  LightSphereSteps::DamageStruckGems(*this, targetNormalTileId, *gemDamageProcesser);
  Gemstone* partner = partner_.get();
  if (partner != nullptr && manager != nullptr)
    manager->DealTheCollectEvent(tiledId(), partnerTile, transform().position());
  if (board != nullptr) board->RemoveUsingItemLock(this);
  // A normal partner is removed as item damage credited to this sphere, not simply killed, so this
  // branch repeats the steps of Finish without its partner kill.
  if (partner != nullptr && partner->isNormal() && !partner->isDestroy) {
    isKill_ = true;
    if (manager != nullptr) {
      manager->RemoverCellItem(this);
      manager->RemoveSelectGemstone(partner, Const::GemDamageType::Item, true, this);
    }
    partner_ = GemstoneRef();
    KillSelf();
    return;
  }
  Finish(true);
}

void SuperLightSphereItemModel::SecondBombWave(std::vector<GemstoneRef> bombs, std::vector<GemstoneRef> shown) {
  for (const GemstoneRef& ref : shown)
    if (Gemstone* bomb = ref.get()) bomb->Event().Invoke(GemstoneEventType::BombTrigger);
  for (const GemstoneRef& ref : bombs) {
    Gemstone* piece = ref.get();
    if (piece == nullptr || piece->isDestroy) continue;
    // Attackable is restored on every surviving piece, but only those that are still bombs are
    // killed.
    piece->set_isAttackable(true);
    if (Is(piece, GT::Bomb)) piece->KillSelf();
  }
  // The collect event must come before Finish, which drops the partner whose tile id it needs.
  if (GemManager* manager = GemManager::Instance())
    manager->DealTheCollectEvent(tiledId(), partner_ ? partner_->tiledId() : 0, transform().position());
  Finish(true);
}

}  // namespace Vantor
