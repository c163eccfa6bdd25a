#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelRecords.h"

namespace Vantor {

/// The level's result record, one object for the controller's whole life: what the level start writes into it.
/// The end of a level adds the moves used and added, the end time and the collect counts by kind.
class GemResult {
 public:
  void Reset() { *this = GemResult{}; }
  /// Adds to the collect count of a kind; a PlanePro count is also a Plane count. None is not counted.
  void AddCollectCount(Const::GemCollectType type, int32_t count) {
    if (type == Const::GemCollectType::None) return;
    const auto key = static_cast<int32_t>(type);
    collectCountDict.Set(key, collectCountDict.Get(key) + count);
    if (type == Const::GemCollectType::PlanePro) AddCollectCount(Const::GemCollectType::Plane, count);
  }
  int32_t GetCollectCount(Const::GemCollectType type) const { return collectCountDict.Get(static_cast<int32_t>(type)); }
  /// The collect kind of a piece: PlanePro for a tile 1033 piece, else by its type.
  static Const::GemCollectType GetCollectType(int32_t tiledId, Const::GemstoneType type) {
    if (tiledId == static_cast<int32_t>(Const::TiledId::PlanePro)) return Const::GemCollectType::PlanePro;
    return GetCollectType(type);
  }
  /// Yellow gem, Rocket, Plane, Bomb and LightSphere are counted; every other type is None.
  static Const::GemCollectType GetCollectType(Const::GemstoneType type) {
    using CT = Const::GemCollectType;
    using T = Const::GemstoneType;
    switch (type) {
      case T::Yellow: return CT::Yellow;
      case T::Rocket: return CT::Rocket;
      case T::Plane: return CT::Plane;
      case T::Bomb: return CT::Bomb;
      case T::LightSphere: return CT::Lightball;
      default: return CT::None;
    }
  }
  /// The kind of a combination of two special items; the combination table comes with the special items, so
  /// until then a pair counts as None.
  static Const::GemCollectType GetCollectType(int32_t tiledIdA, int32_t tiledIdB) {
    (void)tiledIdA, (void)tiledIdB;
    return Const::GemCollectType::None;
  }
  void SetLevelPassType(int32_t type) { passType = type; }
  void AddResource(int32_t id, int32_t count) { resources.Set(id, resources.Get(id) + count); }

  int32_t Level = 0;
  Const::GameType gameLevelType = Const::GameType::Normal;
  std::string kingdomLevel;
  int32_t MoveNum = 0;
  int32_t ButlerLevel = 0;
  int64_t StartTime = 0;
  /// Client time in seconds at the end of the level; 0 while it runs.
  int64_t EndTime = 0;
  int32_t UseMoveNum = 0;
  int32_t AddMoveCount = 0;
  std::string lightingEventStartTime;
  int32_t RandomSeed = 0;
  std::vector<int32_t> BuyEndItem;
  int32_t passType = 0;
  RecordMap<int32_t, int32_t> resources;
  /// Collect counts by Const::GemCollectType.
  RecordMap<int32_t, int32_t> collectCountDict;
};

}  // namespace Vantor
