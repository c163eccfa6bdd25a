/*
 * Turns the state of the board into a ranked list of moves for the automatic player and carries
 * out the best one. GatherGemActions refreshes the hints and builds match swaps, item combos and
 * single item uses; each Create fixes its target count at that moment, by asking the board target
 * table through Targets and the gems around the cells. PerformBestGemAction then sorts the list
 * and calls DoAction on the front entry. Actions keep references to gems, so DoAction looks each
 * gem up again and does nothing when it is gone.
 */
#include "autoplay/GemActions.h"

#include <algorithm>
#include <set>
#include <string>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/HintManager.h"
#include "play/IMainWindupPaint.h"
#include "play/SpecialItemMgr.h"
#include "specials/BoardTargetScanner.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Vector2Int;

namespace {

constexpr int32_t kRocketH = 30;
constexpr int32_t kRocketV = 20;
// Order matters to the loops that keep only a strictly better count: of two equal neighbours the
// earlier one here wins.
constexpr Vector2Int kNeighbours[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// The four neighbours and then the item's own cell. The zero offset stands for using the item
// where it lies, without a swap.
constexpr Vector2Int kBombOffsets[5] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};

Vector2Int CellOf(const Gemstone& piece) { return {piece.ColumnIndex(), piece.RowIndex()}; }

// The cast gives null when the manager holds another kind of scanner, and Targets then answers 0
// to every question instead of failing.
const BoardTargetScanner* Scanner(const GemManager& manager) {
  return dynamic_cast<const BoardTargetScanner*>(&manager.TargetScanner());
}

/// The questions the counts ask of the board target table; without the table every answer is 0.
struct Targets {
  const BoardTargetScanner* scanner;
  // Built for one match, combo or item by the matching ScanInput factory, so a Targets object must
  // not be reused for another action.
  ScanInput input;

  int32_t Life(Vector2Int cell) const { return scanner ? scanner->GetTargetUnlockLife(&input, cell, false) : 0; }
  int32_t Row(int32_t row) const { return scanner ? scanner->GetRowTargetNum(&input, row) : 0; }
  int32_t Column(int32_t column) const { return scanner ? scanner->GetColTargetNum(&input, column) : 0; }
  int32_t Rect(Vector2Int centre, int32_t width, int32_t height) const {
    return scanner ? scanner->GetRectTargetNum(&input, centre.x, centre.y, width, height) : 0;
  }
  int32_t BestRect(int32_t width, int32_t height) const {
    if (!scanner) return 0;
    // The result packs a position with its count: here z is the count, while the row and column
    // searches below carry it in y. The clamp turns a negative count into 0 so that it can't lower
    // a sum.
    return std::max(0, scanner->GetRectMaxTarget(&input, width, height).z);
  }
  int32_t BestRow() const { return scanner ? std::max(0, scanner->GetRowMaxTarget(&input).y) : 0; }
  int32_t BestColumn() const { return scanner ? std::max(0, scanner->GetColumnMaxTarget(&input).y) : 0; }
  int32_t AliveCount() const { return scanner ? static_cast<int32_t>(scanner->GetAliveTarget(&input).size()) : 0; }
  /// The neighbour cells of the piece whose remaining unlock life is above 0.
  int32_t Neighbours(const Gemstone& piece) const {
    int32_t count = 0;
    for (const Vector2Int& d : kNeighbours)
      if (Life(CellOf(piece) + d) > 0) ++count;
    return count;
  }
};

bool IsKind(const Gemstone* piece, GT type) { return piece != nullptr && piece->gemstoneType() == type; }
bool IsSphere(const Gemstone* piece) { return IsKind(piece, GT::LightSphere) || IsKind(piece, GT::SuperLightSphere); }

/// A special item the player may use now: its cell is there and not item-locked, the piece rests, and no
/// camera lock or wizard lock stands on it.
bool isItemCanUse(GemManager& manager, Gemstone* piece) {
  if (piece == nullptr || !piece->isItem() || piece->isDispose()) return false;
  const CellGridInfo* cell = CellGridManager::GetCellGrid(piece->ColumnIndex(), piece->RowIndex());
  if (cell == nullptr || cell->IsFrozen(Const::GridFreezeType::ItemLock)) return false;
  if (!piece->DataModel().IsState(GemstoneState::Idle)) return false;
  return !manager.FindBlockOperaInGrid(piece->ColumnIndex(), piece->RowIndex());
}

// Dereferences the piece at once, so callers must have ruled out null. The target cell is worked
// out from where the piece lies now.
bool CanSwapBy(GemManager& manager, Gemstone* piece, Vector2Int offset) {
  const Vector2Int to = CellOf(*piece) + offset;
  return manager.IsCanSwap(piece, to.x, to.y);
}

int32_t RowNum() { return CellGridManager::rowNum; }

}  // namespace

