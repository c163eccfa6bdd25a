// The board controller's board services: swaps and replacements, removal by damage, the board queries, the
// lists of items in use, input locks and combinations, the board shake and the lift above the interface.

#include <algorithm>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IComboItemContainer.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/PlayTexts.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

using platform::Vector3;
using GT = Const::GemstoneType;
using ST = Const::SwipeType;

namespace {

constexpr int32_t kTileNone = 0;
constexpr int32_t kTileEmpty = 13;
constexpr int32_t kTilePink = 5;

// The kinds that come down when the piece under them is cleared.
bool IsBirdTargetType(GT type) { return type == GT::Snail || type == GT::Wizard; }

// A disposed piece can still exist as an object, so a null test alone does not tell whether it
// still counts.
bool Live(Gemstone* piece) { return piece != nullptr && !piece->isDispose(); }

}  // namespace

// ---- moving and replacing pieces ----

void GemController::SwapGemstone(Gemstone* gem1, Gemstone* gem2, float swapDeltatime) {
  // Pieces already in use stay where they are; the call then does nothing at all.
  if (gem1 == nullptr || gem2 == nullptr || gem1->isUseing() || gem2->isUseing()) return;
  GemstoneRef first(gem1), second(gem2);
  // Each tween below heads for the indices its piece holds after this call, so the grid has to be
  // swapped first. A refused swap returns before any piece moves.
  if (!CellGridManager::SwapGemstone(gem1, gem2, false)) return;
  if (Gemstone* a = first.get())
    a->TweenPosition(a->ColumnIndex(), a->RowIndex(), getSwipeType(gem1, gem2), swapDeltatime);
  if (Gemstone* b = second.get())
    b->TweenPosition(b->ColumnIndex(), b->RowIndex(), getSwipeType(gem2, gem1), swapDeltatime);
}

void GemController::SwapGemstoneWithNull(Gemstone* gem, int32_t column, int32_t row, float swapDeltatime) {
  if (gem == nullptr || gem->isUseing()) return;
  CellGridInfo* from = CellGridManager::GetCellGrid(gem->ColumnIndex(), gem->RowIndex());
  CellGridInfo* to = CellGridManager::GetCellGrid(column, row);
  if (to == nullptr) return;
  // Taken from the indices the piece has before the move, so it must be worked out ahead of
  // SetGem.
  const ST swipe = getSwipeTypeByPos(gem->ColumnIndex(), gem->RowIndex(), column, row);
  // The old cell is emptied only if it still holds this piece; one that has been given to another
  // piece keeps it.
  if (from != nullptr && from->gem() == gem) from->RemoveGem(false);
  to->SetGem(gem);
  gem->TweenPosition(column, row, swipe, swapDeltatime);
}

ST GemController::getSwipeType(Gemstone* gem1, Gemstone* gem2) {
  if (gem1 == nullptr || gem2 == nullptr) return ST::None;
  return getSwipeTypeByPos(gem1->ColumnIndex(), gem1->RowIndex(), gem2->ColumnIndex(), gem2->RowIndex());
}

// Rows decide first and columns matter only within one row: from (2,3) to (5,3) is LeftToRight,
// while from (2,3) to (5,4) is BottomToTop. Two equal positions give LeftToRight.
ST GemController::getSwipeTypeByPos(int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
  if (r1 == r2) return c1 <= c2 ? ST::LeftToRight : ST::RightToLeft;
  return r1 <= r2 ? ST::BottomToTop : ST::TopToBottom;
}

// The cell comes from gem and not from targetGem, so gem must already carry the column and row it
// is to take.
void GemController::ReplaceGemstone(Gemstone* targetGem, Gemstone* gem) {
  if (targetGem == nullptr || gem == nullptr) return;
  targetGem->justDestroy();
  if (GemManager* manager = GemManager::Instance())
    manager->SendSpecialReplaceEvent(std::string(PlayTexts::GemController1), gem->gemstoneType(), gem->ColumnIndex(),
                                     gem->RowIndex());
  CellGridManager::ReplaceGemstone(gem->ColumnIndex(), gem->RowIndex(), gem);
}

