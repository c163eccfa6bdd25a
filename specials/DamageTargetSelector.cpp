/*
 * Chooses what an effect aims at, a single piece, a row, a column or a rectangle, and chooses
 * again as the board changes. The first update picks a target; later ones keep it until it is lost
 * or something better turns up. Candidates and counts come from the board scanner, filtered by
 * _scanInput, and the result is written to the target component. A _targetGemstoneId of 0 or a
 * _targetCellPos of (-1, -1) means nothing has been chosen yet. All selectors share normalTargets,
 * which helps them spread over different normal gemstones.
 */
#include "specials/DamageTargetSelector.h"

#include <algorithm>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Log.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IPlaneBirdTargets.h"
#include "specials/BoardTargetScanner.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

namespace {

// Below this draw (of 100) a multi-hit piece whose lives are all locked can still be chosen.
constexpr int32_t kLockedMultiHitChance = 25;

// The list must not be empty, as there would be no element to return; every caller tests that
// first.
template <typename T>
T RandomOf(const std::vector<T>& list) {
  return list[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(list.size())))];
}

DamageTargetSelector::Cell CellOf(const Gemstone* piece) { return {piece->ColumnIndex(), piece->RowIndex()}; }

std::vector<Gemstone*> AliveNormalGems() {
  std::vector<Gemstone*> gems = CellGridManager::GetNormalGemstones(false, false, true);
  // Dead pieces and those that have just filled the board are left out of the draw.
  std::erase_if(gems, [](Gemstone* g) { return !g->isAlive() || g->isNewFill(); });
  return gems;
}

}  // namespace

// One set for all selectors, created on first use. UpdateSingle adds the ids of normal pieces it
// aims at and takes them out when its target changes or is lost.
std::unordered_set<int32_t>& DamageTargetSelector::normalTargets() {
  static std::unordered_set<int32_t> targets;
  return targets;
}

BoardTargetScanner* DamageTargetSelector::Scanner() {
  GemManager* manager = GemManager::Instance();
  return manager != nullptr ? dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner()) : nullptr;
}

// targetComponent may be null: the selector then still chooses targets but sets no aim.
DamageTargetSelector::DamageTargetSelector(TargetType targetType, GemstoneDamageTargetComponent* targetComponent,
                                           ScanInput scanInput)
    : _targetType(targetType), _targetComponent(targetComponent), _scanInput(std::move(scanInput)) {}

// Only picks and changes nothing in the selector; UpdateSingle records the result. Null means that
// not even a normal gemstone is left.
Gemstone* DamageTargetSelector::GetSingleTarget() const {
  const BoardTargetScanner* scanner = Scanner();
  GemController* board = GemController::Instance();
  std::vector<Gemstone*> candidates;
  if (scanner != nullptr && board != nullptr) {
    for (const TargetScanData& data : scanner->GetAliveTarget(&_scanInput))
      if (Gemstone* piece = board->GetUnfinishTargetGemstone(data.pos.x, data.pos.y, true);
          piece != nullptr && piece->isAlive())
        candidates.push_back(piece);
    // Logged only when the scanner itself has no live target, not when it has some whose pieces
    // can't be used.
    if (candidates.empty() && !scanner->HasAliveTarget(&_scanInput)) platform::Log::Info(SpecialsTexts::NoAliveTarget);
  }
  if (!candidates.empty()) {
    // One draw from 0 to 99 serves all candidates, so multi-hit pieces are preferred together in
    // 75 cases of 100. At r = 10 the flag gives no reason, and a fully locked one lands in plain
    // or items like any other piece.
    const int32_t r = RandomUtils::LevelRange(0, 100);
    // A piece standing on the exit of a snail or a wizard is preferred too: clearing it lets that piece down.
    IPlaneBirdTargets* exits = IPlaneBirdTargets::Get();
    const bool birds = exits != nullptr && exits->GetIsHasBird();
    std::vector<Gemstone*> preferredLastLife, preferred, plain, items;
    for (Gemstone* piece : candidates) {
      const std::optional<TargetScanData> d = scanner->GetTargetData(&_scanInput, CellOf(piece));
      // Locks already account for every life the piece has, as with 2 locked of 2, so another hit
      // would be wasted.
      const bool covered = d && d->GetLockLife() >= piece->life();
      // A piece that is both is listed twice, so it weighs double in the draw.
      const bool reasons[] = {r >= kLockedMultiHitChance && piece->GetMultipleCombFlag(),
                              birds && exits->Contain(piece->ColumnIndex(), piece->RowIndex())};
      bool skipped = false;
      for (const bool reason : reasons) {
        if (!reason) continue;
        // A locked piece that had a reason to be preferred is dropped from all the lists, not just
        // from the preferred ones.
        if (covered) {
          skipped = true;
          break;
        }
        preferred.push_back(piece);
        if (piece->life() == 1) preferredLastLife.push_back(piece);
      }
      if (skipped) continue;
      (d && d->hasItem ? items : plain).push_back(piece);
    }
    // Preferred pieces on their last life come first, then other preferred ones, then plain
    // targets, and those with an item last.
    if (!preferred.empty()) return RandomOf(preferredLastLife.empty() ? preferred : preferredLastLife);
    if (!plain.empty()) return RandomOf(plain);
    if (!items.empty()) return RandomOf(items);
    // Reached when every candidate was skipped as fully locked; any live normal gemstone will do.
    const std::vector<Gemstone*> gems = AliveNormalGems();
    return gems.empty() ? nullptr : RandomOf(gems);
  }
  const std::vector<Gemstone*> gems = AliveNormalGems();
  if (gems.empty()) return nullptr;
  std::vector<Gemstone*> fresh;
  // With no candidates at all, gemstones that no selector aims at yet are favoured. If all are
  // taken, sharing one is allowed.
  for (Gemstone* g : gems)
    if (!normalTargets().contains(g->InstanceId())) fresh.push_back(g);
  return RandomOf(fresh.empty() ? gems : fresh);
}

