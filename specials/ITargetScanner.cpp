/*
 * Builds the inputs that target scanners are asked with by copying the current column and row of
 * each piece, so an input keeps those cells even when the pieces move later.
 */
#include "specials/ITargetScanner.h"

#include "board/Gemstone.h"
#include "play/MatchGroup.h"

namespace Vantor {

ScanInput ScanInput::GetMatchInput(const MatchGroup& group) {
  ScanInput input;
  input.InputType = ScanInputType::Match;
  // A reference that yields no piece is skipped, so Pos may be shorter than the group, even empty.
  for (const GemstoneRef& gem : group.cells)
    if (Gemstone* piece = gem.get()) input.Pos.emplace_back(piece->ColumnIndex(), piece->RowIndex());
  return input;
}

ScanInput ScanInput::GetItemInput(const Gemstone& gemstone) {
  ScanInput input;
  input.InputType = ScanInputType::Item;
  input.Pos.emplace_back(gemstone.ColumnIndex(), gemstone.RowIndex());
  return input;
}

ScanInput ScanInput::GetComboItemInput(const Gemstone& gemstoneA, const Gemstone& gemstoneB) {
  ScanInput input;
  input.InputType = ScanInputType::ComboItem;
  input.Pos.emplace_back(gemstoneA.ColumnIndex(), gemstoneA.RowIndex());
  input.Pos.emplace_back(gemstoneB.ColumnIndex(), gemstoneB.RowIndex());
  return input;
}

}  // namespace Vantor
