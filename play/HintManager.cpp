#include "play/HintManager.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>

#include "board/BoardVersion.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/ListExtensions.h"
#include "foundation/TimeManager.h"
#include "foundation/Timer.h"
#include "play/BoardScan.h"
#include "play/HintManagerShapes.h"
#include "play/MatchManager.h"
#include "play/SwapRules.h"

namespace Vantor {

using platform::Vector2Int;
using GT = Const::GemstoneType;
using PT = Const::PatternType;
using DT = Const::DirectionType;
using ST = Const::SwipeType;

// Light sphere: the moving gem (cell 2) becomes the middle of five.
const std::vector<HintManager::ShapeVariant> HintManager::lightList = {
    {{{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}}, {2, 0}, DT::Horizontal, ST::TopToBottom, 2},
    {{{0, 0}, {1, 0}, {2, -1}, {3, 0}, {4, 0}}, {2, 0}, DT::Horizontal, ST::BottomToTop, 2},
    {{{0, 0}, {0, 1}, {1, 2}, {0, 3}, {0, 4}}, {0, 2}, DT::Vertical, ST::RightToLeft, 2},
    {{{0, 0}, {0, 1}, {-1, 2}, {0, 3}, {0, 4}}, {0, 2}, DT::Vertical, ST::LeftToRight, 2},
};

// T shape: the moving gem (cell 4) closes the bar of the T.
const std::vector<HintManager::ShapeVariant> HintManager::tshpaedList = {
    {{{0, 0}, {1, 0}, {2, 1}, {2, -1}, {3, 0}}, {2, 0}, DT::Horizontal, ST::RightToLeft, 4},
    {{{0, 0}, {-1, 0}, {-2, 1}, {-2, -1}, {-3, 0}}, {-2, 0}, DT::HorizontalReverse, ST::LeftToRight, 4},
    {{{0, 0}, {0, 1}, {1, 2}, {-1, 2}, {0, 3}}, {0, 2}, DT::Vertical, ST::TopToBottom, 4},
    {{{0, 0}, {0, -1}, {1, -2}, {-1, -2}, {0, -3}}, {0, -2}, DT::VerticalReverse, ST::BottomToTop, 4},
};

// L shape: the moving gem is cell 4.
const std::vector<HintManager::ShapeVariant> HintManager::lshapedList = {
    {{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 0}}, {2, 0}, DT::Horizontal, ST::RightToLeft, 4},
    {{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {2, -1}}, {2, 0}, DT::Horizontal, ST::BottomToTop, 4},
    {{{0, 0}, {0, 1}, {-1, 2}, {-2, 2}, {0, 3}}, {0, 2}, DT::Vertical, ST::TopToBottom, 4},
    {{{0, 0}, {0, 1}, {-1, 2}, {-2, 2}, {1, 2}}, {0, 2}, DT::Vertical, ST::RightToLeft, 4},
    {{{0, 0}, {-1, 0}, {-2, -1}, {-2, -2}, {-3, 0}}, {-2, 0}, DT::HorizontalReverse, ST::LeftToRight, 4},
    {{{0, 0}, {-1, 0}, {-2, -1}, {-2, -2}, {-2, 1}}, {-2, 0}, DT::HorizontalReverse, ST::TopToBottom, 4},
    {{{0, 0}, {0, -1}, {1, -2}, {2, -2}, {0, -3}}, {0, -2}, DT::VerticalReverse, ST::BottomToTop, 4},
    {{{0, 0}, {0, -1}, {1, -2}, {2, -2}, {-1, -2}}, {0, -2}, DT::VerticalReverse, ST::LeftToRight, 4},
};

// Rockets, the horizontal kind: a row of four.
const std::vector<HintManager::ShapeVariant> HintManager::rocketListX = {
    {{{0, 0}, {1, 0}, {2, 1}, {3, 0}}, {2, 0}, DT::Horizontal, ST::TopToBottom, 2},
    {{{0, 0}, {1, 0}, {2, -1}, {3, 0}}, {2, 0}, DT::Horizontal, ST::BottomToTop, 2},
    {{{0, 0}, {1, 1}, {2, 0}, {3, 0}}, {1, 0}, DT::Horizontal, ST::TopToBottom, 1},
    {{{0, 0}, {1, -1}, {2, 0}, {3, 0}}, {1, 0}, DT::Horizontal, ST::BottomToTop, 1},
};

