#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Vector.h"
#include "play/MatchGroup.h"

namespace Vantor {

class BoardScan;
class Gemstone;

/// Finds matches on the board and decides their shapes. Around a cell (or over the whole board with a
/// radius that covers it), or at the cells of groups already found, it turns every row of three, column of
/// three and two-by-two square of one gem type into a MatchGroup, then merges overlapping groups of one
/// colour: a line of four becomes a rocket, five or more a light sphere, crossing lines a T or an L, a
/// square a plane.
///
/// The level controller owns one. The instance holds nothing; the eligibility caches are shared by the class
/// and used only while the hint search switches them on.
class MatchManager {
 public:
  static inline std::unordered_map<int32_t, bool> matchStateCache;
  static inline std::unordered_map<int32_t, bool> excludeMatchStateCache;
  static inline bool matchStateCacheEnable = false;
  /// Patterns that sit out the last merge pass.
  static inline const std::vector<Const::PatternType> cullArray = {
      Const::PatternType::LightSphere, Const::PatternType::RocketH, Const::PatternType::RocketV,
      Const::PatternType::TShaped, Const::PatternType::LShaped};

  /// The shaped groups in the window around `center`; `gemstoneType` None means any type. Every group comes
  /// back with IsManual set. The list may hold emptied groups (no gems): skip them.
  std::vector<MatchGroupPtr> FindMatches(platform::Vector2Int center, int32_t radius, bool excludeFallingItems,
                                         Const::GemstoneType gemstoneType);
  /// The groups of the gem's type around a landed gem, shaped without the square filter.
  std::vector<MatchGroupPtr> FindMatchesByGem(Gemstone* gem, int32_t radius, bool excludeFallingItems);
  /// The groups found again at exactly the cells of the given groups, shaped afresh.
  std::vector<MatchGroupPtr> getCombineMatchGroup(const std::vector<MatchGroupPtr>& groups);
  /// Whether a group is a line for the crossing test: a row (plain or vertical rocket) or a column (plain or
  /// horizontal rocket).
  static bool isVerticalOrHorizontal(const MatchGroup* group);

  /// The cell's main piece if it may take part in a match (of the given type, unless None), else null. A look
  /// at the board in progress (BoardScan) answers for the cell it has seen.
  static Gemstone* GetGemstone(int32_t column, int32_t row, bool excludeFallingItems, Const::GemstoneType gemstoneType);
  /// The same, always worked out from the board.
  static Gemstone* FindGemstone(int32_t column, int32_t row, bool excludeFallingItems,
                                Const::GemstoneType gemstoneType);
  /// The eligibility test, through the cache when it is on. False for null.
  static bool isGemstoneCanMatch(Gemstone* gem, bool excludeFallingItems);
  /// The eligibility rule itself, without the cache.
  static bool gemstoneCanMatch(Gemstone* gem, bool excludeFallingItems);
  static void SetMatchStateCacheEnable(bool value) { matchStateCacheEnable = value; }
  static void ClearCache();

 private:
  /// The gem at a cell for the scan: eligible, and not sliding sideways into another column.
  static Gemstone* ScanGemstone(int32_t column, int32_t row, bool excludeFallingItems, Const::GemstoneType type);
  /// The three tests (row, column, square) at one cell, appending what they find.
  static void ScanCell(int32_t column, int32_t row, bool excludeFallingItems, Const::GemstoneType type,
                       std::vector<MatchGroupPtr>& out);
  /// ScanRect within the board from a look's kept answers.
  /// `lined`: per column of the rectangle and its ring, the rows (bits from the ring's bottom row) whose cells
  /// may be lined up; the others are not asked. Null: every cell.
  static void ScanKept(BoardScan& scan, int32_t columnFrom, int32_t columnTo, int32_t rowFrom, int32_t rowTo,
                       bool excludeFallingItems, Const::GemstoneType type, const uint64_t* lined,
                       std::vector<MatchGroupPtr>& out);
  /// ScanCell over every cell of a rectangle, each cell's gem asked once.
  static void ScanRect(int32_t columnFrom, int32_t columnTo, int32_t rowFrom, int32_t rowTo, bool excludeFallingItems,
                       Const::GemstoneType type, std::vector<MatchGroupPtr>& out);
  static void SortGroup(std::vector<MatchGroupPtr>& groups);
  static void shapeComp(std::vector<MatchGroupPtr>& groups, const std::vector<Const::PatternType>& excluded,
                        bool removeEmptied);
  static void filterPlane(std::vector<MatchGroupPtr>& groups);
  static void CombineAndDetermineShapes(MatchGroup& a, MatchGroup& b);
};

}  // namespace Vantor
