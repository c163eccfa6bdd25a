/*
 * Decides whether a piece may swap into a cell and gives the first reason against it. Refusal is
 * the test for the player's swap; HintRefusal puts the stricter rules of HintTargetRefusal in
 * front of it, so a hint passes only where the player's swap passes too. The state comes from the
 * pieces and CellGridManager, and while a BoardScan is current some answers are taken from that
 * instead. The order of the tests matters, as it decides which reason is reported and
 * RefusedBeforeMarks relies on it.
 */
#include "play/SwapRules.h"

#include "assets/DataManager.h"
#include "assets/MechanismDataConfig.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/BoardScan.h"

namespace Vantor {

using GT = Const::GemstoneType;
using R = SwapRefusal;

namespace {

bool HasCover(int32_t column, int32_t row) { return CellGridManager::GetCellItemIcecream(column, row) != nullptr; }

// PieceRefusal within the look `scan` (or none): a look answers each tile once. Inlined into Refusal, which
// asks it for both pieces of one swap.
[[gnu::always_inline]] inline SwapRefusal PieceRefusalIn(BoardScan* scan, Gemstone* piece) {
  if (piece == nullptr) return R::None;
  const auto spans = [scan](int32_t tiledId) {
    return scan != nullptr ? scan->SpansCells(tiledId) : SwapRules::SpansSeveralCells(tiledId);
  };
  if (spans(piece->tiledId())) return R::SpansCells;
  // A piece may belong to a larger one: its own tile can measure one cell while its main piece
  // spans several. A piece that is its own main was answered by the line above.
  if (Gemstone* main = piece->GetMainGemstone(); main != nullptr && main != piece && spans(main->tiledId()))
    return R::SpansCells;
  if (piece->isDispose()) return R::Disposed;
  if (piece->isMoveing()) return R::Moving;
  if (piece->isFallIn()) return R::Falling;
  if (piece->isLock()) return R::Locked;
  const OperationType op = piece->OpType();
  return op == OperationType::AllOp || op == OperationType::Swape ? R::None : R::NoSwipe;
}

}  // namespace

std::string_view SwapRefusalName(SwapRefusal refusal) {
  switch (refusal) {
    case R::None: return "none";
    case R::FrozenTarget: return "the target cell is frozen";
    case R::NoPiece: return "no piece to move";
    case R::SpansCells: return "a piece spans several cells";
    case R::Disposed: return "a piece is being removed";
    case R::Moving: return "a piece is moving";
    case R::Falling: return "a piece is falling";
    case R::Locked: return "a piece is locked";
    case R::NoSwipe: return "a piece takes no swipe";
    case R::SpawnCell: return "the target is a spawn cell";
    case R::StaticItem: return "a piece is a static item";
    case R::Covered: return "a cell is covered";
    case R::EmptyTarget: return "the target cell is empty";
    case R::SpecialItemTarget: return "the target is a special item";
    case R::LockedCell: return "a lock holds the target cell";
    case R::WideTarget: return "the target is wider or taller than a cell";
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new reason lacks its name.
  return "unknown";
}

bool SwapRules::LockHoldsCell(int32_t column, int32_t row) {
  if (BoardScan* scan = BoardScan::Current()) return scan->LockHolds(column, row);
  return FindLock(column, row);
}

bool SwapRules::FindLock(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  // A wizard lock holds the cell by its type alone, a camera lock only while isStopFill is true.
  return cell != nullptr && cell->FindPiece([](const Gemstone* piece) {
    return piece->gemstoneType() == GT::WizardLock || (piece->gemstoneType() == GT::CameraLock && piece->isStopFill());
  }) != nullptr;
}

bool SwapRules::SpansSeveralCells(int32_t tiledId) {
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  // Without the table, or without an entry for the tile, the tile counts as one cell. One
  // dimension is enough to span: size 1 with size_h 2 gives true.
  if (mechanism == nullptr) return false;
  const MechanismData* data = mechanism->GetData(tiledId);
  return data != nullptr && (data->size > 1 || data->size_h > 1);
}

SwapRefusal SwapRules::PieceRefusal(Gemstone* piece) { return PieceRefusalIn(BoardScan::Current(), piece); }

SwapRefusal SwapRules::Refusal(Gemstone* moved, int32_t column, int32_t row) {
  if (CellGridManager::isFreezeCell(column, row)) return R::FrozenTarget;
  if (moved == nullptr) return R::NoPiece;
  Gemstone* target = CellGridManager::GetGemstone(column, row, true, false);
  BoardScan* scan = BoardScan::Current();
  // The moved piece is asked first, so its reason wins when both pieces are unfit. An empty target
  // cell passes, since a null piece gives None.
  if (const R why = PieceRefusalIn(scan, moved); why != R::None) return why;
  if (const R why = PieceRefusalIn(scan, target); why != R::None) return why;
  if (CellGridManager::isFillIndex(column, row)) return R::SpawnCell;
  // This reason and the next are the two that RefusedBeforeMarks leaves out. A new test that has
  // to stop the swap before the marks belongs above this line.
  if (moved->isStaticItem() || (target != nullptr && target->isStaticItem())) return R::StaticItem;
  if (HasCover(moved->ColumnIndex(), moved->RowIndex()) || HasCover(column, row)) return R::Covered;
  return R::None;
}

bool SwapRules::RefusedBeforeMarks(SwapRefusal refusal) {
  // Works by exclusion: Locked gives true, Covered gives false. A reason added to the enum counts
  // as coming before the marks until it is listed here.
  return refusal != R::None && refusal != R::StaticItem && refusal != R::Covered;
}

SwapRefusal SwapRules::HintTargetRefusal(int32_t column, int32_t row, bool checkItem) {
  if (CellGridManager::isFillIndex(column, row)) return R::SpawnCell;
  BoardScan* scan = BoardScan::Current();
  Gemstone* piece = scan != nullptr ? scan->TopPiece(column, row) : CellGridManager::GetGemstone(column, row, false, false);
  // Stricter than Refusal, which lets a piece move into an empty cell.
  if (piece == nullptr) return R::EmptyTarget;
  if (piece->isStaticItem()) return R::StaticItem;
  if (checkItem && piece->isItem()) return R::SpecialItemTarget;
  if (HasCover(column, row)) return R::Covered;
  if (LockHoldsCell(column, row)) return R::LockedCell;
  // These sizes come from the piece itself, those of the next test from the tile's mechanism
  // entry; either one above 1 rules the cell out.
  if (piece->FallInWidth() > 1 || piece->FallInHeight() > 1) return R::WideTarget;
  if (SpansSeveralCells(piece->tiledId())) return R::SpansCells;
  if (const Gemstone* main = piece->DataModel().mainGemstone.get(); main != nullptr && SpansSeveralCells(main->tiledId()))
    return R::SpansCells;
  return R::None;
}

SwapRefusal SwapRules::HintRefusal(Gemstone* moving, int32_t column, int32_t row, bool checkItem) {
  // A cell that fails both sets of rules reports the hint's reason: a spawn cell that is also
  // frozen gives SpawnCell here, but FrozenTarget from Refusal.
  if (const R why = HintTargetRefusal(column, row, checkItem); why != R::None) return why;
  return Refusal(moving, column, row);
}

}  // namespace Vantor