// Rockets, the vertical kind: a column of four.
const std::vector<HintManager::ShapeVariant> HintManager::rocketListY = {
    {{{0, 0}, {0, 1}, {1, 2}, {0, 3}}, {0, 2}, DT::Vertical, ST::RightToLeft, 2},
    {{{0, 0}, {0, 1}, {-1, 2}, {0, 3}}, {0, 2}, DT::Vertical, ST::LeftToRight, 2},
    {{{0, 0}, {1, 1}, {0, 2}, {0, 3}}, {0, 1}, DT::Vertical, ST::RightToLeft, 1},
    {{{0, 0}, {-1, 1}, {0, 2}, {0, 3}}, {0, 1}, DT::Vertical, ST::LeftToRight, 1},
};

// Plane: the moving gem (cell 3) completes the square.
const std::vector<HintManager::ShapeVariant> HintManager::planeList = {
    {{{0, 0}, {1, 0}, {0, 1}, {2, 1}}, {1, 1}, DT::Horizontal, ST::RightToLeft, 3},
    {{{0, 0}, {1, 0}, {0, 1}, {1, 2}}, {1, 1}, DT::Horizontal, ST::TopToBottom, 3},
    {{{0, 0}, {-1, 0}, {0, 1}, {-2, 1}}, {-1, 1}, DT::Vertical, ST::LeftToRight, 3},
    {{{0, 0}, {-1, 0}, {0, 1}, {-1, 2}}, {-1, 1}, DT::Vertical, ST::TopToBottom, 3},
    {{{0, 0}, {-1, 0}, {0, -1}, {-1, -2}}, {-1, -1}, DT::HorizontalReverse, ST::BottomToTop, 3},
    {{{0, 0}, {-1, 0}, {0, -1}, {-2, -1}}, {-1, -1}, DT::HorizontalReverse, ST::LeftToRight, 3},
    {{{0, 0}, {1, 0}, {0, -1}, {1, -2}}, {1, -1}, DT::VerticalReverse, ST::BottomToTop, 3},
    {{{0, 0}, {1, 0}, {0, -1}, {2, -1}}, {1, -1}, DT::VerticalReverse, ST::RightToLeft, 3},
};

// Plain triple: the moving gem is cell 2.
const std::vector<HintManager::ShapeVariant> HintManager::tripleList = {
    {{{0, 0}, {2, 0}, {1, 1}}, {1, 0}, DT::Horizontal, ST::TopToBottom, 2},
    {{{0, 0}, {2, 0}, {1, -1}}, {1, 0}, DT::Horizontal, ST::BottomToTop, 2},
    {{{0, 0}, {0, 2}, {1, 1}}, {0, 1}, DT::Vertical, ST::RightToLeft, 2},
    {{{0, 0}, {0, 2}, {-1, 1}}, {0, 1}, DT::Vertical, ST::LeftToRight, 2},
    {{{0, 0}, {1, 0}, {3, 0}}, {2, 0}, DT::Horizontal, ST::RightToLeft, 2},
    {{{0, 0}, {1, 0}, {2, 1}}, {2, 0}, DT::Horizontal, ST::TopToBottom, 2},
    {{{0, 0}, {1, 0}, {2, -1}}, {2, 0}, DT::Horizontal, ST::BottomToTop, 2},
    {{{0, 0}, {-1, 0}, {-3, 0}}, {-2, 0}, DT::Horizontal, ST::LeftToRight, 2},
    {{{0, 0}, {-1, 0}, {-2, 1}}, {-2, 0}, DT::Horizontal, ST::TopToBottom, 2},
    {{{0, 0}, {-1, 0}, {-2, -1}}, {-2, 0}, DT::Horizontal, ST::BottomToTop, 2},
    {{{0, 0}, {0, 1}, {0, 3}}, {0, 2}, DT::Vertical, ST::TopToBottom, 2},
    {{{0, 0}, {0, 1}, {-1, 2}}, {0, 2}, DT::Vertical, ST::LeftToRight, 2},
    {{{0, 0}, {0, 1}, {1, 2}}, {0, 2}, DT::Vertical, ST::RightToLeft, 2},
    {{{0, 0}, {0, -1}, {0, -3}}, {0, -2}, DT::Vertical, ST::BottomToTop, 2},
    {{{0, 0}, {0, -1}, {-1, -2}}, {0, -2}, DT::Vertical, ST::LeftToRight, 2},
    {{{0, 0}, {0, -1}, {1, -2}}, {0, -2}, DT::Vertical, ST::RightToLeft, 2},
};

