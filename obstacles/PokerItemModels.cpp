/*
 * Plays a card collection in which small stacks feed numbers to one big board in rising order. A
 * hit on a stack passes PokerHitStrategy only if PokerItemMgr says the board wants the top card;
 * the lost life raises LifeChange, and handleLifeChange pops the card and sends it through the
 * manager to the board. The board disposes itself after its last card. Boards and stacks cover
 * several cells, but only the main tile holds cards, has a view and clears the other cells. The
 * board's main tile must have run init before cards can fly, since that is where the manager
 * learns of it.
 */
#include "obstacles/PokerItemModels.h"

#include <memory>
#include <string>

#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEventType.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/RandomUtils.h"
#include "obstacles/ObstacleViews.h"
#include "platform/core/Listener.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Vector2Int;

namespace {

void Bind(Gemstone& piece, const char* viewName, const char* templateName) {
  if (!Global::ShowGemDisplay || !piece.CreateDisplayModel()) return;
  // Without a registered maker the piece keeps the view it has, and initDisplay still runs on it.
  if (auto view = ObstacleViews::Make(viewName)) piece.set_DisplayModel(std::move(view));
  piece.initDisplay(templateName, std::string(GameResourceManager::NEW_GEM_URL) + templateName + ".prefab", 0.0f);
}

// Offsets count from the main cell: with main at column 3, row 5, {2, 1} means column 5, row 6.
// Empty cells are skipped, and so is a lookup that returns main itself, whose removal its caller
// schedules.
void KillPartsLater(Gemstone& main, std::initializer_list<Vector2Int> offsets, float delay) {
  for (const Vector2Int offset : offsets)
    if (Gemstone* part = CellGridManager::GetGemstone(main.ColumnIndex() + offset.x, main.RowIndex() + offset.y, true, true);
        part != nullptr && part != &main)
      part->NormalDelayKillSelf(delay);
}

}  // namespace

// ---- manager ----

PokerItemMgr::PokerItemMgr() : itemType(static_cast<PokerItemType>(RandomUtils::Range(1, 5))) {}

// Null when there is no level, no controller or no such manager, so callers test the result.
PokerItemMgr* PokerItemMgr::Of() {
  GemManager* level = GemManager::Instance();
  GemController* controller = level != nullptr ? level->gemController() : nullptr;
  return controller != nullptr ? controller->GetSpecialItemMgr<PokerItemMgr>() : nullptr;
}

void PokerItemMgr::AfterUpdate(float dt) {
  // May end slightly below zero, which IsCD treats as over: 0.1 s with steps of 0.04 s lasts three
  // updates.
  if (cd > 0.0f) cd -= dt;
}

PokerBigItemModel* PokerItemMgr::BigItemModel() const { return dynamic_cast<PokerBigItemModel*>(bigItemModel.get()); }

void PokerItemMgr::set_BigItemModel(PokerBigItemModel* board) { bigItemModel = platform::Ref<Gemstone>(board); }

// The result says whether the attempt was made, not whether the board took the card: a number that
// is not next still starts the cool-down and returns true.
bool PokerItemMgr::TryFlyPoker(PokerItemType suit, int32_t number) {
  PokerBigItemModel* board = BigItemModel();
  if (board == nullptr || IsCD()) return false;
  if (number == board->GetCurrentNum()) board->HandleGetPoker(suit, number);
  cd = kCoolDown;
  return true;
}

bool PokerItemMgr::CanFlyPoker(int32_t number) const {
  const PokerBigItemModel* board = BigItemModel();
  if (IsCD() || board == nullptr) return false;
  return number == board->GetCurrentNum();
}

// ---- card board ----

void PokerBigItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::PokerBig);
  set_tiledId(tileId);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_isStaticItem(true);
  set_isAttackable(false);
  set_life(1);
  // The number wanted next, not the last one received, so the first card must be a 2.
  currentNum = 2;
  pokerList.clear();
  if (IsMainTiledId()) {
    // Only the main tile reports itself, so the manager refers to the cell that does the counting
    // and not to a side cell.
    if (PokerItemMgr* manager = PokerItemMgr::Of()) manager->set_BigItemModel(this);
    Bind(*this, "PokerBigDisplayModel", "PokerBigItem");
  } else {
    set_CreateDisplayModel(false);
  }
  hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  set_DamageConfig(&GemDamageConfig::DefaultConfig());
}

