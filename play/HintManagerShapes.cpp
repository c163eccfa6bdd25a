#include "play/HintManagerShapes.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <deque>

#include "board/BoardVersion.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/BoardScan.h"
#include "play/MatchManager.h"
#include "play/SwapRules.h"

namespace Vantor {

using platform::Vector2Int;
using GT = Const::GemstoneType;
using DT = Const::DirectionType;

namespace {

constexpr int32_t kMaxTypes = 16;
// The widest board the masks take (wider ones go cell by cell).
constexpr int32_t kMaxColumns = 24;

// The group of a find of the variant at (column, row), from the start `gem`, or null when the player's swap would
// refuse the move; `matchGem` answers the match gem of a cell.
template <typename MatchGem>
MatchGroupPtr FoundGroup(const HintManager::ShapeVariant& v, int32_t column, int32_t row, Const::PatternType pattern,
                         const Gemstone* gem, const MatchGem& matchGem) {
  const Vector2Int movingCell = v.cells[static_cast<size_t>(v.moving)];
  Gemstone* moving = matchGem(column + movingCell.x, row + movingCell.y);
  if (SwapRules::Refusal(moving, column + v.swapTarget.x, row + v.swapTarget.y) != SwapRefusal::None) return nullptr;
  Gemstone* gems[5] = {};
  const size_t count = std::min<size_t>(v.cells.size(), 5);
  for (size_t i = 0; i < count; ++i) gems[i] = matchGem(column + v.cells[i].x, row + v.cells[i].y);
  MatchGroupPtr group = MatchGroup::Make();
  group->Init(1, pattern, gem->matchType(), std::span<Gemstone* const>(gems, count), v.direction);
  group->SwipeType = v.swipe;
  group->SwipeTarget = moving;
  return group;
}

}  // namespace

// ---- the rest of a list ----

bool HintManager::RestOfList::BoardHolds() const {
  return board == BoardVersion::Board() && fill == BoardVersion::Fill();
}

void HintManager::RestOfList::Make(std::vector<MatchGroupPtr>& out) {
  const auto matchGem = [](int32_t column, int32_t row) { return GetMatchGemstone(column, row); };
  std::sort(finds.begin(), finds.end(), [](const Find& a, const Find& b) { return a.key < b.key; });
  for (Find& f : finds) {
    if (f.group) {
      out.push_back(std::move(f.group));
      continue;
    }
    if (MatchGroupPtr group = FoundGroup(*f.variant, f.column, f.row, pattern, f.gem, matchGem))
      out.push_back(std::move(group));
  }
  finds.clear();
}

void HintManager::RestOfList::Clear() {
  finds.clear();
  first = nullptr;
#ifndef NDEBUG
  made.clear();
#endif
}

// ---- masks ----

bool HintManager::ShapeMasks::Build() {
  if (built_) return ready_;
  built_ = true;
  const int32_t columns = CellGridManager::columnNum;
  const int32_t rows = CellGridManager::rowNum;
  // Within a look that answers for the match finder, each column's answers are read in one go.
  BoardScan* scan = BoardScan::Current();
  const bool direct = scan != nullptr && (!MatchManager::matchStateCacheEnable || scan->KeepsEligibilityCache()) &&
                      scan->columns() == columns && scan->rows() == rows;
  // The last search's bits serve where the board's size and the type table held.
  if (!ready_ || columns != columns_ || rows != rows_) {
    std::fill(std::begin(table_), std::end(table_), int8_t{-1});
    types_.clear();
    ++layout_;
    columns_ = columns;
    rows_ = rows;
    tagged_.assign(static_cast<size_t>(std::max(columns_, 0)), 0);
    tag_.assign(static_cast<size_t>(std::max(columns_, 0)), 0);
    if (columns_ <= 0 || rows_ <= 0 || columns_ > kMaxColumns) return ready_ = false;
    stride_ = columns_ + kGap;
    words_ = (rows_ * stride_ + 63) / 64;
    margin_ = (kGap * stride_ + kGap) / 64 + 1;
    padded_ = words_ + 2 * margin_ + 1;
    for (auto& target : target_) target.assign(static_cast<size_t>(padded_), 0);
    planes_bits_.assign(static_cast<size_t>(kPlanes * padded_), 0);
  }
  std::vector<uint8_t>& open = open_;
  open.resize(static_cast<size_t>(rows_));
  for (int32_t c = 0; c < columns_; ++c) {
    const auto at = static_cast<size_t>(c);
    Gemstone* const* kept = nullptr;
    if (direct) {
      const uint64_t epoch = scan->AnswersEpoch(c);
      if (tagged_[at] != 0 && tag_[at] == epoch) {
#ifndef NDEBUG
        // Test builds: the kept bits are the ones the look's answers give now.
        scan->MatchRows(c, true, 0, rows_ - 1);
        scan->TargetRows(c, open.data());
        for (int32_t r = 0; r < rows_; ++r) {
          const int32_t p = margin_ * 64 + Bit(c, r);
          const auto word = static_cast<size_t>(p >> 6);
          const uint64_t mask = uint64_t{1} << (p & 63);
          Gemstone* const gem = scan->KeptMatch(c, r, true);
          assert(gem == GetMatchGemstone(c, r));
          const uint32_t code = gem != nullptr ? static_cast<uint32_t>(TypeIndex(gem->gemstoneType()) + 1) : 0u;
          assert(gem == nullptr || code != 0);
          for (int32_t k = 0; k < kPlanes; ++k)
            assert(((planes_bits_[static_cast<size_t>(k) * static_cast<size_t>(padded_) + word] & mask) != 0) ==
                   ((code >> k & 1u) != 0));
          assert(((target_[0][word] & mask) != 0) == ((open[static_cast<size_t>(r)] & 1u) != 0));
          assert(((target_[1][word] & mask) != 0) == ((open[static_cast<size_t>(r)] & 2u) != 0));
          (void)code;
          (void)mask;
        }
#endif
        continue;
      }
      scan->MatchRows(c, true, 0, rows_ - 1);
      kept = scan->KeptColumn(c, true);
      scan->TargetRows(c, open.data());
      tag_[at] = epoch;
    }
    tagged_[at] = direct ? 1 : 0;
    if (!WriteColumn(c, kept, direct ? open.data() : nullptr)) {
      std::fill(tagged_.begin(), tagged_.end(), uint8_t{0});
      return ready_ = false;
    }
  }
  planes_ = std::bit_width(types_.size());
  return ready_ = true;
}

bool HintManager::ShapeMasks::WriteColumn(int32_t c, Gemstone* const* kept, const uint8_t* open) {
  // A cell's bit in a padded set: word and mask (Set's sum, worked out once per cell).
  const int32_t base = margin_ * 64;
  const int32_t stride = stride_;
  const size_t padded = static_cast<size_t>(padded_);
  uint64_t* const planeBits = planes_bits_.data();
  uint64_t* const openBits = target_[0].data();
  uint64_t* const openItemBits = target_[1].data();
  // The column may hold the last search's bits: they go first, word by word (a column's cells lie in the words
  // from its bottom cell's to its top cell's).
  const int32_t low = (base + c) >> 6;
  const int32_t high = (base + (rows_ - 1) * stride + c) >> 6;
  uint64_t column[8] = {};
  const bool narrow = high - low < 8;
  if (narrow) {
    for (int32_t r = 0; r < rows_; ++r) {
      const int32_t p = base + r * stride + c;
      column[(p >> 6) - low] |= uint64_t{1} << (p & 63);
    }
    for (int32_t w = low; w <= high; ++w) {
      const uint64_t keep = ~column[w - low];
      for (int32_t k = 0; k < planes(); ++k) planeBits[static_cast<size_t>(k) * padded + static_cast<size_t>(w)] &= keep;
      openBits[w] &= keep;
      openItemBits[w] &= keep;
    }
  }
  for (int32_t r = 0; r < rows_; ++r) {
    const int32_t p = base + r * stride + c;
    assert(p == base + Bit(c, r));
    const auto word = static_cast<size_t>(p >> 6);
    const uint64_t mask = uint64_t{1} << (p & 63);
    Gemstone* const gem = kept != nullptr ? kept[r] : GetMatchGemstone(c, r);
    assert(gem == GetMatchGemstone(c, r));
    uint32_t code = 0;
    if (gem != nullptr) {
      const GT type = gem->gemstoneType();
      int32_t t = TypeIndex(type);
      if (t < 0) {
        if (static_cast<int32_t>(types_.size()) == kMaxTypes) return false;
        t = static_cast<int32_t>(types_.size());
        types_.push_back(type);
        if (const auto value = static_cast<uint32_t>(type); value < kTable) table_[value] = static_cast<int8_t>(t);
      }
      code = static_cast<uint32_t>(t + 1);
    }
    const uint32_t targets = open != nullptr ? open[static_cast<size_t>(r)]
                                             : (targetCanSwap(c, r, false) ? 1u : 0u) | (targetCanSwap(c, r, true) ? 2u : 0u);
    assert(((targets & 1u) != 0) == targetCanSwap(c, r, false) && ((targets & 2u) != 0) == targetCanSwap(c, r, true));
    if (!narrow) {
      // (A column too tall for the word list above has every bit of its cells cleared one by one.)
      for (int32_t k = 0; k < kPlanes; ++k) planeBits[static_cast<size_t>(k) * padded + word] &= ~mask;
      openBits[word] &= ~mask;
      openItemBits[word] &= ~mask;
    }
    for (; code != 0; code &= code - 1) planeBits[static_cast<size_t>(std::countr_zero(code)) * padded + word] |= mask;
    if ((targets & 1u) != 0) openBits[word] |= mask;
    if ((targets & 2u) != 0) openItemBits[word] |= mask;
  }
  return true;
}

int32_t HintManager::ShapeMasks::FindType(GT type) const {
  for (size_t t = 0; t < types_.size(); ++t)
    if (types_[t] == type) return static_cast<int32_t>(t);
  return -1;
}

// ---- one pass ----

struct HintManager::ShapeSearch::Kept {
  std::vector<ShapeKind> kinds;
  std::vector<Probes> probes;
  std::vector<LastGroup> groups;
  std::vector<LastGroup> handed;
  std::vector<uint64_t> start;
  std::vector<Gemstone*> startGem;
  std::vector<Found> found;
  std::vector<uint64_t> startAll;
  std::vector<uint64_t> startCode;
  std::vector<uint64_t> same;
  std::vector<uint8_t> sameKnown;
  // A search of these kinds is under way with this set (another one at the same time gets a set of its own).
  bool inUse = false;
};

HintManager::ShapeSearch::Kept& HintManager::ShapeSearch::KeptFor(std::span<const ShapeKind> kinds) {
  // The probes depend on the kinds alone, and a search asks for one of a few sets of kinds: each set's probes
  // are worked out once and kept, with the room of the search's lists.
  // A deque: the sets stay where they are as sets are added. Never destroyed: the groups kept hold pieces'
  // handles, which may outlive the program's statics.
  static auto* keptSets = new std::deque<Kept>();
  std::deque<Kept>& kept = *keptSets;
  const auto same = [&kinds](const Kept& k) {
    return std::equal(k.kinds.begin(), k.kinds.end(), kinds.begin(), kinds.end(),
                      [](const ShapeKind& a, const ShapeKind& b) {
                        return a.variants == b.variants && a.pattern == b.pattern && a.checkItem == b.checkItem &&
                               a.rocket == b.rocket;
                      });
  };
  for (Kept& k : kept) {
    if (k.inUse || !same(k)) continue;
    k.inUse = true;
    return k;
  }
  Kept& fresh = kept.emplace_back();
  fresh.inUse = true;
  fresh.kinds.assign(kinds.begin(), kinds.end());
  std::vector<Probes>& probes = fresh.probes;
  for (size_t k = 0; k < kinds.size(); ++k) {
    const ShapeKind& kind = kinds[k];
    const std::vector<ShapeVariant>& variants = *kind.variants;
    for (size_t vi = 0; vi < variants.size(); ++vi) {
      const ShapeVariant& v = variants[vi];
      Probes p{};
      p.variant = &v;
      p.kind = static_cast<int32_t>(k);
      p.order = static_cast<int32_t>(vi);
      p.checkItem = kind.checkItem;
      p.target = At(v.swapTarget.y, v.swapTarget.x);
      // The start's own cell is tested for all probes of a type at once; the other cells one by one.
      p.ownCell = false;
      p.cellCount = 0;
      for (size_t i = 0; i < std::min<size_t>(v.cells.size(), 5); ++i) {
        if (v.cells[i] == Vector2Int{0, 0}) {
          p.ownCell = true;
          continue;
        }
        p.cells[p.cellCount++] = At(v.cells[i].y, v.cells[i].x);
      }
      if (kind.rocket) {
        // A gem of the type at either end would make the line longer than a rocket.
        const bool horizontal = v.direction == DT::Horizontal;
        p.endCount = 2;
        p.ends[0] = horizontal ? At(0, -1) : At(-1, 0);
        p.ends[1] = horizontal ? At(0, 4) : At(4, 0);
      }
      probes.push_back(p);
    }
  }
  return fresh;
}

HintManager::ShapeSearch::ShapeSearch(HintManager& hints, ShapeMasks& masks, std::span<const ShapeKind> kinds)
    : hints_(hints),
      masks_(masks),
      kinds_(kinds),
      set_(KeptFor(kinds)),
      last_(set_.groups),
      handed_(set_.handed),
      start_(set_.start),
      startGem_(set_.startGem),
      found_(set_.found),
      probes_(set_.probes),
      startAll_(set_.startAll),
      startCode_(set_.startCode),
      same_(set_.same),
      sameKnown_(set_.sameKnown) {
  // A search starts with no starts and nothing found (the lists keep only their room from the last one).
  start_.clear();
  startGem_.clear();
  found_.clear();
}

HintManager::ShapeSearch::~ShapeSearch() {
  found_.clear();
  handed_.clear();
  set_.inUse = false;
}

int64_t HintManager::ShapeSearch::Key(int32_t column, int32_t row, int32_t kind, int32_t order) const {
  // The order the tests one cell at a time make: cells by column then row, then kinds, then variants.
  const int64_t cell = static_cast<int64_t>(column) * std::max(CellGridManager::rowNum, 1) + row;
  return (cell * 16 + kind) * 64 + order;
}

bool HintManager::ShapeSearch::Ready() {
  if (!masks_.Build()) return false;
  if (start_.empty()) {
    start_.assign(static_cast<size_t>(masks_.types() * masks_.words()), 0);
    startGem_.assign(static_cast<size_t>(masks_.columns() * masks_.rows()), nullptr);
  }
  return !start_.empty();
}

void HintManager::ShapeSearch::AddFirst(int32_t column, int32_t row, Gemstone* gem) {
  if (!masks_.Build() || gem->ColumnIndex() != column || gem->RowIndex() != row) {
    // A piece away from the cell it is found in (or a board the masks cannot hold) is tested as the rule is
    // written, from the piece's own cell.
    for (size_t k = 0; k < kinds_.size(); ++k) {
      const ShapeKind& kind = kinds_[k];
      std::vector<MatchGroupPtr> made;
      hints_.ShapeTest(gem, *kind.variants, kind.pattern, kind.checkItem, kind.rocket, made);
      for (size_t i = 0; i < made.size(); ++i)
        found_.push_back(Found{Key(column, row, static_cast<int32_t>(k), static_cast<int32_t>(i)), column, row,
                               static_cast<int32_t>(k), nullptr, gem, std::move(made[i])});
    }
    return;
  }
  const int32_t t = masks_.TypeIndex(gem->gemstoneType());
  // No match gem has the piece's type, so not even the piece's own cell can be part of its shape.
  if (t < 0) return;
  const int32_t words = masks_.words();
  if (start_.empty()) {
    start_.assign(static_cast<size_t>(masks_.types() * words), 0);
    startGem_.assign(static_cast<size_t>(masks_.columns() * masks_.rows()), nullptr);
  }
  const int32_t bit = masks_.Bit(column, row);
  start_[static_cast<size_t>(t * words + (bit >> 6))] |= uint64_t{1} << (bit & 63);
  startGem_[static_cast<size_t>(column * masks_.rows() + row)] = gem;
  any_ = true;
}

void HintManager::ShapeSearch::FindInWords() {
  const int32_t rows = masks_.rows();
  const int32_t stride = masks_.stride();
  const int32_t words = masks_.words();
  const int32_t planes = masks_.planes();
  // Every start, whatever its type, the words holding one, and the starts' codes as planes.
  startAll_.assign(static_cast<size_t>(words), 0);
  startCode_.assign(static_cast<size_t>(planes * words), 0);
  for (int32_t t = 0; t < masks_.types(); ++t)
    for (int32_t w = 0; w < words; ++w) {
      const uint64_t starts = start_[static_cast<size_t>(t * words + w)];
      startAll_[static_cast<size_t>(w)] |= starts;
      for (uint32_t code = static_cast<uint32_t>(t + 1); code != 0; code &= code - 1)
        startCode_[static_cast<size_t>(std::countr_zero(code) * words + w)] |= starts;
    }
  int32_t first = 0;
  int32_t last = words;
  while (first < last && startAll_[static_cast<size_t>(first)] == 0) ++first;
  while (last > first && startAll_[static_cast<size_t>(last - 1)] == 0) --last;
  // Per cell offset, asked once: the starts whose cell at that offset holds a match gem of the start's own
  // type. A probe is then the same test for starts of every type.
  same_.resize(static_cast<size_t>(kSpan * kSpan * words));
  sameKnown_.assign(static_cast<size_t>(kSpan * kSpan), 0);
  const auto same = [&](Probe at) -> const uint64_t* {
    const auto slot = static_cast<size_t>(at.slot);
    assert(at.slot == At(at.row, at.column).slot);
    uint64_t* set = &same_[slot * static_cast<size_t>(words)];
    if (sameKnown_[slot] == 0) {
      sameKnown_[slot] = 1;
      const int32_t offset = masks_.Offset(at.column, at.row);
      // A start whose type's code differs from the code at the offset in no plane (a start's code is never 0).
      for (int32_t w = first; w < last; ++w) {
        uint64_t differ = 0;
        for (int32_t k = 0; k < planes; ++k)
          differ |= startCode_[static_cast<size_t>(k * words + w)] ^ masks_.Read(masks_.Plane(k), w, offset);
        set[w] = startAll_[static_cast<size_t>(w)] & ~differ;
      }
    }
    return set;
  };
  const uint64_t* own = same(At(0, 0));
  for (const Probes& p : probes_) {
    const uint64_t* target = masks_.Target(p.checkItem);
    const int32_t targetOffset = masks_.Offset(p.target.column, p.target.row);
    const uint64_t* from = p.ownCell ? own : startAll_.data();
    // Word by word, a word given up at its first missing cell (an offset's starts are worked out when a word
    // first needs them).
    for (int32_t w = first; w < last; ++w) {
      uint64_t m = from[w] & masks_.Read(target, w, targetOffset);
      for (int32_t i = 0; i < p.cellCount && m != 0; ++i) m &= same(p.cells[i])[w];
      for (int32_t i = 0; i < p.endCount && m != 0; ++i) m &= ~same(p.ends[i])[w];
      for (; m != 0; m &= m - 1) {
        const int32_t bit = w * 64 + std::countr_zero(m);
        const int32_t r = bit / stride;
        const int32_t c = bit - r * stride;
        found_.push_back(Found{Key(c, r, p.kind, p.order), c, r, p.kind, p.variant,
                               startGem_[static_cast<size_t>(c * rows + r)], nullptr});
      }
    }
  }
}

namespace {

using Pair = unsigned __int128;

// Bit i of the result is bit i + offset of the set (nothing beyond its ends), as ShapeMasks::Read reads it; a
// shape's offsets stay well within 128 bits.
inline Pair Shifted(Pair set, int32_t offset) {
  assert(offset > -128 && offset < 128);
  return offset >= 0 ? set >> offset : set << -offset;
}

// The starts whose cell at the offset holds a match gem of the start's own type: a start whose type's code
// differs from the code at the offset in no plane (a start's code is never 0). `Planes` planes are compared;
// planes beyond the ones in use are empty on both sides.
template <int Planes>
inline Pair SameAt(const Pair* plane, const Pair* startCode, Pair startAll, int32_t offset) {
  Pair differ = 0;
  for (int k = 0; k < Planes; ++k) differ |= startCode[k] ^ Shifted(plane[k], offset);
  return startAll & ~differ;
}

}  // namespace

void HintManager::ShapeSearch::FindInPairs() {
  const int32_t rows = masks_.rows();
  const int32_t stride = masks_.stride();
  const int32_t words = masks_.words();
  const int32_t planes = masks_.planes();
  assert(words <= 2);
  // A set as one value: bit i is the set's bit i (the sets hold nothing past the board's cells).
  const auto whole = [this](const uint64_t* padded) {
    return Pair{masks_.Read(padded, 0, 0)} | (Pair{masks_.Read(padded, 1, 0)} << 64);
  };
  // Every start, whatever its type, and the starts' codes as planes.
  Pair startAll = 0;
  Pair startCode[ShapeMasks::kPlanes] = {};
  for (int32_t t = 0; t < masks_.types(); ++t) {
    const size_t at = static_cast<size_t>(t * words);
    const Pair starts = Pair{start_[at]} | (words > 1 ? Pair{start_[at + 1]} << 64 : Pair{0});
    startAll |= starts;
    for (uint32_t code = static_cast<uint32_t>(t + 1); code != 0; code &= code - 1) startCode[std::countr_zero(code)] |= starts;
  }
  Pair plane[ShapeMasks::kPlanes] = {};
  for (int32_t k = 0; k < planes; ++k) plane[k] = whole(masks_.Plane(k));
  const Pair target[2] = {whole(masks_.Target(false)), whole(masks_.Target(true))};
  // Per cell offset, asked once.
  Pair sameSet[kSpan * kSpan];
  uint8_t sameKnown[kSpan * kSpan] = {};
  // A plane empty on both sides adds nothing to the compare: the planes compared end at the last one that holds
  // a bit of a cell's code or of a start's (the type table keeps every type met, also those gone since).
  int32_t used = planes;
  while (used > 0 && (plane[used - 1] | startCode[used - 1]) == 0) --used;
  const auto same = [&](Probe at) -> Pair {
    const int32_t slot = at.slot;
    assert(slot == At(at.row, at.column).slot);
    if (sameKnown[slot] == 0) {
      sameKnown[slot] = 1;
      const int32_t offset = masks_.Offset(at.column, at.row);
      switch (used) {
        case 0:
        case 1: sameSet[slot] = SameAt<1>(plane, startCode, startAll, offset); break;
        case 2: sameSet[slot] = SameAt<2>(plane, startCode, startAll, offset); break;
        case 3: sameSet[slot] = SameAt<3>(plane, startCode, startAll, offset); break;
        case 4: sameSet[slot] = SameAt<4>(plane, startCode, startAll, offset); break;
        default: sameSet[slot] = SameAt<ShapeMasks::kPlanes>(plane, startCode, startAll, offset); break;
      }
    }
    return sameSet[slot];
  };
  const Pair own = same(At(0, 0));
  for (const Probes& p : probes_) {
    Pair m = (p.ownCell ? own : startAll) & Shifted(target[p.checkItem ? 1 : 0], masks_.Offset(p.target.column, p.target.row));
    for (int32_t i = 0; i < p.cellCount && m != 0; ++i) m &= same(p.cells[i]);
    for (int32_t i = 0; i < p.endCount && m != 0; ++i) m &= ~same(p.ends[i]);
    if (m == 0) continue;
    for (int32_t half = 0; half < 2; ++half) {
      for (auto bits = static_cast<uint64_t>(m >> (64 * half)); bits != 0; bits &= bits - 1) {
        const int32_t bit = half * 64 + std::countr_zero(bits);
        const int32_t r = bit / stride;
        const int32_t c = bit - r * stride;
        found_.push_back(Found{Key(c, r, p.kind, p.order), c, r, p.kind, p.variant,
                               startGem_[static_cast<size_t>(c * rows + r)], nullptr});
      }
    }
  }
}

bool HintManager::ShapeSearch::Reusable(const MatchGroup& group, Const::PatternType pattern, Const::MatchType matchType,
                                        std::span<Gemstone* const> gems, const ShapeVariant& variant,
                                        const Gemstone* moving) {
  // (Held by no one else, so no list or holder can tell it from a fresh one.)
  if (group.PatternType != pattern || group.MatchType != matchType || group.Direction != variant.direction ||
      group.SwipeType != variant.swipe || group.SwipeTarget.get() != moving || group.Index != 1 ||
      group.AllCount != 0 || group.IsManual || group.WaitFallGemstone)
    return false;
  const size_t count = gems.size();
  if (group.CellCount != static_cast<int32_t>(count) || group.cells.size() != count ||
      group.gemstoneIds.size() != count || group.fixedPosition.size() != count)
    return false;
  // Init's lists: each gem, its instance id, and the cell it stands in now (a gem's handle reads null once it
  // is destroyed, and a piece made again has a new id).
  for (size_t i = 0; i < count; ++i) {
    const Gemstone* gem = gems[i];
    if (gem == nullptr) return false;
    const auto& [life, cell] = group.fixedPosition[i];
    if (group.cells[i].get() != gem || life != gem->GetInstanceID() || group.gemstoneIds[i] != gem->InstanceId() ||
        cell.x != gem->ColumnIndex() || cell.y != gem->RowIndex())
      return false;
  }
  return true;
}

void HintManager::ShapeSearch::Collect(std::vector<MatchGroupPtr>& out, RestOfList* rest) {
  if (any_) {
    if (masks_.words() <= 2)
      FindInPairs();
    else
      FindInWords();
  }
#ifndef NDEBUG
  const size_t outFrom = out.size();
#endif
  const auto byKey = [](const Found& a, const Found& b) { return a.key < b.key; };
  // The first-hint reader's search takes its finds one at a time, the least key first, and leaves the rest
  // unsorted (a few refused swaps at most; past that the rest is sorted once).
  constexpr size_t kPicks = 8;
  bool sorted = rest == nullptr;
  if (sorted) std::sort(found_.begin(), found_.end(), byKey);
  // A found shape's cells hold match gems, so within a look whose masks came from the kept columns the look
  // answers for them directly.
  BoardScan* scan = BoardScan::Current();
  const bool direct = scan != nullptr && (!MatchManager::matchStateCacheEnable || scan->KeepsEligibilityCache()) &&
                      masks_.ready() && scan->columns() == masks_.columns() && scan->rows() == masks_.rows();
  // (The masks asked the look for every row of every column, so its answers are known.)
  const auto matchGem = [scan, direct](int32_t column, int32_t row) {
    Gemstone* gem = direct ? scan->KeptMatch(column, row, true) : GetMatchGemstone(column, row);
    assert(gem == GetMatchGemstone(column, row));
    return gem;
  };
  // The last search's groups, walked along in key order: a find of the same key whose group reads as the one
  // it would make is handed that group again (the board mostly stands as it was between two searches).
  std::vector<LastGroup>& last = last_;
  std::vector<LastGroup>& kept = handed_;
  kept.clear();
  size_t lastAt = 0;
  assert(rest == nullptr || kinds_.size() == 1);
  for (size_t at = 0; at < found_.size(); ++at) {
    if (!sorted && at == kPicks) {
      std::sort(found_.begin() + static_cast<std::ptrdiff_t>(at), found_.end(), byKey);
      sorted = true;
    }
    if (!sorted) {
      size_t least = at;
      for (size_t i = at + 1; i < found_.size(); ++i)
        if (found_[i].key < found_[least].key) least = i;
      if (least != at) std::swap(found_[at], found_[least]);
    }
    Found& f = found_[at];
    if (f.group) {
      out.push_back(std::move(f.group));
    } else {
      const ShapeVariant& v = *f.variant;
      const Vector2Int movingCell = v.cells[static_cast<size_t>(v.moving)];
      Gemstone* moving = matchGem(f.column + movingCell.x, f.row + movingCell.y);
      // A hint is a swap the player's swap takes.
      if (SwapRules::Refusal(moving, f.column + v.swapTarget.x, f.row + v.swapTarget.y) != SwapRefusal::None)
        continue;
      Gemstone* gems[5] = {};
      const size_t count = std::min<size_t>(v.cells.size(), 5);
      for (size_t i = 0; i < count; ++i) gems[i] = matchGem(f.column + v.cells[i].x, f.row + v.cells[i].y);
      const std::span<Gemstone* const> cells(gems, count);
      const Const::PatternType pattern = kinds_[static_cast<size_t>(f.kind)].pattern;
      const Const::MatchType matchType = f.gem->matchType();
      while (lastAt < last.size() && last[lastAt].key < f.key) ++lastAt;
      MatchGroupPtr group;
      if (lastAt < last.size() && last[lastAt].key == f.key && last[lastAt].group.use_count() == 1 &&
          Reusable(*last[lastAt].group, pattern, matchType, cells, v, moving)) {
        group = std::move(last[lastAt].group);
      } else {
        group = MatchGroup::Make();
        group->Init(1, pattern, matchType, cells, v.direction);
        group->SwipeType = v.swipe;
        group->SwipeTarget = moving;
      }
      kept.push_back(LastGroup{f.key, group});
      out.push_back(std::move(group));
    }
    if (rest == nullptr) continue;
    // The first group is handed out: the finds after it (every one left has a greater key) wait, unmade.
    rest->pattern = kinds_.front().pattern;
    for (size_t next = at + 1; next < found_.size(); ++next) {
      Found& n = found_[next];
      rest->finds.push_back(RestOfList::Find{n.key, n.column, n.row, n.variant, n.gem, std::move(n.group)});
    }
#ifndef NDEBUG
    // Test builds: the rest as this search would make it, in its order, for the check when it is made.
    std::vector<RestOfList::Find> ordered = rest->finds;
    std::sort(ordered.begin(), ordered.end(),
              [](const RestOfList::Find& a, const RestOfList::Find& b) { return a.key < b.key; });
    for (const RestOfList::Find& n : ordered) {
      if (n.group) {
        rest->made.push_back(n.group);
      } else if (MatchGroupPtr group = FoundGroup(*n.variant, n.column, n.row, rest->pattern, n.gem, matchGem)) {
        rest->made.push_back(std::move(group));
      }
    }
#endif
    break;
  }
  found_.clear();
  // The groups not handed out again are let go of now.
  last.swap(kept);
  kept.clear();
#ifndef NDEBUG
  // Test builds: the groups are the ones the shape tests one start at a time give, in the same order.
  {
    std::vector<MatchGroupPtr> rule;
    for (Gemstone* gem : added_)
      for (const ShapeKind& kind : kinds_) hints_.ShapeTest(gem, *kind.variants, kind.pattern, kind.checkItem, kind.rocket, rule);
    std::vector<MatchGroupPtr> handed(out.begin() + static_cast<std::ptrdiff_t>(outFrom), out.end());
    if (rest != nullptr) handed.insert(handed.end(), rest->made.begin(), rest->made.end());
    assert(rule.size() == handed.size());
    for (size_t i = 0; i < rule.size(); ++i) {
      const MatchGroup& a = *rule[i];
      const MatchGroup& b = *handed[i];
      assert(a.PatternType == b.PatternType && a.MatchType == b.MatchType && a.Direction == b.Direction &&
             a.SwipeType == b.SwipeType && a.SwipeTarget.get() == b.SwipeTarget.get() && a.Index == b.Index);
      assert(a.cells.size() == b.cells.size());
      for (size_t k = 0; k < a.cells.size(); ++k) assert(a.cells[k].get() == b.cells[k].get());
    }
  }
#endif
}

}  // namespace Vantor