// Works for the single type only; the other types get null here and are served by UpdateTargetPos.
Gemstone* DamageTargetSelector::UpdateTargetGemstone() {
  return _targetType == TargetType::Single ? UpdateSingle() : nullptr;
}

DamageTargetSelector::Cell DamageTargetSelector::UpdateTargetPos() {
  switch (_targetType) {
    case TargetType::Row: return UpdateLine(true);
    case TargetType::Column: return UpdateLine(false);
    case TargetType::Rect: return UpdateRect();
    default: return {-1, -1};
  }
}

Gemstone* DamageTargetSelector::UpdateSingle() {
  Gemstone* g = nullptr;
  if (_targetGemstoneId == 0) {
    g = GetSingleTarget();
  } else {
    g = CellGridManager::GetGemstoneByInstanceId(_targetGemstoneId);
    // The cell follows the piece while it exists. Once it is gone, the last known cell is what the
    // scanner is asked about.
    if (g != nullptr) _targetCellPos = CellOf(g);
    const BoardTargetScanner* scanner = Scanner();
    const std::optional<TargetScanData> data =
        scanner != nullptr ? scanner->GetTargetData(&_scanInput, _targetCellPos) : std::nullopt;
    const int32_t life = data ? data->life : 0;
    // Lives not yet claimed by a lock: 3 lives with 1 locked leave 2.
    const int32_t unlocked = data ? life - data->GetLockLife() : 0;
    const bool anyAlive = scanner != nullptr && scanner->HasAliveTarget(&_scanInput);
    if (g == nullptr || g->isDispose()) {
      // The piece is gone. If its cell still has unclaimed lives, whatever stands there now
      // becomes the target; otherwise a new one is chosen.
      if (unlocked <= 0) {
        g = GetSingleTarget();
      } else {
        g = CellGridManager::GetUnDisposeGemstone(_targetCellPos.x, _targetCellPos.y, false, false);
        if (g == nullptr) g = GetSingleTarget();
      }
    } else {
      // The locks on a piece this component holds may be its own, so being fully locked is no
      // reason to leave it. With 2 of 2 lives locked, a held piece is kept and one not held is
      // given up. A piece with no lives left is given up even when held, provided another live
      // target exists.
      const bool held = _targetComponent != nullptr && _targetComponent->ContainsGemstone(g);
      if ((!held && unlocked <= 0 && (anyAlive || life >= 1)) || (life <= 0 && anyAlive)) g = GetSingleTarget();
    }
  }
  if (g == nullptr) {
    if (_targetComponent != nullptr) _targetComponent->ClearGemstoneTarget();
    normalTargets().erase(_targetGemstoneId);
    return nullptr;
  }
  _targetCellPos = CellOf(g);
  if (_targetComponent != nullptr) _targetComponent->SetTargetGemstone(g);
  // The callback runs for the first choice and for each change, but not while the target stays the
  // same.
  if (_targetGemstoneId == 0 || g->InstanceId() != _targetGemstoneId) {
    normalTargets().erase(_targetGemstoneId);
    _targetGemstoneId = g->InstanceId();
    if (_updateTargetFunc) _updateTargetFunc(g, _targetCellPos);
  }
  if (g->isNormal()) normalTargets().insert(g->InstanceId());
  return g;
}

DamageTargetSelector::Cell DamageTargetSelector::GetLineTarget(bool alongRow) const {
  if (const BoardTargetScanner* scanner = Scanner()) {
    const Cell best = alongRow ? scanner->GetRowMaxTarget(&_scanInput) : scanner->GetColumnMaxTarget(&_scanInput);
    // best.x is the line and best.y its count. A line without live targets is refused, and the
    // cell of a single target is used instead, so the line at least passes through a piece.
    if (best.x >= 0 && best.y >= 1) {
      const std::vector<Cell> cells = alongRow ? scanner->GetAliveTargetByRow(&_scanInput, best.x)
                                               : scanner->GetAliveTargetByColumn(&_scanInput, best.x);
      if (!cells.empty()) return RandomOf(cells);
    }
  }
  const Gemstone* single = GetSingleTarget();
  return single != nullptr ? CellOf(single) : Cell{-1, -1};
}