void GemController::ReplaceGemstone(int32_t column, int32_t row, Gemstone* gem, bool destory) {
  if (gem == nullptr) return;
  // The test against gem keeps a piece that is put into its own cell from being destroyed. With
  // destory false the old piece is not destroyed here.
  if (destory)
    if (Gemstone* old = CellGridManager::GetGemstone(column, row, true, false); old != nullptr && old != gem)
      old->justDestroy();
  if (GemManager* manager = GemManager::Instance())
    manager->SendSpecialReplaceEvent(std::string(PlayTexts::GemController1), gem->gemstoneType(), column, row);
  CellGridManager::ReplaceGemstone(column, row, gem);
  // Unlike the overload above, the cell is given by the caller, so the piece is brought to that
  // position afterwards.
  gem->UpdatePosition(column, row);
}

Gemstone* GemController::createAndReplace(Gemstone* gem, int32_t tiledId, bool destory) {
  if (gem == nullptr) return nullptr;
  // Copied before anything changes, because ReplaceGemstone may destroy the piece that these
  // indices come from.
  const int32_t column = gem->ColumnIndex(), row = gem->RowIndex();
  Gemstone* piece = addItem(column, row, tiledId);
  // If addItem gives null, this call returns at once: the old piece stays on the board and the
  // caller gets null.
  ReplaceGemstone(column, row, piece, destory);
  return piece;
}

void GemController::DestroyGemstone(Gemstone* gem) {
  if (gem == nullptr) return;
  // The grid lets go of the piece before its scene object is destroyed, so no cell is left
  // pointing at it.
  CellGridManager::RemoverGemstone(gem);
  platform::Destroy(&gem->sceneObject());
}

// ---- removal by damage ----

bool GemController::RemoveGemstone(Gemstone* gem, Const::GemDamageType damageType) {
  // The result tells whether the hit was accepted, not whether the piece is gone: a piece with
  // life left also gives true.
  if (gem == nullptr || !gem->isAttackable() || gem->isDispose()) return false;
  GemManager* manager = GemManager::Instance();
  if (!gem->isItem()) {
    // A piece without a damage config takes every damage type; one with a config takes only the
    // types it allows.
    if (const GemDamageConfig* config = gem->DamageConfig(); config != nullptr && !config->GetTypeConfig(damageType))
      return false;
    DamageParams params;
    params.SourceGemstone = nullptr;
    params.SourceId = gem->TriggerInstanceId();
    params.SourcePosition = {0, 0};
    params.DamageType = damageType;
    // A piece with no trigger set reports Unknown, so the damage never carries None.
    params.TriggerType = gem->trigger() == Const::Trigger::None ? Const::Trigger::Unknown : gem->trigger();
    params.ExpandJelly = false;
    params.KillNeighbors = false;
    // Dispose may destroy the piece, so it is reached afterwards only through this reference,
    // which then gives null.
    GemstoneRef piece(gem);
    gem->Dispose(params);
    if (Gemstone* still = piece.get()) {
      // Only special pieces that were really disposed leave the manager's cell items; one that
      // survived the hit stays listed.
      if (!still->isNormal() && still->isDispose() && manager != nullptr) manager->RemoverCellItem(still);
      // A piece that outlives the hit has its trigger cleared, so the next hit does not reuse this
      // one's.
      if (still->life() > 0) still->ResetTrigger();
    }
    return true;
  }
  // Items are not disposed here but set off: the manager drops the item from its list and then
  // uses it. An item already in use is not started twice, yet the call still returns true.
  if (!gem->isUseing() && manager != nullptr) {
    manager->RemoverCellItem(gem);
    manager->AutoUseItem(gem);
  }
  return true;
}

// Takes the same path as the overload above, but hands the caller's parameters to Dispose
// unchanged and leaves the trigger of a surviving piece as it is.
bool GemController::RemoveGemstone(Gemstone* gem, const DamageParams& damageParams) {
  if (gem == nullptr || !gem->isAttackable() || gem->isDispose()) return false;
  GemManager* manager = GemManager::Instance();
  if (!gem->isItem()) {
    if (const GemDamageConfig* config = gem->DamageConfig();
        config != nullptr && !config->GetTypeConfig(damageParams.DamageType))
      return false;
    GemstoneRef piece(gem);
    gem->Dispose(damageParams);
    if (Gemstone* still = piece.get(); still != nullptr && !still->isNormal() && still->isDispose() && manager)
      manager->RemoverCellItem(still);
    return true;
  }
  if (!gem->isUseing() && manager != nullptr) {
    manager->RemoverCellItem(gem);
    manager->AutoUseItem(gem);
  }
  return true;
}

