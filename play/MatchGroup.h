#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "assets/Const.h"
#include "board/GemstoneRef.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// One match: gems of one colour that the match finder found on the board, or that one swipe would line up
/// (a hint group, with its swipe and the gem that moves). The shape rule merges groups and gives each its
/// pattern; the level controller keeps the groups of a move pending until their gems rest, then removes them
/// and leaves the pattern's special item at the cross point.
///
/// The group holds its gems weakly: they belong to the board, and a destroyed gem reads as null. Groups are
/// shared between the finder's lists, the pending list and the hints, so they travel as MatchGroupPtr.
class MatchGroup {
 public:
  // ---- fields, in declaration order ----
  /// Where each gem stood when it entered the group (in entry order); never replaced, only cleared by Reset.
  /// A gem is named by its object's instance id, which no other life of any object takes again: the entry
  /// names the gem as long as it lives, as a handle to it would, and holds nothing.
  std::vector<std::pair<int32_t, platform::Vector2Int>> fixedPosition;
  std::vector<GemstoneRef> cells;
  std::vector<int32_t> gemstoneIds;
  /// Groups of the same search sharing this group's Direction (set by the finder's sort).
  int32_t AllCount = 0;
  Const::PatternType PatternType = Const::PatternType::None;
  Const::MatchType MatchType = Const::MatchType::None;
  Const::DirectionType Direction = Const::DirectionType::None;
  Const::SwipeType SwipeType = Const::SwipeType::None;
  GemstoneRef SwipeTarget;
  bool IsManual = false;
  int32_t CellCount = 0;
  int32_t Index = 0;
  bool WaitFallGemstone = false;

  // ---- building ----
  /// Takes `gems` as the group's cells and records where each stands now.
  void Init(int32_t index, Const::PatternType patternType, Const::MatchType matchType, std::vector<GemstoneRef> gems,
            Const::DirectionType direction);
  /// The same, copying the gems into the group's own lists.
  void Init(int32_t index, Const::PatternType patternType, Const::MatchType matchType, std::span<Gemstone* const> gems,
            Const::DirectionType direction);
  /// Empties the group; swipe, IsManual, Index, AllCount and WaitFallGemstone stay.
  void Reset();
  /// Nothing when the gem is already held (or null).
  void AddCell(Gemstone* gem);
  /// Forgets the gem; its fixed position stays.
  void RemoveCell(Gemstone* gem);
  void SetPatternType(Const::PatternType pattern) { PatternType = pattern; }

  // ---- queries ----
  /// The i-th gem, or null past the end (or when it is destroyed).
  Gemstone* GetCell(int32_t i) const;
  bool ContainsCell(const Gemstone* gem) const;
  bool ContainsCell(const std::vector<GemstoneRef>& gems) const;
  int32_t ContainsCellCount(const std::vector<GemstoneRef>& gems) const;
  bool ContainsFixedPosition(platform::Vector2Int position) const;
  /// The cell offset of the hint swipe; (0, 0) without one.
  platform::Vector2Int GetSwipeOffset() const;
  /// The cells the group occupies after its swipe: the current cells, the swipe target's moved by the swipe.
  std::vector<platform::Vector2Int> GetMatchPosition() const;
  /// The cell that receives the group's special item: a swapped gem's, else the last landed (lower cell on
  /// ties), else a swapping gem's, else a random gem's. (-1, -1) for a group without live gems.
  platform::Vector2Int GetCrossPoint() const;
  /// The first gem with the smallest column + row; (50, 50) when no gem sums below 100.
  platform::Vector2Int GetLeftBottom() const;
  /// The most same-type neighbours (left, right, below, above; any board piece) that a gem of the group has.
  int32_t crossPointNeighbor() const;
  bool IsSameType() const;
  /// No live gem of the group is falling.
  bool noFallIn() const;
  /// A gem of the group's colour is still falling onto the top of one of its columns.
  bool HasFallinSameGemstoneAbove() const;
  /// The group can no longer be resolved as found: a gem left the board, is locked, moved off its cell, falls
  /// elsewhere or stands on a frozen cell (or, for a plain triple, is swapped with a light sphere).
  bool isInvalid() const;

  // ---- making ----
  /// A fresh group, as a default-made one. The finders make many short-lived groups, so a group whose last
  /// holder lets go is emptied (its gems let go at once) and kept, lists and all, for the next one.
  static std::shared_ptr<MatchGroup> Make();

  // ---- shared ----
  /// The piece that counts at a cell for the neighbour test: its ice cream, chain or glass cover, else the
  /// grid's top piece; null outside the board and on a spawn cell.
  static Gemstone* GetGemstone(int32_t column, int32_t row);
  /// The gem is being swapped with a light sphere or a super light sphere.
  static bool IsSwapLightBall(const Gemstone* gem);

 private:
  void InitFromCells(int32_t index, Const::PatternType patternType, Const::MatchType matchType,
                     Const::DirectionType direction);
};

using MatchGroupPtr = std::shared_ptr<MatchGroup>;

}  // namespace Vantor
