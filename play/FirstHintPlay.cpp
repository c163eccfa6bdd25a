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
  hints->ManualUpdate(true);
  if (!hints->getMatches().empty()) {
    const MatchGroupPtr hint = hints->getMatches().front();
    Gemstone* piece = hint->SwipeTarget.get();
    if (piece == nullptr) return false;
    const platform::Vector2Int to = piece->SwipeTarget(hint->SwipeType);
    if (watch) watch(CellOf(*piece), to);
    manager.DoSwap(piece, to.x, to.y);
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