bool GemController::RemoveGemstoneByNeighbor(Gemstone* gem, Gemstone* neighbor) {
  if (gem == nullptr || neighbor == nullptr) return false;
  const GemDamageConfig* config = gem->DamageConfig();
  // Without a config the piece's own answer is returned. With one, Normal damage must be allowed,
  // and the result is then true whatever DisposeByNeighbor answers.
  if (config == nullptr) return gem->DisposeByNeighbor(neighbor);
  if (!config->GetTypeConfig(Const::GemDamageType::Normal)) return false;
  gem->DisposeByNeighbor(neighbor);
  return true;
}

// ---- queries ----

Gemstone* GemController::GetGemstone(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill) const {
  return CellGridManager::GetGemstone(column, row, ignoreOcclude, includeNewFill);
}

std::vector<Gemstone*> GemController::GetNeighbors(Gemstone* gem) const {
  Gemstone* found[4];
  const size_t count = GetNeighborsInto(gem, found);
  return std::vector<Gemstone*>(found, found + count);
}

// Fills out in the order left, right, row below, row above and returns how many entries were
// written; the slots past that count stay uninitialised. Directions without a piece leave no gap,
// so an index does not identify a direction.
size_t GemController::GetNeighborsInto(Gemstone* gem, Gemstone* (&out)[4]) const {
  if (gem == nullptr) return 0;
  size_t count = 0;
  const int32_t c = gem->ColumnIndex(), r = gem->RowIndex();
  for (auto [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
    // An ice cream piece covering the neighbouring cell is taken in place of the gem there, so
    // each direction yields one piece at most.
    Gemstone* piece = CellGridManager::GetCellItemIcecream(c + dc, r + dr);
    if (piece == nullptr) piece = CellGridManager::GetGemstone(c + dc, r + dr, false, false);
    if (piece != nullptr) out[count++] = piece;
  }
  return count;
}

std::vector<CellGridInfo*> GemController::GetNeighborGrids(Gemstone* gem) const {
  std::vector<CellGridInfo*> out;
  if (gem == nullptr) return out;
  const int32_t c = gem->ColumnIndex(), r = gem->RowIndex();
  // Cells count even when they hold no piece; only directions without a cell are left out.
  for (auto [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
    if (CellGridInfo* cell = CellGridManager::GetCellGrid(c + dc, r + dr)) out.push_back(cell);
  return out;
}

Gemstone* GemController::GetTargetGemstone(int32_t x, int32_t y) const {
  CellGridInfo* cell = CellGridManager::GetCellGrid(x, y);
  if (cell == nullptr) return nullptr;
  // The order is the priority: the first live layer is the one that gets hit, so a chained gem
  // yields its chain and not the gem.
  for (const GemstoneRef* layer : {&cell->chain, &cell->icecream, &cell->windupPaint, &cell->glass})
    if (Live(layer->get())) return layer->get();
  // A CameraLock is a target only while it stops the fill; otherwise the search goes on to the
  // main piece.
  for (const GemstoneRef& other : cell->others)
    if (Gemstone* piece = other.get(); Live(piece) && piece->gemstoneType() == GT::CameraLock && piece->isStopFill())
      return piece;
  // A live Bird ends the search with null, so grass in the same cell is not offered either.
  if (Gemstone* main = cell->gem(); Live(main)) return main->gemstoneType() == GT::Bird ? nullptr : main;
  if (Live(cell->grass.get())) return cell->grass.get();
  return nullptr;
}

Gemstone* GemController::GetUnfinishTargetGemstone(int32_t column, int32_t row, bool sourceJelly) const {
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr || cell->windupPaint) return nullptr;
  // The layers are tried from chain to grass, and the first one that still counts towards a target
  // is returned.
  for (Gemstone* piece : {cell->chain.get(), cell->icecream.get(), cell->glass.get(), cell->gem(), cell->grass.get()})
    if (isVaildTarget(piece)) return piece;
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr && manager->TargetDataIsContains(GT::Marble)) {
    const bool hasJelly = static_cast<bool>(cell->jelly);
    // A marble spreads jelly: a cell on the other side of the jelly line from the source counts.
    if (sourceJelly != hasJelly && cell->gem() != nullptr) return cell->gem();
  }
  // A bird standing above comes down once this cell is cleared.
  Gemstone* above = CellGridManager::GetGemstone(column, row + 1, true, false);
  // With nothing directly above, the column is searched upwards for the nearest piece. For row 3
  // with rows 4 and 5 empty and a wanted Snail in row 6, the gem in row 3 is returned, since that
  // is the piece to clear.
  if (above == nullptr || above->gemstoneType() == GT::None) {
    above = nullptr;
    for (int32_t r = row + 2; r < CellGridManager::rowNum && above == nullptr; ++r)
      if (Gemstone* piece = CellGridManager::GetGemstone(column, r, false, false);
          piece != nullptr && piece->gemstoneType() != GT::None)
        above = piece;
  }
  if (cell->gem() != nullptr && above != nullptr && IsBirdTargetType(above->gemstoneType()) && isVaildTarget(above))
    return cell->gem();
  return nullptr;
}

bool GemController::isVaildTarget(Gemstone* gem) const {
  if (gem == nullptr) return false;
  GemManager* manager = GemManager::Instance();
  // The level's target list is asked only for live pieces; a disposed one can still count through
  // IsTarget.
  if (Live(gem) && manager != nullptr && manager->TargetDataIsContains(gem->gemstoneType())) return true;
  return IsTarget(gem);
}

bool GemController::IsTarget(Gemstone* gem) const {
  if (gem == nullptr) return false;
  // The piece's own answer first (by default: it is not a new fill and its type, or the type it collects for,
  // is an open target of the level); then the managers of the kinds that count on their own.
  if (gem->GetIsTarget()) return true;
  for (const auto& manager : specialItemMgrs)
    if (manager->IsTarget(gem)) return true;
  return false;
}

bool GemController::IsSelectable(Gemstone* gem) const {
  if (gem == nullptr) return false;
  CellGridInfo* cell = CellGridManager::GetCellGrid(gem->ColumnIndex(), gem->RowIndex());
  return cell != nullptr && cell->IsGemstoneSelectable(gem);
}

// Counts normal pieces by type over the whole board, wherever they stand. True therefore means
// that three of a kind exist, not that they are adjacent.
bool GemController::CanMatch() const {
  std::map<GT, int32_t> counts;
  for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c) {
      CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
      // Pieces under a mask cannot be used for a match, so they are not counted.
      if (cell == nullptr || cell->GetTopHasMaskItem()) continue;
      Gemstone* piece = cell->gem();
      if (piece == nullptr || !piece->isNormal()) continue;
      if (++counts[piece->gemstoneType()] >= 3) return true;
    }
  return false;
}

