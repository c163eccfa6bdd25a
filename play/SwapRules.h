#pragma once

#include <cstdint>
#include <string_view>

namespace Vantor {

class Gemstone;

/// Why a swap is refused. The player's swap (GemManager::DoSwap, IsCanSwap) refuses for the reasons up to
/// Covered; the hint search offers a swap only where the player's swap takes it and the swap's target cell
/// also passes the hint's own target rules (the reasons after Covered).
enum class SwapRefusal : int32_t {
  None = 0,
  /// The target cell is frozen (a swap or a fall holds it).
  FrozenTarget = 1,
  /// There is no piece to move.
  NoPiece = 2,
  /// A piece belongs to a piece that spans several cells (its mechanism entry is larger than one cell).
  SpansCells = 3,
  Disposed = 4,
  Moving = 5,
  Falling = 6,
  Locked = 7,
  /// A piece's operation type allows no swipe.
  NoSwipe = 8,
  /// The target is a spawn cell above a fill point.
  SpawnCell = 9,
  StaticItem = 10,
  /// An ice cream, chain or glass cover lies on one of the two cells.
  Covered = 11,
  // The hint's target rules.
  /// Nothing stands in the target cell.
  EmptyTarget = 12,
  /// The target is a special item and the search leaves special items alone.
  SpecialItemTarget = 13,
  /// A wizard lock or a camera lock that stops refill holds the target cell.
  LockedCell = 14,
  /// The target piece is wider or taller than one cell.
  WideTarget = 15,
};

std::string_view SwapRefusalName(SwapRefusal refusal);

/// The swap rules, one function per question, so that the player's swap, the swipe tests and the hint search
/// ask the same thing.
class SwapRules {
 public:
  SwapRules() = delete;

  /// Why the piece may not take part in a swap (None for no piece: an empty cell takes any swap).
  static SwapRefusal PieceRefusal(Gemstone* piece);
  /// Why the player's swap of `moved` with the cell (column, row) is refused, in the order the swap tests
  /// it; the level's own state (won, showing its result) is the level controller's to test first.
  static SwapRefusal Refusal(Gemstone* moved, int32_t column, int32_t row);
  /// Whether a refusal comes before the swap marks its pieces (the swap marks them before it tests for static
  /// items and covers).
  static bool RefusedBeforeMarks(SwapRefusal refusal);
  /// Why the hint search may not end a swipe in the cell: its target rules (the piece on top of the cell).
  /// `checkItem`: special items may not be the target.
  static SwapRefusal HintTargetRefusal(int32_t column, int32_t row, bool checkItem);
  /// Why the hint search may not offer the swipe of `moving` into (column, row): the target rules, then the
  /// player's swap.
  static SwapRefusal HintRefusal(Gemstone* moving, int32_t column, int32_t row, bool checkItem);
  /// The tile's mechanism entry spans more than one cell.
  static bool SpansSeveralCells(int32_t tiledId);
  /// A wizard lock, or a camera lock that stops refill, holds the cell (the hint search neither starts from
  /// nor swipes into such a cell). A look at the board in progress (BoardScan) answers for the cell it has
  /// seen; FindLock always looks.
  static bool LockHoldsCell(int32_t column, int32_t row);
  static bool FindLock(int32_t column, int32_t row);
};

}  // namespace Vantor
