/*
 * Lets dinosaurs swallow neighbouring items and spit them out again, and destroys groups of
 * touching pieces together. An item's idle event makes a dinosaur reserve it with the manager,
 * lock it and its cell, and remove it when a short timer ends; only its tile id is kept for the
 * generator to recreate at disposal. The group manager numbers connected pieces in BoardInit,
 * collects their disposals and finally sends PreDestroy to the members. RegisterDinosaurKinds has
 * to run before any of these components or managers are created by name.
 */
#include "components/DinosaurItem.h"

#include <algorithm>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "components/CameraItem.h"
#include "components/GemstoneGeneratorComponent.h"
#include "foundation/EventMgr.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using D = Const::Direction;
using platform::Listener;
using platform::Ref;

namespace {

// Margin on top of lockTime: the locks are asked for 0.28 + 0.3 = 0.58 s, so they do not run out
// before FinishLock comes at 0.28 s.
constexpr float kLockExtra = 0.3f;
constexpr const char* kSpitTrail = "FX_weiyi_tuowei";

template <typename T>
T* Manager() {
  // Looked up anew at each use instead of being stored, and null without a board, so callers test
  // the result.
  GemController* board = GemController::Instance();
  return board != nullptr ? board->GetSpecialItemMgr<T>() : nullptr;
}

}  // namespace

// ---- the reservations ----

bool DinosaurItemManager::TryLockItem(Gemstone* piece) {
  // Reservations are kept by instance id and stay until LockFinish, so a second dinosaur asking
  // for the same piece gets false.
  if (piece == nullptr || lockItems.contains(piece->InstanceId())) return false;
  const int32_t c = piece->ColumnIndex(), r = piece->RowIndex();
  if (CellGridManager::GetCellGrid(c, r) == nullptr) return false;
  // Checked before the insert, so a refused piece leaves no reservation behind.
  if (GemstoneHelper::FindFinishCameraLock(c, r) || GemstoneHelper::FindAliveGemstone(c, r, GT::WizardLock))
    return false;
  lockItems.insert(piece->InstanceId());
  return true;
}

// ---- the groups ----

void GroupDisposeItemManager::BoardInit() {
  // Only the visited marks are reset. Group numbers keep counting up from 1, which leaves 0 free
  // to mean no group.
  checkGrids.clear();
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c) {
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r) {
      CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
      if (cell == nullptr) continue;
      for (int32_t tile : groupTiledIds) {
        // Cells are numbered row by row: with 9 columns, column 2 of row 3 is 2 + 3 * 9 = 29. The
        // marks are kept per tile, so a cell holding two different group tiles can belong to a
        // group of each.
        const int32_t index = c + r * CellGridManager::columnNum;
        if (checkGrids[tile].contains(index)) continue;
        Gemstone* piece = cell->GetGemstoneByTiledId(tile);
        if (piece == nullptr) continue;
        const int32_t group = groupId++;
        groupDict[group].push_back(piece->InstanceId());
        idToGroupMapping[piece->InstanceId()] = group;
        checkGrids[tile].insert(index);
        // Only the four side neighbours join. Pieces at (0,0), (1,0) and (1,1) form one group,
        // while one at (2,2) touching only by a corner gets its own.
        for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) Flood(tile, c + dc, r + dr, group);
      }
    }
  }
}

void GroupDisposeItemManager::Flood(int32_t tile, int32_t column, int32_t row, int32_t group) {
  // The bounds come first: column -1 of row 1 would otherwise give the index of the last cell in
  // row 0.
  if (column < 0 || row < 0 || column >= CellGridManager::columnNum || row >= CellGridManager::rowNum) return;
  const int32_t index = column + row * CellGridManager::columnNum;
  if (checkGrids[tile].contains(index)) return;
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return;
  Gemstone* piece = cell->GetGemstoneByTiledId(tile);
  if (piece == nullptr) return;
  groupDict[group].push_back(piece->InstanceId());
  idToGroupMapping[piece->InstanceId()] = group;
  // Marked before the recursion; without this, two neighbours would call each other forever.
  checkGrids[tile].insert(index);
  for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) Flood(tile, column + dc, row + dr, group);
}

