#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/Const.h"

namespace Vantor {

class CellGridInfo;
class Gemstone;

/// One look at the board, shared by the match scan and the hint search. Both ask the same questions of the
/// same cells many times over (may the cell's piece match, does a fall run below it, may a swap end there,
/// where may a search start); a look answers each once per cell, and the fall question once per column in a
/// single walk up it. The answers are the rules' own (MatchManager::GetGemstone, CellGridManager::
/// checkBelowFallIn, HintManager::GetGemstone and targetCanSwap), so they stay true only while the board
/// stands as it was: a search opens a look for its own length (Look) and changes nothing meanwhile. Without
/// a look every question is worked out afresh.
///
/// The match finder's eligibility cache, which the hint search switches on, is kept by the look as well
/// (by instance id, the first answer standing). Nothing changes during a look, so the first answer for a piece
/// is the rule's answer now: a cell's main piece is answered from the sweep of its column, other pieces through
/// the look's table.
///
/// A column's answers are kept from one look to the next while nothing they were worked out from changed:
/// the column's scan stamp (BoardVersion::Column) and the stamp of every column hold, the light targets asked
/// give the same answers, and the column is one whose answers come from its own cells only (plain cells whose
/// main pieces stand in them, none spanning cells or destroyed). A column whose stamp moved while every change
/// in it named its cell (BoardVersion::Cell) keeps the answers of its rows below the lowest cell changed. Test
/// builds check every kept answer against the rules at each look.
class BoardScan {
 public:
  /// The look in progress, or null.
  static BoardScan* Current() { return current_; }

  /// Opens a look for the length of a scope; a look opened inside another is the same look.
  class Look {
   public:
    /// `eligibilityCache`: the look stands in for the match finder's eligibility cache (freshly cleared).
    explicit Look(bool eligibilityCache);
    ~Look();
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

   private:
    bool opened_ = false;
  };

  /// Moves on whenever some kept answer of the column is let go of (the column's answers start afresh, or
  /// its rows from a changed cell up do): work derived from the column's answers in an earlier look holds
  /// while it stands. Never repeats, not even across a board of another size.
  uint64_t AnswersEpoch(int32_t column) const { return epoch_[static_cast<size_t>(column)]; }
  /// CachedCanMatchAt when the sweep's kept answer decides it: 1 eligible, 0 not, -1 when the answer would
  /// come from the look's own table.
  int KeptCanMatchAt(int32_t column, int32_t row, const Gemstone* gem) const {
    const size_t at = Index(column, row);
    const uint32_t state = Known(matchState_[1][at], MatchGen(1, column));
    if ((state & kRuledBit) != 0 && gemAt_[at] == gem) return (state & kEligibleBit) != 0 ? 1 : 0;
    return -1;
  }
  /// Whether the look keeps the match finder's eligibility cache.
  bool KeepsEligibilityCache() const { return idCache_; }
  /// The eligibility of a piece through the cache kept by the look.
  bool CachedCanMatch(Gemstone* gem, bool excludeFallingItems);
  /// Beside a kept match answer: the eligibility rule was asked of the cell's main piece, and it may match.
  static constexpr uint32_t kRuledBit = 4;
  static constexpr uint32_t kEligibleBit = 8;
  /// The same for the piece at a cell of the board, falling pieces left out: from the sweep's kept answer when
  /// the piece is the cell's main piece that the sweep ruled.
  bool CachedCanMatchAt(int32_t column, int32_t row, Gemstone* gem) {
    const size_t at = Index(column, row);
    const uint32_t state = Known(matchState_[1][at], MatchGen(1, column));
    if ((state & kRuledBit) != 0 && gemAt_[at] == gem) return (state & kEligibleBit) != 0;
    return CachedCanMatch(gem, true);
  }
  /// Whether light spheres are clearing the type (IMatchBoard::IsLightTarget), asked once per type.
  bool LightTarget(Const::GemstoneType type) {
    const auto number = static_cast<uint32_t>(type);
    if (number < kLightTypes) {
      if (const uint32_t known = Known(lightState_[number]); known != 0) return known == 2;
    }
    return AskLightTarget(type);
  }

