/*
 * Ties batteries to the diamonds that wait for them. The manager's BoardInit groups battery
 * instance ids by diamond tile and gives each diamond its list. A battery listens to the dispose
 * events of the pieces covering its cells; when the last awaited one goes, it either broadcasts
 * BatteryFly or collects itself. Collect sends BatteryCollect through the global event manager,
 * and a diamond holding that id strikes it off and finishes once its list is empty. The lists must
 * therefore be handed out before the first battery is collected.
 */
#include "components/GreenDiamondItem.h"

#include <algorithm>
#include <map>
#include <string>

#include "assets/DataManager.h"
#include "assets/MechanismDataConfig.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "foundation/EventMgr.h"
#include "platform/core/Log.h"
#include "play/GemController.h"

namespace Vantor {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using platform::Ref;

namespace {

constexpr const char* kNoListenTarget = "Battery No Listen Target";
constexpr const char* kOutOfList = "Receive gemstone dispose out of list";
constexpr const char* kNoDiamondView = "No GreenDiamondDisplayComponent!";
constexpr const char* kBatteryView = "BatteryDisplayComponent";
constexpr const char* kDiamondView = "GreenDiamondDisplayComponent";
// The same tiles that DiamondTileOf returns. A diamond tile missing here is skipped by BoardInit
// and gets no battery list.
constexpr int32_t kDiamondTiles[] = {1107, 1114, 1115};

GreenDiamondItemManager* Manager() {
  GemController* board = GemController::Instance();
  return board != nullptr ? board->GetSpecialItemMgr<GreenDiamondItemManager>() : nullptr;
}

bool HasComponentNamed(const GemstoneEntity& piece, const char* name) {
  for (const auto& component : piece.Components())
    if (component && component->Name() == name) return true;
  return false;
}

// The cells of a multi-cell piece: its own and those of its connected parts.
std::vector<platform::Vector2Int> PieceCells(const Gemstone& piece) {
  // The piece's own cell comes first and the offsets follow in config order; Collect relies on
  // this to pair cells[i] with part tile i - 1. A piece at (4, 2) with the offset (0, 1) gives (4,
  // 2), (4, 3). Without config data the own cell is the whole list.
  std::vector<platform::Vector2Int> cells{{piece.ColumnIndex(), piece.RowIndex()}};
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  if (const auto* offsets = mechanism != nullptr ? mechanism->GetConnectGrids(piece.tiledId()) : nullptr)
    for (const GridPoint& offset : *offsets) cells.push_back({piece.ColumnIndex() + offset.x, piece.RowIndex() + offset.y});
  return cells;
}

}  // namespace

// ---- the battery ----

BatteryItemComponent::BatteryItemComponent()
    : GemstoneComponent("BatteryItemComponent"),
      boardInit_([this] { OnBoardInit(); }),
      moveStep_([this] { OnMoveStepFinish(); }),
      coverDispose_([this](Ref<Gemstone> piece, DamageParams params) { OnCoverDispose(piece, params); }) {}

// Both registrations call back into this object, so they must end with it even if OnDetach did not
// run. After OnDetach the flag is false and the watch list empty, which leaves nothing to do here.
BatteryItemComponent::~BatteryItemComponent() {
  if (listening_) Event::EventMgr::Instance().UnListenEvent("MoveStepFinish", moveStep_);
  Unwatch();
}

bool BatteryItemComponent::IsVerticalTile(int32_t tiledId) {
  return tiledId == 1111 || tiledId == 1116 || tiledId == 1118;
}

void BatteryItemComponent::OnAttach() {
  AddEventListener(E::BoardInit, boardInit_);
  // The flag keeps a repeated attach from registering for the global event twice.
  if (!listening_) Event::EventMgr::Instance().ListenEvent("MoveStepFinish", moveStep_);
  listening_ = true;
}

void BatteryItemComponent::OnDetach() {
  RemoveEventListener(E::BoardInit, boardInit_);
  if (listening_) Event::EventMgr::Instance().UnListenEvent("MoveStepFinish", moveStep_);
  listening_ = false;
  Unwatch();
}

void BatteryItemComponent::OnBoardInit() {
  Unwatch();
  // Unwatch leaves the ids alone. If they stayed, WatchPiece would take each cover for one already
  // known and not listen to it again.
  _upperGemstoneIds.clear();
  Watch();
  if (_upperGemstoneIds.empty()) platform::Log::Warning(kNoListenTarget);
}

void BatteryItemComponent::OnMoveStepFinish() {
  // Covers can reach the cells after board init, so every finished move step scans again. New ones
  // lengthen the wait; known ones are skipped by WatchPiece.
  if (!freed_) Watch();
}

void BatteryItemComponent::Watch() {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr || freed_) return;
  for (const platform::Vector2Int& at : PieceCells(*self)) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(at.x, at.y);
    if (cell == nullptr) continue;
    WatchPiece(cell->grass.get());
    // A movable main piece does not hold the battery back; only a static one counts as a cover.
    if (Gemstone* main = cell->gem(); main != nullptr && main->isStaticItem()) WatchPiece(main);
  }
}