// ---- shared rules ----

double GemActionRules::RemainingTargetRatio(int32_t remaining, int32_t total) {
  // A level without targets counts as untouched.
  if (total <= 0) return 1.0;
  // The casts keep the fraction: 3 left of 10 gives 0.3, where integer division would give 0.
  return static_cast<double>(remaining) / static_cast<double>(total);
}

// The fewer targets remain, the fewer a sphere has to reach. From 11 on it is taken at any ratio;
// 7 to 10 need at most 60 % left, 1 to 6 at most 3 %. So 7 at a ratio of 0.5 is taken, 6 at 0.5 is
// not, and 0 is refused throughout.
bool GemActionRules::LightSphereTaken(int32_t count, double ratio) {
  if (count > 10) return true;
  return (count > 6 && ratio <= 0.6) || (count >= 1 && ratio <= 0.03);
}

// ---- match ----

std::unique_ptr<MatchGemAction> MatchGemAction::Create(GemManager& manager, MatchGroupPtr group, bool late) {
  // Expects a non-null group. Beyond the target count it works out the base priority, which
  // GetMatchPriority later raises by the pattern.
  auto action = std::make_unique<MatchGemAction>();
  action->manager_ = &manager;
  action->late_ = late;
  // Read before the next line moves the group away; after that the parameter is empty and only
  // action->group may be used.
  action->crossRow_ = group->GetCrossPoint().y;
  action->group = std::move(group);
  const MatchGroup& g = *action->group;
  Gemstone* swiped = g.SwipeTarget.get();
  const Targets targets{Scanner(manager), ScanInput::GetMatchInput(g)};
  // The match's cells, the swiped gem at the cell it moves into.
  std::vector<Vector2Int> cells;
  // Runs parallel to cells: gems[i] is the gem that will stand on cells[i]. Both are filled
  // together and skip the same null references, so the shared index stays valid.
  std::vector<Gemstone*> gems;
  for (const GemstoneRef& ref : g.cells) {
    Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    // The board still shows the swiped gem in its old cell. Taking its destination here makes the
    // neighbour search look around the place where the match will really form.
    cells.push_back(gem == swiped ? swiped->SwipeTarget(g.SwipeType) : CellOf(*gem));
    gems.push_back(gem);
  }
  const auto inMatch = [&cells](Vector2Int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); };
  int32_t count = 0;
  for (const Vector2Int& cell : cells)
    if (targets.Life(cell) > 0) ++count;
  // Holds instance ids, so a target piece that touches two cells of the match is counted once.
  std::set<int32_t> hit;
  std::set<int32_t> neighbours;
  int32_t bestSoil = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    for (const Vector2Int& d : kNeighbours) {
      const Vector2Int at = cells[i] + d;
      // Cells inside the match are not neighbours of it. This also passes over the gem that now
      // lies where the swiped gem is heading.
      if (inMatch(at)) continue;
      Gemstone* other = CellGridManager::GetGemstone(at.x, at.y, true, false);
      // The swiped gem is still found in the cell it leaves, which may border the match, so it has
      // to be left out by identity.
      if (other == nullptr || other == swiped) continue;
      if (other->AutoRunCanWithNeighborMatchExplode(gems[i]) && manager.TargetDataIsContains(other->gemstoneType()))
        hit.insert(other->InstanceId());
      // The insert succeeds only on the first meeting, so each soil is weighed once. The best one
      // sets the bonus and they don't add up: life 1 gives 5, life 2 gives 4, and from life 6 on
      // nothing is left above the starting 0.
      if (neighbours.insert(other->InstanceId()).second && IsKind(other, GT::Soil))
        bestSoil = std::max(bestSoil, other->life() == 1 ? 5 : 6 - other->life());
    }
    // The cell's grass cover, once over the match like the neighbours.
    if (const CellGridInfo* cell = CellGridManager::GetCellGrid(cells[i].x, cells[i].y); cell != nullptr)
      if (Gemstone* grass = cell->grass.get();
          grass != nullptr && !grass->isDispose() && manager.TargetDataIsContains(grass->gemstoneType()))
        hit.insert(grass->InstanceId());
    // Comparing with gems[i] keeps a gem that is itself the bottom piece of its cell from being
    // counted as something lying under it.
    if (Gemstone* bottom = CellGridManager::GetGemstoneBottom(cells[i].x, cells[i].y, true, false);
        bottom != nullptr && bottom != gems[i] && manager.TargetDataIsContains(bottom->gemstoneType()))
      ++count;
  }
  action->targetCount = count + static_cast<int32_t>(hit.size());
  int32_t base = bestSoil;
  if (!gems.empty() && manager.gemController() != nullptr) {
    const int32_t firstTile = gems.front()->tiledId();
    // Every entry that still wants pieces and asks for the tile id of the match's first gem adds
    // 5. With a soil of life 2 beside the match and one such entry, the base becomes 4 + 5 = 9.
    for (const IMainWindupPaint* chain : manager.gemController()->GetSpecialItemMgr().GetMainWindupPaintList())
      if (chain != nullptr && chain->TargetNum() > 0 && chain->TargetId() == firstTile) base += 5;
  }
  action->basePriority = base;
  return action;
}