int32_t GroupDisposeItemManager::GroupOf(int32_t instanceId) const {
  const auto it = idToGroupMapping.find(instanceId);
  // Uses find, so asking about an unknown piece adds no entry.
  return it != idToGroupMapping.end() ? it->second : 0;
}

bool GroupDisposeItemManager::IsSameGroup(const Gemstone* a, const Gemstone* b) const {
  if (a == nullptr || b == nullptr) return false;
  const int32_t ga = GroupOf(a->InstanceId());
  // Two pieces without a group both give 0 and must not count as being in the same one.
  return ga != 0 && ga == GroupOf(b->InstanceId());
}

void GroupDisposeItemManager::OnGemstoneDipose(Gemstone* piece, float destroyDelay) {
  if (piece == nullptr) return;
  const int32_t group = GroupOf(piece->InstanceId());
  if (group == 0) return;
  std::vector<int32_t>& waiting = groupDict[group];
  const auto it = std::find(waiting.begin(), waiting.end(), piece->InstanceId());
  if (it == waiting.end()) return;  // disposed once already
  // The id moves from the waiting list to the disposed list. In a group of three, the first two
  // disposals stop after this step and the third empties the list and starts the timer.
  waiting.erase(it);
  disposeGroupDict[group].push_back(piece->InstanceId());
  if (!waiting.empty()) return;
  GemManager* level = GemManager::Instance();
  if (level == nullptr) return;
  // The delay of the last disposed member decides for the whole group. Only the group number is
  // captured and the manager is fetched again, as it may be gone when the timer fires.
  level->WaitTime(destroyDelay, [group] {
    GroupDisposeItemManager* self = Manager<GroupDisposeItemManager>();
    if (self == nullptr) return;
    const auto found = self->disposeGroupDict.find(group);
    if (found == self->disposeGroupDict.end()) return;
    // Copied and erased before the events go out, so handlers that change the dictionary cannot
    // disturb the loop.
    const std::vector<int32_t> members = found->second;
    self->disposeGroupDict.erase(found);
    // Members are found again by id, so those already gone are skipped.
    for (int32_t id : members)
      if (Gemstone* member = CellGridManager::GetGemstoneByInstanceId(id))
        member->Event().Invoke(E::PreDestroy);
  });
}

// ---- the dinosaur ----

DinosaurItemComponent::~DinosaurItemComponent() = default;

void DinosaurItemComponent::OnAttach() {
  if (gemstoneEntity == nullptr) return;
  // Remembers that listeners were really added; OnDetach does nothing without it.
  listening_ = true;
  const Listener<void(Ref<Gemstone>)> idle(this, &DinosaurItemComponent::OnItemIdle);
  // Both idle events lead to the same handler, so items resting from the start are noticed as well
  // as those arriving later.
  Event::EventMgr::Instance().ListenEvent(E::ItemGemstoneIdle, idle);
  Event::EventMgr::Instance().ListenEvent(E::ItemGemstoneInitIdle, idle);
  AddEventListener(E::Dispose, Listener<void()>(this, &DinosaurItemComponent::OnDispose));
  AddEventListener(E::PreDestroy, Listener<void()>(this, &DinosaurItemComponent::OnPreDestroy));
}

void DinosaurItemComponent::OnDetach() {
  if (!listening_) return;
  listening_ = false;
  const Listener<void(Ref<Gemstone>)> idle(this, &DinosaurItemComponent::OnItemIdle);
  Event::EventMgr::Instance().UnListenEvent(E::ItemGemstoneIdle, idle);
  Event::EventMgr::Instance().UnListenEvent(E::ItemGemstoneInitIdle, idle);
  RemoveEventListener(E::Dispose, Listener<void()>(this, &DinosaurItemComponent::OnDispose));
  RemoveEventListener(E::PreDestroy, Listener<void()>(this, &DinosaurItemComponent::OnPreDestroy));
}

