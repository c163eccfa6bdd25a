#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "assets/Const.h"
#include "board/GemstoneComponent.h"
#include "platform/core/Ref.h"
#include "play/BaseSpecialItemMgr.h"
#include "specials/TargetScannerKinds.h"

namespace Vantor {

class Gemstone;
class CellGridInfo;

/// The level's reservations of the items dinosaurs are swallowing, so that no two dinosaurs take one item.
class DinosaurItemManager final : public BaseSpecialItemMgr {
 public:
  /// False for a missing or reserved piece, one off the board, and one whose cell holds a closed camera lock
  /// or a live wizard lock; otherwise reserves it.
  bool TryLockItem(Gemstone* piece);
  void LockFinish(int32_t instanceId) { lockItems.erase(instanceId); }
  bool IsLocked(int32_t instanceId) const { return lockItems.contains(instanceId); }

 private:
  std::set<int32_t> lockItems;
};

/// Groups of touching pieces of one group tile, built when the board is done; a group's members are
/// destroyed together a while after its last member was disposed.
class GroupDisposeItemManager final : public BaseSpecialItemMgr, public ITargetGroupTileManager {
 public:
  void BoardInit() override;
  void AddGroupTiledId(int32_t tile) { groupTiledIds.insert(tile); }
  bool IsGroupTiledId(int32_t tile) const override { return groupTiledIds.contains(tile); }
  bool IsSameGroup(const Gemstone* a, const Gemstone* b) const;
  /// The group number of the piece, 0 for none.
  int32_t GroupOf(int32_t instanceId) const;
  void OnGemstoneDipose(Gemstone* piece, float destroyDelay);

 private:
  void Flood(int32_t tile, int32_t column, int32_t row, int32_t group);

  std::set<int32_t> groupTiledIds;
  int32_t groupId = 1;
  std::map<int32_t, std::vector<int32_t>> groupDict;
  std::map<int32_t, std::vector<int32_t>> disposeGroupDict;
  std::map<int32_t, int32_t> idToGroupMapping;
  std::map<int32_t, std::set<int32_t>> checkGrids;
};

/// The dinosaur (type 1021): swallows one special item that comes to rest above, left or right of it, and
/// spits it out through its generator when it is disposed.
class DinosaurItemComponent final : public GemstoneComponent {
 public:
  static constexpr float lockTime = 0.28f;
  static constexpr float kSpitCreateDelay = 0.2f;

  DinosaurItemComponent() : GemstoneComponent("DinosaurItemComponent") {}
  ~DinosaurItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;

  Const::Direction IsNear(const Gemstone* piece) const;
  int32_t LockTiledId() const { return lockTiledId; }

 private:
  void OnItemIdle(platform::Ref<Gemstone> item);
  void OnDispose();
  void OnPreDestroy();
  void FinishLock(const platform::Ref<Gemstone>& item);

  int32_t lockTiledId = 0;
  bool listening_ = false;
  std::shared_ptr<DinosaurItemComponent*> alive_ = std::make_shared<DinosaurItemComponent*>(this);
};

/// Hands its piece's disposal to the group manager and keeps the entity's own disposal off.
class GroupDisposeItemComponent final : public GemstoneComponent {
 public:
  GroupDisposeItemComponent() : GemstoneComponent("GroupDisposeItemComponent") {}
  ~GroupDisposeItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  float DisposeDelay() const { return disposeDelay; }
  void set_DisposeDelay(float value) { disposeDelay = value; }

 private:
  void OnInitFinish();
  void OnDispose();

  float disposeDelay = 0.5f;
  bool listening_ = false;
};

/// Makes the dinosaur's parts and managers known.
void RegisterDinosaurKinds();

}  // namespace Vantor
