#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/LevelRecords.h"
#include "play/BoardRecord.h"

namespace Vantor {

class Gemstone;

/// The record of one level's play. The level controller keeps one for its whole life and resets it at each
/// level start; the level start writes who plays what, the level fills in the moves, the boosters and tools,
/// the special items composed and the collect counts, and the end of the level its end time and resources. The
/// result screen, the automatic test runs and the level's analytics read it until the next start.
class GemResult {
 public:
  /// Number of booster entries after a reset: three pre-level boosters, the rewarded ads, the pass type.
  static constexpr size_t kBoostEntries = 5;
  /// The entry of `useBoostItems` that counts the rewarded ads watched during the level.
  static constexpr size_t kRewardAdEntry = 3;
  /// The entry of `useBoostItems` that holds how the level was left (1 played, 2 left from the interface).
  static constexpr size_t kPassTypeEntry = 4;

  GemResult();

  /// Clears what one level's play fills in. The level, moves given, butler level, seed, level kind, bought
  /// end item and the lighting event's start time are left for the level start to write.
  void Reset();
  /// A missing or negative stored value becomes `num`; otherwise `num` is added.
  void AddResource(int32_t type, int32_t num);
  void AddDictionary(const RecordMap<int32_t, int32_t>& dict);
  /// The same accumulation by collect kind; a PlanePro count is a Plane count too.
  void AddCollectCount(Const::GemCollectType type, int32_t count);
  int32_t GetCollectCount(Const::GemCollectType type) const;
  /// One rewarded ad watched: a fresh record (three booster entries) gets a fourth entry of 1.
  void AddRewardAdCount();
  void SetLevelPassType(int32_t passType);
  int32_t LevelPassType() const;
  void AddComposeItem(Const::GemstoneType type);
  int32_t GetComposeItemCount(Const::GemstoneType type) const;

  /// PlanePro for a piece of the PlanePro tile, else the kind of its type.
  static Const::GemCollectType GetCollectType(const Gemstone* gemstone);
  /// Yellow gem, Rocket, Plane, Bomb and LightSphere have a kind; every other type is None.
  static Const::GemCollectType GetCollectType(Const::GemstoneType gemstoneType);
  /// The kind of a combination of two special items (null pieces make None).
  static Const::GemCollectType GetCollectType(const Gemstone* gemstoneA, const Gemstone* gemstoneB);
  static Const::GemCollectType GetCollectType(int32_t tiledIdA, int32_t tiledIdB);
  /// Whether the pieces are of typeA and typeB, in either order; false when one is missing.
  static bool ContainsType(const Gemstone* gemstoneA, const Gemstone* gemstoneB, Const::GemstoneType typeA,
                           Const::GemstoneType typeB);
  static bool ContainsType(Const::GemstoneType inputTypeA, Const::GemstoneType inputTypeB, Const::GemstoneType typeA,
                           Const::GemstoneType typeB);

  /// The record's log line for the level's analytics.
  std::string ToString() const;

  /// The level number; -1 after a reset, 0 for a level known by name only (kingdomLevel).
  int32_t Level = 0;
  std::string kingdomLevel;
  int32_t ButlerLevel = 0;
  /// Client times in seconds at the start and the end of the level; EndTime is 0 while it runs.
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  int32_t UseMoveNum = 0;
  /// The moves the level gives (0 in a replay).
  int32_t MoveNum = 0;
  int32_t AddMoveCount = 0;
  /// [0]..[2]: pre-level boosters 2, 3 and 4 brought; [3]: rewarded ads; [4]: how the level was left.
  std::vector<int32_t> useBoostItems;
  /// Uses of the hammer, the arrow, the cannon and the jester.
  std::vector<int32_t> useSkills;
  /// Resources earned, by resource id.
  RecordMap<int32_t, int32_t> resultResouce;
  int32_t RandomSeed = 0;
  Const::GameType gameLevelType = Const::GameType::Normal;
  /// Special items made from matches, by piece type.
  RecordMap<Const::GemstoneType, int32_t> composeItemCount;
  std::string BuyEndItem;
  std::string lightingEventStartTime;
  /// Collect counts by Const::GemCollectType.
  RecordMap<int32_t, int32_t> collectCountDict;
  /// The level's move record: its seed and level, and the moves while recording is on; empty after a reset.
  BoardRecord boardRecord;
};

}  // namespace Vantor