const std::vector<Vector2Int> HintManager::crossOffset = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

namespace {

void SortByPattern(std::vector<MatchGroupPtr>& groups) {
  // A search lists a handful of shapes, mostly in order already.
  ListExtensions::StableSortSmall(
      groups, [](const MatchGroupPtr& x, const MatchGroupPtr& y) { return x->PatternType > y->PatternType; });
}

// A search's special item or start at a cell of a column (a piece listed as neither is not kept).
struct KeptCell {
  Gemstone* gem;
  int32_t row;
  bool item;
  bool start;
  // Where the start went in the search's start sets (KeptStarts::layout tells whether it holds).
  uint32_t word;
  uint64_t bit;
};

// Per column: the cells the last search listed, and the epoch of the look answers they were worked out from.
struct KeptStarts {
  int32_t columns = -1;
  int32_t rows = -1;
  std::vector<uint8_t> tagged;
  std::vector<uint64_t> tag;
  std::vector<std::vector<KeptCell>> cells;
  // Per column: the masks' layout its starts were placed in (0: not placed).
  std::vector<uint64_t> layout;

  void Fit(int32_t columnCount, int32_t rowCount) {
    if (columnCount == columns && rowCount == rows) return;
    columns = columnCount;
    rows = rowCount;
    const auto size = static_cast<size_t>(std::max(columnCount, 0));
    tagged.assign(size, 0);
    tag.assign(size, 0);
    cells.resize(size);
    layout.assign(size, 0);
  }
  bool Holds(int32_t column, uint64_t epoch) const {
    const auto at = static_cast<size_t>(column);
    return tagged[at] != 0 && tag[at] == epoch;
  }
  void Tag(int32_t column, uint64_t epoch, bool keep) {
    const auto at = static_cast<size_t>(column);
    tagged[at] = keep ? 1 : 0;
    tag[at] = epoch;
  }
};

KeptStarts& Kept() {
  static KeptStarts kept;
  return kept;
}

#ifndef NDEBUG
// Test builds: the two groups read alike in every field.
bool SameGroup(const MatchGroup& a, const MatchGroup& b) {
  if (a.PatternType != b.PatternType || a.MatchType != b.MatchType || a.Direction != b.Direction ||
      a.SwipeType != b.SwipeType || a.SwipeTarget.get() != b.SwipeTarget.get() || a.Index != b.Index ||
      a.AllCount != b.AllCount || a.IsManual != b.IsManual || a.WaitFallGemstone != b.WaitFallGemstone ||
      a.CellCount != b.CellCount || a.gemstoneIds != b.gemstoneIds || a.cells.size() != b.cells.size() ||
      a.fixedPosition.size() != b.fixedPosition.size())
    return false;
  for (size_t i = 0; i < a.cells.size(); ++i)
    if (a.cells[i].get() != b.cells[i].get()) return false;
  for (size_t i = 0; i < a.fixedPosition.size(); ++i)
    if (a.fixedPosition[i].first != b.fixedPosition[i].first ||
        a.fixedPosition[i].second != b.fixedPosition[i].second)
      return false;
  return true;
}

// Test builds: a kept column's cells are the ones its look answers give now.
void CheckKeptColumn(BoardScan& scan, int32_t column, const std::vector<KeptCell>& cells) {
  Gemstone* const* pieces = scan.HintColumn(column);
  size_t next = 0;
  for (int32_t r = 0; r < scan.rows(); ++r) {
    Gemstone* gem = pieces[r];
    assert(gem == HintManager::FindGemstone(column, r, true));
    if (gem == nullptr) continue;
    const bool item = gem->isItem() && !gem->isDispose();
    const bool eligible = MatchManager::gemstoneCanMatch(gem, true);
    assert(scan.KeptCanMatchAt(column, r, gem) == (eligible ? 1 : 0));
    if (!item && !eligible) continue;
    assert(next < cells.size());
    const KeptCell& cell = cells[next++];
    assert(cell.gem == gem && cell.row == r && cell.item == item && cell.start == eligible);
    (void)cell;
  }
  assert(next == cells.size());
}
#endif

}  // namespace