void BatteryItemComponent::WatchPiece(Gemstone* piece) {
  // The battery can turn up in its own cells. Watching itself, it would wait for its own disposal.
  if (piece == nullptr || piece == gemstoneEntity || piece->isDestroy) return;
  const int32_t id = piece->InstanceId();
  // A cover that spans two of the battery's cells is met twice in one scan, and again in later
  // scans; the id test keeps it to one entry and one listener.
  if (std::find(_upperGemstoneIds.begin(), _upperGemstoneIds.end(), id) != _upperGemstoneIds.end()) return;
  _upperGemstoneIds.push_back(id);
  watched_.emplace_back(piece);
  piece->OnDisposeEvent.Add(coverDispose_);
}

void BatteryItemComponent::Unwatch() {
  for (const GemstoneRef& ref : watched_)
    if (Gemstone* piece = ref.get()) piece->OnDisposeEvent.Remove(coverDispose_);
  watched_.clear();
}

void BatteryItemComponent::OnCoverDispose(Ref<Gemstone> piece, DamageParams damageParams) {
  (void)damageParams;
  Gemstone* gone = piece.get();
  // The 0 only gives the search a value; the null test below rejects a missing piece whatever the
  // search finds.
  const int32_t id = gone != nullptr ? gone->InstanceId() : 0;
  const auto it = std::find(_upperGemstoneIds.begin(), _upperGemstoneIds.end(), id);
  if (gone == nullptr || it == _upperGemstoneIds.end()) {
    platform::Log::Warning(kOutOfList);
    return;
  }
  _upperGemstoneIds.erase(it);
  gone->OnDisposeEvent.Remove(coverDispose_);
  watched_.erase(std::remove_if(watched_.begin(), watched_.end(), [gone](const GemstoneRef& r) { return r.get() == gone; }),
                 watched_.end());
  // With covers {12, 15}, the disposal of 12 leaves {15} and the battery waits on; the disposal of
  // 15 empties the list and frees it.
  if (_upperGemstoneIds.empty()) Free();
}

void BatteryItemComponent::Free() {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr || freed_ || self->isDestroy) return;
  // Set before anything is sent, so that code reacting to the broadcast cannot free the battery a
  // second time, and later move steps no longer look for covers.
  freed_ = true;
  // A battery flies only to a diamond that shows a counter; one without a target is collected at once, as on
  // a board without views, so it never waits in a flight with nowhere to go.
  const GreenDiamondItemManager* manager = Manager();
  const bool flies = self->gemstoneConfig().ShowDisplay && HasComponentNamed(*self, kBatteryView) &&
                     manager != nullptr && manager->GetBatteryFlyTarget(self) != nullptr;
  if (flies) {
    self->Broadcast(E::BatteryFly);
    // The diamond has not counted the battery yet. That happens in Collect, which this path leaves
    // to whoever handles BatteryFly.
    return;
  }
  Collect();
}