DamageTargetSelector::Cell DamageTargetSelector::UpdateLine(bool alongRow) {
  BoardTargetScanner* scanner = Scanner();
  // Sets the line on the component, then has the scanner lock what it covers, so the locks must be
  // taken after the aim is set.
  auto aim = [&](int32_t line) {
    if (_targetComponent == nullptr) return;
    if (alongRow)
      _targetComponent->SetTargetRow(line);
    else
      _targetComponent->SetTargetColumn(line);
    if (scanner != nullptr) scanner->LockTargetComponentData(*_targetComponent);
  };
  if (_targetCellPos == Cell{-1, -1}) {
    _targetCellPos = GetLineTarget(alongRow);
    // A row is named by the cell's y and a column by its x.
    if (_targetCellPos != Cell{-1, -1}) aim(alongRow ? _targetCellPos.y : _targetCellPos.x);
    return _targetCellPos;
  }
  if (scanner == nullptr) return _targetCellPos;
  const auto [lines, best] =
      alongRow ? scanner->GetRowMaxTargets(&_scanInput) : scanner->GetColumnMaxTargets(&_scanInput);
  const int32_t current = alongRow ? _targetCellPos.y : _targetCellPos.x;
  const int32_t count =
      alongRow ? scanner->GetRowTargetNum(&_scanInput, current) : scanner->GetColTargetNum(&_scanInput, current);
  // Stays put if the current line is among the best or equals their count. With 4 targets here and
  // 4 at best nothing changes; with 3 here it moves to one of the best lines.
  if (lines.empty() || std::find(lines.begin(), lines.end(), current) != lines.end() || count >= best)
    return _targetCellPos;
  const int32_t line = RandomOf(lines);
  const std::vector<Cell> cells =
      alongRow ? scanner->GetAliveTargetByRow(&_scanInput, line) : scanner->GetAliveTargetByColumn(&_scanInput, line);
  // Tested before aim(), so a line without live cells leaves the old aim and cell untouched.
  if (cells.empty()) return _targetCellPos;
  aim(line);
  _targetCellPos = RandomOf(cells);
  // The piece is null because a line has no single target; the listener gets only the cell.
  if (_updateTargetFunc) _updateTargetFunc(nullptr, _targetCellPos);
  return _targetCellPos;
}

DamageTargetSelector::Cell DamageTargetSelector::GetRectTarget() const {
  if (const BoardTargetScanner* scanner = Scanner()) {
    // Half sizes by whole division: a size of 5 reaches 2 cells to each side of the centre.
    const auto [cells, best] = scanner->GetRectMaxTargetOfAliveTargets(&_scanInput, _size.x / 2, _size.y / 2);
    if (!cells.empty() && best > 0) return RandomOf(cells);
  }
  // With no square worth hitting, any cell of the playable board can become the centre.
  std::vector<Cell> playable;
  for (const CellGridInfo* cell : CellGridManager::availBoardData)
    if (cell != nullptr) playable.emplace_back(cell->ColumnIndex(), cell->RowIndex());
  return playable.empty() ? Cell{-1, -1} : RandomOf(playable);
}

void DamageTargetSelector::SetRectTarget(Cell centre) {
  // The corner sits two cells down and left of the centre, whatever the size.
  if (_targetComponent != nullptr) _targetComponent->SetTargetRect(centre.x - 2, centre.y - 2, _size.x, _size.y);
}

DamageTargetSelector::Cell DamageTargetSelector::UpdateRect() {
  BoardTargetScanner* scanner = Scanner();
  if (_targetCellPos == Cell{-1, -1}) {
    _targetCellPos = GetRectTarget();
    if (_targetCellPos != Cell{-1, -1}) SetRectTarget(_targetCellPos);
    return _targetCellPos;
  }
  if (scanner == nullptr) return _targetCellPos;
  const auto [cells, best] = scanner->GetRectMaxTargetOfAliveTargets(&_scanInput, _size.x / 2, _size.y / 2);
  (void)best;
  // Keeps the centre while it is still among the best ones, so ties don't make the aim jump
  // between updates.
  if (cells.empty() || std::find(cells.begin(), cells.end(), _targetCellPos) != cells.end()) return _targetCellPos;
  _targetCellPos = RandomOf(cells);
  SetRectTarget(_targetCellPos);
  if (_targetComponent != nullptr) scanner->LockTargetComponentData(*_targetComponent);
  return _targetCellPos;
}

}  // namespace Vantor