HintManager::HintManager(platform::SceneObject* marker)
    : hintItem(marker), currentMatchGroup(std::make_shared<MatchGroup>()) {
  if (platform::SceneObject* item = hintItem.get()) item->SetActive(false);
  Instance = this;
  std::weak_ptr<bool> alive = alive_;
  timer = TimeManager::addTimerFunc(0.0f, 1.0f, 0, [this, alive](const TimerDatas&) {
    if (alive.lock()) update();
  });
}

HintManager::~HintManager() {
  *alive_ = false;
  StopTimer();
  if (Instance == this) Instance = nullptr;
}

void HintManager::StopTimer() {
  if (timer) timer->Stop();
  timer.reset();
}

// ---- cell tests ----

Gemstone* HintManager::FindGemstone(int32_t column, int32_t row, bool IncludeItem) {
  BoardScan* scan = BoardScan::Current();
  Gemstone* piece =
      scan != nullptr ? scan->TopPiece(column, row) : CellGridManager::GetGemstone(column, row, false, false);
  if (piece == nullptr || piece->isUnMatch() || piece->isFallIn()) return nullptr;
  if (CellGridManager::isFillIndex(column, row)) return nullptr;
  if (CellGridManager::GetCellItemIcecream(column, row) != nullptr) return nullptr;
  if (SwapRules::LockHoldsCell(column, row)) return nullptr;
  if (piece->isItem() && !IncludeItem) return nullptr;
  return piece;
}

Gemstone* HintManager::GetGemstone(int32_t column, int32_t row, bool IncludeItem) {
  if (BoardScan* scan = BoardScan::Current()) return scan->HintGem(column, row, IncludeItem);
  return FindGemstone(column, row, IncludeItem);
}

Gemstone* HintManager::GetMatchGemstone(int32_t x, int32_t y) {
  return MatchManager::GetGemstone(x, y, true, GT::None);
}

bool HintManager::TargetRule(int32_t column, int32_t row, bool checkItem) {
  return SwapRules::HintTargetRefusal(column, row, checkItem) == SwapRefusal::None;
}

bool HintManager::targetCanSwap(int32_t column, int32_t row, bool checkItem) {
  if (BoardScan* scan = BoardScan::Current()) return scan->TargetCanSwap(column, row, checkItem);
  return TargetRule(column, row, checkItem);
}

// ---- search ----