bool GemController::GetCanFlyToTheGrid(CellGridInfo* cell, int32_t tiledId) const {
  if (cell == nullptr) return false;
  const int32_t c = cell->ColumnIndex(), r = cell->RowIndex();
  if (CellGridManager::isFillIndex(c, r) || cell->FreezeTime() > 0.0f) return false;
  Gemstone* main = cell->gem();
  // A cell without a main piece accepts any tile; the checks below only protect a piece that would
  // be replaced.
  if (main == nullptr) return true;
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr && manager->checkIsInPropsGroup(main)) return false;
  if (!main->isNormal() || main->tiledId() == kTileEmpty || main->tiledId() == kTileNone) return false;
  // Flying a tile onto an equal one would change nothing.
  if (main->tiledId() == tiledId) return false;
  // Pink pieces are kept while the level still wants some, so a flight does not use up a target.
  if (main->tiledId() == kTilePink && manager != nullptr && manager->GetTargetDataByType(GT::Pink) > 0) return false;
  if (cell->GetTopHasMaskItem() || main->DataModel().GetLock() || main->isMoveing() || main->isItem()) return false;
  return true;
}

bool GemController::GetCanFlyToTheGrid(CellGridInfo* cell, GT gemstoneType) const {
  if (cell == nullptr) return false;
  const int32_t c = cell->ColumnIndex(), r = cell->RowIndex();
  if (CellGridManager::isFillIndex(c, r) || cell->FreezeTime() > 0.0f) return false;
  // These two are looked up in the whole cell and before the test for a missing main piece, so a
  // Trap or a piece of the same type blocks the flight even when the main slot is empty.
  if (cell->GetGemstoneByType(GT::Trap) != nullptr || cell->GetGemstoneByType(gemstoneType) != nullptr) return false;
  Gemstone* main = cell->gem();
  if (main == nullptr) return true;
  GemManager* manager = GemManager::Instance();
  if ((manager != nullptr && manager->checkIsInPropsGroup(main)) || !main->isNormal()) return false;
  return main->tiledId() != kTileNone && main->tiledId() != kTileEmpty && !cell->GetTopHasMaskItem() &&
         !main->DataModel().GetLock() && !main->isMoveing();
}

