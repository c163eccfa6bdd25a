#pragma once

// The hint search's shape tests over the whole board at once, for HintManager.cpp only.

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/Const.h"
#include "board/Gemstone.h"
#include "play/HintManager.h"

namespace Vantor {

/// A list for one search whose room is kept for the next: it takes a spare emptied list's room when made and
/// gives its own back, emptied, when it goes (a search makes its passes anew every time).
template <typename T>
class SpareList : public std::vector<T> {
 public:
  SpareList() {
    std::vector<std::vector<T>>& spares = Spares();
    if (spares.empty()) return;
    this->swap(spares.back());
    spares.pop_back();
    this->clear();
  }
  ~SpareList() {
    this->clear();
    std::vector<std::vector<T>>& spares = Spares();
    if (spares.size() < kSpares) spares.push_back(std::move(*static_cast<std::vector<T>*>(this)));
  }
  SpareList(const SpareList&) = delete;
  SpareList& operator=(const SpareList&) = delete;

 private:
  static constexpr size_t kSpares = 16;
  // Never destroyed: a search may end while the program exits.
  static std::vector<std::vector<T>>& Spares() {
    static auto* spares = new std::vector<std::vector<T>>();
    return *spares;
  }
};

/// One kind of shape as the search tries it: its variants, the group's pattern, whether the swap target may
/// not be a special item, and whether a longer line rules a variant out (rockets).
struct HintManager::ShapeKind {
  const std::vector<ShapeVariant>* variants;
  Const::PatternType pattern;
  bool checkItem;
  bool rocket;
};

/// The board as bit masks: cell (column, row) is bit row * stride + column of a flat bit set whose rows are
/// `stride` = columns + kGap bits apart, so a cell up to kGap columns beside the board reads the empty gap
/// between two rows, and a cell up to kGap rows above or below reads the empty words around the set. The match
/// gems' types as bit planes of a code (the type's index + 1; 0 for a cell without a match gem), and the cells
/// a swap may end in (with and without special items allowed). Brought up to the board once per search from the
/// search's look at it: the masks are kept from one search to the next, and a column whose look answers held
/// since (BoardScan::AnswersEpoch) keeps its bits. Test builds hold every kept column against the look.
class HintManager::ShapeMasks {
 public:
  /// The farthest a shape's cell or end lies from its start, in rows or columns.
  static constexpr int32_t kGap = 4;

  /// False when the board is too wide for the masks or holds too many types (the search then goes cell by
  /// cell, as the rule is written).
  bool Build();
  bool ready() const { return ready_; }
  /// A new search: the next Build brings the masks up to the board.
  void Begin() { built_ = false; }
  /// Moves on whenever the type table or the sets' layout start afresh: a type's index and a cell's bit hold
  /// while it stands.
  uint64_t layout() const { return layout_; }
  int32_t TypeIndex(Const::GemstoneType type) const {
    const auto value = static_cast<uint32_t>(type);
    return value < kTable ? table_[value] : FindType(type);
  }
  /// The bit of a cell on the board.
  int32_t Bit(int32_t column, int32_t row) const { return row * stride_ + column; }
  /// The shift that reads the cell `columns` and `rows` away.
  int32_t Offset(int32_t columns, int32_t rows) const { return rows * stride_ + columns; }
  /// Word `w` of the set whose bit i is bit i + offset of `padded` (a set with its empty words around it).
  uint64_t Read(const uint64_t* padded, int32_t w, int32_t offset) const {
    const int32_t p = (w + margin_) * 64 + offset;
    const int32_t q = p >> 6;
    const int32_t s = p & 63;
    return (padded[q] >> s) | ((padded[q + 1] << 1) << (63 - s));
  }
  /// The types' codes need this many planes.
  static constexpr int32_t kPlanes = 5;
  int32_t planes() const { return planes_; }
  const uint64_t* Plane(int32_t plane) const { return &planes_bits_[static_cast<size_t>(plane * padded_)]; }
  const uint64_t* Target(bool checkItem) const { return target_[checkItem ? 1 : 0].data(); }
  int32_t columns() const { return columns_; }
  int32_t rows() const { return rows_; }
  int32_t stride() const { return stride_; }
  /// Words of a set over the board's cells.
  int32_t words() const { return words_; }
  int32_t types() const { return static_cast<int32_t>(types_.size()); }

 private:
  void Set(uint64_t* padded, int32_t bit) const {
    const int32_t p = margin_ * 64 + bit;
    padded[p >> 6] |= uint64_t{1} << (p & 63);
  }

  // The index of each type with a small value (-1: none on the board); other types are looked for in types_.
  static constexpr uint32_t kTable = 64;
  int32_t FindType(Const::GemstoneType type) const;

  /// Writes every bit of the column's cells from the look (`kept`, `open`: the look's answers of its rows), or
  /// from the rules without one; false when the board holds too many types.
  bool WriteColumn(int32_t column, Gemstone* const* kept, const uint8_t* open);