void HintManager::ShapeTest(Gemstone* gem, const std::vector<ShapeVariant>& variants, PT pattern, bool checkItem,
                            bool isRocket, std::vector<MatchGroupPtr>& out) {
  const int32_t c = gem->ColumnIndex();
  const int32_t r = gem->RowIndex();
  const GT type = gem->gemstoneType();
  auto sameAt = [type](int32_t x, int32_t y) {
    const Gemstone* g = GetMatchGemstone(x, y);
    return g != nullptr && g->gemstoneType() == type;
  };
  for (const ShapeVariant& v : variants) {
    if (!targetCanSwap(c + v.swapTarget.x, r + v.swapTarget.y, checkItem)) continue;
    std::vector<GemstoneRef> gems;
    for (const Vector2Int off : v.cells) {
      Gemstone* g = GetMatchGemstone(c + off.x, r + off.y);
      if (g == nullptr || g->gemstoneType() != type) break;
      gems.emplace_back(g);
    }
    if (gems.size() != v.cells.size()) continue;
    if (isRocket) {
      // A gem of the colour at either end would make the line longer than a rocket.
      const bool horizontal = v.direction == DT::Horizontal;
      const Vector2Int before = horizontal ? Vector2Int{-1, 0} : Vector2Int{0, -1};
      const Vector2Int after = horizontal ? Vector2Int{4, 0} : Vector2Int{0, 4};
      if (sameAt(c + before.x, r + before.y) || sameAt(c + after.x, r + after.y)) continue;
    }
    Gemstone* moving = gems[static_cast<size_t>(v.moving)].get();
    // A hint is a swap the player's swap takes.
    if (SwapRules::Refusal(moving, c + v.swapTarget.x, r + v.swapTarget.y) != SwapRefusal::None) continue;
    auto group = MatchGroup::Make();
    group->Init(1, pattern, gem->matchType(), std::move(gems), v.direction);
    group->SwipeType = v.swipe;
    group->SwipeTarget = moving;
    out.push_back(std::move(group));
  }
}

void HintManager::ManualUpdate(bool checkMatchSwap) { Search(checkMatchSwap, false); }

void HintManager::ManualUpdateFirst(bool checkMatchSwap) { Search(checkMatchSwap, true); }

void HintManager::FinishWhileBoardHolds() {
  if (restPending_ && rest_->BoardHolds()) FinishList();
}

void HintManager::FinishList() {
  restPending_ = false;
  RestOfList& rest = *rest_;
  // Every reader reads on before the board changes (the first-hint player's swap leaves the rest unread, and the
  // next search starts a new list).
  const bool holds = rest.BoardHolds();
  assert(holds);
  // (A list put in the search's place holds none of its rest.)
  if (holds && matchesList.size() == 1 && matchesList.front().get() == rest.first) {
    rest.Make(matchesList);
#ifndef NDEBUG
    assert(matchesList.size() == rest.made.size() + 1);
    for (size_t i = 0; i < rest.made.size(); ++i) assert(SameGroup(*matchesList[i + 1], *rest.made[i]));
#endif
  }
  rest.Clear();
}