// ---- items in use, input locks, combinations ----

void GemController::addUsingGemstone(Gemstone* stone) {
  if (stone == nullptr) return;
  // Each piece is listed once, which is why removeUsingGemstone can stop at the first match.
  for (const GemstoneRef& s : usingItemStones)
    if (s.get() == stone) return;
  usingItemStones.emplace_back(stone);
}

bool GemController::removeUsingGemstone(Gemstone* stone) {
  if (stone == nullptr) return false;
  auto it = std::find_if(usingItemStones.begin(), usingItemStones.end(),
                         [stone](const GemstoneRef& s) { return s.get() == stone; });
  if (it == usingItemStones.end()) return false;
  usingItemStones.erase(it);
  return true;
}

bool GemController::hasUsingItem(GT gemstoneType) const {
  return hasUsingItem([gemstoneType](Gemstone* g) { return g->gemstoneType() == gemstoneType; });
}

bool GemController::hasUsingItem(const std::function<bool(Gemstone*)>& filter) const {
  if (!filter) return false;
  // References to destroyed pieces may remain in the list; they are passed over, so the filter
  // never receives null.
  for (const GemstoneRef& s : usingItemStones)
    if (Gemstone* g = s.get(); g != nullptr && filter(g)) return true;
  return false;
}

// The result holds plain pointers, good only as long as the pieces live; use it at once rather
// than storing it.
std::vector<Gemstone*> GemController::GetUsingGemstones() const {
  std::vector<Gemstone*> out;
  for (const GemstoneRef& s : usingItemStones)
    if (Gemstone* g = s.get()) out.push_back(g);
  return out;
}

std::vector<Gemstone*> GemController::GetUsingGemstonesByType(GT type) const {
  std::vector<Gemstone*> out;
  for (const GemstoneRef& s : usingItemStones)
    if (Gemstone* g = s.get(); g != nullptr && g->gemstoneType() == type) out.push_back(g);
  return out;
}

void GemController::AddUsingItemLock(Gemstone* item) {
  if (item == nullptr) return;
  // Locks are not counted: adding the same item twice and removing it once frees it.
  for (const GemstoneRef& s : usingItemLock)
    if (s.get() == item) return;
  usingItemLock.emplace_back(item);
}

void GemController::RemoveUsingItemLock(Gemstone* item) {
  if (item == nullptr) return;
  std::erase_if(usingItemLock, [item](const GemstoneRef& s) { return s.get() == item; });
}

bool GemController::IsHasItemLock() const {
  // A destroyed piece gives its lock back.
  return std::any_of(usingItemLock.begin(), usingItemLock.end(), [](const GemstoneRef& s) { return s.get(); });
}

void GemController::addComboItemContainer(IComboItemContainer* container) {
  // The container is kept as a plain pointer and called on each update, so it must be removed
  // before it is destroyed. Adding it twice makes it update twice, and each removal takes off one
  // entry.
  if (container != nullptr) comboItemContainers.push_back(container);
}

void GemController::removeComboItemContainer(IComboItemContainer* container) {
  auto it = std::find(comboItemContainers.begin(), comboItemContainers.end(), container);
  if (it != comboItemContainers.end()) comboItemContainers.erase(it);
}

