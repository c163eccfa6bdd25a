/*
 * Measures a totem's sideways ray, destroys falling items that touch it, and moves arrows that
 * play no part in the hits. BoardInit measures the ray and registers the totem; after that the
 * manager's AfterUpdate passes falling items to CheckRayHit. Listeners on the cells just past the
 * ray's end only set a flag, and the next OnUpdateFrame measures again. The cells and band set by
 * InitRayBounds are shared by the hit test and the arrows, so it must have run before either gives
 * a useful result.
 */
#include "components/TotemItem.h"

#include <algorithm>
#include <any>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneState.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {

constexpr float kHalfItem = 0.305f;
// Added to the main row's position, so with a height of 0.5 the band runs from 0.31 to 0.81 past
// it, around the row boundary at 0.61.
constexpr float kRayBelow = 0.31f;
constexpr float kRayHeight = 0.5f;
constexpr float kHalfCell = 0.61f;

// A tile in neither this list nor the next gets no direction in OnAttach, and its ray covers just
// its own column.
bool FacesLeft(int32_t tile) { return tile == 1058 || tile == 1038 || tile == 1048; }
bool FacesRight(int32_t tile) { return tile == 1059 || tile == 1039 || tile == 1049; }

Gemstone* MainPiece(int32_t column, int32_t row) { return CellGridManager::GetGemstone(column, row, true, false); }

// A missing cell, or a cell whose piece has no kind, ends the ray.
bool IsEndGrid(int32_t column, int32_t row) {
  if (!CellGridManager::HasCellGrid(column, row)) return true;
  const Gemstone* piece = MainPiece(column, row);
  // A cell that exists but holds no piece lets the ray pass.
  return piece != nullptr && piece->gemstoneType() == GT::None;
}

// One piece standing in both cells of the column blocks the ray too.
bool IsSameItemGroup(Gemstone* lower, Gemstone* upper) {
  if (lower == nullptr || upper == nullptr || lower->gemstoneType() != upper->gemstoneType()) return false;
  // Either piece may be the main one of the pair, so both directions are asked.
  if (lower->GetMainGemstone() == upper || upper->GetMainGemstone() == lower) return true;
  const GT type = lower->gemstoneType();
  // For these two kinds, equal tile ids in both rows also count as one piece.
  return (type == GT::Soil || type == GT::Dinosaur) && lower->tiledId() == upper->tiledId();
}

bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
  // Edges that merely touch count as an overlap.
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Null while the level or its controller does not exist; callers then do nothing.
TotemItemManager* Manager() {
  GemManager* level = GemManager::Instance();
  if (level == nullptr || level->gemController() == nullptr) return nullptr;
  return level->gemController()->GetSpecialItemMgr<TotemItemManager>();
}

}  // namespace

TotemItem::TotemItem()
    : enterListener("TotemItem", [this](GemstoneRef) { OnWatchedChange(); }),
      exitListener("TotemItem", [this](GemstoneRef, bool) { OnWatchedChange(); }) {}

// The cells' listeners capture this object, so they must be unhooked before it dies.
TotemItem::~TotemItem() { UnwatchEnd(); }

void TotemItem::OnAttach() {
  // TotemItemComponent has a gemstoneEntity of its own beside the one in GemstoneComponent, so
  // both names are qualified and this one is filled by hand.
  TotemItemComponent::gemstoneEntity = platform::Ref<GemstoneEntity>(GemstoneComponent::gemstoneEntity);
  const int32_t tile = GemstoneComponent::gemstoneEntity->tiledId();
  if (FacesLeft(tile))
    arrowDirNormal = platform::Vector3(-1.0f, 0.0f, 0.0f);
  else if (FacesRight(tile))
    arrowDirNormal = platform::Vector3(1.0f, 0.0f, 0.0f);
  else
    arrowDirNormal = platform::Vector3(0.0f, 0.0f, 0.0f);
  AddEventListener(GemstoneEventType::GemstoneInitFinish, platform::Listener<void()>(this, &TotemItem::OnInitFinish));
  AddEventListener(GemstoneEventType::BoardInit, platform::Listener<void()>(this, &TotemItem::OnBoardInit));
  AddEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &TotemItem::OnDispose));
}

void TotemItem::OnDetach() {
  RemoveEventListener(GemstoneEventType::GemstoneInitFinish,
                      platform::Listener<void()>(this, &TotemItem::OnInitFinish));
  RemoveEventListener(GemstoneEventType::BoardInit, platform::Listener<void()>(this, &TotemItem::OnBoardInit));
  RemoveEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &TotemItem::OnDispose));
  // Called directly in case the Dispose event never came; if it did, the registered flag makes
  // this a no-op.
  OnDispose();
  UnwatchEnd();
}

void TotemItem::OnInitFinish() {
  // Shot arms the timer again after each arrow, which keeps the arrows coming.
  _shotFlag = std::make_unique<TimerFlag>(shotInterval, false, [this] { Shot(); });
  _shotFlag->SetFlag();
}