void HintManager::Search(bool checkMatchSwap, bool firstOnly) {
  restPending_ = false;
  if (rest_) rest_->Clear();
  matchesList.clear();
  itemsList.clear();
  comboItemGroup.clear();
  MatchManager::ClearCache();
  MatchManager::SetMatchStateCacheEnable(true);
  {
    // The whole search looks at one board: each cell's answers are worked out once.
    const BoardScan::Look look(true);
    const int32_t columns = CellGridManager::columnNum;
    const int32_t rows = CellGridManager::rowNum;
    const ShapeKind shapes[] = {{&lightList, PT::LightSphere, checkMatchSwap, false},
                                {&tshpaedList, PT::TShaped, true, false},
                                {&lshapedList, PT::LShaped, true, false},
                                {&rocketListX, PT::RocketH, true, true},
                                {&rocketListY, PT::RocketV, true, true},
                                {&planeList, PT::Plane, true, false}};
    // The masks are kept from search to search (they bring only the columns that changed up to the board).
    static ShapeMasks masks;
    masks.Begin();
    ShapeSearch search(*this, masks, shapes);
    // The look this search opened answers for whole columns, and for the eligibility cache.
    BoardScan* scan = BoardScan::Current();
    const bool direct = scan != nullptr && scan->KeepsEligibilityCache() && MatchManager::matchStateCacheEnable &&
                        scan->columns() == columns && scan->rows() == rows;
    // Each column's special items and starts, kept while the look's answers of the column hold (they are
    // worked out from those answers alone).
    KeptStarts& kept = Kept();
    // With the masks and the start sets ready, a kept column's starts go where they went in the search that
    // kept them (while the masks' layout holds).
    bool quick = false;
    if (direct) {
      quick = search.Ready();
      kept.Fit(columns, rows);
    }
    const uint64_t layout = quick ? masks.layout() : 0;
    // Every piece a search may start from stands in the cell it is found in (a kept column's pieces did when
    // it was kept): each start then took the quick way.
    bool home = quick;
    for (int32_t c = 0; c < columns; ++c) {
      if (direct && kept.Holds(c, scan->AnswersEpoch(c))) {
#ifndef NDEBUG
        CheckKeptColumn(*scan, c, kept.cells[static_cast<size_t>(c)]);
#endif
        if (layout != 0 && kept.layout[static_cast<size_t>(c)] == layout) {
          for (const KeptCell& cell : kept.cells[static_cast<size_t>(c)]) {
            if (cell.item) itemsList.emplace_back(cell.gem);
            if (cell.start) search.AddPlaced(c, cell.row, cell.gem, ShapeSearch::Placed{cell.word, cell.bit});
          }
          continue;
        }
        for (const KeptCell& cell : kept.cells[static_cast<size_t>(c)]) {
          if (cell.item) itemsList.emplace_back(cell.gem);
          if (cell.start) home = search.Add(c, cell.row, cell.gem) && home;
        }
        continue;
      }
      Gemstone* const* pieces = direct ? scan->HintColumn(c) : nullptr;
      std::vector<KeptCell>* keptCells = direct ? &kept.cells[static_cast<size_t>(c)] : nullptr;
      // The column's answers are kept only if each came from the look's kept answers.
      bool keep = direct;
      // Its starts' places are kept only if each start took the quick way.
      bool placedAll = quick;
      if (keptCells != nullptr) keptCells->clear();
      for (int32_t r = 0; r < rows; ++r) {
        Gemstone* gem = direct ? pieces[r] : GetGemstone(c, r, true);
        assert(gem == GetGemstone(c, r, true));
        if (gem == nullptr) continue;
        const bool item = gem->isItem() && !gem->isDispose();
        if (item) itemsList.emplace_back(gem);
        bool eligible = false;
        bool atHome = false;
        if (direct) {
          const int ruled = scan->KeptCanMatchAt(c, r, gem);
          eligible = ruled >= 0 ? ruled == 1 : scan->CachedCanMatchAt(c, r, gem);
          atHome = gem->ColumnIndex() == c && gem->RowIndex() == r;
          home = home && atHome;
          keep = keep && ruled >= 0 && atHome;
        } else {
          eligible = MatchManager::isGemstoneCanMatch(gem, true);
        }
        assert(eligible == MatchManager::gemstoneCanMatch(gem, true));
        ShapeSearch::Placed placed;
        // (A start of a type no match gem has is placed nowhere, and may be placed once the type is met.)
        if (eligible) {
          // With the start sets ready, a piece standing in its own cell takes the quick way.
          bool quickAdd = true;
          if (quick && atHome)
            search.AddHome(c, r, gem, placed);
          else
            quickAdd = search.Add(c, r, gem, &placed);
          home = home && quickAdd;
          placedAll = quickAdd && placed.bit != 0 && placedAll;
        }
        if (keptCells != nullptr && (item || eligible))
          keptCells->push_back(KeptCell{gem, r, item, eligible, placed.word, placed.bit});
      }
      if (direct) {
        kept.Tag(c, scan->AnswersEpoch(c), keep);
        kept.layout[static_cast<size_t>(c)] = placedAll ? layout : 0;
      }
    }
    search.Collect(matchesList);

    std::set<std::string> pairIds;
    for (const GemstoneRef& ref : itemsList) {
      Gemstone* item = ref.get();
      if (item == nullptr) continue;
      for (const Vector2Int off : crossOffset) {
        Gemstone* other = GetGemstone(item->ColumnIndex() + off.x, item->RowIndex() + off.y, true);
        if (other == nullptr || !other->isItem() || other->isDispose()) continue;
        if (pairIds.insert(ComboItemGroup::GetGroupId(item, other)).second)
          comboItemGroup.push_back(ComboItemGroup::createGroup(item, other));
      }
    }

    if (!matchesList.empty() || !comboItemGroup.empty()) {
      SortByPattern(matchesList);
    } else {
      const ShapeKind triples[] = {{&tripleList, PT::Simple, true, false}};
      ShapeSearch tripleSearch(*this, masks, triples);
      if (direct && home) {
        // The plain-triple search starts from every piece GetGemstone gives without special items. Standing in
        // its own cell, such a piece is part of a move only if the cell's match gem is of its type, which makes
        // it that match gem and so one of the starts above (a special item never is): the starts are the same.
        tripleSearch.TakeStarts(search);
#ifndef NDEBUG
        for (int32_t c = 0; c < columns; ++c)
          for (int32_t r = 0; r < rows; ++r)
            if (Gemstone* gem = GetGemstone(c, r, false)) tripleSearch.NoteStart(c, r, gem);
#endif
      } else {
        for (int32_t c = 0; c < columns; ++c) {
          // The look's kept answers of the column, special items left out (as GetGemstone without them).
          Gemstone* const* pieces = direct ? scan->HintColumn(c) : nullptr;
          for (int32_t r = 0; r < rows; ++r) {
            Gemstone* gem = direct ? pieces[r] : GetGemstone(c, r, false);
            if (direct && gem != nullptr && gem->isItem()) gem = nullptr;
            assert(gem == GetGemstone(c, r, false));
            if (gem != nullptr) tripleSearch.Add(c, r, gem);
          }
        }
      }
      // The first-hint reader's search makes the first move alone (the rest waits for a read past it).
      RestOfList* rest = nullptr;
      if (firstOnly) {
        if (!rest_) rest_ = std::make_unique<RestOfList>();
        rest = rest_.get();
      }
      tripleSearch.Collect(matchesList, rest);
    }
    if (!matchesList.empty() || !comboItemGroup.empty()) hintIndex = 0;
  }
  MatchManager::ClearCache();
  MatchManager::SetMatchStateCacheEnable(false);
  if (rest_ && !rest_->finds.empty()) {
    rest_->first = matchesList.front().get();
    rest_->board = BoardVersion::Board();
    rest_->fill = BoardVersion::Fill();
    restPending_ = true;
  }
}

