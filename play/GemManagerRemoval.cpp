// The level controller's removal of single pieces on behalf of damage (the special items, the damagers and the
// pieces themselves call it), the list of pieces whose disposal waits for an animation or a flight, and the
// thin forwards to the board controller for creating and replacing pieces.

#include <algorithm>
#include <vector>

#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using Trigger = Const::Trigger;

namespace {

// A removal with neighbour kill lets the neighbours react only for these triggers.
bool KillsNeighbours(Trigger trigger) {
  // The trigger tested is the one on the piece at the time of the hit, not the one in the damage
  // parameters. A hammer hit with neighbour kill switched on therefore still leaves the neighbours
  // alone.
  return trigger == Trigger::Unknown || trigger == Trigger::LightSphere || trigger == Trigger::LightSphereReplaceSelf;
}

// The hammer, the arrow and the cannon spread jelly where they hit.
bool SpreadsJelly(Trigger trigger) {
  return trigger == Trigger::Hammer || trigger == Trigger::Arrow || trigger == Trigger::Cannon;
}

// The hit of a skill or a special item on a list of pieces or cells.
DamageParams SkillHit(Const::GemDamageType damageType, bool isKillNeighbors, Trigger triggerType,
                      int32_t triggerInstanceId, Gemstone* triggerGemstone) {
  // Fields not set here keep their defaults. TriggerType is one of them, so a caller that wants
  // the trigger written by the removal must fill it in itself.
  DamageParams params = DamageParams::Default();
  params.SourceGemstone = GemstoneRef(triggerGemstone);
  params.SourceId = triggerInstanceId;
  params.DamageType = damageType;
  params.KillNeighbors = isKillNeighbors;
  params.ExpandJelly = SpreadsJelly(triggerType);
  return params;
}

// A missing piece maps to {-1, -1}, which lies off the board, so callers can pass on the cell of
// an absent source without a test.
platform::Vector2Int CellOf(const Gemstone* gem) {
  return gem != nullptr ? platform::Vector2Int{gem->ColumnIndex(), gem->RowIndex()} : platform::Vector2Int{-1, -1};
}

}  // namespace

// ---- removal of single pieces ----

bool GemManager::RemoveSelectGemstone(Gemstone* gem, const DamageParams& damageParams) {
  // All the other overloads end here once they have a piece. A true result means the controller
  // took the hit, not that the piece is gone: one with life left also returns true.
  if (gem == nullptr) return false;
  // This must come before the neighbour list is built, because KillsNeighbours reads the trigger
  // back from the piece.
  if (damageParams.TriggerType != Trigger::None) gem->set_trigger(damageParams.TriggerType);
  if (Gemstone* source = damageParams.SourceGemstone.get()) {
    // A super light sphere keeps the trigger of whatever reached the piece first.
    if (!(source->gemstoneType() == GT::SuperLightSphere && gem->TriggerInstanceId() != 0))
      gem->set_TriggerInstanceId(source->InstanceId());
    else if (damageParams.SourceId >= 1)
      gem->set_TriggerInstanceId(damageParams.SourceId);
  } else if (damageParams.SourceId >= 1) {
    // Without a source piece the plain id stands in for it. An id below 1 counts as not given and
    // leaves the piece's present one, as with the -1 from RemoveSelectGemstoneBySkill.
    gem->set_TriggerInstanceId(damageParams.SourceId);
  }
  auto& messenger = platform::Messenger::Default();
  // Taken before the hit, since the jelly message at the end still needs the cell when the piece
  // no longer exists.
  const platform::Vector2Int cell = CellOf(gem);
  if (damageParams.ExpandJelly) {
    if (gem->isItem() && !gem->isUseing()) messenger.Publish(std::string(EventMsg::ExpandJelly), cell);
    if (const CellGridInfo* grid = CellGridManager::GetCellGrid(cell.x, cell.y);
        grid != nullptr && grid->IsTopAndGemAllDispose())
      messenger.Publish(std::string(EventMsg::ExpandJelly), cell);
  }
  // A piece set off by a light sphere may be gone as soon as it is hit, yet its neighbours must still react:
  // the neighbours and the trigger are taken before the removal.
  const bool wasNormal = gem->isNormal();
  // Held weakly, because one neighbour's reaction may take another off the board. The list fills
  // only when a controller exists, which is why the loop after the removal uses the controller
  // without a test.
  std::vector<GemstoneRef> neighbours;
  if (damageParams.KillNeighbors && KillsNeighbours(gem->trigger()) && gemController_ != nullptr)
    for (Gemstone* neighbour : gemController_->GetNeighbors(gem)) neighbours.emplace_back(neighbour);
  GemstoneRef piece(gem);
  // Without a controller this counts as not removed and the method returns false.
  const bool removed = gemController_ != nullptr && gemController_->RemoveGemstone(gem, damageParams);
  for (const GemstoneRef& ref : neighbours)
    if (Gemstone* neighbour = ref.get()) gemController_->RemoveGemstoneByNeighbor(neighbour, piece.get());
  // Read again after the neighbours have reacted; the raw pointer passed in may be dangling by
  // now.
  Gemstone* still = piece.get();
  // A refused hit can still find a piece that is already disposed; it is cleared from its cell,
  // and the jelly and special item steps below are skipped.
  if (!removed) {
    if (still != nullptr && still->isDispose()) RemoverCellItem(still);
    return false;
  }
  if (still == nullptr || still->isDispose()) {
    if (still != nullptr && gemController_ != nullptr)
      gemController_->SpecialItemMgrOnGemstoneDispose(still, damageParams);
    // For a plain piece this message waits until the piece is known to be gone, so one that
    // survives the hit sends nothing here. Its kind was noted earlier because the piece may no
    // longer be there to ask.
    if (damageParams.ExpandJelly && wasNormal) messenger.Publish(std::string(EventMsg::ExpandJelly), cell);
  }
  // A survivor drops its trigger, so that this hit's cause does not carry over to the next one.
  if (still != nullptr && still->life() > 0) still->ResetTrigger();
  return true;
}