// Plane patterns and the remaining special patterns trade places with the phase: early a plane
// adds 10 and the others 20, late it is the reverse. A light sphere pattern adds 30 in both, and a
// simple match has its base alone.
int32_t MatchGemAction::GetMatchPriority() const {
  const bool late = late_;
  switch (group->PatternType) {
    case Const::PatternType::Simple: return basePriority;
    case Const::PatternType::Plane: return basePriority + (late ? 20 : 10);
    case Const::PatternType::LightSphere: return basePriority + 30;
    default: return basePriority + (late ? 10 : 20);
  }
}

// Row 0 is the bottom, so lower matches score higher: with 9 rows, a cross point in row 2 gives 7
// and one in row 8 gives 1.
int32_t MatchGemAction::GetPositionPriority() const { return RowNum() - crossRow_; }

void MatchGemAction::DoAction() {
  Gemstone* piece = group->SwipeTarget.get();
  if (piece == nullptr) return;
  const Vector2Int to = piece->SwipeTarget(group->SwipeType);
  manager_->DoSwap(piece, to.x, to.y);
}

// ---- combo ----

namespace {

// Scores the swap of two special items by their kinds; the order of a and b doesn't matter to
// `pair`. Where the kinds allow it, both cells are tried as the centre and the better one counts.
int32_t ComboCount(GemManager& manager, Gemstone& a, Gemstone& b) {
  const Targets t{Scanner(manager), ScanInput::GetComboItemInput(a, b)};
  const GT ta = a.gemstoneType(), tb = b.gemstoneType();
  const auto pair = [&](GT x, GT y) { return (ta == x && tb == y) || (ta == y && tb == x); };
  const Vector2Int ca = CellOf(a), cb = CellOf(b);
  // Combos with a sphere skip the target table and get fixed scores. This test must come before
  // the two single ones, which would otherwise catch a pair of spheres first.
  if (IsSphere(&a) && IsSphere(&b)) return 200;
  if (IsSphere(&a)) return 100 + ComboItemGroup::GetSortValue(tb);
  if (IsSphere(&b)) return 100 + ComboItemGroup::GetSortValue(ta);
  // The neighbours of the better cell plus up to three more targets, limited by how many are
  // alive: with 2 and 1 neighbours and five alive targets the count is 2 + 3 = 5.
  if (pair(GT::Plane, GT::Plane)) return std::max(t.Neighbours(a), t.Neighbours(b)) + std::min(3, t.AliveCount());
  if (pair(GT::Rocket, GT::Rocket)) {
    const auto cross = [&](Vector2Int c) { return t.Life(c) > 0 ? t.Row(c.y) + t.Column(c.x) - 1 : 0; };
    return std::max(cross(ca), cross(cb));
  }
  if (pair(GT::Bomb, GT::Bomb)) return std::max(t.Rect(ca, 9, 9), t.Rect(cb, 9, 9));
  if (pair(GT::Bomb, GT::Rocket)) {
    // Three rows and three columns through the centre. Each cell of the 3 by 3 block lies in one
    // of the rows and one of the columns, so the block is taken off once: a lone target in the
    // centre gives 1 + 1 - 1 = 1.
    const auto around = [&](Vector2Int c) {
      int32_t sum = 0;
      for (int32_t d = -1; d <= 1; ++d) sum += t.Row(c.y + d) + t.Column(c.x + d);
      return sum - t.Rect(c, 3, 3);
    };
    return std::max(around(ca), around(cb));
  }
  if (pair(GT::Bomb, GT::Plane)) return std::max(t.Neighbours(a), t.Neighbours(b)) + t.BestRect(5, 5);
  if (pair(GT::Rocket, GT::Plane)) {
    int32_t count = std::max(t.Neighbours(a), t.Neighbours(b));
    if (a.tiledId() == kRocketH)
      count += t.BestRow();
    else if (a.tiledId() == kRocketV)
      count += t.BestColumn();
    return count;
  }
  return -1;
}

}  // namespace

