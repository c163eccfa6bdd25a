#include "play/MatchManager.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <set>

#include "board/BoardServices.h"
#include "board/BoardVersion.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/ListExtensions.h"
#include "play/BoardScan.h"
#include "play/IMatchBoard.h"

namespace Vantor {

using platform::Vector2Int;
using GT = Const::GemstoneType;
using PT = Const::PatternType;
using DT = Const::DirectionType;

namespace {

bool SharesGem(const MatchGroup& a, const MatchGroup& b) { return a.ContainsCell(b.cells); }

bool isAllGemMatch(std::initializer_list<const Gemstone*> gems) {
  const GT type = (*gems.begin())->gemstoneType();
  for (const Gemstone* g : gems) {
    if (g->RowIndex() >= CellGridManager::rowNum) return false;
    if (CellGridManager::isFillIndex(g->ColumnIndex(), g->RowIndex())) return false;
    if (g->gemstoneType() != type) return false;
  }
  return true;
}

bool isAllGemFallin(std::initializer_list<const Gemstone*> gems) {
  return std::all_of(gems.begin(), gems.end(), [](const Gemstone* g) { return g->isFallIn(); });
}

MatchGroupPtr NewGroup(int32_t index, PT pattern, DT direction, const Gemstone* at,
                       std::initializer_list<Gemstone*> gems) {
  auto group = MatchGroup::Make();
  group->Init(index, pattern, at->matchType(), std::span<Gemstone* const>(gems.begin(), gems.size()), direction);
  return group;
}

// The first merge pass leaves the squares out (one list for every scan).
const std::vector<PT>& PlaneOnly() {
  static const std::vector<PT> planes = {PT::Plane};
  return planes;
}

bool Excluded(PT pattern, const std::vector<PT>& excluded) {
  return std::find(excluded.begin(), excluded.end(), pattern) != excluded.end();
}

}  // namespace

// ---- eligibility ----

void MatchManager::ClearCache() {
  matchStateCache.clear();
  excludeMatchStateCache.clear();
}

bool MatchManager::isGemstoneCanMatch(Gemstone* gem, bool excludeFallingItems) {
  if (gem == nullptr) return false;
  if (!matchStateCacheEnable) return gemstoneCanMatch(gem, excludeFallingItems);
  if (BoardScan* scan = BoardScan::Current(); scan != nullptr && scan->KeepsEligibilityCache())
    return scan->CachedCanMatch(gem, excludeFallingItems);
  auto& cache = excludeFallingItems ? excludeMatchStateCache : matchStateCache;
  const auto it = cache.find(gem->InstanceId());
  if (it != cache.end()) return it->second;
  const bool answer = gemstoneCanMatch(gem, excludeFallingItems);
  cache.emplace(gem->InstanceId(), answer);
  return answer;
}

bool MatchManager::gemstoneCanMatch(Gemstone* gem, bool excludeFallingItems) {
  if (gem->isUnMatch() || gem->isItem() || gem->isMoveing() || gem->isDispose()) return false;
  const int32_t column = gem->ColumnIndex();
  const int32_t row = gem->RowIndex();
  if (CellGridManager::isFillIndex(column, row)) return false;
  if (IMatchBoard::Get().IsLightTarget(gem->gemstoneType())) return false;
  if (const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
      cell != nullptr && cell->IsFrozen(Const::GridFreezeType::Replace))
    return false;
  if (excludeFallingItems && gem->isFallIn()) return false;
  BoardScan* scan = BoardScan::Current();
  if (scan != nullptr ? scan->BelowFallIn(column, row, gem) : CellGridManager::checkBelowFallIn(column, row, gem))
    return false;
  if (const Gemstone* cover = CellGridManager::GetCellItemIcecream(column, row);
      cover != nullptr && !cover->isDispose())
    return false;
  return true;
}

Gemstone* MatchManager::GetGemstone(int32_t column, int32_t row, bool excludeFallingItems, GT gemstoneType) {
  BoardScan* scan = BoardScan::Current();
  // A look that does not keep the eligibility cache cannot stand in for it while it is on.
  if (scan == nullptr || (matchStateCacheEnable && !scan->KeepsEligibilityCache()))
    return FindGemstone(column, row, excludeFallingItems, gemstoneType);
  Gemstone* gem = scan->MatchGem(column, row, excludeFallingItems);
  if (gem != nullptr && gemstoneType != GT::None && gem->gemstoneType() != gemstoneType) return nullptr;
  return gem;
}

Gemstone* MatchManager::FindGemstone(int32_t column, int32_t row, bool excludeFallingItems, GT gemstoneType) {
  if (CellGridManager::isFillIndex(column, row)) return nullptr;
  if (column >= CellGridManager::columnNum || row >= CellGridManager::rowNum) return nullptr;
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return nullptr;
  Gemstone* gem = cell->gem();
  if (gemstoneType != GT::None && gem != nullptr && gem->gemstoneType() != gemstoneType) return nullptr;
  if (!isGemstoneCanMatch(gem, excludeFallingItems)) return nullptr;
  if (BoardServices::GemManager().FindBlockOperaInGrid(column, row)) return nullptr;
  return gem;
}

Gemstone* MatchManager::ScanGemstone(int32_t column, int32_t row, bool excludeFallingItems, GT type) {
  Gemstone* gem = GetGemstone(column, row, excludeFallingItems, type);
  // A gem sliding down into another column is leaving this one.
  if (gem != nullptr && gem->isFallIn() && gem->FallInTargetPos().x != gem->ColumnIndex()) return nullptr;
  return gem;
}

// ---- scans ----

void MatchManager::ScanCell(int32_t c, int32_t r, bool exclude, GT type, std::vector<MatchGroupPtr>& out) {
  Gemstone* g = ScanGemstone(c, r, exclude, type);
  if (g == nullptr) return;
  auto index = [&out] { return static_cast<int32_t>(out.size()); };
  Gemstone* left = ScanGemstone(c - 1, r, exclude, type);
  Gemstone* right = ScanGemstone(c + 1, r, exclude, type);
  if (left != nullptr && right != nullptr && isAllGemMatch({left, g, right}) && !isAllGemFallin({left, g, right}))
    out.push_back(NewGroup(index(), PT::Simple, DT::Horizontal, g, {left, g, right}));
  Gemstone* up = ScanGemstone(c, r + 1, exclude, type);
  Gemstone* down = ScanGemstone(c, r - 1, exclude, type);
  if (up != nullptr && down != nullptr && isAllGemMatch({down, g, up}))
    out.push_back(NewGroup(index(), PT::Simple, DT::Vertical, g, {down, g, up}));
  if (up != nullptr && right != nullptr) {
    Gemstone* upRight = ScanGemstone(c + 1, r + 1, exclude, type);
    if (upRight != nullptr && isAllGemMatch({g, right, up, upRight}))
      out.push_back(NewGroup(index(), PT::Plane, DT::None, g, {g, right, up, upRight}));
  }
}

namespace {

int32_t MatchKey(const Gemstone* g);

/// What ScanCell asks of a rectangle and the ring around it, each cell asked once: the scan's gem, and the key
/// isAllGemMatch compares (the gem's type while it stands inside the rows on a cell that is no fill point,
/// else -1, which matches nothing). One buffer serves every scan (a scan never starts inside another).
struct ScanArea {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t width = 0;
  std::vector<Gemstone*> gems;
  std::vector<int32_t> keys;
  std::vector<uint8_t> falling;

