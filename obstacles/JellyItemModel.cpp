/*
 * Sets up the jelly piece and decides where jelly spreads. Matches, combos, item swaps, removed
 * pieces and hits on empty cells reach the manager as messages or calls; each handler checks its
 * own condition and then hands the cell to ExpandJelly, the one place that makes new jelly.
 * ExpandJelly also keeps two records: coverGrids for the jellied cells and newGrids for those
 * added since the last PreUpdate. AfterUpdate uses newGrids to have the new jellies and their
 * neighbours redraw, so PreUpdate must come before a frame's spreading and AfterUpdate behind it.
 */
#include "obstacles/JellyItemModel.h"

#include <string>

#include "assets/DataManager.h"
#include "assets/EventMsg.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/core/Ref.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using Trigger = Const::Trigger;
using platform::Vector2Int;
namespace T = ObstaclesTexts;

namespace {

// The jelly's view draws behind the main piece.
constexpr float kJellyViewOrder = -1.0f;

// A cell and its eight neighbours in the order their jellies are told to redraw.
constexpr int32_t kRedrawOrder[9][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

bool IsBooster(Trigger trigger) {
  return trigger == Trigger::Hammer || trigger == Trigger::Arrow || trigger == Trigger::Cannon;
}

bool IsGemOrItem(const Gemstone* piece) { return piece != nullptr && (piece->isNormal() || piece->isItem()); }

// Reads the grid itself, while IsCovered reads the manager's record, which is filled by BoardInit
// and ExpandJelly.
bool CellHasJelly(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  return cell != nullptr && cell->jelly.get() != nullptr;
}

}  // namespace

// ---- the jelly ----

void JellyItemModel::init(int32_t tileId) {
  // The base goes first so that the values set below are the ones that stand.
  Gemstone::init(tileId);
  set_gemstoneType(GT::Marble);
  set_tiledId(tileId);
  set_life(1);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_isStaticItem(true);
  set_isCellItem(true);
  set_isAttackable(false);
  if (Global::ShowGemDisplay && CreateDisplayModel()) {
    // Without a registered view the display is still initialised, just with no display model set
    // here.
    if (std::unique_ptr<IDisplayModel> view = ObstacleViews::Make(T::JellyDisplayModel))
      set_DisplayModel(std::move(view));
    const std::string name(T::JellyItem);
    initDisplay(name, std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab", kJellyViewOrder);
  }
  // A repeated init must not subscribe again, or one message would raise "BoardInit" several
  // times.
  if (!boardInitListening_) {
    boardInitListening_ = true;
    subcrieEvents.push_back(platform::Messenger::Default().Subscribe<std::string>(
        std::string(EventMsg::GemstoneInitFinish), platform::Ref<platform::Object>(this),
        [this](const std::string&) { Event().Invoke(GemstoneEventType::BoardInit); }));
  }
}

void JellyItemModel::HandleExpand() { Event().Invoke(GemstoneEventType::GemstoneNew); }

// ---- the manager ----

JellyItemManager::JellyItemManager() {
  // The four handlers capture `this`, so the subscriptions may not outlive the manager; the
  // destructor ends them through Dispose.
  auto& messenger = platform::Messenger::Default();
  expandSubscription_ = messenger.Subscribe<Vector2Int>(std::string(EventMsg::ExpandJelly),
                                                        [this](const Vector2Int& cell) { ExpandJelly(cell); });
  matchSubscription_ = messenger.Subscribe<std::vector<GemstoneRef>>(
      std::string(EventMsg::MatchKillGemstone),
      [this](const std::vector<GemstoneRef>& gemstones) { OnMatchKillGemstone(gemstones); });
  comboSubscription_ = messenger.Subscribe<ComboItemGroupPtr>(
      std::string(EventMsg::CombomItemTrigger), [this](const ComboItemGroupPtr& group) { OnComboItemTrigger(group); });
  swapSubscription_ = messenger.Subscribe<ItemSwapArgs>(std::string(EventMsg::ItemSwap),
                                                        [this](const ItemSwapArgs& args) { OnItemSwap(args); });
}

JellyItemManager::~JellyItemManager() { Dispose(); }

// Unique just for cells inside the grid. With 9 columns, (3,2) gives 21, but (-1,1) and (8,0) both
// give 8; that is why IsCovered and NotifyUpdateShow test isInGrid first.
int32_t JellyItemManager::Key(int32_t column, int32_t row) { return column + row * CellGridManager::columnNum; }

bool JellyItemManager::IsCovered(int32_t column, int32_t row) const {
  if (!CellGridManager::isInGrid(column, row)) return false;
  return coverGrids.contains(Key(column, row));
}

// Rebuilds the record from the grid, so jelly placed with the board counts as covered without
// passing through ExpandJelly.
void JellyItemManager::BoardInit() {
  coverGrids.clear();
  for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      if (CellHasJelly(c, r)) coverGrids[Key(c, r)] = Vector2Int(c, r);
}

void JellyItemManager::PreUpdate(float) { newGrids.clear(); }

void JellyItemManager::AfterUpdate(float) {
  // Starts the once-per-frame filter afresh. New jelly at (2,2) and (3,2) asks for 18 redraws, but
  // the two 3 by 3 blocks share 6 cells, so at most 12 go out.
  notifyIndex.clear();
  for (const Vector2Int& cell : newGrids)
    for (const auto& offset : kRedrawOrder) NotifyUpdateShow(cell.x + offset[0], cell.y + offset[1]);
}

void JellyItemManager::NotifyUpdateShow(int32_t x, int32_t y) {
  if (!CellGridManager::isInGrid(x, y)) return;
  // insert reports false for a key already present, which drops the repeat. A cell without jelly
  // is marked too, sparing a second lookup.
  if (!notifyIndex.insert(Key(x, y)).second) return;
  const CellGridInfo* cell = CellGridManager::GetCellGrid(x, y);
  if (Gemstone* jelly = cell != nullptr ? cell->jelly.get() : nullptr)
    jelly->Event().Invoke(GemstoneEventType::UpdateShow);
}

void JellyItemManager::Dispose() {
  expandSubscription_.Dispose();
  matchSubscription_.Dispose();
  comboSubscription_.Dispose();
  swapSubscription_.Dispose();
}

// All refusals come before addItem, so a false return leaves the grid and both records as they
// were. Handlers may therefore pass cells that are already jellied or off the board.
bool JellyItemManager::ExpandJelly(Vector2Int at) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(at.x, at.y);
  if (cell == nullptr || cell->jelly.get() != nullptr) return false;
  Gemstone* main = cell->gem();
  // A main piece with tile id 0 refuses the jelly, while a cell with no main piece at all can take
  // it.
  if (main != nullptr && main->tiledId() == 0) return false;
  // A live cover keeps the jelly out; one already breaking lets it in.
  if (Gemstone* top = cell->GetTopGemstone(); top != nullptr && !top->isDispose()) return false;
  // For a static piece the table is asked about its main gemstone, or about the piece itself when
  // it has none. Only a row with destructible 0 refuses; a tile without a row lets the jelly in.
  if (main != nullptr && main->isStaticItem() && main->tiledId() != 0) {
    Gemstone* owner = main->GetMainGemstone();
    if (owner == nullptr) owner = main;
    const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
    const MechanismData* data = mechanism != nullptr ? mechanism->GetData(owner->tiledId()) : nullptr;
    if (data != nullptr && data->destructible == 0) return false;
  }
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return false;
  Gemstone* jelly = manager->addItem(at.x, at.y, JellyItemModel::kTile);
  if (jelly == nullptr) return false;
  // The jelly is put in its cell and recorded before the hit is reported and "GemstoneNew" is
  // raised, so listeners to either find the new state.
  CellGridManager::SetCellItem(at.x, at.y, jelly);
  coverGrids[Key(at.x, at.y)] = at;
  newGrids.push_back(at);
  manager->hitCellItem(jelly);
  if (auto* model = dynamic_cast<JellyItemModel*>(jelly)) model->HandleExpand();
  return true;
}

// Takes the cell from the removed piece, so its column and row must still be valid when this is
// called.
void JellyItemManager::ExpandIfDry(Gemstone* removed) {
  if (!IsGemOrItem(removed)) return;
  const Vector2Int at(removed->ColumnIndex(), removed->RowIndex());
  if (!CellHasJelly(at.x, at.y)) ExpandJelly(at);
}

// The cause is picked in a fixed order: source piece, then source position, then booster. The
// first that applies decides alone, so a source piece that is not an item spreads nothing, even if
// a position or a booster trigger is given as well. Whether the source stood on jelly is not
// tested here; the caller's ExpandJelly flag has to carry that.
void JellyItemManager::OnGemstoneDispose(Gemstone* gemstone, DamageParams damageParams) {
  if (gemstone == nullptr || !damageParams.ExpandJelly) return;
  if (Gemstone* source = damageParams.SourceGemstone.get()) {
    if (source->isItem()) ExpandIfDry(gemstone);
  } else if (damageParams.SourcePosition.x >= 0 && damageParams.SourcePosition.y >= 0) {
    ExpandIfDry(gemstone);
  } else if (IsBooster(damageParams.TriggerType)) {
    if (IsGemOrItem(gemstone)) ExpandJelly({gemstone->ColumnIndex(), gemstone->RowIndex()});
  }
}

// With no piece removed, the source cell is tested here: a booster spreads regardless, anything
// else needs jelly under its source. The grid test comes first because the source may lie outside
// the board.
void JellyItemManager::OnEmptyGridDispose(Vector2Int pos, Trigger trigger, Vector2Int source) {
  if (IsBooster(trigger) || (CellGridManager::isInGrid(source.x, source.y) && CellHasJelly(source.x, source.y)))
    ExpandJelly(pos);
}

void JellyItemManager::OnLightSphereSelectGemstone(Gemstone* lightsphere, Gemstone* selected) {
  if (lightsphere == nullptr || selected == nullptr) return;
  const GT type = lightsphere->gemstoneType();
  if (type != GT::LightSphere && type != GT::SuperLightSphere) return;
  // The sphere's own cell decides, so each piece it selects passes the jelly on separately.
  if (CellHasJelly(lightsphere->ColumnIndex(), lightsphere->RowIndex()))
    ExpandJelly({selected->ColumnIndex(), selected->RowIndex()});
}

// Needs two passes, because a jellied cell found late in the list also counts for the gems before
// it. For a match on (2,4), (3,4) and (4,4) with jelly at (3,4), the first pass stops at the
// second gem; the second pass jellies the two outer cells, and ExpandJelly refuses the middle one.
void JellyItemManager::OnMatchKillGemstone(const std::vector<GemstoneRef>& gemstones) {
  bool touched = false;
  for (const GemstoneRef& ref : gemstones) {
    const Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    if (IsCovered(gem->ColumnIndex(), gem->RowIndex())) touched = true;
    // A gem swapped out of a jellied cell brings the jelly along: its partner stands there now.
    if (const Gemstone* partner = gem->isSwaping() ? gem->swapGemstone() : nullptr;
        partner != nullptr && IsCovered(partner->ColumnIndex(), partner->RowIndex()))
      touched = true;
    if (touched) break;
  }
  if (!touched) return;
  for (const GemstoneRef& ref : gemstones)
    if (const Gemstone* gem = ref.get()) ExpandJelly({gem->ColumnIndex(), gem->RowIndex()});
}

void JellyItemManager::OnComboItemTrigger(const ComboItemGroupPtr& group) {
  if (!group) return;
  Gemstone* a = group->Gemstone1();
  Gemstone* b = group->Gemstone2();
  if (a == nullptr || b == nullptr) return;
  // Both cells are read before either spreads, so the answer for one cannot be changed by jelly
  // just made for the other.
  const bool jellyA = CellHasJelly(a->ColumnIndex(), a->RowIndex());
  const bool jellyB = CellHasJelly(b->ColumnIndex(), b->RowIndex());
  // Two dry cells spread nothing; with one jellied, the other receives jelly.
  if (!jellyA && !jellyB) return;
  if (!jellyA) ExpandJelly({a->ColumnIndex(), a->RowIndex()});
  if (!jellyB) ExpandJelly({b->ColumnIndex(), b->RowIndex()});
}

void JellyItemManager::OnItemSwap(const ItemSwapArgs& args) {
  Gemstone* item = args.ItemGemstone.get();
  if (item == nullptr || !item->isItem()) return;
  // The test uses the cell the item left, and the jelly goes to the cell it stands on now. A plain
  // gem does not carry jelly this way; its case is handled in OnMatchKillGemstone.
  if (CellHasJelly(args.FromPos.x, args.FromPos.y)) ExpandJelly({item->ColumnIndex(), item->RowIndex()});
}

}  // namespace Vantor