  bool built_ = false;
  bool ready_ = false;
  uint64_t layout_ = 0;
  // Per column: its bits were written from a look's answers of this epoch (BoardScan::AnswersEpoch).
  std::vector<uint8_t> tagged_;
  std::vector<uint64_t> tag_;
  int8_t table_[kTable];
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  int32_t stride_ = 0;
  int32_t words_ = 0;
  int32_t margin_ = 0;  // empty words before and after a padded set
  int32_t padded_ = 0;  // words of a padded set
  int32_t planes_ = 0;  // planes in use
  SpareList<Const::GemstoneType> types_;
  SpareList<uint64_t> planes_bits_;
  SpareList<uint64_t> target_[2];
  SpareList<uint8_t> open_;
};

/// The finds of a plain-triple search past its first hint, made into groups in order on the first read past the
/// first (ManualUpdateFirst). They are made as the search would have made them while the board stands as the
/// search found it: its stamp and the fill points' stamp hold (every write the search reads moves the first).
struct HintManager::RestOfList {
  struct Find {
    /// The find's place in the search's order.
    int64_t key;
    int32_t column;
    int32_t row;
    /// Null for a find the search made as the rule is written (its group is then made already).
    const ShapeVariant* variant;
    Gemstone* gem;
    MatchGroupPtr group;
  };
  /// In no particular order (Make puts them in the search's order: most searches are followed by the next one,
  /// which drops them unmade).
  std::vector<Find> finds;
  Const::PatternType pattern = Const::PatternType::Simple;
  /// The first hint, which the rest follows in matchesList.
  const MatchGroup* first = nullptr;
  uint64_t board = 0;
  uint64_t fill = 0;
#ifndef NDEBUG
  // Test builds: the rest as the search made it, for the check when it is made.
  std::vector<MatchGroupPtr> made;
#endif

  bool BoardHolds() const;
  /// Appends the finds' groups to `out` in the search's order (each find the player's swap takes), made from the
  /// board now.
  void Make(std::vector<MatchGroupPtr>& out);
  void Clear();
};

/// One pass of shape tests over the cells a search starts from (Add, in the search's cell order), with the
/// groups handed out in exactly the order the tests one cell at a time would make them (Collect).
class HintManager::ShapeSearch {
 public:
  ShapeSearch(HintManager& hints, ShapeMasks& masks, std::span<const ShapeKind> kinds);
  ~ShapeSearch();
  ShapeSearch(const ShapeSearch&) = delete;
  ShapeSearch& operator=(const ShapeSearch&) = delete;

  /// Where a start went in the start sets: its word and bit there (no bit: no match gem has its type).
  struct Placed {
    uint32_t word = 0;
    uint64_t bit = 0;
  };
  /// True when the start took the quick way (the masks ready and the piece in the cell it was found in),
  /// with where it went.
  bool Add(int32_t column, int32_t row, Gemstone* gem, Placed* placed = nullptr) {
    // The common case: the masks are ready and the piece stands in the cell it was found in.
    if (!start_.empty() && masks_.ready() && gem->ColumnIndex() == column && gem->RowIndex() == row) {
      Placed at;
      AddHome(column, row, gem, at);
      if (placed != nullptr) *placed = at;
      return true;
    }
#ifndef NDEBUG
    added_.push_back(gem);
#endif
    AddFirst(column, row, gem);
    return false;
  }
  /// Add's quick way, for a start that stands in the cell it was found in while the start sets are ready
  /// (Ready said so), with where it went.
  void AddHome(int32_t column, int32_t row, Gemstone* gem, Placed& placed) {
    assert(!start_.empty() && masks_.ready() && gem->ColumnIndex() == column && gem->RowIndex() == row);
#ifndef NDEBUG
    added_.push_back(gem);
#endif
    const int32_t t = masks_.TypeIndex(gem->gemstoneType());
    // No match gem has the piece's type, so not even the piece's own cell can be part of its shape.
    if (t < 0) {
      placed = Placed{};
      return;
    }
    const int32_t bit = masks_.Bit(column, row);
    const auto word = static_cast<uint32_t>(t * masks_.words() + (bit >> 6));
    const uint64_t mask = uint64_t{1} << (bit & 63);
    start_[word] |= mask;
    startGem_[static_cast<size_t>(column * masks_.rows() + row)] = gem;
    any_ = true;
    placed = Placed{word, mask};
  }
  /// Builds the masks and readies the start sets for Add's quick way; false when the masks cannot serve.
  bool Ready();
  /// Add of a start that an earlier search of the same masks' layout placed (as it went then: the piece stands
  /// in the same cell with the same type).
  void AddPlaced(int32_t column, int32_t row, Gemstone* gem, Placed placed) {
#ifndef NDEBUG
    {
      assert(!start_.empty() && masks_.ready() && gem->ColumnIndex() == column && gem->RowIndex() == row);
      const int32_t t = masks_.TypeIndex(gem->gemstoneType());
      const int32_t bit = masks_.Bit(column, row);
      assert(t >= 0 && placed.word == static_cast<uint32_t>(t * masks_.words() + (bit >> 6)) &&
             placed.bit == uint64_t{1} << (bit & 63));
    }
    added_.push_back(gem);
#endif
    start_[placed.word] |= placed.bit;
    startGem_[static_cast<size_t>(column * masks_.rows() + row)] = gem;
    any_ = true;
  }
  /// Takes the starts `other` was given (as Add placed them all the quick way), for a search whose starts are the
  /// same; `other` is done with them (its Collect ran).
  void TakeStarts(ShapeSearch& other) {
    assert(start_.empty() && !any_ && found_.empty() && other.found_.empty());
    start_.swap(other.start_);
    startGem_.swap(other.startGem_);
    any_ = other.any_;
  }
#ifndef NDEBUG
  /// Test builds: a start the search stands for without adding it (for the check against the rule as written),
  /// which must be one Add would place the quick way.
  void NoteStart(int32_t column, int32_t row, Gemstone* gem) {
    assert(masks_.ready() && gem->ColumnIndex() == column && gem->RowIndex() == row);
    added_.push_back(gem);
  }
#endif
  /// With `rest`, the finds past the first group handed out go to `rest` instead, unmade.
  void Collect(std::vector<MatchGroupPtr>& out, RestOfList* rest = nullptr);