void TotemItem::OnBoardInit() {
  InitRayBounds();
  // A repeated BoardInit measures the ray again but registers once. If no manager was found, the
  // flag stays false and the next BoardInit tries again.
  if (registered) return;
  if (TotemItemManager* manager = Manager()) {
    manager->RegisterTotemComponent(this);
    registered = true;
  }
}

void TotemItem::OnDispose() {
  if (!registered) return;
  registered = false;
  if (TotemItemManager* manager = Manager()) manager->UnRegisterTotemComponent(this);
}

void TotemItem::InitRayBounds() {
  GemstoneEntity* totem = GemstoneComponent::gemstoneEntity;
  if (totem == nullptr) return;
  rayDirty = false;
  const int32_t r = totem->rowIndex();
  const int32_t c = totem->columnIndex();
  const int32_t dir = arrowDirNormal.x < 0.0f ? -1 : (arrowDirNormal.x > 0.0f ? 1 : 0);
  // The last open column so far; it starts at the totem's own.
  int32_t a = c;
  if (dir != 0) {
    while (true) {
      const int32_t next = a + dir;
      if (next < 0 || next >= CellGridManager::columnNum) break;
      // Both rows must be open. From column 2 facing right with column 6 blocked, a stops at 5, so
      // the ray spans columns 2 to 5 and is 4 x 1.22 = 4.88 wide.
      if (IsEndGrid(next, r) || IsEndGrid(next, r + 1)) break;
      if (IsSameItemGroup(MainPiece(next, r), MainPiece(next, r + 1))) break;
      a = next;
    }
  }
  start = {std::min(a, c), r};
  end = {std::max(a, c), r + 1};
  const int32_t columns = end.x - start.x + 1;
  rayBounds = platform::Rect(GemstoneDataModel::ColToPosition(start.x) - kHalfCell, GemstoneDataModel::RowToPosition(r) + kRayBelow,
                             static_cast<float>(columns) * 2.0f * kHalfCell, kRayHeight);
  // The first measurement is not a change; later ones are when the far end has moved.
  const bool changed = _initRay && a != farEnd;
  _initRay = true;
  farEnd = a;
  // Old cells are released before new ones are hooked, or listeners would pile up with each
  // measurement.
  UnwatchEnd();
  if (dir != 0) WatchEnd(a + dir);
  // Sent last, so listeners read the finished cells and band.
  if (changed) totem->Broadcast(GemstoneEventType::TotemRayLengthUpdate);
}

void TotemItem::WatchEnd(int32_t farColumn) {
  // Reads the row from start, so start must be set first. A column off the board simply yields no
  // cells to watch.
  const int32_t r = start.y;
  for (int32_t row : {r, r + 1}) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(farColumn, row);
    if (cell == nullptr) continue;
    cell->OnGemstoneEnter.Add(enterListener);
    cell->OnGemstoneExit.Add(exitListener);
    watched.push_back(cell);
  }
}

void TotemItem::UnwatchEnd() {
  for (CellGridInfo* cell : watched) {
    // The grid may have been rebuilt since: only cells still on the board are unhooked.
    if (CellGridManager::GetCellGrid(cell->ColumnIndex(), cell->RowIndex()) != cell) continue;
    cell->OnGemstoneEnter.Remove(enterListener);
    cell->OnGemstoneExit.Remove(exitListener);
  }
  watched.clear();
}

// Only marks the ray. Measuring here would remove listeners from the cell that is calling them,
// and several changes in one frame need just one measurement.
void TotemItem::OnWatchedChange() { rayDirty = true; }

void TotemItem::OnUpdateFrame(float deltaTime) {
  // The ray comes first, so that the arrows below move within the current band.
  if (rayDirty) InitRayBounds();
  if (_shotFlag) _shotFlag->Update(deltaTime);
  UpdateArrows(deltaTime);
}

void TotemItem::Shot() {
  GemstoneEntity* totem = GemstoneComponent::gemstoneEntity;
  if (totem == nullptr) return;
  const platform::Vector3 at = totem->transform().localPosition();
  Arrow arrow;
  // Centred on the totem: 0.94 wide, starting 0.47 to its left.
  arrow.Rect = platform::Rect(at.x - 0.47f, at.y + 0.61f - 0.035f, 0.94f, 0.35f);
  arrow.Index = _currentArrowIndex;
  _arrowObjs.push_back(arrow);
  // The index lets listeners match this shot with its later TotemArrowDisappear.
  totem->Event().Invoke(GemstoneEventType::TotemShot, _currentArrowIndex);
  ++_currentArrowIndex;
  _shotFlag->SetFlag();
}

