#include "play/FirstHintPlay.h"

#include "board/Gemstone.h"
#include "play/ComboItemGroup.h"
#include "play/GemManager.h"
#include "play/HintManager.h"
#include "play/MatchGroup.h"

namespace Vantor {

namespace {

platform::Vector2Int CellOf(const Gemstone& piece) { return {piece.ColumnIndex(), piece.RowIndex()}; }

}  // namespace

bool PlayFirstHint(GemManager& manager, const HintMoveWatcher& watch) {
  HintManager* hints = HintManager::Instance;
  if (hints == nullptr) return false;
  // Only the first move is played: the rest of the list is made when someone reads past it.
  hints->ManualUpdateFirst(true);
  if (const MatchGroupPtr hint = hints->FirstHint()) {
    Gemstone* piece = hint->SwipeTarget.get();
    if (piece == nullptr) {
      hints->FinishWhileBoardHolds();
      return false;
    }
    const platform::Vector2Int to = piece->SwipeTarget(hint->SwipeType);
    if (watch) watch(CellOf(*piece), to);
    // Hints on show may be shown again after a swap that does not take: their list is made whole first.
    if (hints->IsHintEnabled()) hints->getMatches();
    manager.DoSwap(piece, to.x, to.y);
    // A swap that did not take leaves the board as the search found it, and the lists may be read on.
    hints->FinishWhileBoardHolds();
    return true;
  }
  for (const ComboItemGroupPtr& pair : hints->GetComboItemGroups()) {
    Gemstone* piece = pair->Gemstone1();
    Gemstone* other = pair->Gemstone2();
    if (piece == nullptr || other == nullptr) continue;
    const platform::Vector2Int to = CellOf(*other);
    if (watch) watch(CellOf(*piece), to);
    manager.DoSwap(piece, to.x, to.y);
    return true;
  }
  for (const GemstoneRef& ref : hints->getItems()) {
    Gemstone* item = ref.get();
    if (item == nullptr) continue;
    const platform::Vector2Int at = CellOf(*item);
    if (watch) watch(at, at);
    manager.ManualUseItem(item);
    return true;
  }
  return false;
}

}  // namespace Vantor