  size_t Index(int32_t c, int32_t r) const { return static_cast<size_t>((r - y0) * width + (c - x0)); }
  Gemstone* at(int32_t c, int32_t r) const { return gems[Index(c, r)]; }
  int32_t key(int32_t c, int32_t r) const { return keys[Index(c, r)]; }
};

int32_t MatchKey(const Gemstone* g) {
  if (g->RowIndex() >= CellGridManager::rowNum) return -1;
  BoardScan* scan = BoardScan::Current();
  if (scan != nullptr ? scan->FillCell(g->ColumnIndex(), g->RowIndex())
                      : CellGridManager::isFillIndex(g->ColumnIndex(), g->RowIndex()))
    return -1;
  return static_cast<int32_t>(g->gemstoneType());
}

/// The cells a rectangle's scan can line up: per column of the rectangle and the ring around it (from the
/// ring's left column), a bit for each row of the ring's height (from the ring's bottom row) whose cell's main
/// piece stands in a row or column of three or a square of four of main pieces of one type (of `type` unless
/// None), tested at a cell of the rectangle as the scan does. The scan lines up only cells' main pieces of one
/// type, so it lines up none of the other cells. False when it can line up nothing; the rectangle lies within
/// the board and the ring is at most 64 rows high.
bool LinedUpCellsRead(int32_t columnFrom, int32_t columnTo, int32_t rowFrom, int32_t rowTo, GT type,
                  std::vector<uint64_t>& cells) {
  const int32_t x0 = columnFrom - 1;
  const int32_t y0 = rowFrom - 1;
  const int32_t width = columnTo - columnFrom + 3;
  const int32_t height = rowTo - rowFrom + 3;
  cells.assign(static_cast<size_t>(width), 0);
  // Per column, a bit for each row whose main piece is of one type: of the one asked for, or else of each type
  // met (a handful on a board).
  static std::vector<uint64_t> same;
  static std::vector<GT> types;
  types.clear();
  if (type != GT::None) {
    types.push_back(type);
    same.resize(static_cast<size_t>(width));
    for (int32_t ac = 0; ac < width; ++ac) {
      uint64_t bits = 0;
      for (int32_t ar = 0; ar < height; ++ar)
        if (const CellGridInfo* cell = CellGridManager::GetCellGrid(x0 + ac, y0 + ar))
          if (const Gemstone* gem = cell->gem(); gem != nullptr && gem->gemstoneType() == type)
            bits |= uint64_t{1} << ar;
      same[static_cast<size_t>(ac)] = bits;
    }
  } else {
    same.assign(static_cast<size_t>(width) * 8, 0);
    for (int32_t ac = 0; ac < width; ++ac)
      for (int32_t ar = 0; ar < height; ++ar) {
        const CellGridInfo* cell = CellGridManager::GetCellGrid(x0 + ac, y0 + ar);
        const Gemstone* gem = cell != nullptr ? cell->gem() : nullptr;
        if (gem == nullptr) continue;
        const GT here = gem->gemstoneType();
        size_t t = 0;
        while (t < types.size() && types[t] != here) ++t;
        if (t == types.size()) {
          types.push_back(here);
          if (same.size() < types.size() * static_cast<size_t>(width))
            same.resize(types.size() * static_cast<size_t>(width) * 2, 0);
        }
        same[t * static_cast<size_t>(width) + static_cast<size_t>(ac)] |= uint64_t{1} << ar;
      }
  }
  // Lines and squares are tested at the rectangle's cells only.
  const uint64_t inner = ((uint64_t{1} << (height - 2)) - 1) << 1;
  bool any = false;
  for (size_t t = 0; t < types.size(); ++t) {
    const uint64_t* m = same.data() + t * static_cast<size_t>(width);
    for (int32_t ac = 1; ac + 1 < width; ++ac) {
      const uint64_t left = m[ac - 1];
      const uint64_t here = m[ac];
      const uint64_t right = m[ac + 1];
      // By the tested cell: a row through it, a column through it, a square to its right and above.
      const uint64_t row = left & here & right & inner;
      const uint64_t column = here & (here << 1) & (here >> 1) & inner;
      const uint64_t square = here & right & (here >> 1) & (right >> 1) & inner;
      if ((row | column | square) == 0) continue;
      any = true;
      cells[static_cast<size_t>(ac - 1)] |= row;
      cells[static_cast<size_t>(ac)] |= row | column | (column << 1) | (column >> 1) | square | (square << 1);
      cells[static_cast<size_t>(ac + 1)] |= row | square | (square << 1);
    }
  }
  return any;
}


/// The cells' main pieces' types, kept column by column for LinedUpCells: per column (and the one beyond the
/// last, which the ring reads) a bit per row, from row 0 to the row beyond the last, for each type met. A cell's
/// main slot and its piece's type are written only with the cell's stamp (BoardVersion::Cell), its column's
/// stamp of unnamed changes or the stamp of every column moving on, and each of those moves the column's shape
/// stamp too. So a column whose shape stamp held keeps its bits, one whose unnamed changes held reads again only
/// the cells whose stamps moved, and the plane starts afresh when the stamp of every column moves or the board's
/// size changes. A piece destroyed in its cell may still be kept there: that only makes the pre-pass ask more
/// cells (never fewer), which the scan then answers as the board stands.
class MainTypePlane {
 public:
  static constexpr int32_t kTypes = 16;