bool GemManager::RemoveSelectGemstone(platform::Vector2Int gemPos, const DamageParams& damageParams) {
  if (Gemstone* gem = CellGridManager::GetUnDisposeGemstone(gemPos.x, gemPos.y, false, false))
    return RemoveSelectGemstone(gem, damageParams);
  // An empty cell is still reported to the special items, with the source's cell or {-1, -1}, and
  // counts as success, whereas a null piece in the other form returns false.
  if (gemController_ != nullptr)
    gemController_->SpecialItemMgrOnEmptyGridDispose(gemPos, Trigger::Unknown,
                                                     CellOf(damageParams.SourceGemstone.get()));
  return true;
}

bool GemManager::RemoveSelectGemstone(Gemstone* gem, Const::GemDamageType damageType, bool isKillNeighbors,
                                      Gemstone* triggerGemstone) {
  if (gem == nullptr) return false;
  DamageParams params = DamageParams::Default();
  params.SourceGemstone = GemstoneRef(triggerGemstone);
  params.DamageType = damageType;
  params.KillNeighbors = isKillNeighbors;
  return RemoveSelectGemstone(gem, params);
}

bool GemManager::RemoveSelectGemstone(platform::Vector2Int gemPos, Const::GemDamageType damageType,
                                      bool isKillNeighbors, Gemstone* triggerGemstone) {
  if (Gemstone* gem = CellGridManager::GetUnDisposeGemstone(gemPos.x, gemPos.y, false, false))
    return RemoveSelectGemstone(gem, damageType, isKillNeighbors, triggerGemstone);
  if (gemController_ != nullptr)
    gemController_->SpecialItemMgrOnEmptyGridDispose(gemPos, Trigger::Unknown, CellOf(triggerGemstone));
  return true;
}

bool GemManager::RemoveSelectGemstone(Gemstone* gem, Const::GemDamageType damageType, bool isKillNeighbors,
                                      int32_t triggerInstanceId, platform::Vector2Int fromPos) {
  if (gem == nullptr) return false;
  // The main form copies an id only from 1 up, so an id of 0 or below reaches the piece through
  // this line alone.
  gem->set_TriggerInstanceId(triggerInstanceId);
  DamageParams params = DamageParams::Default();
  params.SourceId = triggerInstanceId;
  params.SourcePosition = fromPos;
  params.DamageType = damageType;
  params.KillNeighbors = isKillNeighbors;
  return RemoveSelectGemstone(gem, params);
}

void GemManager::RemoveSelectAllGemstone(const std::vector<Gemstone*>& arrayGem, Const::GemDamageType damageType,
                                         bool isKillNeighbors, Trigger triggerType, int32_t triggerInstanceId,
                                         Gemstone* triggerGemstone) {
  // The hits may take pieces of the list off the board; each is held weakly until its turn.
  std::vector<GemstoneRef> pieces(arrayGem.begin(), arrayGem.end());
  for (const GemstoneRef& ref : pieces) {
    Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    gem->SetSkillTriggerInfo(triggerType, triggerInstanceId, GT::None);
    RemoveSelectGemstone(gem, SkillHit(damageType, isKillNeighbors, triggerType, triggerInstanceId, triggerGemstone));
  }
}

