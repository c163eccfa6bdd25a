/*
 * Builds, reuses and checks the record of one match. Make hands out a new or kept group, and Init
 * and AddCell fill its lists: weak handles to the gems, their board ids and the places where they
 * stood on entry. Handles and ids run in step by position, whereas places are found by object id.
 * Shape and position queries skip destroyed gems, while isInvalid takes one as the end of the
 * match. When the last shared pointer lets go, KeepGroup empties the group and stores it for Make.
 */
#include "play/MatchGroup.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <map>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "platform/core/SmallBlocks.h"

namespace Vantor {

using platform::Vector2Int;
using GT = Const::GemstoneType;

namespace {

Vector2Int CellOf(const Gemstone* gem) { return {gem->ColumnIndex(), gem->RowIndex()}; }

// Init's kind of the group, with room for `count` gems' ids and fixed places.
void BeginInit(MatchGroup& group, int32_t index, Const::PatternType patternType, Const::MatchType matchType,
               Const::DirectionType direction, size_t count) {
  group.PatternType = patternType;
  group.MatchType = matchType;
  group.Direction = direction;
  group.Index = index;
  group.CellCount = static_cast<int32_t>(count);
  group.gemstoneIds.clear();
  group.gemstoneIds.reserve(count);
  // Room is added on top of the present entries because Init does not clear this list; only Reset
  // and KeepGroup do.
  group.fixedPosition.reserve(group.fixedPosition.size() + count);
}

// Init's entry for one of the group's gems (null: one that is gone).
void NoteGem(MatchGroup& group, const Gemstone* gem) {
  if (gem == nullptr) {
    group.gemstoneIds.push_back(0);  // never a registered id, so the group reads as invalid
    return;
  }
  // Two different ids are noted: InstanceId finds the gem through the board's lookup,
  // GetInstanceID names the object itself in fixedPosition. A gem that is gone gets no place, so
  // fixedPosition does not run in step with cells.
  group.gemstoneIds.push_back(gem->InstanceId());
  group.fixedPosition.emplace_back(gem->GetInstanceID(), CellOf(gem));
}

// Groups let go of, for reuse (their shared pointers' counting blocks come from a block free list). Never
// destroyed: a group may be let go of during the program's exit, after every static object is gone.
constexpr size_t kKeptGroups = 256;
constexpr size_t kFreshRoom = 8;
std::vector<MatchGroup*>& KeptGroups() {
  static auto* kept = new std::vector<MatchGroup*>();
  return *kept;
}

// The deleter of the shared pointers from Make, run when a group's last holder lets go.
struct KeepGroup {
  void operator()(MatchGroup* group) const {
    std::vector<MatchGroup*>& kept = KeptGroups();
    // The cap bounds the memory held: with 256 groups kept, the next one let go is really deleted.
    if (kept.size() >= kKeptGroups) {
      delete group;
      return;
    }
    // Back to a default-made group, keeping the lists' room (every field as MatchGroup's defaults).
    group->fixedPosition.clear();
    group->cells.clear();
    group->gemstoneIds.clear();
    // A field added to MatchGroup must be reset here and compared in the check below, or a reused
    // group starts with its last owner's value.
    group->AllCount = 0;
    group->PatternType = Const::PatternType::None;
    group->MatchType = Const::MatchType::None;
    group->Direction = Const::DirectionType::None;
    group->SwipeType = Const::SwipeType::None;
    group->SwipeTarget.reset();
    group->IsManual = false;
    group->CellCount = 0;
    group->Index = 0;
    group->WaitFallGemstone = false;
#ifndef NDEBUG
    {
      const MatchGroup fresh;
      assert(group->AllCount == fresh.AllCount && group->PatternType == fresh.PatternType &&
             group->MatchType == fresh.MatchType && group->Direction == fresh.Direction &&
             group->SwipeType == fresh.SwipeType && group->SwipeTarget == fresh.SwipeTarget &&
             group->IsManual == fresh.IsManual && group->CellCount == fresh.CellCount && group->Index == fresh.Index &&
             group->WaitFallGemstone == fresh.WaitFallGemstone);
    }
#endif
    kept.push_back(group);
  }
};

}  // namespace

std::shared_ptr<MatchGroup> MatchGroup::Make() {
  std::vector<MatchGroup*>& kept = KeptGroups();
  MatchGroup* group = nullptr;
  if (kept.empty()) {
    // A fresh group gets room for a usual match at once, so that neither its making nor the merges that
    // grow it reallocate (kept groups keep their room).
    group = new MatchGroup();
    group->cells.reserve(kFreshRoom);
    group->gemstoneIds.reserve(kFreshRoom);
    group->fixedPosition.reserve(kFreshRoom);
  } else {
    group = kept.back();
    kept.pop_back();
  }
  // KeepGroup as the deleter brings the group back to the kept list, so the raw pointer must not
  // be deleted or owned anywhere else.
  return std::shared_ptr<MatchGroup>(group, KeepGroup{}, platform::SmallBlockAllocator<MatchGroup>{});
}

void MatchGroup::Init(int32_t index, Const::PatternType patternType, Const::MatchType matchType,
                      std::vector<GemstoneRef> gems, Const::DirectionType direction) {
  // The list is taken by value and moved, so a caller that moves its own list in pays for no copy.
  cells = std::move(gems);
  InitFromCells(index, patternType, matchType, direction);
}

void MatchGroup::Init(int32_t index, Const::PatternType patternType, Const::MatchType matchType,
                      std::span<Gemstone* const> gems, Const::DirectionType direction) {
  // InitFromCells in the same pass that copies the gems in.
  BeginInit(*this, index, patternType, matchType, direction, gems.size());
  cells.clear();
  cells.reserve(gems.size());
  for (Gemstone* gem : gems) {
    cells.emplace_back(gem);
    // As the cell's handle reads: a destroyed gem whose memory is kept reads as null.
    const bool alive = gem != nullptr && gem->IsAlive();
    assert(cells.back().get() == (alive ? gem : nullptr));
    NoteGem(*this, alive ? gem : nullptr);
  }
}

void MatchGroup::InitFromCells(int32_t index, Const::PatternType patternType, Const::MatchType matchType,
                               Const::DirectionType direction) {
  BeginInit(*this, index, patternType, matchType, direction, cells.size());
  for (const GemstoneRef& ref : cells) NoteGem(*this, ref.get());
}

// The merge pass knows an absorbed group by its CellCount of 0, so the count must be cleared
// together with the lists.
void MatchGroup::Reset() {
  PatternType = Const::PatternType::None;
  MatchType = Const::MatchType::None;
  Direction = Const::DirectionType::None;
  cells.clear();
  gemstoneIds.clear();
  CellCount = 0;
  fixedPosition.clear();
}

// Skipping gems already held makes CellCount the size of the union when groups merge: a row over
// columns 1 to 3 merged into one over columns 2 to 4 adds a single gem and gives 4, which the
// shape rule reads as a line of four.
void MatchGroup::AddCell(Gemstone* gem) {
  if (gem == nullptr || ContainsCell(gem)) return;
  cells.emplace_back(gem);
  gemstoneIds.push_back(gem->InstanceId());
  fixedPosition.emplace_back(gem->GetInstanceID(), CellOf(gem));
  ++CellCount;
}

void MatchGroup::RemoveCell(Gemstone* gem) {
  if (gem == nullptr) return;
  // A destroyed gem's handle reads as null and cannot equal the given gem, so its entry stays in
  // the group.
  const auto it = std::find_if(cells.begin(), cells.end(), [gem](const GemstoneRef& r) { return r.get() == gem; });
  if (it == cells.end()) return;
  const auto at = static_cast<size_t>(it - cells.begin());
  cells.erase(it);
  // The id at the same position belongs to the same gem; leaving it would shift every later id
  // against its handle. The bound covers a cells list that was changed directly, without its ids.
  if (at < gemstoneIds.size()) gemstoneIds.erase(gemstoneIds.begin() + static_cast<std::ptrdiff_t>(at));
  --CellCount;
}

Gemstone* MatchGroup::GetCell(int32_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= cells.size()) return nullptr;
  return cells[static_cast<size_t>(i)].get();
}