  /// Makes the columns `from` to `to` (from -1 to the column beyond the last) current. False when the plane
  /// cannot serve the board (too tall or wide for the stamps, or more types than it keeps).
  bool Refresh(int32_t from, int32_t to) {
    const int32_t columns = CellGridManager::columnNum;
    const int32_t rows = CellGridManager::rowNum;
    if (columns != columns_ || rows != rows_ || any_ != BoardVersion::AnyColumn()) Reset(columns, rows);
    if (!usable_) return false;
    for (int32_t c = std::max(from, 0); c <= to; ++c) {
      const auto at = static_cast<size_t>(c);
      const uint64_t stamp = BoardVersion::Shape(c);
      if (known_[at] != 0 && stamp_[at] == stamp) continue;
      // Every change in the column named its cell since: only the cells whose stamps moved are read again.
      if (!(known_[at] != 0 && unnamed_[at] == BoardVersion::Unnamed(c) ? Touched(c) : Fill(c))) return usable_ = false;
      stamp_[at] = stamp;
      known_[at] = 1;
      unnamed_[at] = BoardVersion::Unnamed(c);
    }
    return true;
  }
  /// The row bits of type index `t` in column `c` (0 beside the board).
  uint64_t Bits(int32_t c, int32_t t) const {
    if (c < 0 || c > columns_) return 0;
    return bits_[static_cast<size_t>(c) * kTypes + static_cast<size_t>(t)];
  }
  /// Bits of the columns from 0 to the one beyond the last, column c's types at c * kTypes.
  const uint64_t* AllBits() const { return bits_.data(); }
  int32_t columns() const { return columns_; }
  int32_t types() const { return types_; }
  /// The index of a type, or -1 when no kept column holds it.
  int32_t Index(GT type) const {
    if (const auto value = static_cast<uint32_t>(type); value < kSmall) return index_[value];
    for (int32_t t = 0; t < types_; ++t)
      if (type_[t] == type) return t;
    return -1;
  }

 private:
  void Reset(int32_t columns, int32_t rows) {
    columns_ = columns;
    rows_ = rows;
    any_ = BoardVersion::AnyColumn();
    types_ = 0;
    std::fill(std::begin(index_), std::end(index_), int8_t{-1});
    // Cells up to the row and column beyond the board's last, within the cell stamps.
    usable_ = columns >= 0 && rows >= 0 && rows + 1 <= std::min(64, BoardVersion::kStampRows) &&
              columns + 1 <= BoardVersion::kStampColumns;
    const auto kept = static_cast<size_t>(std::max(columns, 0) + 1);
    const auto cells = kept * static_cast<size_t>(std::max(rows, 0) + 1);
    known_.assign(kept, 0);
    stamp_.assign(kept, 0);
    unnamed_.assign(kept, 0);
    bits_.assign(kept * kTypes, 0);
    cellStamp_.assign(cells, 0);
    cellType_.assign(cells, -1);
  }
  /// The index of the type of the cell's main piece as read (-1 for none); false when the types run out.
  bool ReadCell(int32_t c, int32_t r, int32_t& index) {
    const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    const Gemstone* gem = cell != nullptr ? cell->gem() : nullptr;
    index = -1;
    if (gem == nullptr) return true;
    const GT here = gem->gemstoneType();
    index = Index(here);
    if (index >= 0) return true;
    if (types_ == kTypes) return false;
    index = types_++;
    type_[index] = here;
    if (const auto value = static_cast<uint32_t>(here); value < kSmall) index_[value] = static_cast<int8_t>(index);
    return true;
  }
  bool Fill(int32_t c) {
    uint64_t* bits = &bits_[static_cast<size_t>(c) * kTypes];
    std::fill(bits, bits + kTypes, uint64_t{0});
    const size_t base = static_cast<size_t>(c) * static_cast<size_t>(rows_ + 1);
    for (int32_t r = 0; r <= rows_; ++r) {
      int32_t t = -1;
      if (!ReadCell(c, r, t)) return false;
      cellStamp_[base + static_cast<size_t>(r)] = BoardVersion::Cell(c, r);
      cellType_[base + static_cast<size_t>(r)] = static_cast<int8_t>(t);
      if (t >= 0) bits[t] |= uint64_t{1} << r;
    }
    return true;
  }
  bool Touched(int32_t c) {
    uint64_t* const bits = &bits_[static_cast<size_t>(c) * kTypes];
    const size_t base = static_cast<size_t>(c) * static_cast<size_t>(rows_ + 1);
    // The column's kept stamps and types in place (the lists keep their room while the plane serves).
    uint64_t* const stamps = cellStamp_.data() + base;
    int8_t* const types = cellType_.data() + base;
    const int32_t last = rows_;
    for (int32_t r = 0; r <= last; ++r) {
      const uint64_t stamp = BoardVersion::Cell(c, r);
      if (stamps[r] == stamp) continue;
      int32_t t = -1;
      if (!ReadCell(c, r, t)) return false;
      stamps[r] = stamp;
      const uint64_t bit = uint64_t{1} << r;
      if (types[r] >= 0) bits[types[r]] &= ~bit;
      types[r] = static_cast<int8_t>(t);
      if (t >= 0) bits[t] |= bit;
    }
    return true;
  }

