#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelSafeDoorData.h"

namespace Vantor {

class BaseSpecialItemMgr;

/// What a manager maker builds its manager from.
struct SpecialItemMgrArgs {
  /// The piece type the manager serves (the package kinds, a spawner); None for the others.
  Const::GemstoneType gemstoneType = Const::GemstoneType::None;
  /// The tiles a group disposal manager treats together, in the order added.
  std::vector<int32_t> groupTiles;
  /// The level's safe records, for the safe manager; null for the others.
  const std::vector<LevelSafeDoorData>* safeRecords = nullptr;
};

/// A spawner manager of one piece type (the board controller's spawnItemMgrDict). The spawner kind fills it
/// in; until it is registered, this quiet base only holds its type.
class ISpawnItemMgr {
 public:
  explicit ISpawnItemMgr(Const::GemstoneType type) : gemstoneType_(type) {}
  virtual ~ISpawnItemMgr() = default;
  Const::GemstoneType gemstoneType() const { return gemstoneType_; }

 private:
  Const::GemstoneType gemstoneType_;
};

/// The makers of the per-level special-item managers, by the manager's class name ("PackgeItemMgr",
/// "JellyItemManager", ...). The board controller's CreateSpecialItemMgr asks for the kinds its board needs;
/// the obstacle and item kinds register their makers when their module starts. A kind without a maker makes
/// no manager. The board-wide bookkeeping that is no manager ("SeedBoxGrassMgr", "PlaneBirdTargetMgr")
/// registers a maker that does its work and gives null.
class SpecialItemMgrMakers {
 public:
  using Maker = std::function<std::unique_ptr<BaseSpecialItemMgr>(const SpecialItemMgrArgs& args)>;
  using SpawnerMaker = std::function<std::unique_ptr<ISpawnItemMgr>(Const::GemstoneType type)>;

  SpecialItemMgrMakers() = delete;

  static void Register(std::string_view kind, Maker maker);
  static void Unregister(std::string_view kind);
  /// Drops every maker, the spawner's too (tests).
  static void Clear();
  /// The manager the kind's maker gives, or null (no maker, or a kind that makes none).
  static std::unique_ptr<BaseSpecialItemMgr> Make(std::string_view kind, const SpecialItemMgrArgs& args);

  /// Work that runs at the start of every level's manager set-up, before any maker (run-wide tables of a kind
  /// start afresh there). Registered by name, so registering again replaces it.
  static void RegisterLevelSetUp(std::string_view kind, std::function<void()> setUp);
  static void RunLevelSetUps();

  /// The spawner manager's maker; an empty one brings back the quiet base.
  static void SetSpawnerMaker(SpawnerMaker maker);
  static std::unique_ptr<ISpawnItemMgr> MakeSpawner(Const::GemstoneType type);
};

}  // namespace Vantor
