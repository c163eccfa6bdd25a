#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/LevelRecords.h"
#include "assets/LogCollector.h"

namespace Vantor {

class LevelManager;

/// Keys of the record the running check sends to the log collector.
namespace LevelErrorLog {
inline constexpr const char* Type = "LevelError";
inline constexpr const char* Category = "User";
inline constexpr const char* Level = "a_Level";
inline constexpr const char* GemstoneType = "b_GemstoneType";
inline constexpr const char* Count = "c_Count";
}  // namespace LevelErrorLog

/// The piece that brings more pieces of a target type onto the board.
struct GemstoneProducer {
  int32_t GemstoneType = 0;  // the producing piece type
  int32_t LimitCount = 0;    // how many one producer yields; -1 = unlimited
};

/// What the running check reads from the level in play.
struct LevelRuntimeBoard {
  /// The number of the running level (reported as "a_Level").
  int32_t level = 0;
  /// Piece type to the count still to collect.
  LevelTargetRecord targetData;
  /// The tile id of every piece on the board (every cell, every layer).
  std::vector<int32_t> pieceTileIds;
  /// Per column, the tile ids still waiting to drop in first.
  LevelPredefinedRecord fillInGemstoneList;
};

/// Checks that the loaded level's targets, wind-up paints and set references can be met by the pieces the
/// level places or drops. The development check logs each fault as an error; the running check reports a
/// target that can no longer be met to the log collector, once per piece type per level.
///
/// The level manager and the collector are owned by the caller and must outlive the checker. The newest
/// living checker is Instance(): the level controller tells it of every level start.
class LevelDataChecker {
 public:
  /// Without a collector the checker keeps its records in a MemoryLogCollector of its own.
  explicit LevelDataChecker(const LevelManager& levels, ILogCollector* collector = nullptr);
  ~LevelDataChecker();
  LevelDataChecker(const LevelDataChecker&) = delete;
  LevelDataChecker& operator=(const LevelDataChecker&) = delete;

  /// The newest checker still alive, or null.
  static LevelDataChecker* Instance() { return instance_; }

  /// The tile ids that count as pieces: normal gems, special items, coins and the counted obstacles.
  static const std::vector<int32_t>& countTileIds();
  /// Target piece type to the piece that produces it.
  static const RecordMap<int32_t, GemstoneProducer>& producer();

  /// Counts the loaded level's pieces and checks its sets, wind-up paints and targets. Returns the error
  /// texts it logged, in order (empty for a sound level).
  std::vector<std::string> CheckLevelData();
  /// Logs a set tile (Set1..Set3) whose set is empty in the loaded level.
  void CheckTileId(int32_t tiledId, int32_t x, int32_t y);
  /// Counts a tile that counts as a piece under its piece type.
  void AddGemstoneCount(int32_t tiledId);
  /// How many pieces of the type are missing for `count` (0 = met), by the counts gathered so far.
  int32_t CheckCount(int32_t type, int32_t count) const;
  void CheckWindup();
  void CheckLevelTarget();

  /// Forgets the types reported during the previous level; the level controller calls it at each start.
  void OnLevelStart();
  /// Recounts from the running board and reports each target that can no longer be met. Returns the types
  /// reported by this call.
  std::vector<int32_t> CheckRuntime(const LevelRuntimeBoard& board);

  const std::map<int32_t, int32_t>& gemStoneCount() const { return gemStoneCount_; }
  const std::set<int32_t>& errorTarget() const { return errorTarget_; }
  /// The checker's own collector (records sent when no collector was given).
  const MemoryLogCollector& ownCollector() const { return ownCollector_; }

 private:
  void Error(const std::string& text);

  const LevelManager& levels_;
  MemoryLogCollector ownCollector_;
  ILogCollector* collector_;
  std::map<int32_t, int32_t> gemStoneCount_;
  std::set<int32_t> errorTarget_;
  std::vector<std::string>* findings_ = nullptr;
  LevelDataChecker* previous_ = nullptr;
  static inline LevelDataChecker* instance_ = nullptr;
};

}  // namespace Vantor
