#include "play/BoardScan.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "board/BoardServices.h"
#include "board/BoardVersion.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/HintManager.h"
#include "play/IMatchBoard.h"
#include "play/MatchManager.h"
#include "play/SwapRules.h"

namespace Vantor {

namespace {
constexpr uint8_t kUnknown = 0;
constexpr uint8_t kNone = 1;
constexpr uint8_t kPiece = 2;
constexpr uint8_t kTargetKnown = 1;
constexpr uint8_t kTargetOpen = 2;
constexpr uint8_t kTargetItemOpen = 4;
// Beside a cell's match answer (kNone or kPiece): the eligibility rule was asked of the cell's main piece, and
// it may match.
constexpr uint32_t kRuled = BoardScan::kRuledBit;
constexpr uint32_t kEligible = BoardScan::kEligibleBit;
}  // namespace

// ---- looks ----

BoardScan::Look::Look(bool eligibilityCache) {
  static BoardScan shared;
  if (current_ != nullptr) return;
  shared.Begin(eligibilityCache);
#ifndef NDEBUG
  shared.CheckCarried();
#endif
  current_ = &shared;
  opened_ = true;
}

BoardScan::Look::~Look() {
  if (!opened_) return;
  current_->End();
  current_ = nullptr;
}

void BoardScan::Begin(bool eligibilityCache) {
  columns_ = std::max(CellGridManager::columnNum, 0);
  rows_ = std::max(CellGridManager::rowNum, 0);
  idCache_ = eligibilityCache;
  const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
  // A new generation forgets answers without clearing the arrays; they are cleared only when the board's size
  // changes or the generations run out.
  if (cells != hintState_.size() || static_cast<size_t>(columns_) != columnWalked_.size() ||
      generations_ + 3u * static_cast<uint32_t>(columns_) + 2u >= (1u << 27)) {
    generations_ = 0;
    columnGen_.assign(static_cast<size_t>(columns_), 0);
    for (auto& gen : matchGen_) gen.assign(static_cast<size_t>(columns_), 0);
    carry_.assign(static_cast<size_t>(columns_), 0);
    for (auto& carry : matchCarry_) carry.assign(static_cast<size_t>(columns_), 0);
    stamp_.assign(static_cast<size_t>(columns_), 0);
    carried_.assign(static_cast<size_t>(columns_), 0);
    lightAsked_ = lightCleared_ = 0;
    for (auto& state : matchState_) state.assign(cells, 0);
    for (auto& piece : matchPiece_) piece.assign(cells, nullptr);
    for (auto& facts : matchFacts_) facts.assign(cells, MatchFacts{});
    for (auto& keys : scanKey_) keys.assign(cells, -1);
    hintPiece_.assign(cells, nullptr);
    hintState_.assign(cells, 0);
    targetState_.assign(cells, 0);
    topState_.assign(cells, 0);
    topPiece_.assign(cells, nullptr);
    columnWalked_.assign(static_cast<size_t>(columns_), 0);
    for (auto& below : fallBelow_) below.assign(cells, 0);
    widenRow_.assign(static_cast<size_t>(columns_), 0);
    fill_.assign(cells, 0);
    cellAt_.assign(cells, nullptr);
    gemAt_.assign(cells, nullptr);
    fallingAt_.assign(cells, 0);
    for (auto& swept : columnSwept_) swept.assign(static_cast<size_t>(columns_), 0);
    walkedTo_.assign(static_cast<size_t>(columns_), -1);
    unnamed_.assign(static_cast<size_t>(columns_), 0);
    cellStamp_.assign(cells, 0);
    walkBelow_.assign(static_cast<size_t>(columns_), 0);
    hintSwept_.assign(static_cast<size_t>(columns_), 0);
    spansState_.assign(kSpanTiles, 0);
    std::fill(std::begin(lightState_), std::end(lightState_), 0u);
    epoch_.resize(static_cast<size_t>(columns_));
    for (auto& epoch : epoch_) epoch = ++epochs_;
  }
  generation_ = NewGeneration();
  CarryColumns();
  if (idCache_) {
    size_t capacity = 64;
    while (capacity < 2 * cells + 16) capacity *= 2;
    // A table nothing was written to since it was last cleared is clear already.
    for (int k = 0; k < 2; ++k) {
      if (eligibilityCount_[k] != 0 || eligibility_[k].size() != capacity)
        eligibility_[k].assign(capacity, Entry{0, 0, 0});
      assert(std::none_of(eligibility_[k].begin(), eligibility_[k].end(), [](const Entry& e) { return e.used != 0; }));
      eligibilityCount_[k] = 0;
    }
  }
}

void BoardScan::End() { idCache_ = false; }

uint32_t BoardScan::NewGeneration() { return ++generations_; }

#ifndef NDEBUG
void BoardScan::CheckCarried() const {
  assert(current_ == nullptr);  // the rules below must answer from the board, not from a look
  for (int32_t column = 0; column < columns_; ++column) {
    const auto c = static_cast<size_t>(column);
    if (carried_[c] == 0) continue;
    const uint32_t gen = ColumnGen(column);
    // The walk.
    if (Known(columnWalked_[c], gen) != 0) {
      assert(widenRow_[c] == rows_);
      for (int32_t row = 0; row <= walkedTo_[c]; ++row) {
        const size_t at = Index(column, row);
        CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
        Gemstone* gem = cell != nullptr ? cell->gem() : nullptr;
        assert(cellAt_[at] == cell);
        assert(gemAt_[at] == gem);
        assert((fallingAt_[at] != 0) == (gem != nullptr && gem->isFallIn()));
        assert((fill_[at] != 0) == CellGridManager::isFillIndex(column, row));
        if (gem != nullptr)
          assert((fallBelow_[gem->isSwaping() ? 1 : 0][at] != 0) == CellGridManager::checkBelowFallIn(column, row, gem));
      }
    }
    // The match answers.
    for (int k = 0; k < 2; ++k) {
      if ((carried_[c] & (2 << k)) == 0) continue;
      for (int32_t row = 0; row < rows_; ++row) {
        const size_t at = Index(column, row);
        if (Known(matchState_[k][at], MatchGen(k, column)) == kUnknown) continue;
        Gemstone* fresh = nullptr;
        if (CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
            cell != nullptr && !CellGridManager::isFillIndex(column, row) && cell->gem() != nullptr &&
            MatchManager::gemstoneCanMatch(cell->gem(), k == 1) &&
            !BoardServices::GemManager().FindBlockOperaInGrid(column, row))
          fresh = cell->gem();
        assert(matchPiece_[k][at] == fresh);
        assert(fresh != nullptr || scanKey_[k][at] == -1);
        if (const uint32_t state = Known(matchState_[k][at], MatchGen(k, column)); (state & kRuled) != 0) {
          Gemstone* main = CellGridManager::GetCellGrid(column, row)->gem();
          assert(main != nullptr && ((state & kEligible) != 0) == MatchManager::gemstoneCanMatch(main, k == 1));
          (void)main;
        }
        if (fresh == nullptr) continue;
        const MatchFacts& facts = matchFacts_[k][at];
        const auto type = static_cast<int32_t>(fresh->gemstoneType());
        assert(facts.type == type);
        assert(facts.key == (fresh->RowIndex() >= CellGridManager::rowNum ||
                                     CellGridManager::isFillIndex(fresh->ColumnIndex(), fresh->RowIndex())
                                 ? -1
                                 : type));
        assert(facts.falling == fresh->isFallIn());
        assert(facts.leaving == (fresh->isFallIn() && fresh->FallInTargetPos().x != fresh->ColumnIndex()));
        assert(scanKey_[k][at] == (facts.leaving ? -1 : facts.key));
      }
    }
    // The hint search's answers.
    for (int32_t row = 0; row < rows_; ++row) {
      const size_t at = Index(column, row);
      if (Known(hintState_[at], gen) != kUnknown) assert(hintPiece_[at] == HintManager::FindGemstone(column, row, true));
      if (const uint32_t target = Known(targetState_[at], gen); (target & kTargetKnown) != 0) {
        assert(((target & kTargetOpen) != 0) == HintManager::TargetRule(column, row, false));
        assert(((target & kTargetItemOpen) != 0) == HintManager::TargetRule(column, row, true));
      }
      const uint32_t top = Known(topState_[at], gen);
      if ((top & 1u) != 0) assert(topPiece_[at] == CellGridManager::GetGemstone(column, row, false, false));
      if ((top & 2u) != 0) assert(((top & 4u) != 0) == SwapRules::FindLock(column, row));
    }
  }
}
#endif

void BoardScan::CarryColumns() {
  IMatchBoard& board = IMatchBoard::Get();
  const void* matchBoard = &board;
  const void* services = &BoardServices::GemManager();
  bool hold = anyStamp_ == BoardVersion::AnyColumn() && matchBoard_ == matchBoard && services_ == services;
  // The light targets the carried answers were worked out with must answer as they did (asked of the board
  // installed now, which is the one they were asked of).
  for (uint64_t asked = hold ? lightAsked_ : 0; asked != 0; asked &= asked - 1) {
    const auto number = static_cast<uint32_t>(__builtin_ctzll(asked));
    const bool cleared = (lightCleared_ >> number & 1u) != 0;
    if (board.IsLightTarget(static_cast<Const::GemstoneType>(number)) != cleared) {
      hold = false;
      break;
    }
    Keep(lightState_[number], cleared ? kPiece : kNone);
  }
  if (!hold) lightAsked_ = lightCleared_ = 0;
  anyStamp_ = BoardVersion::AnyColumn();
  matchBoard_ = matchBoard;
  services_ = services;
  const bool cellStamps = rows_ <= BoardVersion::kStampRows;
  // The per-column lists in place (their room is set when the board's size is; byte writes would otherwise
  // have every list looked up again).
  uint8_t* const carry = carry_.data();
  uint8_t* const carried = carried_.data();
  uint8_t* const matchCarry[2] = {matchCarry_[0].data(), matchCarry_[1].data()};
  uint64_t* const stamps = stamp_.data();
  uint64_t* const epochs = epoch_.data();
  uint32_t* const columnGens = columnGen_.data();
  uint32_t* const matchGens[2] = {matchGen_[0].data(), matchGen_[1].data()};
  const int32_t columns = columns_;
  const int32_t rows = rows_;
  for (int32_t column = 0; column < columns; ++column) {
    const auto c = static_cast<size_t>(column);
    const uint64_t stamp = BoardVersion::Column(column);
    const bool same = hold && carry[c] != 0 && stamps[c] == stamp;
    if (!same && !(hold && carry[c] != 0 && cellStamps && KeepLowerRows(column))) {
      carried[c] = 0;
      epochs[c] = ++epochs_;
      columnGens[c] = NewGeneration();
      carry[c] = 1;
      stamps[c] = stamp;
      for (int k = 0; k < 2; ++k) {
        matchGens[k][c] = NewGeneration();
        matchCarry[k][c] = 1;
      }
      if (cellStamps && column < BoardVersion::kStampColumns) {
        unnamed_[c] = BoardVersion::Unnamed(column);
        uint64_t* const cellStampsAt = cellStamp_.data() + Index(column, 0);
        for (int32_t row = 0; row < rows; ++row) cellStampsAt[row] = BoardVersion::Cell(column, row);
      }
      continue;
    }
    stamps[c] = stamp;
    uint8_t kept = 1;
    for (int k = 0; k < 2; ++k) {
      if (matchCarry[k][c] != 0) {
        kept |= static_cast<uint8_t>(2 << k);
        continue;
      }
      epochs[c] = ++epochs_;
      matchGens[k][c] = NewGeneration();
      matchCarry[k][c] = 1;
    }
    carried[c] = kept;
  }
}

bool BoardScan::KeepLowerRows(int32_t column) {
  const auto c = static_cast<size_t>(column);
  if (column >= BoardVersion::kStampColumns || unnamed_[c] != BoardVersion::Unnamed(column)) return false;
  // Every change since the last look named its cell: the answers of the rows below the lowest cell changed
  // read nothing that changed (a row's answers read its own cell and the cells below it).
  const size_t base = Index(column, 0);
  int32_t lowest = 0;
  while (lowest < rows_ && cellStamp_[base + static_cast<size_t>(lowest)] == BoardVersion::Cell(column, lowest)) ++lowest;
  if (lowest == 0) return false;
  if (lowest == rows_) return true;  // the change lies above the board's rows
  epoch_[c] = ++epochs_;
  for (int32_t row = lowest; row < rows_; ++row) {
    const size_t at = base + static_cast<size_t>(row);
    matchState_[0][at] = matchState_[1][at] = 0;
    hintState_[at] = targetState_[at] = topState_[at] = 0;
    cellStamp_[at] = BoardVersion::Cell(column, row);
  }
  for (auto& swept : columnSwept_) swept[c] = 0;
  hintSwept_[c] = 0;
  // The walk goes on from the lowest row changed, with what the rows below it found.
  if (Known(columnWalked_[c], ColumnGen(column)) != 0 && walkedTo_[c] >= lowest) {
    assert(widenRow_[c] == rows_);  // a wide piece keeps no answers
    const size_t at = base + static_cast<size_t>(lowest);
    walkedTo_[c] = lowest - 1;
    walkBelow_[c] = static_cast<uint8_t>((fallBelow_[0][at] != 0 ? 1u : 0u) | (fallBelow_[1][at] != 0 ? 2u : 0u));
  }
  return true;
}

// ---- the eligibility cache ----

template <typename Fresh>
bool BoardScan::CachedAnswer(Gemstone* gem, bool excludeFallingItems, Fresh&& fresh) {
  const int k = excludeFallingItems ? 1 : 0;
  std::vector<Entry>& table = eligibility_[k];
  const int32_t id = gem->InstanceId();
  const size_t mask = table.size() - 1;
  size_t at = (static_cast<uint32_t>(id) * 2654435761u) & mask;
  while (table[at].used != 0) {
    if (table[at].id == id) return table[at].answer != 0;
    at = (at + 1) & mask;
  }
  const bool answer = fresh();
  // The answer may have grown the table (a nested question); find the free slot again.
  at = (static_cast<uint32_t>(id) * 2654435761u) & (table.size() - 1);
  while (table[at].used != 0) {
    if (table[at].id == id) return table[at].answer != 0;
    at = (at + 1) & (table.size() - 1);
  }
  table[at] = Entry{id, 1, static_cast<uint8_t>(answer ? 1 : 0)};
  if (++eligibilityCount_[k] * 2 > table.size()) {
    std::vector<Entry> grown(table.size() * 2, Entry{0, 0, 0});
    const size_t grownMask = grown.size() - 1;
    for (const Entry& e : table) {
      if (e.used == 0) continue;
      size_t slot = (static_cast<uint32_t>(e.id) * 2654435761u) & grownMask;
      while (grown[slot].used != 0) slot = (slot + 1) & grownMask;
      grown[slot] = e;
    }
    table.swap(grown);
  }
  return answer;
}

bool BoardScan::CachedCanMatch(Gemstone* gem, bool excludeFallingItems) {
  // A cell's main piece that the sweep ruled: the rule's answer, which is the one the cache would give.
  const int32_t column = gem->ColumnIndex();
  const int32_t row = gem->RowIndex();
  if (InBoard(column, row)) {
    const int k = excludeFallingItems ? 1 : 0;
    const size_t at = Index(column, row);
    const uint32_t state = Known(matchState_[k][at], MatchGen(k, column));
    if ((state & kRuled) != 0 && gemAt_[at] == gem) {
      assert(((state & kEligible) != 0) == MatchManager::gemstoneCanMatch(gem, excludeFallingItems));
      return (state & kEligible) != 0;
    }
  }
  return CachedAnswer(gem, excludeFallingItems,
                      [gem, excludeFallingItems] { return MatchManager::gemstoneCanMatch(gem, excludeFallingItems); });
}

bool BoardScan::AskLightTarget(Const::GemstoneType type) {
  const auto number = static_cast<uint32_t>(type);
  if (number >= kLightTypes) return IMatchBoard::Get().IsLightTarget(type);
  uint32_t& slot = lightState_[number];
  if (Known(slot) == kUnknown) {
    const bool cleared = IMatchBoard::Get().IsLightTarget(type);
    Keep(slot, cleared ? kPiece : kNone);
    lightAsked_ |= uint64_t{1} << number;
    lightCleared_ = cleared ? (lightCleared_ | uint64_t{1} << number) : (lightCleared_ & ~(uint64_t{1} << number));
  }
  return Known(slot) == kPiece;
}

// ---- cells ----

bool BoardScan::FillIndexRule(int32_t column, int32_t row) { return CellGridManager::isFillIndex(column, row); }

Gemstone* BoardScan::MatchGem(int32_t column, int32_t row, bool excludeFallingItems) {
  if (!InBoard(column, row))
    return MatchManager::FindGemstone(column, row, excludeFallingItems, Const::GemstoneType::None);
  const int k = excludeFallingItems ? 1 : 0;
  const size_t at = Index(column, row);
  const uint32_t gen = MatchGen(k, column);
  if (Known(matchState_[k][at], gen) == kUnknown) {
    if (Known(columnSwept_[k][static_cast<size_t>(column)], gen) == 0) {
      Keep(columnSwept_[k][static_cast<size_t>(column)], gen, 1);
      SweepColumn(column, excludeFallingItems, 0, rows_ - 1);
    }
    if (Known(matchState_[k][at], gen) == kUnknown) {
      // The rule as written reads the piece's own cell, wherever that is.
      NoMatchCarry(k, column);
      Gemstone* gem = MatchManager::FindGemstone(column, row, excludeFallingItems, Const::GemstoneType::None);
      KeepMatch(k, column, at, gem, false, gem != nullptr && gem->isFallIn());
    }
  }
  return matchPiece_[k][at];
}

inline void BoardScan::KeepMatch(int k, int32_t column, size_t at, Gemstone* gem, bool ownCell, bool falling) {
  matchPiece_[k][at] = gem;
  Keep(matchState_[k][at], MatchGen(k, column), gem != nullptr ? kPiece : kNone);
  if (gem == nullptr) {
    scanKey_[k][at] = -1;
    return;
  }
  MatchFacts& facts = matchFacts_[k][at];
  facts.type = static_cast<int32_t>(gem->gemstoneType());
  facts.key = facts.type;
  if (!ownCell && (gem->RowIndex() >= CellGridManager::rowNum || FillCell(gem->ColumnIndex(), gem->RowIndex())))
    facts.key = -1;
  facts.falling = falling;
  facts.leaving = facts.falling && gem->FallInTargetPos().x != gem->ColumnIndex();
  scanKey_[k][at] = facts.leaving ? -1 : facts.key;
}

void BoardScan::MatchRows(int32_t column, bool excludeFallingItems, int32_t from, int32_t to) {
  const int k = excludeFallingItems ? 1 : 0;
  const uint32_t gen = MatchGen(k, column);
  uint32_t& swept = columnSwept_[k][static_cast<size_t>(column)];
  // 1: the column was swept whole; 2: every row of it is known.
  const uint32_t known = Known(swept, gen);
  if ((known & 2u) != 0) return;
  // A sweep that knew every row of the range leaves nothing for the rule as written.
  if (known != 0 || SweepColumn(column, excludeFallingItems, from, to))
    for (int32_t row = from; row <= to; ++row)
      if (Known(matchState_[k][Index(column, row)], gen) == kUnknown) MatchGem(column, row, excludeFallingItems);
  if (from <= 0 && to >= rows_ - 1) Keep(swept, gen, Known(swept, gen) | 2u);
}

bool BoardScan::SweepColumn(int32_t column, bool excludeFallingItems, int32_t from, int32_t to) {
  const int k = excludeFallingItems ? 1 : 0;
  // While the match finder's own eligibility cache is on, only the rule as written knows its answers. The
  // cache a look keeps answers as the rule does (the board stands still in a look, so the first answer for a
  // piece is the rule's answer now), so its looks sweep and carry as the plain ones.
  if (MatchManager::matchStateCacheEnable && !idCache_) return true;
  WalkedTo(column, to);
  const int32_t widen = widenRow_[static_cast<size_t>(column)];
  IGemManagerServices& level = BoardServices::GemManager();
  const uint32_t gen = MatchGen(k, column);
  // The answers without falling pieces follow from the ones with them where those are known: the rules differ
  // only in leaving a falling piece out.
  const uint32_t gen0 = MatchGen(0, column);
  bool left = false;
  for (int32_t row = from; row <= to; ++row) {
    const size_t at = Index(column, row);
    if (Known(matchState_[k][at], gen) != kUnknown) continue;
    // FindGemstone, then the eligibility rule (MatchManager::gemstoneCanMatch), each test in its place.
    Gemstone* found = nullptr;
    CellGridInfo* cell = fill_[at] != 0 ? nullptr : cellAt_[at];
    Gemstone* gem = cell != nullptr ? gemAt_[at] : nullptr;
    const bool falling = fallingAt_[at] != 0;
    uint32_t ruled = 0;
    if (gem != nullptr) {
      if (gem->ColumnIndex() != column || gem->RowIndex() != row) {
        left = true;  // asked by the rule as written
        continue;
      }
      if (const uint32_t known0 = k == 1 ? Known(matchState_[0][at], gen0) : 0u; (known0 & kRuled) != 0) {
        const bool eligible = (known0 & kEligible) != 0 && !falling;
        assert(eligible == MatchManager::gemstoneCanMatch(gem, excludeFallingItems));
        found = eligible ? matchPiece_[0][at] : nullptr;
        assert(found == MatchManager::FindGemstone(column, row, excludeFallingItems, Const::GemstoneType::None));
        KeepMatch(k, column, at, found, true, falling);
        Keep(matchState_[k][at], gen, Known(matchState_[k][at], gen) | kRuled | (eligible ? kEligible : 0u));
        continue;
      }
      const auto rule = [&]() {
        if (gem->isUnMatch() || gem->isItem() || gem->isMoveing() || gem->isDispose()) return false;
        if (LightTarget(gem->gemstoneType())) return false;
        // (A type beyond the light targets kept is asked afresh every time: its answer is not carried.)
        if (static_cast<uint32_t>(gem->gemstoneType()) >= kLightTypes) NoCarry(column);
        if (cell->FreezeTime() > 0.0f && cell->FreezeType() == Const::GridFreezeType::Replace) return false;
        if (excludeFallingItems && falling) return false;
        // A wide piece below widens the look over its columns: the rule itself answers.
        if (widen < row ? CellGridManager::checkBelowFallIn(column, row, gem)
                        : fallBelow_[gem->isSwaping() ? 1 : 0][at] != 0)
          return false;
        if (!cell->HasLayers()) return true;
        const Gemstone* cover = cell->icecream ? cell->icecream.get()
                                : cell->chain  ? cell->chain.get()
                                               : cell->glass.get();
        return cover == nullptr || cover->isDispose();
      };
      const bool eligible = rule();
      assert(eligible == MatchManager::gemstoneCanMatch(gem, excludeFallingItems));
      // The cell's main piece was ruled: the eligibility cache answers for it from here.
      ruled = kRuled | (eligible ? kEligible : 0u);
      if (eligible && !level.FindBlockOperaInGrid(column, row)) found = gem;
    }
    // Test builds hold the quick answer against the rule as written.
    assert(found == MatchManager::FindGemstone(column, row, excludeFallingItems, Const::GemstoneType::None));
    KeepMatch(k, column, at, found, true, falling);
    if (ruled != 0) Keep(matchState_[k][at], gen, Known(matchState_[k][at], gen) | ruled);
  }
  return left;
}

void BoardScan::WalkColumn(int32_t column, int32_t row) {
  const auto at0 = static_cast<size_t>(column);
  // From the bottom up: what a piece at each row finds when it looks down the column. A cell below closes the
  // way (-1), opens it (1: a falling piece, or an empty cell that no swap and no replacement holds) or lets
  // the look go on (0). A walk goes on from where the last one in this look stopped.
  if (Known(columnWalked_[at0], ColumnGen(column)) == 0) {
    Keep(columnWalked_[at0], ColumnGen(column), 1);
    walkedTo_[at0] = -1;
    walkBelow_[at0] = 0;
    widenRow_[at0] = rows_;
  }
  int32_t widen = widenRow_[at0];
  bool below[2] = {(walkBelow_[at0] & 1u) != 0, (walkBelow_[at0] & 2u) != 0};
  const int32_t last = std::min(row, rows_ - 1);
  for (int32_t r = walkedTo_[at0] + 1; r <= last; ++r) {
    const size_t at = Index(column, r);
    fallBelow_[0][at] = below[0] ? 1 : 0;
    fallBelow_[1][at] = below[1] ? 1 : 0;
    CellGridInfo* cell = CellGridManager::GetCellGrid(column, r);
    Gemstone* g = cell != nullptr ? cell->gem() : nullptr;
    const bool falling = g != nullptr && g->isFallIn();
    cellAt_[at] = cell;
    gemAt_[at] = g;
    fallingAt_[at] = falling ? 1 : 0;
    assert(falling == (g != nullptr && g->isFallIn()));
    // Answers carry over only from plain cells whose main pieces stand in them, each alone (no wide or
    // spanning piece, none destroyed): every write they read then moves this column's stamp.
    if ((cell != nullptr && !cell->HoldsMainOnly()) ||
        (g != nullptr && (g->ColumnIndex() != column || g->RowIndex() != r || g->isDestroy ||
                          g->DataModel().mainGemstone || g->FallInWidth() > 1)))
      NoCarry(column);
    if (g != nullptr && widen == rows_) {
      const Gemstone* main = g->DataModel().mainGemstone.get();
      if ((main != nullptr && main->FallInWidth() > 1) || g->FallInWidth() > 1) widen = r;
    }
    const bool fill = CellGridManager::isFillIndex(column, r);
    fill_[at] = fill ? 1 : 0;
    int32_t value[2] = {0, 0};
    if (cell == nullptr || cell->chain || cell->windupPaint || fill || (g != nullptr && g->isStaticItem())) {
      value[0] = value[1] = -1;
    } else if (g != nullptr) {
      value[0] = value[1] = falling ? 1 : 0;
    } else {
      value[0] = cell->FreezeTime() > 0.0f && cell->FreezeType() == Const::GridFreezeType::Replace ? 0 : 1;
      value[1] = 0;
    }
    for (int k = 0; k < 2; ++k)
      if (value[k] != 0) below[k] = value[k] == 1;
  }
  widenRow_[at0] = widen;
  walkedTo_[at0] = std::max(walkedTo_[at0], last);
  walkBelow_[at0] = static_cast<uint8_t>((below[0] ? 1u : 0u) | (below[1] ? 2u : 0u));
}

bool BoardScan::BelowFallIn(int32_t column, int32_t row, Gemstone* piece) {
  if (!InBoard(column, row)) return CellGridManager::checkBelowFallIn(column, row, piece);
  WalkedTo(column, row);
  // A wide piece below widens the look over its columns: the rule itself answers.
  if (widenRow_[static_cast<size_t>(column)] < row) return CellGridManager::checkBelowFallIn(column, row, piece);
  const bool swapping = piece != nullptr && piece->isSwaping();
  return fallBelow_[swapping ? 1 : 0][Index(column, row)] != 0;
}

Gemstone* BoardScan::HintGem(int32_t column, int32_t row, bool includeItem) {
  if (!InBoard(column, row)) return HintManager::FindGemstone(column, row, includeItem);
  const uint32_t gen = ColumnGen(column);
  const size_t at = Index(column, row);
  if (Known(hintState_[at], gen) == kUnknown && Known(hintSwept_[static_cast<size_t>(column)], gen) == 0) SweepHintColumn(column);
  if (Known(hintState_[at], gen) == kUnknown) {
    NoCarry(column);
    hintPiece_[at] = HintManager::FindGemstone(column, row, true);
    Keep(hintState_[at], gen, hintPiece_[at] != nullptr ? kPiece : kNone);
  }
  Gemstone* piece = hintPiece_[at];
  // Leaving the special items out only drops them from what the search may start from.
  if (piece != nullptr && !includeItem && piece->isItem()) return nullptr;
  return piece;
}

bool BoardScan::TargetCanSwap(int32_t column, int32_t row, bool checkItem) {
  if (!InBoard(column, row)) return HintManager::TargetRule(column, row, checkItem);
  const uint32_t gen = ColumnGen(column);
  uint32_t& slot = targetState_[Index(column, row)];
  if ((Known(slot, gen) & kTargetKnown) == 0 && Known(hintSwept_[static_cast<size_t>(column)], gen) == 0) SweepHintColumn(column);
  uint32_t state = Known(slot, gen);
  if ((state & kTargetKnown) == 0) {
    NoCarry(column);
    state = kTargetKnown;
    // The two questions differ only in special items: a target open to all is open to the stricter search
    // unless it is a special item.
    if (SwapRules::HintTargetRefusal(column, row, false) == SwapRefusal::None) {
      state |= kTargetOpen;
      const Gemstone* piece = TopPiece(column, row);
      if (piece != nullptr && !piece->isItem()) state |= kTargetItemOpen;
    }
    Keep(slot, gen, state);
  }
  return (state & (checkItem ? kTargetItemOpen : kTargetOpen)) != 0;
}

Gemstone* const* BoardScan::HintColumn(int32_t column) {
  const uint32_t gen = ColumnGen(column);
  uint32_t& swept = hintSwept_[static_cast<size_t>(column)];
  if (Known(swept, gen) == 0) SweepHintColumn(column);
  const size_t base = Index(column, 0);
  // (2 beside the sweep's mark: every row's answer is known.)
  if ((Known(swept, gen) & 2u) == 0) {
    // A row the sweep left unknown is asked as the rule is written (and kept).
    for (int32_t row = 0; row < rows_; ++row)
      if (Known(hintState_[base + static_cast<size_t>(row)], gen) == kUnknown) HintGem(column, row, true);
    Keep(swept, gen, Known(swept, gen) | 2u);
  }
#ifndef NDEBUG
  for (int32_t row = 0; row < rows_; ++row) {
    const size_t at = base + static_cast<size_t>(row);
    assert(Known(hintState_[at], ColumnGen(column)) != kUnknown);
    assert(hintPiece_[at] == HintManager::FindGemstone(column, row, true));
  }
#endif
  return hintPiece_.data() + base;
}

void BoardScan::TargetRows(int32_t column, uint8_t* open) {
  const uint32_t gen = ColumnGen(column);
  if (Known(hintSwept_[static_cast<size_t>(column)], gen) == 0) SweepHintColumn(column);
  const uint32_t* state = targetState_.data() + Index(column, 0);
  for (int32_t row = 0; row < rows_; ++row) {
    uint32_t known = Known(state[row], gen);
    if ((known & kTargetKnown) == 0) {
      TargetCanSwap(column, row, false);
      known = Known(state[row], gen);
    }
    open[row] = static_cast<uint8_t>(((known & kTargetOpen) != 0 ? 1u : 0u) | ((known & kTargetItemOpen) != 0 ? 2u : 0u));
    assert(((open[row] & 1u) != 0) == HintManager::TargetRule(column, row, false));
    assert(((open[row] & 2u) != 0) == HintManager::TargetRule(column, row, true));
  }
}

// The top piece and the lock share one slot: bit 1 the top piece is kept, bit 2 the lock is known, bit 4 it holds.
Gemstone* BoardScan::TopPiece(int32_t column, int32_t row) {
  if (!InBoard(column, row)) return CellGridManager::GetGemstone(column, row, false, false);
  const uint32_t gen = ColumnGen(column);
  const size_t at = Index(column, row);
  if ((Known(topState_[at], gen) & 1u) == 0 && Known(hintSwept_[static_cast<size_t>(column)], gen) == 0) SweepHintColumn(column);
  const uint32_t state = Known(topState_[at], gen);
  if ((state & 1u) == 0) {
    NoCarry(column);
    topPiece_[at] = CellGridManager::GetGemstone(column, row, false, false);
    Keep(topState_[at], gen, state | 1u);
  }
  return topPiece_[at];
}

bool BoardScan::LockHolds(int32_t column, int32_t row) {
  if (!InBoard(column, row)) return SwapRules::FindLock(column, row);
  const uint32_t gen = ColumnGen(column);
  const size_t at = Index(column, row);
  if ((Known(topState_[at], gen) & 2u) == 0 && Known(hintSwept_[static_cast<size_t>(column)], gen) == 0) SweepHintColumn(column);
  uint32_t state = Known(topState_[at], gen);
  if ((state & 2u) == 0) {
    NoCarry(column);
    state |= 2u;
    if (SwapRules::FindLock(column, row)) state |= 4u;
    Keep(topState_[at], gen, state);
  }
  return (state & 4u) != 0;
}

bool BoardScan::SpansCells(int32_t tiledId) {
  if (tiledId < 0 || tiledId >= kSpanTiles) return SwapRules::SpansSeveralCells(tiledId);
  uint32_t& slot = spansState_[static_cast<size_t>(tiledId)];
  if (Known(slot) == kUnknown) Keep(slot, SwapRules::SpansSeveralCells(tiledId) ? kPiece : kNone);
  return Known(slot) == kPiece;
}

void BoardScan::SweepHintColumn(int32_t column) {
  const uint32_t gen = ColumnGen(column);
  Keep(hintSwept_[static_cast<size_t>(column)], gen, 1);
  WalkedTo(column, rows_ - 1);
  // Whether every row's HintGem answer is known at the end (HintColumn then reads the column as it stands).
  bool allKnown = true;
  for (int32_t row = 0; row < rows_; ++row) {
    const size_t at = Index(column, row);
    // A row whose answers are all kept (below a changed cell) is left as it is.
    if (Known(hintState_[at], gen) != kUnknown && (Known(targetState_[at], gen) & kTargetKnown) != 0 &&
        (Known(topState_[at], gen) & 3u) == 3u)
      continue;
    const CellGridInfo* cell = cellAt_[at];
    // (A cell marked as maybe holding a layer piece goes by the rules even if its layers read empty.)
    if (cell == nullptr || !cell->HoldsMainOnly()) {
      if (Known(hintState_[at], gen) == kUnknown) allKnown = false;
      continue;
    }
    // A cell with its main piece only: the top piece is the main one (none on a spawn cell), nothing covers it,
    // and only the main piece itself could be a lock.
    Gemstone* gem = gemAt_[at];
    Gemstone* top = fill_[at] != 0 ? nullptr : gem;
    const bool lock = gem != nullptr && (gem->gemstoneType() == Const::GemstoneType::WizardLock ||
                                         (gem->gemstoneType() == Const::GemstoneType::CameraLock && gem->isStopFill()));
    // TopPiece and LockHolds.
    topPiece_[at] = top;
    Keep(topState_[at], gen, 1u | 2u | (lock ? 4u : 0u));
    assert(top == CellGridManager::GetGemstone(column, row, false, false));
    assert(lock == SwapRules::FindLock(column, row));
    // HintGem (HintManager::FindGemstone with special items).
    Gemstone* hint = top;
    if (hint != nullptr && (hint->isUnMatch() || fallingAt_[at] != 0 || lock)) hint = nullptr;
    hintPiece_[at] = hint;
    Keep(hintState_[at], gen, hint != nullptr ? kPiece : kNone);
    assert(hint == HintManager::FindGemstone(column, row, true));
    // TargetCanSwap (SwapRules::HintTargetRefusal without and with special items refused).
    uint32_t target = kTargetKnown;
    if (top != nullptr && !top->isStaticItem() && !lock && top->FallInWidth() <= 1 && top->FallInHeight() <= 1 &&
        !SpansCells(top->tiledId())) {
      const Gemstone* main = top->DataModel().mainGemstone.get();
      if (main == nullptr || !SpansCells(main->tiledId())) {
        target |= kTargetOpen;
        if (!top->isItem()) target |= kTargetItemOpen;
      }
    }
    Keep(targetState_[at], gen, target);
    assert(((target & kTargetOpen) != 0) == HintManager::TargetRule(column, row, false));
    assert(((target & kTargetItemOpen) != 0) == HintManager::TargetRule(column, row, true));
  }
  if (allKnown) Keep(hintSwept_[static_cast<size_t>(column)], gen, 1u | 2u);
}

}  // namespace Vantor