std::unique_ptr<ComboItemGemAction> ComboItemGemAction::Create(GemManager& manager, ComboItemGroupPtr group) {
  auto action = std::make_unique<ComboItemGemAction>();
  action->manager_ = &manager;
  action->group = std::move(group);
  Gemstone* a = action->group->Gemstone1();
  Gemstone* b = action->group->Gemstone2();
  // When either gem is missing there is nothing to scan, and -1 puts the combo below one that
  // merely reaches no target.
  action->targetCount = a != nullptr && b != nullptr ? ComboCount(manager, *a, *b) : -1;
  return action;
}

int32_t ComboItemGemAction::GetMatchPriority() const {
  return IsKind(group->Gemstone1(), GT::LightSphere) || IsKind(group->Gemstone2(), GT::LightSphere) ? 150 : 100;
}

int32_t ComboItemGemAction::GetPositionPriority() const {
  const Gemstone* a = group->Gemstone1();
  const Gemstone* b = group->Gemstone2();
  if (a == nullptr || b == nullptr) return 0;
  // The mean row of the pair, rounded down: rows 3 and 4 count as 3, which gives 6 on a board of 9
  // rows.
  return RowNum() - (a->RowIndex() + b->RowIndex()) / 2;
}

void ComboItemGemAction::DoAction() {
  Gemstone* a = group->Gemstone1();
  Gemstone* b = group->Gemstone2();
  if (a == nullptr || b == nullptr) return;
  // Scanned afresh, because the action stores only its count and not which of the two gems should
  // move.
  const Targets t{Scanner(*manager_), ScanInput::GetComboItemInput(*a, *b)};
  const Vector2Int ca = CellOf(*a), cb = CellOf(*b);
  const auto move = [this](Gemstone* piece, Vector2Int to) { manager_->DoSwap(piece, to.x, to.y); };
  if (IsKind(a, GT::Plane) || IsKind(b, GT::Plane)) {
    if (t.Neighbours(*a) > t.Neighbours(*b))
      move(a, cb);
    else
      move(b, ca);
  } else if (IsKind(a, GT::Bomb) && IsKind(b, GT::Bomb)) {
    // The first bomb moves when the second one's cell has at least as many targets in its 9 by 9
    // block, or when the second can't make the swap. With 12 around b and 9 around a, a moves onto
    // b.
    const bool firstMoves = t.Rect(cb, 9, 9) >= t.Rect(ca, 9, 9) || !manager_->IsCanSwap(b, ca.x, ca.y);
    if (firstMoves && manager_->IsCanSwap(a, cb.x, cb.y))
      move(a, cb);
    else
      move(b, ca);
  } else if (IsKind(a, GT::Rocket) && IsKind(b, GT::Rocket)) {
    // Compares the row and column through each cell; on a tie the second rocket moves.
    if (t.Row(cb.y) + t.Column(cb.x) > t.Row(ca.y) + t.Column(ca.x))
      move(a, cb);
    else
      move(b, ca);
  } else if (manager_->IsCanSwap(a, cb.x, cb.y)) {
    move(a, cb);
  }
}