void PokerBigItemModel::HandleGetPoker(PokerItemType suit, int32_t number) {
  if (number != currentNum) return;
  pokerList.emplace_back(suit, number);
  ++currentNum;
  // Card 10 raises currentNum to 11, so the board breaks after nine cards, 2 to 10.
  if (currentNum > 10) {
    // init made the board unattackable, so the flag is lifted before it disposes itself.
    set_isAttackable(true);
    Dispose();
  }
}

void PokerBigItemModel::OnDispose() {
  NormalDelayKillSelf(1.2f);
  // Side cells stop here, so the hit is reported once and only the main cell schedules the other
  // five of the 3 by 2 block, with the same 1.2 s delay.
  if (!IsMainTiledId()) return;
  if (GemManager* level = GemManager::Instance()) level->hitCellItem(this);
  KillPartsLater(*this, {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, 1.2f);
}

// ---- card stack ----

std::vector<int32_t> PokerSmallItemModel::StackOf(int32_t tileId) {
  // The back of the list is the top card, so tile 235 gives 2, then 5, then 8. Together the three
  // stacks hold 2 to 10 once each, and the board's order makes them take turns: 235, 236, 237,
  // then 235 again.
  switch (tileId) {
    case 235: return {8, 5, 2};
    case 236: return {9, 6, 3};
    case 237: return {10, 7, 4};
    default: return {};
  }
}

void PokerSmallItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::PokerSmall);
  set_tiledId(tileId);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_isStaticItem(true);
  // One life per card; handleLifeChange relies on this to work out how many cards to pop.
  set_life(3);
  if (IsMainTiledId()) {
    // An upper cell gets no list, so its GetCurrentNum is 0, a number the board never wants.
    _itemNums = StackOf(tileId);
    Bind(*this, "PokerSmallDisplayModel", "PokerSmallItem");
  } else {
    set_CreateDisplayModel(false);
  }
  hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  DataModel().set_HitStrategy(std::make_unique<PokerHitStrategy>(this));
  set_DamageConfig(&GemDamageConfig::DefaultConfig());
  // A repeated init must not add a second listener, or each life change would be passed on twice.
  if (!listening_) {
    listening_ = true;
    DataModel().Event().AddEventListener(GemstoneEventType::LifeChange,
                                         platform::Listener<void(int32_t)>(this, &PokerSmallItemModel::handleLifeChange));
  }
}

void PokerSmallItemModel::handleLifeChange(int32_t life) {
  PokerItemMgr* manager = PokerItemMgr::Of();
  const PokerItemType suit = manager != nullptr ? manager->ItemType() : PokerItemType::Spade;
  const int32_t size = static_cast<int32_t>(_itemNums.size());
  // Pops until the stack is as high as the remaining life: 3 cards and life 2 send one card. A
  // card is popped whatever TryFlyPoker returns, which keeps the two counts equal.
  for (int32_t sent = 0; sent < size - life && !_itemNums.empty(); ++sent) {
    if (manager != nullptr) manager->TryFlyPoker(suit, _itemNums.back());
    _itemNums.pop_back();
  }
  // Passed on after the popping, so listeners on the piece already see the new top card.
  Event().Invoke(GemstoneEventType::LifeChange, life);
}

bool PokerSmallItemModel::CanWithNeighborMatchExplode(Gemstone* gem) {
  (void)gem;
  if (!IsMainTiledId()) return true;  // the upper cell passes the hit on to the lower one
  const PokerItemMgr* manager = PokerItemMgr::Of();
  // Checks only the cool-down; whether the number fits is decided later in
  // PokerHitStrategy::CanHit.
  return manager != nullptr && !manager->IsCD();
}

bool PokerSmallItemModel::GetIsTarget() {
  const PokerItemMgr* manager = PokerItemMgr::Of();
  return manager != nullptr && manager->CanFlyPoker(GetCurrentNum());
}

void PokerSmallItemModel::OnDispose() {
  NormalDelayKillSelf(0.0f);
  // The main cell also removes the cell above it; the upper cell returns here and does not report
  // a second hit.
  if (!IsMainTiledId()) return;
  if (GemManager* level = GemManager::Instance()) level->hitCellItem(this);
  KillPartsLater(*this, {{0, 1}}, 0.0f);
}

bool PokerHitStrategy::CanHit(GemstoneDataModel& model) {
  (void)model;
  const PokerItemMgr* manager = PokerItemMgr::Of();
  return manager != nullptr && smallItemModel != nullptr && manager->CanFlyPoker(smallItemModel->GetCurrentNum());
}

// Takes only the life; the card itself moves when the resulting LifeChange reaches
// handleLifeChange.
void PokerHitStrategy::DoBeHit(GemstoneDataModel& model) { model.DecLife(); }

}  // namespace Vantor