bool MatchGroup::ContainsCell(const Gemstone* gem) const {
  // Without this check a null argument would equal the handle of any destroyed gem, and two groups
  // that each lost a gem would seem to share one.
  if (gem == nullptr) return false;
  return std::any_of(cells.begin(), cells.end(), [gem](const GemstoneRef& r) { return r.get() == gem; });
}

bool MatchGroup::ContainsCell(const std::vector<GemstoneRef>& gems) const {
  return std::any_of(gems.begin(), gems.end(), [this](const GemstoneRef& g) { return ContainsCell(g.get()); });
}

int32_t MatchGroup::ContainsCellCount(const std::vector<GemstoneRef>& gems) const {
  return static_cast<int32_t>(
      std::count_if(gems.begin(), gems.end(), [this](const GemstoneRef& g) { return ContainsCell(g.get()); }));
}

bool MatchGroup::ContainsFixedPosition(Vector2Int position) const {
  // Compares the places noted on entry, not where the gems stand now, so the place of a removed
  // gem still counts.
  return std::any_of(fixedPosition.begin(), fixedPosition.end(),
                     [position](const auto& entry) { return entry.second == position; });
}

Vector2Int MatchGroup::GetSwipeOffset() const {
  switch (SwipeType) {
    // Rows count upwards, so a swipe towards the top adds 1 to the row.
    case Const::SwipeType::BottomToTop: return {0, 1};
    case Const::SwipeType::TopToBottom: return {0, -1};
    case Const::SwipeType::RightToLeft: return {-1, 0};
    case Const::SwipeType::LeftToRight: return {1, 0};
    default: return {0, 0};
  }
}