void GemController::UpdateComboItemContainer(float dt) {
  // Running backwards lets a container remove itself during its step without another being
  // skipped. If the step at index 3 of four removes three entries, indices 2 and 1 are passed over
  // and index 0 is still updated.
  for (size_t i = comboItemContainers.size(); i-- > 0;) {
    if (i >= comboItemContainers.size()) continue;  // an earlier step took more than itself off
    comboItemContainers[i]->UpdateFrame(dt);
  }
}

// ---- presentation ----

void GemController::ShakeScreen(float multiple, int32_t shakeNum, float shakeInterval) {
  // A shake requested while another runs is dropped, so start below is never read from a board in
  // mid-shake.
  if (isShakeScccreen || !checkerboard) return;
  isShakeScccreen = true;
  // A negative count asks for a random one; zero is kept and leaves only the closing move.
  if (shakeNum < 0) shakeNum = RandomUtils::Range(1, 5);
  platform::Transform& root = checkerboard->transform();
  const Vector3 start = root.localPosition();
  // Longer shakes start weaker: with multiple 1, three steps begin at 0.25 and four at 0.2.
  const float base = (shakeNum < 4 ? 0.25f : 0.2f) * multiple;
  shakeSequence = platform::Tweens::NewSequence();
  for (int32_t i = 0; i < shakeNum; ++i) {
    // The strength falls step by step but not below 0.1. Four steps with multiple 1 give 0.2,
    // 0.15, 0.1 and 0.1, the last raised from 0.05. The first step is exempt from that floor.
    const float a =
        i == 0 ? base : std::max(0.1f, base * static_cast<float>(shakeNum - i) / static_cast<float>(shakeNum));
    const float s = RandomUtils::Range(0.0f, 1.0f);
    const float t = RandomUtils::Range(0.0f, 1.0f);
    const float u = RandomUtils::Range(0.5f, 1.0f);
    const float v = RandomUtils::Range(0.5f, 1.0f);
    // One random number picks the sign and another the size, so each axis moves by at least half
    // of a. With a at 0.2, s at 0.7 and u at 0.6, the board goes 0.12 to the right.
    const float x = s > 0.5f ? u : -u;
    const float y = t > 0.5f ? v : -v;
    // Each target is measured from start and not from the previous step, so the offsets do not add
    // up.
    shakeSequence->Append(
        platform::Tweens::LocalMove(root, start + Vector3(a * x, a * y, 0.0f), platform::TweenDef(shakeInterval)));
  }
  shakeSequence->Append(platform::Tweens::LocalMove(root, start, platform::TweenDef(shakeInterval)));
  // The callback may run after the controller is gone. This token must be tested before any member
  // is touched through this.
  std::weak_ptr<bool> alive = alive_;
  shakeSequence->OnComplete([this, alive] {
    if (alive.expired()) return;
    if (checkerboard) {
      // The board ends at its computed home position, whatever start was: seven columns give x =
      // 1.2, nine give 0.
      checkerboard->transform().set_localPosition(
          {static_cast<float>(9 - columnNum) * 0.6f, normalCheckBordYPos, 0.0f});
      checkerboard->transform().set_localScale({1.0f, 1.0f, 1.0f});
    }
    isShakeScccreen = false;
  });
}

void GemController::MakeBoardTop(bool value) {
  if (!gameObject) return;
  platform::Transform& t = gameObject->transform();
  // The flag makes repeated calls harmless: a second lift would otherwise save the lifted position
  // as the original one.
  if (value && !isBoardOnTop) {
    isBoardOnTop = true;
    originalPos = t.position();
    // Going through viewport coordinates puts the board at the matching screen spot in the
    // interface's world, so it appears to stay in place; only the depth is set to a fixed value.
    const Vector3 viewport = InterfaceUtils::WorldToViewportPoint(originalPos);
    const Vector3 ui = InterfaceUtils::ViewportToUIWorldPoint(viewport);
    t.set_position({ui.x, ui.y, 10.0f});
  } else if (!value && isBoardOnTop) {
    isBoardOnTop = false;
    // Returns to the position saved at the lift, so any move made while the board was on top is
    // discarded.
    t.set_position(originalPos);
  }
}

}  // namespace Vantor