void BatteryItemComponent::Collect() {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr || self->isDestroy) return;
  // Collect is public and can be reached without Free, so it marks the battery itself.
  freed_ = true;
  const Ref<Gemstone> ref(self);
  // Sent while the battery is still alive, because the diamonds read its instance id from the
  // piece.
  Event::EventMgr::Instance().SendEvent(E::BatteryCollect, ref);
  // The part lies in the cell above or beside, below whatever fell in there since: only the battery's own part
  // pieces go with it.
  const std::vector<platform::Vector2Int> cells = PieceCells(*self);
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  const std::vector<int32_t>* partTiles = mechanism != nullptr ? mechanism->GetConnectIds(self->tiledId()) : nullptr;
  // Index 0 is the battery's own cell, so parts start at 1. The loop ends with the shorter of the
  // two lists.
  for (size_t i = 1; i < cells.size() && partTiles != nullptr && i - 1 < partTiles->size(); ++i)
    if (CellGridInfo* cell = CellGridManager::GetCellGrid(cells[i].x, cells[i].y))
      for (Gemstone* part : std::vector<Gemstone*>(cell->GetAllGemstone())) {
        if (part == nullptr || part == self || part->isDestroy || part->gemstoneType() != GT::Battery) continue;
        // A matching part with no recorded owner is taken as this battery's; one that belongs to
        // another battery stays.
        const Gemstone* owner = part->DataModel().mainGemstone.get();
        if (part->tiledId() == (*partTiles)[i - 1] && (owner == nullptr || owner == self)) part->KillSelf();
      }
  // Listeners and the part kills may already have ended the battery, so it is fetched again
  // through the ref.
  if (Gemstone* alive = ref.get(); alive != nullptr && !alive->isDestroy) alive->KillSelf();
}

// ---- the diamond ----

GreenDiamondItemComponent::GreenDiamondItemComponent()
    : GemstoneComponent("GreenDiamondItemComponent"), collect_([this](Ref<Gemstone> b) { OnBatteryCollect(b); }) {}

GreenDiamondItemComponent::~GreenDiamondItemComponent() {
  if (listening_) Event::EventMgr::Instance().UnListenEvent(E::BatteryCollect, collect_);
}

void GreenDiamondItemComponent::OnAttach() {
  if (!listening_) Event::EventMgr::Instance().ListenEvent(E::BatteryCollect, collect_);
  listening_ = true;
}

void GreenDiamondItemComponent::OnDetach() {
  if (listening_) Event::EventMgr::Instance().UnListenEvent(E::BatteryCollect, collect_);
  listening_ = false;
}

void GreenDiamondItemComponent::SetBatteryList(std::vector<int32_t> ids) {
  _batteryGemstoneIds = std::move(ids);
  // The total keeps the starting size while the id list shrinks: three batteries give 3 and 3, and
  // after one collection the current count is 2 with the total still 3. Both are in place before
  // the broadcast, so its receivers can read them.
  _totalCollectCount = static_cast<int32_t>(_batteryGemstoneIds.size());
  if (gemstoneEntity != nullptr) gemstoneEntity->Broadcast(E::BatteryCollectInit);
}

bool GreenDiamondItemComponent::ContainsBattery(int32_t instanceId) const {
  return std::find(_batteryGemstoneIds.begin(), _batteryGemstoneIds.end(), instanceId) != _batteryGemstoneIds.end();
}

bool GreenDiamondItemComponent::HasView() const {
  return gemstoneEntity != nullptr && gemstoneEntity->gemstoneConfig().ShowDisplay &&
         HasComponentNamed(*gemstoneEntity, kDiamondView);
}

void GreenDiamondItemComponent::OnBatteryCollect(Ref<Gemstone> battery) {
  Gemstone* piece = battery.get();
  GemstoneEntity* self = gemstoneEntity;
  if (piece == nullptr || self == nullptr || self->isDestroy) return;
  const auto it = std::find(_batteryGemstoneIds.begin(), _batteryGemstoneIds.end(), piece->InstanceId());
  // Every attached diamond hears every battery, so an unknown id is normal: it belongs to another
  // diamond or was already counted.
  if (it == _batteryGemstoneIds.end()) return;
  _batteryGemstoneIds.erase(it);
  // Raised before the empty test, so receivers also get the update for the last battery, with a
  // current count of 0.
  self->Broadcast(E::BatteryCollectUpdate);
  if (!_batteryGemstoneIds.empty()) return;
  const Ref<Gemstone> ref(self);
  IGemManagerServices& level = BoardServices::GemManager();
  if (HasView()) {
    // This path neither counts the hit nor kills the diamond; both are left to the view.
    level.SetDelayDisposeStone(ref, true, 5.0f);
    return;
  }
  // A diamond without a view that could finish it ends here, in the frame of its last battery.
  GemstoneHelper::TryDisposeConnectChildren(self);
  // The hit is counted while the diamond still exists; the kill comes last and goes through the
  // ref, since the calls before it may have ended the piece.
  level.hitCellItem(ref);
  if (Gemstone* alive = ref.get(); alive != nullptr && !alive->isDestroy) alive->KillSelf();
}