  /// MatchManager::GetGemstone with no type.
  Gemstone* MatchGem(int32_t column, int32_t row, bool excludeFallingItems);
  /// What the match scan reads of MatchGem's piece, kept beside it so the scan need not read the piece again.
  struct MatchFacts {
    int32_t type = 0;      // its gem type
    int32_t key = -1;      // its type while it stands within the rows on no spawn cell, else -1
    bool falling = false;  // Gemstone::isFallIn
    bool leaving = false;  // falling into another column
  };
  /// Makes MatchGem's answers of the rows `from` to `to` of the column (all of the board) known.
  void MatchRows(int32_t column, bool excludeFallingItems, int32_t from, int32_t to);
  /// MatchGem's piece and its facts at a cell MatchRows made known.
  Gemstone* KeptMatch(int32_t column, int32_t row, bool excludeFallingItems) const {
    return matchPiece_[excludeFallingItems ? 1 : 0][Index(column, row)];
  }
  const MatchFacts& KeptFacts(int32_t column, int32_t row, bool excludeFallingItems) const {
    return matchFacts_[excludeFallingItems ? 1 : 0][Index(column, row)];
  }
  /// KeptMatch and KeptFacts of a column, by row.
  Gemstone* const* KeptColumn(int32_t column, bool excludeFallingItems) const {
    return matchPiece_[excludeFallingItems ? 1 : 0].data() + Index(column, 0);
  }
  const MatchFacts* KeptColumnFacts(int32_t column, bool excludeFallingItems) const {
    return matchFacts_[excludeFallingItems ? 1 : 0].data() + Index(column, 0);
  }
  /// The match scan's key of each row of a column MatchRows made known: the piece's key (MatchFacts::key), or
  /// -1 for no piece or one falling into another column.
  const int32_t* KeptColumnKeys(int32_t column, bool excludeFallingItems) const {
    return scanKey_[excludeFallingItems ? 1 : 0].data() + Index(column, 0);
  }
  int32_t columns() const { return columns_; }
  int32_t rows() const { return rows_; }
  /// Whether the cell is a spawn cell (CellGridManager::isFillIndex), from the look's walk up the column.
  bool FillCell(int32_t column, int32_t row) {
    if (!InBoard(column, row)) return FillIndexRule(column, row);
    WalkedTo(column, row);
    return fill_[Index(column, row)] != 0;
  }
  /// CellGridManager::checkBelowFallIn.
  bool BelowFallIn(int32_t column, int32_t row, Gemstone* piece);

  /// HintManager::GetGemstone.
  Gemstone* HintGem(int32_t column, int32_t row, bool includeItem);
  /// HintGem with special items for every row of the column, read in place: the look's kept answers by row
  /// (valid while the look lasts).
  Gemstone* const* HintColumn(int32_t column);
  /// HintManager::targetCanSwap.
  bool TargetCanSwap(int32_t column, int32_t row, bool checkItem);
  /// TargetCanSwap of every row of the column: bit 1 open, bit 2 open with special items refused.
  void TargetRows(int32_t column, uint8_t* open);
  /// The piece on top of the cell (CellGridManager::GetGemstone with covers, new fills left out).
  Gemstone* TopPiece(int32_t column, int32_t row);
  /// SwapRules::SpansSeveralCells, asked once per tile in a look.
  bool SpansCells(int32_t tiledId);
  /// SwapRules::LockHoldsCell.
  bool LockHolds(int32_t column, int32_t row);

 private:
  BoardScan() = default;
  void Begin(bool eligibilityCache);
  void End();
  bool InBoard(int32_t column, int32_t row) const {
    return column >= 0 && row >= 0 && column < columns_ && row < rows_;
  }
  size_t Index(int32_t column, int32_t row) const { return static_cast<size_t>(column * rows_ + row); }
  /// Walks up the column to `row` (on from where the last walk stopped).
  void WalkColumn(int32_t column, int32_t row);
  void WalkedTo(int32_t column, int32_t row) {
    const auto c = static_cast<size_t>(column);
    if (Known(columnWalked_[c], ColumnGen(column)) == 0 || walkedTo_[c] < row) WalkColumn(column, row);
  }
  /// MatchManager::FindGemstone with no type for the rows `from` to `to` of the column not known yet, in one
  /// pass up it: a cell whose main piece stands in it (the rule reads the piece's own cell) from the look's
  /// answers; any other cell is left unknown, for the rule as written.
  /// Returns whether a row of the range was left unknown.
  bool SweepColumn(int32_t column, bool excludeFallingItems, int32_t from, int32_t to);
  /// The hint search's questions (HintGem, TargetCanSwap, TopPiece, LockHolds) for every cell of the column
  /// that holds no piece but its main one (no cover, floor or further piece), from one read of each cell;
  /// other cells are left to the rules as written.
  void SweepHintColumn(int32_t column);

  /// The eligibility cache's answer, `fresh` giving the rule's answer when the piece is not in it yet.
  template <typename Fresh>
  bool CachedAnswer(Gemstone* gem, bool excludeFallingItems, Fresh&& fresh);
  // A kept answer: its bits when kept in the generation given, else 0 (unknown). The look's own generation
  // serves the answers kept for the look only; each column has one for its walk and hint answers and one for
  // each kind of match answer, which carry over to the next look while the column stands as it was.
  static uint32_t Known(uint32_t slot, uint32_t generation) { return (slot >> 4) == generation ? (slot & 15u) : 0u; }
  static void Keep(uint32_t& slot, uint32_t generation, uint32_t bits) { slot = (generation << 4) | bits; }
  uint32_t Known(uint32_t slot) const { return Known(slot, generation_); }
  void Keep(uint32_t& slot, uint32_t bits) const { Keep(slot, generation_, bits); }
  uint32_t ColumnGen(int32_t column) const { return columnGen_[static_cast<size_t>(column)]; }
  uint32_t MatchGen(int k, int32_t column) const { return matchGen_[k][static_cast<size_t>(column)]; }
  uint32_t NewGeneration();
  /// Which columns' answers carry over from the last look (the rest start afresh).
  void CarryColumns();
  /// For a column whose stamp moved while every change in it named its cell: keeps the answers of the rows
  /// below the lowest cell changed and starts the rest afresh. False when nothing can be kept.
  bool KeepLowerRows(int32_t column);
  /// Test builds: every answer carried over equals the rules' (run before the look opens).
  void CheckCarried() const;
  /// The column's answers, or its match answers of one kind, hold for this look only.
  void NoCarry(int32_t column) { carry_[static_cast<size_t>(column)] = 0; }
  void NoMatchCarry(int k, int32_t column) { matchCarry_[k][static_cast<size_t>(column)] = 0; }

