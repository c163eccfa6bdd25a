#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Vector.h"

namespace Vantor {

class CellGridInfo;
class Gemstone;
class MatchGroup;

/// A cell with a count: (column, row, count).
struct Vector3Int {
  int32_t x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
  constexpr bool operator==(const Vector3Int&) const = default;
};

/// The board's cells as the grid keeps them: a list of columns, each a list of cells from row 0 up.
using ScanCellGrid = std::vector<std::vector<std::unique_ptr<CellGridInfo>>>;

/// What kind of move asks a target question, and from which cells. Planes and combinations keep one for their
/// flight; the automatic player builds one per candidate move. No input at all (a null pointer) is a question
/// without a move, as the difficulty model asks.
class ScanInput {
 public:
  enum class ScanInputType : int32_t { Default = 0, Match = 1, Item = 2, ComboItem = 3, Skill = 4 };

  ScanInputType InputType = ScanInputType::Default;
  std::vector<platform::Vector2Int> Pos;

  static ScanInput GetDefaultInput() { return {}; }
  /// The cells of the group's gems, in the group's order.
  static ScanInput GetMatchInput(const MatchGroup& group);
  static ScanInput GetItemInput(const Gemstone& gemstone);
  /// The cell of A, then the cell of B.
  static ScanInput GetComboItemInput(const Gemstone& gemstoneA, const Gemstone& gemstoneB);
};

/// The result record of one scan.
struct TargetScanResult {
  int32_t TargetCount = -1;
  int32_t ItemOnlyCount = 0;
};

/// One cell's entry of a target table: the countable lives per level (bottom layer 1, main piece 2, top
/// cover 3), the lives items on their way have locked, and the running counts of target cells along the row,
/// the column and the rectangle from cell (0, 0).
struct TargetScanData {
  enum class LifeType : int32_t { Normal = 0, Share = 1 };

  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t life = 0;
  int32_t allLife = 0;
  int32_t level1Life = 0;
  int32_t level2Life = 0;
  int32_t level3Life = 0;
  int32_t level1LockLife = 0;
  int32_t level2LockLife = 0;
  int32_t level3LockLife = 0;
  platform::Vector2Int pos;
  platform::Vector2Int masterPos{-1, -1};
  bool hasItem = false;
  LifeType Level2LifeType = LifeType::Normal;

  int32_t LevelLife() const { return level1Life + level2Life + level3Life; }
  int32_t GetLockLife() const { return level1LockLife + level2LockLife + level3LockLife; }
  bool canLockLife() const { return GetLockLife() < LevelLife(); }
  bool canLockLevel1() const { return level1LockLife < level1Life; }
  bool canLockLevel2() const { return level2LockLife < level2Life; }
  bool canLockLevel3() const { return level3LockLife < level3Life; }
  /// Alive: some level life is not locked yet.
  bool IsAlive() const { return canLockLife(); }
  bool IsOwnMaster() const { return masterPos == pos; }

  /// life = the three level lives; a cleared cell right below a snail or a wizard counts one life, since such
  /// a piece moves down into it. Reads the board grid at `pos`.
  void UpdateLife();
  /// Every field, the life type back to Normal.
  TargetScanData Clone() const {
    TargetScanData copy = *this;
    copy.Level2LifeType = LifeType::Normal;
    return copy;
  }
  /// Every field but hasItem and the life type, which keep their values.
  void CopyFrom(const TargetScanData& source) {
    const bool keepItem = hasItem;
    const LifeType keepType = Level2LifeType;
    *this = source;
    hasItem = keepItem;
    Level2LifeType = keepType;
  }
};

/// A per-kind scanner that adds its own counts to the board target queries for targets the board table does
/// not hold (or holds differently), deciding from the input whether it counts at all. The board scanner owns
/// the level's scanners and rebuilds them right after each of its own scans.
class ITargetScanner {
 public:
  virtual ~ITargetScanner() = default;
  /// Whether the board scanner adds this scanner's counts to its own queries.
  virtual bool IsAutoCalc() const = 0;
  virtual void Scan(const ScanCellGrid& cellData, const std::vector<TargetScanData>& boardTargetRectData, int32_t width,
                    int32_t height) = 0;
  virtual int32_t GetRowTargetCount(const ScanInput* input, int32_t row) const = 0;
  virtual int32_t GetRowMaxTarget(const ScanInput* input) const = 0;
  virtual std::vector<platform::Vector2Int> GetAliveTargetByRow(const ScanInput* input, int32_t row) const = 0;
  virtual int32_t GetColumnTargetCount(const ScanInput* input, int32_t column) const = 0;
  virtual int32_t GetColumnMaxTarget(const ScanInput* input) const = 0;
  virtual std::vector<platform::Vector2Int> GetAliveTargetByColumn(const ScanInput* input, int32_t column) const = 0;
  virtual int32_t GetRectTargetCount(const ScanInput* input, platform::Vector2Int lbPos, int32_t width,
                                     int32_t height) const = 0;
  virtual bool HasAliveTarget(const ScanInput* input) const = 0;
  /// Null for none.
  virtual const std::vector<TargetScanData>* GetAliveTarget(const ScanInput* input) const = 0;
  /// Null for none.
  virtual const TargetScanData* GetTargetData(const ScanInput* input, platform::Vector2Int pos) const = 0;
};

/// The count of a rectangle over running rectangle sums `z(column, row)` of a width x height board: clipped at
/// the top and the right, a rectangle that starts left of column 0 or below row 0 counting from there; 0 when
/// the clipped top-right cell is off the board, and 0 for a rectangle that starts right of the last column or
/// above the top row (there the corner rule would read cells off the board).
template <typename ZAt>
int32_t RunningRectCount(const ZAt& z, int32_t boardWidth, int32_t boardHeight, platform::Vector2Int lbPos,
                         int32_t width, int32_t height) {
  const int32_t w = std::min(width, boardWidth - lbPos.x);
  const int32_t h = std::min(height, boardHeight - lbPos.y);
  if (w <= 0 || h <= 0) return 0;
  const int32_t tx = lbPos.x - 1 + w;
  const int32_t ty = lbPos.y - 1 + h;
  if (tx < 0 || ty < 0 || tx >= boardWidth || ty >= boardHeight) return 0;
  int32_t count = z(tx, ty);
  if (lbPos.x > 0) count -= z(lbPos.x - 1, ty);
  if (lbPos.y > 0) count -= z(tx, lbPos.y - 1);
  if (lbPos.x > 0 && lbPos.y > 0) count += z(lbPos.x - 1, lbPos.y - 1);
  return count;
}

}  // namespace Vantor