std::vector<Vector2Int> MatchGroup::GetMatchPosition() const {
  std::vector<Vector2Int> out;
  const Vector2Int offset = GetSwipeOffset();
  for (const GemstoneRef& ref : cells) {
    Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    Vector2Int cell = CellOf(gem);
    // Only the swiped gem is shifted, and only in the result: a target at (3, 4) swiped left to
    // right is listed as (4, 4) while the board stays as it is.
    if (SwipeTarget.get() == gem) cell = {cell.x + offset.x, cell.y + offset.y};
    out.push_back(cell);
  }
  return out;
}

Vector2Int MatchGroup::GetCrossPoint() const {
  const int32_t columns = CellGridManager::columnNum;
  // Orders cells row by row from the bottom, so a tie goes to the lower row and then to the column
  // further left: with 9 columns, (8, 2) gives 26 and beats (0, 3) with 27.
  auto indexOf = [columns](Vector2Int c) { return c.x + c.y * columns; };
  Gemstone* best = nullptr;
  float bestTime = 0.0f;
  int32_t live = 0;
  for (const GemstoneRef& ref : cells) {
    Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    ++live;
    // A gem with a swap partner ends the search at once, whatever the gems before it scored.
    if (gem->swapGemstone() != nullptr) return CellOf(gem);
    const float landed = gem->stopFallInTime();
    // Without a best gem the cell (-1, -1) has a negative index, -10 with 9 columns. A gem with
    // landing time 0 ties with the starting bestTime but cannot be lower than that, so it is not
    // taken as landed.
    const Vector2Int bestCell = best != nullptr ? CellOf(best) : Vector2Int{-1, -1};
    if (landed > bestTime) {
      best = gem;
      bestTime = landed;
    } else if (landed == bestTime && indexOf(CellOf(gem)) < indexOf(bestCell)) {
      best = gem;
    } else if (gem->isSwaping()) {
      best = gem;
    }
  }
  if (best != nullptr) return CellOf(best);
  // Nothing swapped, landed or swapping: any gem will do, from the engine's source (not the level's).
  if (live == 0) return {-1, -1};
  // The clamp keeps the pick below live whether or not Range can return its upper bound.
  const int32_t pick = std::clamp(RandomUtils::Range(0, live), 0, live - 1);
  // The pick-th live gem, in the group's order.
  int32_t seen = 0;
  for (const GemstoneRef& ref : cells) {
    Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    if (seen++ == pick) return CellOf(gem);
  }
  // Not reached: pick is below live, and the loop skips the same null handles as the count did.
  assert(false);
  return {-1, -1};
}