D DinosaurItemComponent::IsNear(const Gemstone* piece) const {
  if (piece == nullptr || gemstoneEntity == nullptr) return D::None;
  CellGridInfo* cell = CellGridManager::GetCellGrid(piece->ColumnIndex(), piece->RowIndex());
  // Only the cell's main gem counts, not another piece that merely shares its cell.
  if (cell == nullptr || cell->gem() != piece) return D::None;
  const int32_t dc = piece->ColumnIndex() - gemstoneEntity->ColumnIndex();
  const int32_t dr = piece->RowIndex() - gemstoneEntity->RowIndex();
  // Rows grow upwards. For a dinosaur at (3,4), an item at (3,5) is Up and one at (4,4) is Right,
  // while one below at (3,3) gives None.
  if (dc == 0 && dr == 1) return D::Up;
  if (dc == 1 && dr == 0) return D::Right;
  if (dc == -1 && dr == 0) return D::Left;
  return D::None;
}

void DinosaurItemComponent::OnItemIdle(Ref<Gemstone> ref) {
  GemstoneEntity* dinosaur = gemstoneEntity;
  Gemstone* item = ref.get();
  // lockTiledId is not set back to 0, so each dinosaur takes one item in its lifetime.
  if (dinosaur == nullptr || item == nullptr || lockTiledId != 0) return;
  const D direction = IsNear(item);
  if (direction == D::None || !item->isItem() || dinosaur->isDispose()) return;
  if (item->trigger() == Const::Trigger::LightSphere) return;
  DinosaurItemManager* manager = Manager<DinosaurItemManager>();
  // Comes last among the checks because it makes the reservation; a later refusal would leave the
  // item reserved with nobody to free it.
  if (manager == nullptr || !manager->TryLockItem(item)) return;
  // Stored as the swallow begins, so a dinosaur disposed before the timer ends still has something
  // to spit out.
  lockTiledId = item->tiledId();
  item->set_isAttackable(false);
  item->SetLock(lockTime + kLockExtra);
  // The cell is frozen along with the item, for the same time, until FinishLock lifts it.
  CellGridManager::SetFreezeCellGrid(item->ColumnIndex(), item->RowIndex(), lockTime + kLockExtra,
                                     Const::GridFreezeType::ItemLock);
  dinosaur->Event().Invoke(E::DinosaurEat, static_cast<int32_t>(direction));
  // alive_ is owned by the component alone, so the weak pointer fails to lock once the component
  // is destroyed and the callback does nothing.
  dinosaur->WaitTime(lockTime, [alive = std::weak_ptr<DinosaurItemComponent*>(alive_), ref] {
    if (auto held = alive.lock()) (*held)->FinishLock(ref);
  });
}

void DinosaurItemComponent::FinishLock(const Ref<Gemstone>& ref) {
  Gemstone* item = ref.get();
  if (DinosaurItemManager* manager = Manager<DinosaurItemManager>(); manager != nullptr && item != nullptr)
    manager->LockFinish(item->InstanceId());
  // Set even if the item has vanished, so it stands before the early return.
  if (gemstoneEntity != nullptr) gemstoneEntity->set_MultipleCom(true);
  if (item == nullptr || item->isDestroy) return;
  // The camera lock, the freeze and the attack ban are undone before KillSelf, while the item
  // still has its cell.
  if (CameraItemManager* cameras = Manager<CameraItemManager>()) cameras->CancelLock(item);
  CellGridManager::RemoveFreezeCellGrid(item->ColumnIndex(), item->RowIndex());
  item->set_isAttackable(true);
  item->KillSelf();
}