  static bool FillIndexRule(int32_t column, int32_t row);
  static inline BoardScan* current_ = nullptr;

  int32_t columns_ = 0;
  int32_t rows_ = 0;
  bool idCache_ = false;
  // Per cell, the look's generation with 1 for none or 2 for the piece kept beside it; targets: a known bit
  // and an open bit for each of the two questions (special items allowed or not).
  uint32_t generation_ = 0;
  uint32_t generations_ = 0;
  std::vector<uint32_t> columnGen_;
  std::vector<uint32_t> matchGen_[2];
  // Per column: its answers may carry over (cleared by any answer read from outside the column's own cells),
  // and the column's scan stamp when they were worked out.
  std::vector<uint8_t> carry_;
  std::vector<uint8_t> matchCarry_[2];
  std::vector<uint64_t> stamp_;
  // Per column, its stamp of changes that name no cell, and per cell its stamp (BoardVersion::Cell), when its
  // answers were worked out.
  std::vector<uint64_t> unnamed_;
  std::vector<uint64_t> cellStamp_;
  // Per column, of this look: 1 its walk and hint answers were carried over, 2 and 4 its match answers of each
  // kind too.
  std::vector<uint8_t> carried_;
  // Per column, its answers' epoch (AnswersEpoch), and the last epoch given out.
  std::vector<uint64_t> epoch_;
  uint64_t epochs_ = 0;
  // What every carried answer was worked out with: the stamp of every column, the light targets asked (bit per
  // type number: asked, and cleared), the board and the level controller asked.
  uint64_t anyStamp_ = 0;
  uint64_t lightAsked_ = 0;
  uint64_t lightCleared_ = 0;
  const void* matchBoard_ = nullptr;
  const void* services_ = nullptr;
  // Per cell and fall flag: the match answer (1 none, 2 the piece kept beside it), and 4 when the eligibility
  // rule was asked of the cell's main piece, 8 when that piece may match.
  std::vector<uint32_t> matchState_[2];
  std::vector<Gemstone*> matchPiece_[2];
  std::vector<MatchFacts> matchFacts_[2];
  std::vector<int32_t> scanKey_[2];
  /// Keeps MatchGem's answer and the facts of its piece; `ownCell`: the piece stands in this cell of the board,
  /// which is no spawn cell.
  void KeepMatch(int k, int32_t column, size_t at, Gemstone* gem, bool ownCell, bool falling);
  bool AskLightTarget(Const::GemstoneType type);
  std::vector<Gemstone*> hintPiece_;
  std::vector<uint32_t> hintState_;
  std::vector<uint32_t> targetState_;
  std::vector<uint32_t> topState_;
  std::vector<Gemstone*> topPiece_;
  // Per column once walked: the fall-below answer for each row, for a piece that swaps and one that does not;
  // and the lowest row whose piece would widen the walk (the rule itself answers from there up).
  std::vector<uint32_t> columnWalked_;
  std::vector<uint8_t> fallBelow_[2];
  std::vector<int32_t> widenRow_;
  // Per column walked: the last row walked, and the fall-below answers the walk carries on with.
  std::vector<int32_t> walkedTo_;
  std::vector<uint8_t> walkBelow_;
  // Per cell once its column is walked: a spawn cell (CellGridManager::isFillIndex), the cell, its main piece
  // and whether that piece falls (Gemstone::isFallIn).
  std::vector<uint8_t> fill_;
  std::vector<CellGridInfo*> cellAt_;
  std::vector<Gemstone*> gemAt_;
  std::vector<uint8_t> fallingAt_;
  // Per column: the match answers of every row are kept (one for each fall flag).
  std::vector<uint32_t> columnSwept_[2];
  // Per column: the hint search's questions of its plain cells are kept.
  std::vector<uint32_t> hintSwept_;
  // Tiles spanning several cells, by tile number (the small ones): a kept answer, 1 one cell or 2 several.
  static constexpr int32_t kSpanTiles = 4096;
  std::vector<uint32_t> spansState_;
  // Light targets by type number (the small ones): a kept answer, 1 clear or 2 cleared by light spheres.
  static constexpr uint32_t kLightTypes = 64;
  uint32_t lightState_[kLightTypes] = {};
  // The eligibility cache: open addressing by instance id, one table per fall flag.
  struct Entry {
    int32_t id;
    uint8_t used;
    uint8_t answer;
  };
  std::vector<Entry> eligibility_[2];
  size_t eligibilityCount_[2] = {0, 0};
};

}  // namespace Vantor