Vector2Int MatchGroup::GetLeftBottom() const {
  Vector2Int best{50, 50};
  for (const GemstoneRef& ref : cells) {
    const Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    // The strict comparison keeps the earlier gem on a tie: (2, 3) and (3, 2) both sum to 5, and
    // whichever comes first in the group stays.
    if (gem->ColumnIndex() + gem->RowIndex() < best.x + best.y) best = CellOf(gem);
  }
  return best;
}

// The shape rule uses this to tell a T from an L. At the corner of an L a gem has 2 neighbours of
// its type; where a stem meets the middle of a bar it has 3, for example left, right and below. A
// matching piece outside the group counts as well.
int32_t MatchGroup::crossPointNeighbor() const {
  static constexpr Vector2Int kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int32_t most = 0;
  for (const GemstoneRef& ref : cells) {
    const Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    int32_t count = 0;
    for (const Vector2Int side : kSides) {
      const Gemstone* n = GetGemstone(gem->ColumnIndex() + side.x, gem->RowIndex() + side.y);
      if (n != nullptr && n->gemstoneType() == gem->gemstoneType()) ++count;
    }
    most = std::max(most, count);
  }
  return most;
}

// A group without live gems, or with none of a known type, counts as being of one type.
bool MatchGroup::IsSameType() const {
  bool started = false;
  GT first = GT::None;
  for (const GemstoneRef& ref : cells) {
    const Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    if (!started) {
      if (gem->gemstoneType() == GT::None) continue;
      started = true;
      first = gem->gemstoneType();
    } else if (gem->gemstoneType() != first) {
      return false;
    }
  }
  return true;
}

bool MatchGroup::noFallIn() const {
  // The handle is tested first because a destroyed gem reads as null; an empty group has nothing
  // falling.
  return std::none_of(cells.begin(), cells.end(), [](const GemstoneRef& r) { return r && r->isFallIn(); });
}