// ---- single item ----

namespace {

// What the best use of an item brings and the swap that gets it. A zero offset means use in place,
// and a count of -1 means the item should rather wait.
struct Income {
  int32_t count = 0;
  Vector2Int offset;
};

/// The item falls towards richer rows: a normal gem two rows below, and a row from two below down to row 0
/// that holds more than the best of the item's own three lines (`own`).
bool FaillHasTarget(const Gemstone& item, int32_t own, const std::function<int32_t(int32_t)>& rowCount) {
  // The cell two below must hold a normal gem for the rows to be searched at all. For an item in
  // row 6 that is row 4, and rows 4 to 0 are then compared with `own`, where an equal count isn't
  // enough.
  const Gemstone* below = CellGridManager::GetGemstone(item.ColumnIndex(), item.RowIndex() - 2, true, false);
  if (below == nullptr || !below->isNormal()) return false;
  for (int32_t row = item.RowIndex() - 2; row >= 0; --row)
    if (rowCount(row) > own) return true;
  return false;
}

// Picks the best way to use a single item, by kind: stay, or swap by one cell first. A horizontal
// rocket or a bomb with a richer place further down returns -1, which ranks it below the 0 of an
// item without targets.
Income GetSingleMaxIncome(GemManager& manager, Gemstone& item) {
  const Targets t{Scanner(manager), ScanInput::GetItemInput(item)};
  const Vector2Int at = CellOf(item);
  const GT type = item.gemstoneType();
  if (type == GT::Rocket) {
    const bool horizontal = item.tiledId() == kRocketH;
    // The same three lookups serve both directions: a horizontal rocket compares the rows around
    // it, any other rocket the columns, so `lower` and `upper` mean left and right there.
    const auto line = [&](int32_t d) { return horizontal ? t.Row(at.y + d) : t.Column(at.x + d); };
    const int32_t lower = line(-1), own = line(0), upper = line(1);
    // Only a horizontal rocket gains another row by falling. A vertical one stays in its column,
    // so waiting would bring it nothing.
    if (horizontal && FaillHasTarget(item, std::max({lower, own, upper}), [&](int32_t row) { return t.Row(row); }))
      return {-1, {}};
    const Vector2Int down = horizontal ? Vector2Int(0, -1) : Vector2Int(-1, 0);
    const Vector2Int up = horizontal ? Vector2Int(0, 1) : Vector2Int(1, 0);
    if (lower > own && CanSwapBy(manager, &item, down)) return {lower, down};
    if (upper > own && CanSwapBy(manager, &item, up)) return {upper, up};
    return {own, {}};
  }
  if (type == GT::Bomb) {
    const int32_t own = t.Rect(at, 5, 5);
    if (FaillHasTarget(item, own, [&](int32_t row) { return t.Rect({at.x, row}, 5, 5); })) return {-1, {}};
    // Starting from the bomb's own cell with a strict comparison means a swap must bring more than
    // staying: own 4 and a neighbour with 4 keeps the bomb in place.
    Income best{own, {}};
    for (const Vector2Int& d : kBombOffsets) {
      const int32_t count = t.Rect(at + d, 5, 5);
      if (count > best.count && (d == Vector2Int() || CanSwapBy(manager, &item, d))) best = {count, d};
    }
    if (best.offset == Vector2Int() || CanSwapBy(manager, &item, best.offset)) return best;
    return {best.count > 0 ? best.count : 0, {}};
  }
  if (type == GT::Plane) {
    Income best{-1, {}};
    for (const Vector2Int& d : kBombOffsets) {
      const Vector2Int c = at + d;
      if (CellGridManager::GetGemstone(c.x, c.y, true, false) == nullptr && d != Vector2Int()) continue;
      int32_t count = 0;
      for (const Vector2Int& n : kNeighbours) {
        const Vector2Int p = c + n;
        Gemstone* piece = CellGridManager::GetGemstoneBottom(p.x, p.y, true, false);
        // The bottom piece of a cell takes precedence, and the gem above is looked at only where
        // no bottom piece lies. A cell therefore adds at most 1.
        if (piece == nullptr) piece = CellGridManager::GetGemstone(p.x, p.y, true, false);
        // For a swapped position one of the four neighbours is the cell the plane still occupies,
        // so the plane itself has to be left out.
        if (piece != nullptr && piece != &item && manager.TargetDataIsContains(piece->gemstoneType())) ++count;
      }
      if (count + 1 > best.count) best = {count + 1, d};
    }
    if (best.offset == Vector2Int() || CanSwapBy(manager, &item, best.offset)) return best;
    return {0, {}};
  }
  if (IsSphere(&item)) {
    Income best{0, {}};
    for (const Vector2Int& d : kNeighbours) {
      const Vector2Int c = at + d;
      Gemstone* piece = CellGridManager::GetGemstone(c.x, c.y, true, false);
      // A sphere needs a normal, movable gem to swap with, since the type of that gem decides
      // which pieces are reached.
      if (piece == nullptr || !piece->isNormal() || piece->isStaticItem()) continue;
      // Instance ids again, because an obstacle beside two gems of the chosen type would otherwise
      // count twice.
      std::set<int32_t> reached;
      if (manager.TargetDataIsContains(piece->gemstoneType())) reached.insert(piece->InstanceId());
      for (Gemstone* same : CellGridManager::GetGemstonesByType(piece->gemstoneType(), false, true)) {
        for (const Vector2Int& n : kNeighbours) {
          const Vector2Int p = CellOf(*same) + n;
          Gemstone* other = CellGridManager::GetGemstone(p.x, p.y, true, false);
          if (other != nullptr && other->AutoRunCanWithNeighborMatchExplode(same) &&
              manager.TargetDataIsContains(other->gemstoneType()))
            reached.insert(other->InstanceId());
        }
      }
      if (static_cast<int32_t>(reached.size()) > best.count) best = {static_cast<int32_t>(reached.size()), d};
    }
    const double ratio = GemActionRules::RemainingTargetRatio(manager.GetNowTargetNum(), manager.AllTargetNum());
    // A poor swap is reported as 0 so that the sphere is saved for later. With half of the targets
    // left, a best swap reaching 5 is turned down and one reaching 8 is kept with its offset.
    if (GemActionRules::LightSphereTaken(best.count, ratio)) return best;
    return {0, {}};
  }
  return {0, {}};
}

}  // namespace