void HintManager::getTriple(Gemstone* gem, std::vector<MatchGroupPtr>& list) {
  if (gem == nullptr) return;
  ShapeTest(gem, tripleList, PT::Simple, true, false, list);
}

bool HintManager::getTriple(const platform::Ref<Gemstone>& piece) {
  std::vector<MatchGroupPtr> found;
  getTriple(piece.get(), found);
  return !found.empty();
}

std::vector<MatchGroupPtr> HintManager::getAllTriple() {
  std::vector<MatchGroupPtr> out;
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
      if (Gemstone* gem = GetGemstone(c, r, false)) getTriple(gem, out);
  return out;
}

std::vector<Gemstone*> HintManager::getAdjacentGemStome() {
  std::vector<Gemstone*> out;
  auto add = [&out](Gemstone* g) {
    if (std::find(out.begin(), out.end(), g) == out.end()) out.push_back(g);
  };
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r) {
      Gemstone* gem = GetGemstone(c, r, false);
      if (gem == nullptr) continue;
      for (Gemstone* n : {GetGemstone(c, r + 1, false), GetGemstone(c + 1, r, false)}) {
        if (n == nullptr || n->gemstoneType() != gem->gemstoneType()) continue;
        add(gem);
        add(n);
      }
    }
  return out;
}

std::vector<MatchGroupPtr> HintManager::GetComposeItemMatches() const {
  // (Moves not made yet are plain triples: they add nothing here.)
  std::vector<MatchGroupPtr> out;
  for (const MatchGroupPtr& g : matchesList)
    if (g->PatternType != PT::Simple) out.push_back(g);
  return out;
}

}  // namespace Vantor
