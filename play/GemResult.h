#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelRecords.h"

namespace Vantor {

/// The level's result record, one object for the controller's whole life: what the level start writes into it.
/// The rest of the record (moves used, items bought, resources) grows with the end-of-level rules.
class GemResult {
 public:
  void Reset() { *this = GemResult{}; }
  void SetLevelPassType(int32_t type) { passType = type; }
  void AddResource(int32_t id, int32_t count) { resources.Set(id, resources.Get(id) + count); }

  int32_t Level = 0;
  Const::GameType gameLevelType = Const::GameType::Normal;
  std::string kingdomLevel;
  int32_t MoveNum = 0;
  int32_t ButlerLevel = 0;
  int64_t StartTime = 0;
  std::string lightingEventStartTime;
  int32_t RandomSeed = 0;
  std::vector<int32_t> BuyEndItem;
  int32_t passType = 0;
  RecordMap<int32_t, int32_t> resources;
};

}  // namespace Vantor