// Needs a non-null item; GatherGemActions passes only items that isItemCanUse has accepted.
std::unique_ptr<UseItemGemAction> UseItemGemAction::Create(GemManager& manager, Gemstone* item) {
  auto action = std::make_unique<UseItemGemAction>();
  action->manager_ = &manager;
  action->ItemGemstone = GemstoneRef(item);
  const Income income = GetSingleMaxIncome(manager, *item);
  action->targetCount = income.count;
  action->swapOffset = income.offset;
  return action;
}

int32_t UseItemGemAction::GetPositionPriority() const {
  const Gemstone* item = ItemGemstone.get();
  return item != nullptr ? RowNum() - item->RowIndex() : 0;
}

void UseItemGemAction::DoAction() {
  Gemstone* item = ItemGemstone.get();
  if (item == nullptr) return;
  // The zero offset is the signal for use in place. Any other offset is checked against the swap
  // rules again before the swap is made.
  if (swapOffset == Vector2Int()) {
    manager_->RecordUseItem(item, manager_->MoveNum());
    manager_->ManualUseItem(item);
  } else if (CanSwapBy(*manager_, item, swapOffset)) {
    const Vector2Int to = CellOf(*item) + swapOffset;
    manager_->DoSwap(item, to.x, to.y);
  }
}