 private:
  /// Add for the first start (the masks are built then) and for starts the masks do not serve.
  void AddFirst(int32_t column, int32_t row, Gemstone* gem);
  /// Collect's mask tests, appending what they find to found_: over the sets' words, or, for a board whose
  /// sets fit in 128 bits, over each set as one 128-bit value (the same tests, the same bits).
  void FindInWords();
  void FindInPairs();
  struct Found {
    int64_t key;
    int32_t column;
    int32_t row;
    int32_t kind;
    const ShapeVariant* variant;
    Gemstone* gem;
    MatchGroupPtr group;
  };
  int64_t Key(int32_t column, int32_t row, int32_t kind, int32_t order) const;
  // A variant as mask probes: the rows and columns its cells, its target and (rockets) its ends lie at.
  struct Probe {
    int32_t row;
    int32_t column;
    /// The probe's slot among the offsets a shape reaches (worked out once, with the probes).
    int32_t slot;
  };
  static constexpr int32_t kSpan = 2 * ShapeMasks::kGap + 1;
  static constexpr Probe At(int32_t row, int32_t column) {
    return Probe{row, column, (row + ShapeMasks::kGap) * kSpan + (column + ShapeMasks::kGap)};
  }
  struct Probes {
    const ShapeVariant* variant;
    int32_t kind;
    int32_t order;
    bool checkItem;
    /// The start's own cell is one of the variant's cells: its test is done once for all probes.
    bool ownCell;
    int32_t cellCount;
    Probe target;
    Probe cells[5];
    int32_t endCount;
    Probe ends[2];
  };

  /// A group the last search of the same kinds handed out, by its find's key.
  struct LastGroup {
    int64_t key;
    MatchGroupPtr group;
  };
  /// Whether the last search's group reads exactly as the group the find makes afresh (and nothing else holds
  /// it): it is then handed out again instead.
  static bool Reusable(const MatchGroup& group, Const::PatternType pattern, Const::MatchType matchType,
                       std::span<Gemstone* const> gems, const ShapeVariant& variant, const Gemstone* moving);

  /// What a search of one set of kinds keeps for the next search of the same kinds: the kinds' probes, the
  /// groups it handed out, and its lists' room (a set serves one search at a time).
  struct Kept;
  static Kept& KeptFor(std::span<const ShapeKind> kinds);

  HintManager& hints_;
  ShapeMasks& masks_;
  std::span<const ShapeKind> kinds_;
  Kept& set_;
  // The groups the last search of these kinds handed out, in key order (kept with the kinds' probes).
  std::vector<LastGroup>& last_;
  // Collect's groups handed out, which become last_.
  std::vector<LastGroup>& handed_;
  // The starts to test with the masks, one set per type; the piece each starts from.
  std::vector<uint64_t>& start_;
  std::vector<Gemstone*>& startGem_;
  std::vector<Found>& found_;
  const std::vector<Probes>& probes_;
  // Every start; their types' codes as planes; per cell offset the starts whose cell there holds a match gem of
  // the start's type (known once asked).
  std::vector<uint64_t>& startAll_;
  std::vector<uint64_t>& startCode_;
  std::vector<uint64_t>& same_;
  std::vector<uint8_t>& sameKnown_;
#ifndef NDEBUG
  // The starts in the order they were added, for the test builds' check against the rule as written.
  std::vector<Gemstone*> added_;
#endif
  bool any_ = false;
};

}  // namespace Vantor