// Notes the highest gem of the group in each column, then asks the board about the cells above
// those gems. The columns stay sorted in a small local array, which moves to the vector at the
// ninth column, so usual groups allocate nothing.
bool MatchGroup::HasFallinSameGemstoneAbove() const {
  const Gemstone* first = nullptr;
  // Column -> highest row of the group's gems there, by column (a group spans a handful of columns).
  std::pair<int32_t, int32_t> near[8];
  std::vector<std::pair<int32_t, int32_t>> more;
  size_t count = 0;
  for (const GemstoneRef& ref : cells) {
    const Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    if (first == nullptr) first = gem;
    const int32_t column = gem->ColumnIndex();
    const int32_t row = gem->RowIndex();
    // Chosen again for each gem, since an insertion into the vector may have moved its memory.
    std::pair<int32_t, int32_t>* tops = more.empty() ? near : more.data();
    size_t at = 0;
    while (at < count && tops[at].first < column) ++at;
    if (at < count && tops[at].first == column) {
      tops[at].second = std::max(tops[at].second, row);
      continue;
    }
    if (more.empty() && count == std::size(near)) {
      // The copied entries keep their order, so the insertion place found above still holds.
      more.assign(near, near + count);
      tops = more.data();
    }
    if (!more.empty()) {
      more.insert(more.begin() + static_cast<std::ptrdiff_t>(at), {column, row});
    } else {
      // Shifts from the end down, so that no entry is overwritten before it is copied. count is
      // below 8 here, so near[count] exists.
      for (size_t i = count; i > at; --i) near[i] = near[i - 1];
      near[at] = {column, row};
    }
    ++count;
  }
  if (first == nullptr) return false;
  const std::pair<int32_t, int32_t>* tops = more.empty() ? near : more.data();
#ifndef NDEBUG
  {
    std::map<int32_t, int32_t> rule;
    for (const GemstoneRef& ref : cells)
      if (const Gemstone* gem = ref.get()) {
        auto [it, fresh] = rule.try_emplace(gem->ColumnIndex(), gem->RowIndex());
        if (!fresh) it->second = std::max(it->second, gem->RowIndex());
      }
    assert(rule.size() == count && std::equal(rule.begin(), rule.end(), tops, [](const auto& a, const auto& b) {
             return a.first == b.first && a.second == b.second;
           }));
  }
#endif
  for (size_t i = 0; i < count; ++i) {
    const auto [column, row] = tops[i];
    // Nothing can stand above the board's top row: with 9 rows, row 8 is skipped.
    if (row >= CellGridManager::rowNum - 1) continue;
    // The first live gem's type stands for the whole group.
    if (CellGridManager::TopFillGemLikeCurrent({column, row}, first->gemstoneType())) return true;
  }
  return false;
}

// Any single failed test ends the match; a group with neither ids nor cells passes them all and
// counts as valid.
bool MatchGroup::isInvalid() const {
  // The ids are tested apart from the handles because a gem can lose its board registration; the
  // id 0 noted for a gem already gone at Init fails here too.
  for (int32_t id : gemstoneIds)
    if (CellGridManager::GetGemstoneByInstanceId(id) == nullptr) return true;
  for (const GemstoneRef& ref : cells) {
    const Gemstone* gem = ref.get();
    if (gem == nullptr) return true;
    if (gem->DataModel().GetLock()) return true;
    if (PatternType == Const::PatternType::Simple && IsSwapLightBall(gem)) return true;
    const int32_t life = gem->GetInstanceID();
    const auto fixed = std::find_if(fixedPosition.begin(), fixedPosition.end(),
                                    [life](const auto& entry) { return entry.first == life; });
    // A gem put into cells directly has no noted place and skips the place tests.
    if (fixed != fixedPosition.end()) {
      // A resting gem must stand on its noted cell, a falling one is judged by where it will land.
      // A gem noted at (4, 6) stays valid during its fall while its target is (4, 6), and makes
      // the group invalid once the target becomes (4, 5).
      if (!gem->isFallIn() && CellOf(gem) != fixed->second) return true;
      if (gem->isFallIn() && gem->FallInTargetPos() != fixed->second) return true;
    }
    if (CellGridManager::isFreezeCell(gem->ColumnIndex(), gem->RowIndex())) return true;
  }
  return false;
}

Gemstone* MatchGroup::GetGemstone(int32_t column, int32_t row) {
  if (Gemstone* cover = CellGridManager::GetCellItemIcecream(column, row)) {
    // A cover on a spawn cell does not count; the lookup then falls through to the grid.
    if (!CellGridManager::isFillIndex(column, row)) return cover;
  }
  return CellGridManager::GetGemstone(column, row, false, false);
}

bool MatchGroup::IsSwapLightBall(const Gemstone* gem) {
  if (gem == nullptr) return false;
  const Gemstone* partner = gem->swapGemstone();
  if (partner == nullptr) return false;
  // The partner's type decides, not the gem's own: a sphere swapped with a plain gem gives false
  // here, and that plain gem gives true.
  return partner->gemstoneType() == GT::LightSphere || partner->gemstoneType() == GT::SuperLightSphere;
}

}  // namespace Vantor