void GemManager::RemoveGridGemstones(const std::vector<platform::Vector2Int>& posList, Const::GemDamageType damageType,
                                     bool isKillNeighbors, Trigger triggerType, int32_t triggerInstanceId,
                                     Gemstone* triggerGemstone) {
  // Cells are looked up at their turn, so a later cell shows what the earlier hits left there, and
  // a position listed twice is handled twice.
  for (const platform::Vector2Int& pos : posList) {
    Gemstone* gem = CellGridManager::GetGemstone(pos.x, pos.y, false, false);
    if (gem == nullptr) {
      if (gemController_ != nullptr)
        gemController_->SpecialItemMgrOnEmptyGridDispose(pos, triggerType, CellOf(triggerGemstone));
      continue;
    }
    gem->SetSkillTriggerInfo(triggerType, triggerInstanceId, GT::None);
    DamageParams params = SkillHit(damageType, isKillNeighbors, triggerType, triggerInstanceId, triggerGemstone);
    params.TriggerType = triggerType;  // the cell form also sets the trigger on the piece it hits
    // With LightSphere and neighbour kill the trigger just set passes KillsNeighbours, so the
    // neighbours react. With Hammer they do not, but jelly spreads.
    RemoveSelectGemstone(gem, params);
  }
}

bool GemManager::RemoveSelectGemstoneBySkill(Gemstone* gem, Trigger trigger) {
  DamageParams params = DamageParams::Default();
  params.SourceGemstone = GemstoneRef();
  params.SourceId = -1;
  params.SourcePosition = {-1, -1};
  params.DamageType = Const::GemDamageType::Item;
  params.TriggerType = trigger;
  // Jelly spreads here whatever the trigger is, unlike in SkillHit, which allows it for three
  // triggers.
  params.ExpandJelly = true;
  params.KillNeighbors = false;
  return RemoveSelectGemstone(gem, params);
}

void GemManager::OnGemstoneRemove(Gemstone* gem, Gemstone* triggerGemstone) {
  // Nothing is removed here; the special items are merely told that the piece went, and what set
  // it off.
  if (gemController_ == nullptr) return;
  DamageParams params = DamageParams::Default();
  params.SourceGemstone = GemstoneRef(triggerGemstone);
  gemController_->SpecialItemMgrOnGemstoneDispose(gem, params);
}

// ---- delayed disposal ----

void GemManager::SetDelayDisposeStone(Gemstone* gemstone, bool removeFromGrid, float maxDelayTime) {
  if (gemstone == nullptr) return;
  // If the board does not give the piece up, it is neither listed nor timed. This runs before the
  // duplicate tests, so a piece already waiting can still be taken off the board by a second call.
  if (removeFromGrid && !CellGridManager::RemoverGemstoneFromBord(gemstone, true)) return;
  // A piece already waiting keeps its first timer; a repeated call neither adds an entry nor
  // changes the delay.
  if (IsDelayGemstone(gemstone->InstanceId())) return;
  for (const GemstoneRef& g : delayDisposeStones)
    if (g.get() == gemstone) return;
  delayDisposeStones.emplace_back(gemstone);
  // With a delay of zero or less no timer starts, and the piece stays listed until
  // RemoveDelayDisposeStone is called for it elsewhere.
  if (maxDelayTime > 0.0f) {
    platform::Ref<GemManager> self(this);
    GemstoneRef piece(gemstone);
    // Both the manager and the piece may be gone when the timer fires, so the callback checks the
    // two references. The piece leaves the list before it is killed, and is killed even if the
    // manager no longer exists.
    gemstone->WaitTime(maxDelayTime, [self, piece] {
      Gemstone* held = piece.get();
      if (held == nullptr) return;
      if (GemManager* manager = self.get()) manager->RemoveDelayDisposeStone(held);
      held->KillSelf();
    });
  }
}

int32_t GemManager::GetCountInDelayDisposeGemstone(Const::GemstoneType type) const {
  // Entries whose piece has gone are skipped: a list of a rocket, a vanished piece and a bomb
  // gives 1 for Rocket.
  return static_cast<int32_t>(
      std::count_if(delayDisposeStones.begin(), delayDisposeStones.end(),
                    [type](const GemstoneRef& g) { return g.get() != nullptr && g->gemstoneType() == type; }));
}

// ---- forwards to the board controller ----

Gemstone* GemManager::CreateAndReplace(Gemstone* gem, int32_t tiledId, bool destory) {
  return gemController_ != nullptr ? gemController_->createAndReplace(gem, tiledId, destory) : nullptr;
}

Gemstone* GemManager::CreateAndReplace(platform::Vector2Int pos, int32_t tiledId, bool destory) {
  // An empty cell is not caught here; the null piece goes on to the controller.
  return CreateAndReplace(CellGridManager::GetGemstone(pos.x, pos.y, false, false), tiledId, destory);
}

void GemManager::ReplaceGemstone(int32_t column, int32_t row, Gemstone* gem) {
  if (gemController_ != nullptr) gemController_->ReplaceGemstone(column, row, gem, true);
}

void GemManager::DestroyGemstone(Gemstone* gem) {
  if (gemController_ != nullptr) gemController_->DestroyGemstone(gem);
}

Gemstone* GemManager::addItem(int32_t column, int32_t row, int32_t tiledId) {
  return gemController_ != nullptr ? gemController_->addItem(column, row, tiledId) : nullptr;
}

}  // namespace Vantor