void DinosaurItemComponent::OnDispose() {
  GemstoneEntity* dinosaur = gemstoneEntity;
  if (dinosaur == nullptr) return;
  // A dinosaur that swallowed nothing skips the generator and spits nothing out.
  if (lockTiledId != 0) {
    if (auto* generator = dinosaur->GetEntityComponent<GemstoneGeneratorComponent>()) {
      // The generator is fully set up before OnHit starts it, so its settings, flight function and
      // tile belong above that call.
      generator->checkLeftCount = false;
      generator->createDelay = kSpitCreateDelay;
      generator->generalInterval = 0.0f;
      const bool shown = dinosaur->gemstoneConfig().ShowDisplay;
      // Wraps the default flight and returns its time unchanged, so the trail does not affect the
      // timing. The generator pointer is held by the generator's own callback.
      generator->SetFlyToTargetPos([generator, shown](Gemstone* piece, CellGridInfo* cell, platform::Vector2Int size) {
        const float time = generator->DefaultFlyGemstoneToTargetPos(piece, cell, size);
        if (!shown || piece == nullptr) return time;
        platform::SceneObject* trail = piece->PlayNormalEffect(kSpitTrail, platform::Vector3::zero(), &piece->transform());
        if (trail != nullptr)
          piece->WaitTime(time, [held = Ref<platform::SceneObject>(trail)] {
            if (platform::SceneObject* fx = held.get()) fx->SetActive(false);
          });
        return time;
      });
      // The swallowed item no longer exists, so a new piece is made from its stored tile id.
      generator->SetGeneralInfo(lockTiledId, 1, 1);
      generator->OnHit();
    }
  }
  // Runs whether or not an item was swallowed, but only when the display is off.
  if (!dinosaur->gemstoneConfig().ShowDisplay)
    if (GemManager* level = GemManager::Instance()) level->hitCellItem(dinosaur);
}

void DinosaurItemComponent::OnPreDestroy() {
  // Answers the group manager's PreDestroy. A piece already destroyed is skipped, so it is not
  // killed twice.
  if (gemstoneEntity != nullptr && !gemstoneEntity->isDestroy) gemstoneEntity->NormalDelayKillSelf(0.0f);
}

// ---- group disposal ----

GroupDisposeItemComponent::~GroupDisposeItemComponent() = default;

void GroupDisposeItemComponent::OnAttach() {
  if (gemstoneEntity == nullptr) return;
  listening_ = true;
  AddEventListener(E::GemstoneInitFinish, Listener<void()>(this, &GroupDisposeItemComponent::OnInitFinish));
  AddEventListener(E::Dispose, Listener<void()>(this, &GroupDisposeItemComponent::OnDispose));
}

void GroupDisposeItemComponent::OnDetach() {
  if (!listening_) return;
  listening_ = false;
  RemoveEventListener(E::GemstoneInitFinish, Listener<void()>(this, &GroupDisposeItemComponent::OnInitFinish));
  RemoveEventListener(E::Dispose, Listener<void()>(this, &GroupDisposeItemComponent::OnDispose));
}

void GroupDisposeItemComponent::OnInitFinish() {
  // With its default disposal on, a piece would not wait for the rest of its group.
  if (gemstoneEntity != nullptr) gemstoneEntity->gemstoneConfig().defaultDisposeFunction = false;
}

void GroupDisposeItemComponent::OnDispose() {
  // Only reports the disposal; the manager decides when the piece goes.
  if (GroupDisposeItemManager* groups = Manager<GroupDisposeItemManager>())
    groups->OnGemstoneDipose(gemstoneEntity, disposeDelay);
}

// ---- registration ----

void RegisterDinosaurKinds() {
  GemstoneModelFactory::RegisterComponent("DinosaurItemComponent", [](GemstoneEntity& piece, const ComponentEntry&) {
    return static_cast<GemstoneComponent*>(piece.AddEntityComponent<DinosaurItemComponent>());
  });
  GemstoneModelFactory::RegisterComponent(
      "GroupDisposeItemComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        auto* group = piece.AddEntityComponent<GroupDisposeItemComponent>();
        // Without a disposeDelay setting the value is 0.5 s, the same as the member's own default.
        if (group != nullptr) group->set_DisposeDelay(entry.settings.value("disposeDelay", 0.5f));
        return group;
      });
  SpecialItemMgrMakers::Register("DinosaurItemManager", [](const SpecialItemMgrArgs&) -> std::unique_ptr<BaseSpecialItemMgr> {
    return std::make_unique<DinosaurItemManager>();
  });
  SpecialItemMgrMakers::Register(
      "GroupDisposeItemManager", [](const SpecialItemMgrArgs& args) -> std::unique_ptr<BaseSpecialItemMgr> {
        auto groups = std::make_unique<GroupDisposeItemManager>();
        // The tiles must be known before BoardInit, which builds groups only for tiles in this
        // set.
        for (int32_t tile : args.groupTiles) groups->AddGroupTiledId(tile);
        return groups;
      });
}

}  // namespace Vantor