// ---- the manager ----

int32_t GreenDiamondItemManager::DiamondTileOf(int32_t batteryTile) {
  // Two battery tiles share one diamond tile: 1116 and 1117 both give 1114. BoardInit takes the 0
  // as a battery to leave out.
  switch (batteryTile) {
    case 1111:
    case 1112: return 1107;
    case 1116:
    case 1117: return 1114;
    case 1118:
    case 1119: return 1115;
    default: return 0;
  }
}

void GreenDiamondItemManager::BoardInit() {
  _components.clear();
  std::map<int32_t, std::vector<int32_t>> batteries;  // diamond tile -> battery ids in board order
  std::vector<Gemstone*> diamonds;
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r) {
      CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
      if (cell == nullptr) continue;
      for (Gemstone* piece : cell->GetAllGemstone()) {
        if (piece == nullptr || piece->isDestroy) continue;
        if (piece->gemstoneType() == GT::Battery) {
          if (const int32_t tile = DiamondTileOf(piece->tiledId()); tile != 0)
            batteries[tile].push_back(piece->InstanceId());
        } else if (piece->gemstoneType() == GT::GreenDiamond &&
                   std::find(std::begin(kDiamondTiles), std::end(kDiamondTiles), piece->tiledId()) !=
                       std::end(kDiamondTiles) &&
                   std::find(diamonds.begin(), diamonds.end(), piece) == diamonds.end()) {
          // A piece spanning several cells can be met in more than one of them; the search above
          // admits it once.
          diamonds.push_back(piece);
        }
      }
    }
  // Lists are handed out only after the full scan, since a diamond may be met before some of its
  // batteries.
  for (Gemstone* piece : diamonds) {
    auto* entity = dynamic_cast<GemstoneEntity*>(piece);
    auto* diamond = entity != nullptr ? entity->GetEntityComponent<GreenDiamondItemComponent>() : nullptr;
    if (diamond == nullptr) continue;
    // Diamonds of the same tile each get a copy of the full list, so one battery counts for all of
    // them. A diamond whose tile has no batteries gets no call and raises no BatteryCollectInit.
    if (const auto list = batteries.find(piece->tiledId()); list != batteries.end()) diamond->SetBatteryList(list->second);
    _components.emplace_back(piece);
  }
}

std::vector<GreenDiamondItemComponent*> GreenDiamondItemManager::Components() const {
  std::vector<GreenDiamondItemComponent*> out;
  // Resolved anew on each call, so diamonds that are gone drop out. The returned pointers are
  // meant for immediate use, not for keeping.
  for (const GemstoneRef& ref : _components)
    if (auto* entity = dynamic_cast<GemstoneEntity*>(ref.get()))
      if (auto* diamond = entity->GetEntityComponent<GreenDiamondItemComponent>()) out.push_back(diamond);
  return out;
}

platform::Transform* GreenDiamondItemManager::GetBatteryFlyTarget(Gemstone* battery) const {
  if (battery == nullptr) return nullptr;
  for (GreenDiamondItemComponent* diamond : Components()) {
    // An id leaves the diamond's list when it is collected, so the target has to be asked for
    // before Collect.
    if (!diamond->ContainsBattery(battery->InstanceId())) continue;
    GemstoneEntity* entity = diamond->entity();
    auto* view = entity != nullptr ? entity->GetEntityComponent<GreenDiamondFlyTargetBase>() : nullptr;
    if (view == nullptr) {
      platform::Log::Warning(kNoDiamondView);
      // The first diamond that claims the battery decides; a missing view ends the search instead
      // of moving on to the next one.
      return nullptr;
    }
    return view->GetFlyTarget();
  }
  return nullptr;
}

}  // namespace Vantor