  int32_t columns_ = -1;
  int32_t rows_ = -1;
  uint64_t any_ = 0;
  bool usable_ = false;
  int32_t types_ = 0;
  GT type_[kTypes] = {};
  // The index of each type with a small value (-1: none kept); other types are looked for in type_.
  static constexpr uint32_t kSmall = 64;
  int8_t index_[kSmall] = {};
  // Per column: kept, its shape stamp and stamp of unnamed changes when made current, its bits per type; per
  // cell (rows up to the one beyond the last), its stamp and its type's index when read.
  std::vector<uint8_t> known_;
  std::vector<uint64_t> stamp_;
  std::vector<uint64_t> unnamed_;
  std::vector<uint64_t> bits_;
  std::vector<uint64_t> cellStamp_;
  std::vector<int8_t> cellType_;
};

MainTypePlane& MainTypes() {
  static MainTypePlane plane;
  return plane;
}

/// LinedUpCells from the kept plane of main pieces' types. False with `served` false when the plane cannot
/// serve the board.
bool LinedUpCellsKept(int32_t columnFrom, int32_t columnTo, int32_t rowFrom, int32_t rowTo, GT type,
                      std::vector<uint64_t>& cells, bool& served) {
  const int32_t x0 = columnFrom - 1;
  const int32_t y0 = rowFrom - 1;
  const int32_t width = columnTo - columnFrom + 3;
  const int32_t height = rowTo - rowFrom + 3;
  MainTypePlane& plane = MainTypes();
  served = plane.Refresh(x0, x0 + width - 1);
  if (!served) return false;
  cells.assign(static_cast<size_t>(width), 0);
  // The ring's rows, bit 0 its bottom row (one below row 0 at the board's foot).
  const uint64_t tall = height >= 64 ? ~uint64_t{0} : (uint64_t{1} << height) - 1;
  const int32_t down = std::max(y0, 0);
  const int32_t up = std::max(-y0, 0);
  const auto window = [down, up, tall](uint64_t column) { return (column >> down << up) & tall; };
  // The ring's columns lie from -1 to the one beyond the last; only column -1 lies outside the plane.
  assert(x0 >= -1 && x0 + width - 1 <= plane.columns());
  const uint64_t* const all = plane.AllBits();
  const auto bits = [all](int32_t c, int32_t t) {
    return all[static_cast<size_t>(c) * MainTypePlane::kTypes + static_cast<size_t>(t)];
  };
  const int32_t first = type != GT::None ? plane.Index(type) : 0;
  const int32_t last = type != GT::None ? first : plane.types() - 1;
  if (first < 0) return false;
  // Lines and squares are tested at the rectangle's cells only.
  const uint64_t inner = ((uint64_t{1} << (height - 2)) - 1) << 1;
  bool any = false;
  for (int32_t t = first; t <= last; ++t) {
    uint64_t left = x0 < 0 ? 0 : window(bits(x0, t));
    uint64_t here = window(bits(x0 + 1, t));
    assert(left == window(plane.Bits(x0, t)) && here == window(plane.Bits(x0 + 1, t)));
    for (int32_t ac = 1; ac + 1 < width; ++ac) {
      const uint64_t right = window(bits(x0 + ac + 1, t));
      assert(right == window(plane.Bits(x0 + ac + 1, t)));
      // By the tested cell: a row through it, a column through it, a square to its right and above.
      const uint64_t row = left & here & right & inner;
      const uint64_t column = here & (here << 1) & (here >> 1) & inner;
      const uint64_t square = here & right & (here >> 1) & (right >> 1) & inner;
      if ((row | column | square) != 0) {
        any = true;
        cells[static_cast<size_t>(ac - 1)] |= row;
        cells[static_cast<size_t>(ac)] |= row | column | (column << 1) | (column >> 1) | square | (square << 1);
        cells[static_cast<size_t>(ac + 1)] |= row | square | (square << 1);
      }
      left = here;
      here = right;
    }
  }
  return any;
}

/// LinedUpCells: from the kept plane where it serves, else read from the cells. Test builds hold the kept
/// answer against the read.
bool LinedUpCells(int32_t columnFrom, int32_t columnTo, int32_t rowFrom, int32_t rowTo, GT type,
                  std::vector<uint64_t>& cells) {
  bool served = false;
  const bool any = LinedUpCellsKept(columnFrom, columnTo, rowFrom, rowTo, type, cells, served);
  if (!served) return LinedUpCellsRead(columnFrom, columnTo, rowFrom, rowTo, type, cells);
#ifndef NDEBUG
  {
    // Test builds: the kept answer gives every cell the read gives (more only for a piece destroyed in its cell).
    std::vector<uint64_t> read;
    const bool readAny = LinedUpCellsRead(columnFrom, columnTo, rowFrom, rowTo, type, read);
    assert(!readAny || any);
    if (readAny)
      for (size_t i = 0; i < read.size(); ++i) assert((read[i] & ~cells[i]) == 0);
  }
#endif
  return any;
}

}  // namespace

void MatchManager::ScanKept(BoardScan& scan, int32_t columnFrom, int32_t columnTo, int32_t rowFrom, int32_t rowTo,
                            bool exclude, GT type, const uint64_t* lined, std::vector<MatchGroupPtr>& out) {
  // The rectangle and a ring around it, column by column: each cell's key, -1 where the ring leaves the board.
  // One buffer serves every scan (a scan never starts inside another).
  static std::vector<int32_t> keyBuffer;
  static std::vector<Gemstone* const*> gemColumns;
  static std::vector<const BoardScan::MatchFacts*> factColumns;
  const int32_t x0 = columnFrom - 1;
  const int32_t y0 = rowFrom - 1;
  const int32_t width = columnTo - columnFrom + 3;
  const int32_t height = rowTo - rowFrom + 3;
  keyBuffer.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  gemColumns.resize(static_cast<size_t>(width));
  factColumns.resize(static_cast<size_t>(width));
  const int32_t boardFrom = std::max(y0, 0);
  const int32_t boardTo = std::min(y0 + height, scan.rows()) - 1;
  const auto wanted = static_cast<int32_t>(type);
  for (int32_t ac = 0; ac < width; ++ac) {
    const int32_t c = x0 + ac;
    int32_t* keys = keyBuffer.data() + static_cast<size_t>(ac) * static_cast<size_t>(height);
    if (c < 0 || c >= scan.columns()) {
      std::fill(keys, keys + height, -1);
      gemColumns[static_cast<size_t>(ac)] = nullptr;
      factColumns[static_cast<size_t>(ac)] = nullptr;
      continue;
    }
    gemColumns[static_cast<size_t>(ac)] = scan.KeptColumn(c, exclude);
    factColumns[static_cast<size_t>(ac)] = scan.KeptColumnFacts(c, exclude);
    // Only the rows whose cells can be lined up are asked; the others match nothing.
    const uint64_t wantedRows = lined != nullptr ? lined[ac] : ~uint64_t{0};
    int32_t from = boardFrom;
    int32_t to = boardTo;
    if (lined != nullptr) {
      if (wantedRows == 0) {
        std::fill(keys, keys + height, -1);
        continue;
      }
      from = std::max(from, y0 + std::countr_zero(wantedRows));
      to = std::min(to, y0 + 63 - std::countl_zero(wantedRows));
    }
    if (from <= to) scan.MatchRows(c, exclude, from, to);
    const int32_t* kept = scan.KeptColumnKeys(c, exclude);
    // (A key at or above zero is the piece's type, so the type asked for is a key compare.)
    const auto keyOf = [&](int32_t r) {
      const int32_t key = kept[r];
      return type != GT::None && key != wanted ? -1 : key;
    };
    if (lined != nullptr) {
      // Only the rows asked are read; the others hold no key.
      std::fill(keys, keys + height, -1);
      if (from <= to) {
        const int32_t low = from - y0;
        const int32_t high = to - y0;
        uint64_t asked = wantedRows >> low << low;
        if (high < 63) asked &= (uint64_t{2} << high) - 1;
        for (; asked != 0; asked &= asked - 1) {
          const int32_t ar = std::countr_zero(asked);
          keys[ar] = keyOf(y0 + ar);
        }
      }
    } else {
      for (int32_t ar = 0; ar < height; ++ar) {
        const int32_t r = y0 + ar;
        keys[ar] = r >= from && r <= to ? keyOf(r) : -1;
      }
    }
#ifndef NDEBUG
    for (int32_t ar = 0; ar < height; ++ar) {
      const int32_t r = y0 + ar;
      const bool asked = r >= from && r <= to && (ar >= 64 || ((wantedRows >> ar) & 1u) != 0);
      int32_t key = asked ? kept[r] : -1;
      if (type != GT::None && key != wanted) key = -1;
      assert(keys[ar] == key);
      Gemstone* g = ScanGemstone(c, r, exclude, type);
      assert(!asked || key == (g != nullptr ? MatchKey(g) : -1));
      assert(key < 0 || g == gemColumns[static_cast<size_t>(ac)][r]);
      assert(key < 0 || g->isFallIn() == factColumns[static_cast<size_t>(ac)][r].falling);
    }
#endif
  }
  auto index = [&out] { return static_cast<int32_t>(out.size()); };
  // ScanCell at each cell, row by row as the rule goes: equal keys at or above zero mean gems of one type at
  // every cell compared. A column's neighbours are `height` apart.
  const auto gem = [](Gemstone* const* column, int32_t r) { return column[r]; };
  const auto test = [&](int32_t r, int32_t ar, int32_t ac) {
    const int32_t* at = keyBuffer.data() + static_cast<size_t>(ac) * static_cast<size_t>(height) + ar;
    const int32_t here = at[0];
    if (here < 0) return;
    Gemstone* const* column = gemColumns[static_cast<size_t>(ac)];
    Gemstone* g = column[r];
    const bool right = at[height] == here;
    if (at[-height] == here && right) {
      const BoardScan::MatchFacts* left = factColumns[static_cast<size_t>(ac - 1)];
      const BoardScan::MatchFacts* rightFacts = factColumns[static_cast<size_t>(ac + 1)];
      if (!(left[r].falling && factColumns[static_cast<size_t>(ac)][r].falling && rightFacts[r].falling))
        out.push_back(NewGroup(index(), PT::Simple, DT::Horizontal, g,
                               {gem(gemColumns[static_cast<size_t>(ac - 1)], r), g,
                                gem(gemColumns[static_cast<size_t>(ac + 1)], r)}));
    }
    const bool up = at[1] == here;
    if (up && at[-1] == here) out.push_back(NewGroup(index(), PT::Simple, DT::Vertical, g, {column[r - 1], g, column[r + 1]}));
    if (up && right && at[height + 1] == here) {
      Gemstone* const* next = gemColumns[static_cast<size_t>(ac + 1)];
      out.push_back(NewGroup(index(), PT::Plane, DT::None, g, {g, next[r], column[r + 1], next[r + 1]}));
    }
  };
  if (lined != nullptr && width <= 64) {
    // Only the lined-up cells hold a key at or above zero: per row of the ring, the rectangle's columns whose
    // cell there is lined up, visited in the same order.
    uint64_t rowColumns[64] = {};
    const uint64_t inner = ((uint64_t{1} << (height - 2)) - 1) << 1;
    for (int32_t ac = 1; ac + 1 < width; ++ac)
      for (uint64_t bits = lined[ac] & inner; bits != 0; bits &= bits - 1)
        rowColumns[std::countr_zero(bits)] |= uint64_t{1} << ac;
    for (int32_t r = rowFrom; r <= rowTo; ++r) {
      const int32_t ar = r - y0;
      for (uint64_t columns = rowColumns[ar]; columns != 0; columns &= columns - 1) test(r, ar, std::countr_zero(columns));
    }
    return;
  }
  for (int32_t r = rowFrom; r <= rowTo; ++r) {
    const int32_t ar = r - y0;
    for (int32_t c = columnFrom; c <= columnTo; ++c) test(r, ar, c - x0);
  }
}

void MatchManager::ScanRect(int32_t columnFrom, int32_t columnTo, int32_t rowFrom, int32_t rowTo, bool exclude, GT type,
                            std::vector<MatchGroupPtr>& out) {
  if (columnFrom > columnTo || rowFrom > rowTo) return;
  // Within a look that answers for the scan, the look's kept keys are read column by column.
  if (BoardScan* scan = BoardScan::Current();
      scan != nullptr && (!matchStateCacheEnable || scan->KeepsEligibilityCache()) && columnFrom >= 0 &&
      rowFrom >= 0 && columnTo < scan->columns() && rowTo < scan->rows()) {
    ScanKept(*scan, columnFrom, columnTo, rowFrom, rowTo, exclude, type, nullptr, out);
    return;
  }
  static ScanArea area;
  area.x0 = columnFrom - 1;
  area.y0 = rowFrom - 1;
  area.width = columnTo - columnFrom + 3;
  const int32_t height = rowTo - rowFrom + 3;
  const size_t cells = static_cast<size_t>(area.width) * static_cast<size_t>(height);
  area.gems.resize(cells);
  area.keys.resize(cells);
  area.falling.resize(cells);
  // The scan changes nothing on the board, so each cell is asked once, up front. Within the board the look at
  // the board answers, column by column, with what the scan reads of each gem.
  BoardScan* scan = BoardScan::Current();
  const bool direct = scan != nullptr && (!matchStateCacheEnable || scan->KeepsEligibilityCache());
  Gemstone** areaGems = area.gems.data();
  int32_t* areaKeys = area.keys.data();
  uint8_t* areaFalling = area.falling.data();
  const auto wanted = static_cast<int32_t>(type);
  for (int32_t c = area.x0; c < area.x0 + area.width; ++c) {
    const bool inColumns = direct && c >= 0 && c < scan->columns();
    const int32_t boardFrom = inColumns ? std::max(area.y0, 0) : 0;
    const int32_t boardTo = inColumns ? std::min(area.y0 + height, scan->rows()) - 1 : -1;
    Gemstone* const* kept = nullptr;
    const BoardScan::MatchFacts* keptFacts = nullptr;
    if (inColumns) {
      scan->MatchRows(c, exclude, boardFrom, boardTo);
      kept = scan->KeptColumn(c, exclude);
      keptFacts = scan->KeptColumnFacts(c, exclude);
    }
    for (int32_t r = area.y0; r < area.y0 + height; ++r) {
      const size_t at = area.Index(c, r);
      if (r >= boardFrom && r <= boardTo) {
        Gemstone* g = kept[r];
        const BoardScan::MatchFacts& facts = keptFacts[r];
        // ScanGemstone: of the type asked for, and not sliding down into another column.
        if (g != nullptr && ((type != GT::None && facts.type != wanted) || facts.leaving)) g = nullptr;
        assert(g == ScanGemstone(c, r, exclude, type));
        assert(g == nullptr || (facts.key == MatchKey(g) && facts.falling == g->isFallIn()));
        areaGems[at] = g;
        areaKeys[at] = g != nullptr ? facts.key : -1;
        areaFalling[at] = g != nullptr && facts.falling;
        continue;
      }
      // Off the board the rule finds no gem.
      Gemstone* g = direct ? nullptr : ScanGemstone(c, r, exclude, type);
      assert(g == ScanGemstone(c, r, exclude, type));
      areaGems[at] = g;
      areaKeys[at] = g != nullptr ? MatchKey(g) : -1;
      areaFalling[at] = g != nullptr && g->isFallIn();
    }
  }
  auto index = [&out] { return static_cast<int32_t>(out.size()); };
  // ScanCell at each cell, reading the area: a key below zero (no gem, or one that matches nothing) matches
  // nothing, so equal keys at or above zero mean gems of one type at every cell compared.
  const int32_t width = area.width;
  for (int32_t r = rowFrom; r <= rowTo; ++r) {
    const size_t rowAt = area.Index(0, r);
    Gemstone* const* gems = area.gems.data() + rowAt;
    const int32_t* keys = area.keys.data() + rowAt;
    const uint8_t* falling = area.falling.data() + rowAt;
    for (int32_t c = columnFrom; c <= columnTo; ++c) {
      const int32_t here = keys[c];
      if (gems[c] == nullptr || here < 0) continue;
      Gemstone* g = gems[c];
      const bool right = keys[c + 1] == here;
      if (keys[c - 1] == here && right && !(falling[c - 1] && falling[c] && falling[c + 1]))
        out.push_back(NewGroup(index(), PT::Simple, DT::Horizontal, g, {gems[c - 1], g, gems[c + 1]}));
      const bool up = keys[c + width] == here;
      if (up && keys[c - width] == here)
        out.push_back(NewGroup(index(), PT::Simple, DT::Vertical, g, {gems[c - width], g, gems[c + width]}));
      if (up && right && keys[c + 1 + width] == here)
        out.push_back(
            NewGroup(index(), PT::Plane, DT::None, g, {g, gems[c + 1], gems[c + width], gems[c + 1 + width]}));
    }
  }
}

std::vector<MatchGroupPtr> MatchManager::FindMatches(Vector2Int center, int32_t radius, bool excludeFallingItems,
                                                     GT gemstoneType) {
  std::vector<MatchGroupPtr> groups;
  const int32_t rowFrom = std::max(0, center.y - radius);
  const int32_t rowTo = std::min(CellGridManager::rowNum - 1, center.y + radius);
  const int32_t columnFrom = std::max(0, center.x - radius);
  const int32_t columnTo = std::min(CellGridManager::columnNum - 1, center.x + radius);
  // Most landings and swaps line up nothing around them: for a scan around a cell, the cells' main pieces
  // tell where it can line up any, and only those cells are asked (not while the hint search keeps the
  // eligibility cache its own way). A wider scan reads the look's kept answers, which mostly hold.
  constexpr int32_t kAroundCell = 3;
  static std::vector<uint64_t> lined;
  const bool restrict = radius <= kAroundCell && !matchStateCacheEnable && columnFrom <= columnTo &&
                        rowFrom <= rowTo && rowTo - rowFrom + 3 <= 64;
  if (restrict && !LinedUpCells(columnFrom, columnTo, rowFrom, rowTo, gemstoneType, lined)) {
#ifndef NDEBUG
    {
      const BoardScan::Look look(false);
      std::vector<MatchGroupPtr> rule;
      ScanRect(columnFrom, columnTo, rowFrom, rowTo, excludeFallingItems, gemstoneType, rule);
      assert(rule.empty());
    }
#endif
    return groups;
  }
  const BoardScan::Look look(false);
  BoardScan* scan = BoardScan::Current();
  if (restrict && scan != nullptr && columnTo < scan->columns() && rowTo < scan->rows()) {
    ScanKept(*scan, columnFrom, columnTo, rowFrom, rowTo, excludeFallingItems, gemstoneType, lined.data(), groups);
#ifndef NDEBUG
    // Test builds: the same groups in the same order as the scan of every cell.
    std::vector<MatchGroupPtr> rule;
    ScanRect(columnFrom, columnTo, rowFrom, rowTo, excludeFallingItems, gemstoneType, rule);
    assert(rule.size() == groups.size());
    for (size_t i = 0; i < rule.size(); ++i) {
      assert(rule[i]->PatternType == groups[i]->PatternType && rule[i]->Direction == groups[i]->Direction &&
             rule[i]->Index == groups[i]->Index && rule[i]->MatchType == groups[i]->MatchType);
      assert(rule[i]->cells == groups[i]->cells);
    }
#endif
  } else {
    ScanRect(columnFrom, columnTo, rowFrom, rowTo, excludeFallingItems, gemstoneType, groups);
  }
  SortGroup(groups);
  shapeComp(groups, PlaneOnly(), true);
  filterPlane(groups);
  shapeComp(groups, cullArray, false);
  for (const MatchGroupPtr& group : groups) group->IsManual = true;
  return groups;
}

std::vector<MatchGroupPtr> MatchManager::FindMatchesByGem(Gemstone* gem, int32_t radius, bool excludeFallingItems) {
  const BoardScan::Look look(false);
  std::vector<MatchGroupPtr> groups;
  if (gem == nullptr) return groups;
  const Vector2Int center{gem->ColumnIndex(), gem->RowIndex()};
  const int32_t rowFrom = std::max(0, center.y - radius);
  const int32_t rowTo = std::min(CellGridManager::rowNum - 1, center.y + radius);
  const int32_t columnFrom = std::max(0, center.x - radius);
  const int32_t columnTo = std::min(CellGridManager::columnNum - 1, center.x + radius);
  ScanRect(columnFrom, columnTo, rowFrom, rowTo, excludeFallingItems, gem->gemstoneType(), groups);
  SortGroup(groups);
  shapeComp(groups, PlaneOnly(), true);
  shapeComp(groups, cullArray, false);
  return groups;
}

std::vector<MatchGroupPtr> MatchManager::getCombineMatchGroup(const std::vector<MatchGroupPtr>& groups) {
  const BoardScan::Look look(false);
  std::vector<Vector2Int> positions;
  std::set<std::pair<int32_t, int32_t>> seen;
  for (const MatchGroupPtr& group : groups) {
    if (group == nullptr) continue;
    for (const GemstoneRef& ref : group->cells) {
      const Gemstone* gem = ref.get();
      if (gem == nullptr) continue;
      if (seen.emplace(gem->ColumnIndex(), gem->RowIndex()).second)
        positions.push_back({gem->ColumnIndex(), gem->RowIndex()});
    }
  }
  std::vector<MatchGroupPtr> found;
  for (const Vector2Int p : positions) ScanCell(p.x, p.y, false, GT::None, found);
  SortGroup(found);
  shapeComp(found, PlaneOnly(), true);
  filterPlane(found);
  shapeComp(found, cullArray, false);
  return found;
}

// ---- shape rule ----

void MatchManager::SortGroup(std::vector<MatchGroupPtr>& groups) {
  for (const MatchGroupPtr& group : groups)
    group->AllCount = static_cast<int32_t>(std::count_if(
        groups.begin(), groups.end(), [&group](const MatchGroupPtr& g) { return g->Direction == group->Direction; }));
  // Groups of the most frequent direction first; equal counts keep the scan order. A scan finds a handful.
  ListExtensions::StableSortSmall(
      groups, [](const MatchGroupPtr& x, const MatchGroupPtr& y) { return x->AllCount > y->AllCount; });
}

void MatchManager::shapeComp(std::vector<MatchGroupPtr>& groups, const std::vector<PT>& excluded, bool removeEmptied) {
  for (size_t i = 0; i < groups.size(); ++i) {
    MatchGroup& a = *groups[i];
    if (Excluded(a.PatternType, excluded)) continue;
    bool absorbed = false;
    for (size_t j = i + 1; j < groups.size(); ++j) {
      MatchGroup& b = *groups[j];
      if (Excluded(b.PatternType, excluded) || b.MatchType != a.MatchType || !SharesGem(a, b)) continue;
      CombineAndDetermineShapes(a, b);
      absorbed = true;
    }
    if (absorbed) a.Reset();
  }
  if (!removeEmptied) return;
  for (size_t i = groups.size(); i-- > 0;)
    if (groups[i]->CellCount == 0) groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
}

void MatchManager::filterPlane(std::vector<MatchGroupPtr>& groups) {
  for (size_t i = 0; i < groups.size(); ++i)
    for (size_t j = i + 1; j < groups.size(); ++j) {
      MatchGroup& a = *groups[i];
      MatchGroup& b = *groups[j];
      if (a.MatchType != b.MatchType) continue;
      if (a.PatternType == PT::Plane && b.PatternType > PT::Plane && SharesGem(b, a)) {
        a.Reset();
      } else if (b.PatternType == PT::Plane && a.PatternType >= PT::RocketV && SharesGem(a, b)) {
        b.Reset();
      }
    }
}

bool MatchManager::isVerticalOrHorizontal(const MatchGroup* group) {
  if (group == nullptr) return false;
  if (group->Direction == DT::Horizontal) return group->PatternType == PT::Simple || group->PatternType == PT::RocketV;
  if (group->Direction == DT::Vertical) return group->PatternType == PT::Simple || group->PatternType == PT::RocketH;
  return false;
}

void MatchManager::CombineAndDetermineShapes(MatchGroup& a, MatchGroup& b) {
  const PT patternA = a.PatternType;
  const PT patternB = b.PatternType;
  const DT directionA = a.Direction;
  const DT directionB = b.Direction;
  const bool linesA = isVerticalOrHorizontal(&a);
  const bool linesB = isVerticalOrHorizontal(&b);
  for (const GemstoneRef& ref : a.cells) b.AddCell(ref.get());
  const int32_t count = b.CellCount;
  auto crossing = [&b] { return b.crossPointNeighbor() >= 3 ? PT::TShaped : PT::LShaped; };

  if (patternA == PT::Simple && patternB == PT::Simple) {
    if (directionA == DT::Vertical && directionB == DT::Vertical) {
      if (count == 4)
        b.PatternType = PT::RocketH;
      else if (count >= 5)
        b.PatternType = PT::LightSphere;
    } else if (directionA == DT::Horizontal && directionB == DT::Horizontal) {
      if (count == 4)
        b.PatternType = PT::RocketV;
      else if (count >= 5)
        b.PatternType = PT::LightSphere;
    } else if ((directionA == DT::Vertical && directionB == DT::Horizontal) ||
               (directionA == DT::Horizontal && directionB == DT::Vertical)) {
      b.PatternType = crossing();
    }
    return;
  }
  if (patternA == PT::LightSphere || patternB == PT::LightSphere) {
    b.PatternType = PT::LightSphere;
  } else if (linesA && linesB && directionA != directionB) {
    b.PatternType = crossing();
  } else if ((patternA == PT::Plane && patternB == PT::Simple) || (patternA == PT::Simple && patternB == PT::Plane)) {
    b.PatternType = PT::Plane;
  } else if (patternA > patternB) {
    b.PatternType = patternA;
  }
}

}  // namespace Vantor