// ---- gathering ----

std::vector<GemActionPtr> GatherGemActions(GemManager& manager, const ActionPhase& phase) {
  std::vector<GemActionPtr> actions;
  HintManager* hints = HintManager::Instance;
  if (hints == nullptr) return actions;
  // Must run before getMatches and getItems are read, or the actions would be built on the hints
  // of an earlier board.
  hints->ManualUpdate(false);
  for (const MatchGroupPtr& group : hints->getMatches())
    if (group != nullptr && group->SwipeTarget.get() != nullptr) actions.push_back(MatchGemAction::Create(manager, group, !phase.Early()));
  std::vector<std::string> keys;
  // Ids of the items that already belong to a combo. It has to be complete before the second pass
  // over the items, which is why combos and single uses are gathered in separate loops.
  std::set<int32_t> paired;
  const std::vector<GemstoneRef> items = hints->getItems();
  for (const GemstoneRef& ref : items) {
    Gemstone* item = ref.get();
    // Also the null check: everything after it dereferences the item.
    if (!isItemCanUse(manager, item)) continue;
    for (const Vector2Int& d : kNeighbours) {
      const Vector2Int c = CellOf(*item) + d;
      Gemstone* other = CellGridManager::GetGemstone(c.x, c.y, true, false);
      if (other == nullptr || !other->isItem() || other->isDispose() || !isItemCanUse(manager, other)) continue;
      const std::string key = ComboItemGroup::GetGroupId(item, other);
      // Two neighbouring items meet twice, once from each side, and the group id keeps the second
      // meeting from adding the same combo again.
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      keys.push_back(key);
      paired.insert(item->InstanceId());
      paired.insert(other->InstanceId());
      actions.push_back(ComboItemGemAction::Create(manager, ComboItemGroup::createGroup(item, other)));
    }
  }
  for (const GemstoneRef& ref : items) {
    Gemstone* item = ref.get();
    if (!isItemCanUse(manager, item) || paired.contains(item->InstanceId())) continue;
    actions.push_back(UseItemGemAction::Create(manager, item));
  }
  // Numbered once the list is complete and before any sorting, so each action keeps its place in
  // gathering order after the list is rearranged.
  for (size_t i = 0; i < actions.size(); ++i) actions[i]->gatherIndex = static_cast<int32_t>(i);
  return actions;
}

// Reorders the caller's list in place; the action performed is its first entry afterwards.
bool PerformBestGemAction(std::vector<GemActionPtr>& actions, const ActionPhase& phase) {
  if (actions.empty()) return false;
  SortGemActions(actions, phase);
  actions.front()->DoAction();
  return true;
}

}  // namespace Vantor