void TotemItem::UpdateArrows(float deltaTime) {
  GemstoneEntity* totem = GemstoneComponent::gemstoneEntity;
  const float left = rayBounds.x;
  const float right = rayBounds.x + rayBounds.width;
  // Walks backwards because arrows are erased on the way.
  for (size_t i = _arrowObjs.size(); i-- > 0;) {
    Arrow& arrow = _arrowObjs[i];
    // Speed falls evenly over the first second and then stays: 20 at the start, 16 after 0.5 s, 12
    // from 1 s on.
    const float speed = StartArrowSpeend - (StartArrowSpeend - ArrowSpeend) * std::min(arrow.MoveTime, 1.0f);
    const float x = arrow.Rect.x + arrowDirNormal.x * speed * deltaTime;
    if (x > left && x + arrow.Rect.width < right) {
      arrow.Rect.x = x;
      arrow.MoveTime += deltaTime;
      continue;
    }
    platform::Rect last = arrow.Rect;
    last.x = std::max(x, left);
    // Copied before the erase, which leaves the arrow reference dangling.
    const int32_t index = arrow.Index;
    _arrowObjs.erase(_arrowObjs.begin() + static_cast<std::ptrdiff_t>(i));
    if (totem != nullptr) totem->Event().Invoke(GemstoneEventType::TotemArrowDisappear, index, last);
  }
}

bool TotemItem::InRayCells(const Gemstone* item) const {
  const int32_t c = item->ColumnIndex();
  const int32_t r = item->RowIndex();
  return c >= start.x && c <= end.x && r >= start.y && r <= end.y;
}

void TotemItem::CheckRayHit(Gemstone* item) {
  if (item == nullptr || !_initRay) return;
  const int32_t id = item->InstanceId();
  // Ids are not taken off this list again, so the item stays exempt from this totem even if it
  // comes back.
  if (std::find(_exitRegionItem.begin(), _exitRegionItem.end(), id) != _exitRegionItem.end()) return;
  const platform::Vector3 at = item->transform().localPosition();
  // The box is 0.61 wide but 0.305 high, from the item's lower edge up to its centre.
  const platform::Rect box(at.x - kHalfItem, at.y - kHalfItem, 2.0f * kHalfItem, kHalfItem);
  // Tested before the cell lists, so an item leaving the cells while touching the band is still
  // hit.
  if (Overlaps(box, rayBounds)) {
    Kill(item);
    return;
  }
  const auto entered = std::find(_enterRegionItem.begin(), _enterRegionItem.end(), id);
  if (entered != _enterRegionItem.end()) {
    if (!InRayCells(item)) {
      _enterRegionItem.erase(entered);
      _exitRegionItem.push_back(id);
    }
  } else if (InRayCells(item)) {
    _enterRegionItem.push_back(id);
  }
}

void TotemItem::Kill(Gemstone* item) {
  GemstoneEntity* totem = GemstoneComponent::gemstoneEntity;
  // The staged death needs both the display and a RayDispose state on the item; otherwise the item
  // dies at once.
  const bool views = Global::ShowGemDisplay && item->DataModel().StateMachine().GetState(GemstoneState::RayDispose);
  if (!views) {
    item->KillSelf();
    return;
  }
  if (totem != nullptr) totem->Broadcast(GemstoneEventType::TotemArrowHit);
  if (totem != nullptr) totem->PlaySound("Gemstone/TotemHit", false);
  // std::any gives back its value only under the exact stored type, so the pointer is cast to the
  // base type on purpose.
  item->DataModel().ChangeState(GemstoneState::RayDispose, std::any(static_cast<TotemItemComponent*>(this)));
}

// ---- manager ----

void TotemItemManager::RegisterTotemComponent(TotemItem* component) {
  if (component != nullptr) totemItemComponents.push_back(component);
}

void TotemItemManager::UnRegisterTotemComponent(TotemItem* component) {
  std::erase(totemItemComponents, component);
}

void TotemItemManager::AfterUpdate(float) {
  if (totemItemComponents.empty()) return;
  for (Gemstone* item : CellGridManager::GetGemAllItem(false)) {
    if (item == nullptr || item->isDestroy || item->isDispose()) continue;
    Gemstone* main = item->GetMainGemstone();
    // Falling is read from the main piece, while life time and the hit test use the item itself.
    if (main == nullptr || !main->DataModel().IsState(GemstoneState::Fallin)) continue;
    if (item->LiveTime() <= MIN_LIVE_TIME) continue;
    GetIntersectTotem(item);
  }
}

void TotemItemManager::GetIntersectTotem(Gemstone* item) {
  // A totem's hit may unregister another (its ray passing over a totem): walk a copy, by registration order.
  const std::vector<TotemItem*> totems = totemItemComponents;
  for (TotemItem* totem : totems) {
    // Checks the live list before using the pointer, since an earlier hit may have unregistered
    // this totem.
    if (std::find(totemItemComponents.begin(), totemItemComponents.end(), totem) == totemItemComponents.end()) continue;
    totem->CheckRayHit(item);
    // One hit is enough; later totems must not strike an item already on its way out.
    if (item->isDestroy || item->isDispose() || item->isDestroying()) return;
  }
}

}  // namespace Vantor
