/*
 * Answers questions about the board's cells and pieces, and makes small changes to new fills and
 * freezes. Rows are searched towards index 0 for falling and towards rowNum for what lies above.
 * Single-cell look-ups rest on GetCellGrid and a null check; the list builders scan the grid
 * through them and return raw pointers to pieces the board holds. The ignoreOcclude flag picks the
 * cell's main piece, from gem(), over a layer that covers it, and cells that are fill points are
 * passed over unless a caller asks for them. Fall and fill queries also consult fillIndexList and
 * newFillGemstoneList.
 */
#include <algorithm>
#include <cassert>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {
// The two tests are not opposites: a piece of type Empty passes both, and one of type None passes
// neither. Callers that want a piece neither None nor Empty must check Empty as well.
bool IsReal(const Gemstone* g) { return g != nullptr && g->gemstoneType() != GT::None; }
bool IsEmptyPiece(const Gemstone* g) { return g == nullptr || g->gemstoneType() == GT::Empty; }
}  // namespace

CellGridInfo& CellGridManager::GetCellItem(int32_t column, int32_t row) {
  if (CellGridInfo* cell = GetCellGrid(column, row)) return *cell;
  static std::unique_ptr<CellGridInfo> outside;
  outside = std::make_unique<CellGridInfo>();
  outside->init(column, row);
  return *outside;
}

bool CellGridManager::isInGrid(int32_t column, int32_t row) {
  return column >= 0 && row >= 0 && column < columnNum && row < rowNum;
}

// Matches the row against DropY of the column's fill points, which is a different question from
// isFillIndex. A column without fill points answers false.
bool CellGridManager::isDropFillIndex(int32_t column, int32_t row) {
  const auto it = fillIndexList.find(column);
  if (it == fillIndexList.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [row](const FillPoint& p) { return p.DropY == row; });
}

// Returns the piece that answers for the cell, trying the layers in a fixed order before the main
// piece. The order decides the result when several are present: with both icecream and chain in a
// cell, the icecream is returned.
Gemstone* CellGridManager::GetGemstone(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill) {
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr) return nullptr;
  if (!includeNewFill && isFillIndex(column, row)) return nullptr;
  // HoldsMainOnly lets a plain cell skip the layer checks, since only its main piece could be the
  // answer.
  if (ignoreOcclude || cell->HoldsMainOnly()) return cell->gem();
  if (cell->icecream) return cell->icecream.get();
  if (cell->windupPaint) return cell->windupPaint.get();
  if (cell->glass) return cell->glass.get();
  if (cell->chain) return cell->chain.get();
  for (const auto& p : cell->others)
    if (p && p->gemstoneType() == GT::CameraLock && p->damageTarget()) return p.get();
  // Grass stands in only when there is no main piece; GetGemstoneBottom puts the grass first
  // instead.
  if (cell->gem() == nullptr && cell->grass) return cell->grass.get();
  return cell->gem();
}

// Like GetGemstone, but passes over disposed pieces, so a disposed layer uncovers the next
// candidate. The chain is tried first here: with a live chain and a live icecream in one cell,
// this returns the chain where GetGemstone returns the icecream.
Gemstone* CellGridManager::GetUnDisposeGemstone(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill) {
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr) return nullptr;
  if (!includeNewFill && isFillIndex(column, row)) return nullptr;
  auto live = [](Gemstone* g) { return g != nullptr && !g->isDispose() ? g : nullptr; };
  // With ignoreOcclude a disposed main piece gives null; there is no fallback to a layer or to the
  // grass.
  if (ignoreOcclude) return live(cell->gem());
  for (Gemstone* g : {cell->chain.get(), cell->icecream.get(), cell->windupPaint.get(), cell->glass.get()})
    if (live(g)) return g;
  for (const auto& p : cell->others)
    if (p && p->gemstoneType() == GT::CameraLock && p->damageTarget() && !p->isDispose()) return p.get();
  if (live(cell->gem())) return cell->gem();
  return live(cell->grass.get());
}

Gemstone* CellGridManager::GetGemstoneBottom(int32_t column, int32_t row, bool ignoreOcclude, bool includeNewFill) {
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr || (!includeNewFill && isFillIndex(column, row))) return nullptr;
  if (!ignoreOcclude && cell->grass) return cell->grass.get();
  return cell->gem();
}

// Returns the first layer present in the order icecream, chain, glass, so the result need not be
// an icecream. Callers that care must check its type.
Gemstone* CellGridManager::GetCellItemIcecream(int32_t column, int32_t row) {
  CellGridInfo* cell = GetCellGrid(column, row);
  // (A cell without the layer mark holds no layer.)
  if (cell == nullptr || !cell->HasLayers()) return nullptr;
  if (cell->icecream) return cell->icecream.get();
  if (cell->chain) return cell->chain.get();
  return cell->glass.get();
}

bool CellGridManager::HasJelly(int32_t column, int32_t row) {
  CellGridInfo* cell = GetCellGrid(column, row);
  return cell != nullptr && cell->jelly;
}

// Compares by identity with the main piece only, so a piece that sits in the cell as a layer
// answers false.
bool CellGridManager::gridContainsOwner(Gemstone* piece, int32_t x, int32_t y) {
  CellGridInfo* cell = GetCellGrid(x, y);
  return cell != nullptr && piece != nullptr && cell->gem() == piece;
}

Gemstone* CellGridManager::GetFirstInDisposeGemstone(int32_t column, int32_t row) {
  CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr) return nullptr;
  for (const auto& p : cell->inDisposeGemstone)
    if (p) return p.get();
  return nullptr;
}

// A missing cell counts as blocked, so callers need no separate bounds check. A CameraLock blocks
// only while damageTarget() is true; a WizardLock does so regardless.
bool CellGridManager::isBlockOperaCell(int32_t column, int32_t row) {
  const CellGridInfo* cell = GetCellGrid(column, row);
  if (cell == nullptr) return true;
  auto blocks = [](const Gemstone* piece) {
    return piece->gemstoneType() == GT::WizardLock ||
           (piece->gemstoneType() == GT::CameraLock && piece->damageTarget());
  };
  // A plain cell holds its main piece alone: the one FindPiece would ask.
  if (cell->HoldsMainOnly()) {
    const Gemstone* main = cell->gem();
    return main != nullptr && blocks(main);
  }
  return cell->FindPiece(blocks) != nullptr;
}

bool CellGridManager::isHereGemstone(int32_t column, int32_t row) {
  CellGridInfo* cell = GetCellGrid(column, row);
  return cell != nullptr && cell->gem() != nullptr;
}

// Returns null for an unknown id. The dictionary entry keeps the piece, so the caller gets a plain
// pointer without ownership.
Gemstone* CellGridManager::GetGemstoneByInstanceId(int32_t instanceId) {
  const auto it = gemstoneDict.find(instanceId);
  return it == gemstoneDict.end() ? nullptr : it->second.get();
}

// ---- lists ----

std::vector<Gemstone*> CellGridManager::GetGemstones(bool cullItem, bool cullLock, bool cullStaticItem,
                                                     bool ignoreOcclude) {
  std::vector<Gemstone*> out;
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r) {
      // Passing false for includeNewFill makes fill cells come back as null, which the test below
      // drops. The cull flags apply to the piece GetGemstone chose, so with ignoreOcclude false
      // they judge a covering layer and not the piece under it.
      Gemstone* g = GetGemstone(c, r, ignoreOcclude, false);
      if (g == nullptr || (cullItem && g->isItem()) || (cullLock && g->isLock()) ||
          (cullStaticItem && g->isStaticItem()))
        continue;
      out.push_back(g);
    }
  return out;
}

// The result runs column by column, and within a column from row 0 up. With ignoreOcclude false, a
// covered cell is judged by its layer, so a normal piece under a layer that is not normal is left
// out.
std::vector<Gemstone*> CellGridManager::GetNormalGemstones(bool ignoreLock, bool ignoreStaticItem, bool ignoreOcclude) {
  (void)ignoreLock;  // kept as the game has it: the lock flag filters nothing
  std::vector<Gemstone*> out;
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r) {
      Gemstone* g = GetGemstone(c, r, ignoreOcclude, false);
      if (g == nullptr || !g->isNormal() || (ignoreStaticItem && g->isStaticItem())) continue;
      out.push_back(g);
    }
  return out;
}

// Gives at most one piece per cell. With ignoreOcclude only the main piece is compared; otherwise
// a cell with a top piece is skipped altogether, even if that top piece has the wanted type.
std::vector<Gemstone*> CellGridManager::GetGemstonesByType(Const::GemstoneType type, bool cullLock,
                                                           bool ignoreOcclude) {
  std::vector<Gemstone*> out;
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r) {
      CellGridInfo* cell = GetCellGrid(c, r);
      if (cell == nullptr || isFillIndex(c, r)) continue;
      Gemstone* g = nullptr;
      if (ignoreOcclude) {
        if (cell->gem() != nullptr && cell->gem()->gemstoneType() == type) g = cell->gem();
      } else if (cell->GetTopGemstone() == nullptr) {
        g = cell->GetGemstoneByType(type);
      }
      if (g == nullptr || (cullLock && g->isLock())) continue;
      out.push_back(g);
    }
  return out;
}

// Unlike GetGemstonesByType, this looks through the whole of GetAllGemstone and ignores covering,
// so one cell can add several pieces.
std::vector<Gemstone*> CellGridManager::GetGemstoneListByType(Const::GemstoneType type) {
  std::vector<Gemstone*> out;
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r) {
      CellGridInfo* cell = GetCellGrid(c, r);
      if (cell == nullptr || isFillIndex(c, r)) continue;
      for (Gemstone* g : cell->GetAllGemstone())
        if (g->gemstoneType() == type) out.push_back(g);
    }
  return out;
}

std::vector<Gemstone*> CellGridManager::GetRowGemstones(int32_t row, bool ignoreOcclude) {
  std::vector<Gemstone*> out;
  for (int32_t c = 0; c < columnNum; ++c)
    if (Gemstone* g = GetGemstone(c, row, ignoreOcclude, false)) out.push_back(g);
  return out;
}

std::vector<Gemstone*> CellGridManager::GetColGemstones(int32_t col, bool ignoreOcclude) {
  std::vector<Gemstone*> out;
  for (int32_t r = 0; r < rowNum; ++r)
    if (Gemstone* g = GetGemstone(col, r, ignoreOcclude, false)) out.push_back(g);
  return out;
}

// Scans row by row, unlike GetGemstones, so the two lists differ in order. Items already in use
// are left out.
std::vector<Gemstone*> CellGridManager::GetGemAllItem(bool ignoreOcclude) {
  std::vector<Gemstone*> out;
  for (int32_t r = 0; r < rowNum; ++r)
    for (int32_t c = 0; c < columnNum; ++c)
      if (Gemstone* g = GetGemstone(c, r, ignoreOcclude, false); g != nullptr && g->isItem() && !g->isUseing())
        out.push_back(g);
  return out;
}

std::vector<Gemstone*> CellGridManager::GetGamestoneList() {
  std::vector<Gemstone*> out;
  for (int32_t r = 0; r < rowNum; ++r)
    for (int32_t c = 0; c < columnNum; ++c)
      if (Gemstone* g = GetGemstone(c, r, true, false); g != nullptr && !g->isStaticItem()) out.push_back(g);
  return out;
}

// ---- counts ----

int32_t CellGridManager::GetCountByType(Const::GemstoneType type, bool excludeTopMask) {
  // Indexing the returned map is sound because GetCountByTypeList enters each requested type with
  // zero first.
  return GetCountByTypeList({type}, excludeTopMask)[type];
}

// Counts pieces, not cells. Each requested type gets an entry even when its count is zero, and a
// type listed twice shares one entry.
std::map<Const::GemstoneType, int32_t> CellGridManager::GetCountByTypeList(
    const std::vector<Const::GemstoneType>& types, bool excludeTopMask) {
  std::map<Const::GemstoneType, int32_t> counts;
  for (GT t : types) counts[t] = 0;
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r) {
      CellGridInfo* cell = GetCellGrid(c, r);
      if (cell == nullptr || isFillIndex(c, r)) continue;
      Gemstone* top = cell->GetTopGemstone();
      for (Gemstone* g : cell->GetAllGemstone()) {
        auto it = counts.find(g->gemstoneType());
        if (it == counts.end()) continue;
        // With excludeTopMask, a cell that has a top piece counts only that piece; a cell without
        // one counts all its pieces. For example, a requested main piece under a top piece adds 1
        // without the flag and 0 with it.
        if (excludeTopMask && top != nullptr && top != g) continue;
        ++it->second;
      }
    }
  return counts;
}

bool CellGridManager::ContainGemstone(Const::GemstoneType type) { return GetCountByType(type, false) > 0; }

// Looks at main pieces only, and an item already in use does not count, as GetGemAllItem filters
// it out.
bool CellGridManager::GetHasItemByGemType(Const::GemstoneType type) {
  for (Gemstone* g : GetGemAllItem(true))
    if (g->gemstoneType() == type) return true;
  return false;
}

// Returns the first and last column with a real piece in this row, then the first and last row
// with one in this column. With real pieces at columns 2 and 6 of the row, side[0] is 2 and
// side[1] is 6, whatever gaps lie between. A line without a real piece keeps -1 in both its
// places.
std::array<float, 4> CellGridManager::GetCurrentPointSide(int32_t column, int32_t row) {
  std::array<float, 4> side = {-1.0f, -1.0f, -1.0f, -1.0f};
  auto real = [](int32_t c, int32_t r) { return IsReal(GetGemstone(c, r, true, false)); };
  for (int32_t c = 0; c < columnNum; ++c)
    if (real(c, row)) {
      side[0] = static_cast<float>(c);
      break;
    }
  for (int32_t c = columnNum - 1; c >= 0; --c)
    if (real(c, row)) {
      side[1] = static_cast<float>(c);
      break;
    }
  for (int32_t r = 0; r < rowNum; ++r)
    if (real(column, r)) {
      side[2] = static_cast<float>(r);
      break;
    }
  for (int32_t r = rowNum - 1; r >= 0; --r)
    if (real(column, r)) {
      side[3] = static_cast<float>(r);
      break;
    }
  return side;
}

// ---- fall queries ----

bool CellGridManager::CanFallFromTop(int32_t column, int32_t row) {
  for (int32_t r = row + 1; r < rowNum; ++r) {
    if (isFillIndex(column, r)) return true;
    CellGridInfo* cell = GetCellGrid(column, r);
    if (cell == nullptr) return false;
    Gemstone* g = cell->gem();
    // A plain cell (no layer, no further piece) stops falls only by its main piece.
    const bool plain = cell->HoldsMainOnly();
    if (plain ? (g != nullptr && g->isStopFill()) : cell->GetTopHasStopFallItem()) return false;
    if (g != nullptr) {
      const Gemstone* main = g->DataModel().mainGemstone.get();
      // A static item stops the fall only while it is undisposed and has a nonzero tiledId.
      // Otherwise it goes on to the tests below, where it can still answer true as an ordinary
      // piece.
      if (g->isStaticItem() && !g->isDispose() && g->tiledId() != 0) return false;
      // A piece may be wide itself or belong to a wide main piece; both are checked, and
      // mainGemstone may be null.
      if (g->FallInWidth() > 1 || (main != nullptr && main->FallInWidth() > 1)) return false;
      if (g->gemstoneType() == GT::Dinosaur) return false;
    }
    // Either answers true; the piece test first, as it needs no look-up of the fill points.
    if (IsReal(g) && g->gemstoneType() != GT::Empty) return true;
    if (isDropFillIndex(column, r)) return true;
  }
  // Running out of rows counts as open, so the top row answers true without a single step.
  return true;
}

// Finds the nearest empty row below, passing over pieces of type None. From row 5, with None in
// row 4 and nothing in row 3, it returns 3. If something ends the search first, the starting row
// comes back, raised to 0 if negative, so a result equal to row means no drop.
int32_t CellGridManager::getNextDropIndex(int32_t column, int32_t row) {
  for (int32_t r = row - 1; r >= 0; --r) {
    CellGridInfo* cell = GetCellGrid(column, r);
    if (cell == nullptr) break;
    // A piece of a type other than None and Empty ends the search whatever else the cell is (the tests only
    // read): the usual answer, asked first.
    Gemstone* g = cell->gem();
    const bool empty = IsEmptyPiece(g);
    if (!empty && g->gemstoneType() != GT::None) break;
    // (A cell without the layer mark holds no paint.)
    if ((cell->HasLayers() && cell->windupPaint) || isFillIndex(column, r)) break;
    if (empty) return r;
  }
  return std::max(row, 0);
}

// Finds the lowest row of the unbroken empty run directly below. From row 5, with rows 4 and 3
// empty and a piece in row 2, it returns 3. Here a piece of type None ends the run, and neither
// paint nor fill points are looked at, unlike in getNextDropIndex.
int32_t CellGridManager::getFinalDropIndex(int32_t column, int32_t row) {
  int32_t lowest = -1;
  for (int32_t r = row - 1; r >= 0; --r) {
    CellGridInfo* cell = GetCellGrid(column, r);
    if (cell == nullptr) break;
    if (!IsEmptyPiece(cell->gem())) break;
    lowest = r;
  }
  return lowest >= 0 ? lowest : std::max(row, 0);
}

// Looks at no more than four rows above: for pos.y 2, rows 3 to 6, cut off at the grid's top. The
// first piece met decides: it must have the type, not be a static item with a nonzero tiledId, and
// be able to fall in. A fill point ends the search with false.
bool CellGridManager::TopFillGemLikeCurrent(platform::Vector2Int pos, Const::GemstoneType type) {
  for (int32_t r = pos.y + 1; r <= pos.y + 4 && r < rowNum; ++r) {
    if (isFillIndex(pos.x, r)) return false;
    Gemstone* g = GetGemstone(pos.x, r, true, false);
    if (g == nullptr) continue;
    if (g->gemstoneType() == type && !(g->isStaticItem() && g->tiledId() != 0)) return g->isFallIn();
    return false;
  }
  return false;
}

// Counts only non-static pieces above the row, so offset 0 gives the nearest one and offset 1 the
// one after it. Null is returned when there are too few.
Gemstone* CellGridManager::getPreviouGem(int32_t column, int32_t row, int32_t offset) {
  int32_t seen = 0;
  for (int32_t r = row + 1; r < rowNum; ++r) {
    Gemstone* g = GetGemstone(column, r, true, false);
    if (g == nullptr || g->isStaticItem()) continue;
    if (seen++ == offset) return g;
  }
  return nullptr;
}

// Searches towards higher row indices, as getPreviouGem does, but static items count here while
// None and Empty are skipped.
Gemstone* CellGridManager::GetBelowGemstone(int32_t column, int32_t row) {
  for (int32_t r = row + 1; r < rowNum; ++r) {
    Gemstone* g = GetGemstone(column, r, true, false);
    if (g != nullptr && g->gemstoneType() != GT::None && g->gemstoneType() != GT::Empty) return g;
  }
  return nullptr;
}

bool CellGridManager::hasDisposeGemstoneBelow(int32_t column, int32_t row) {
  for (int32_t r = row - 1; r >= 0; --r) {
    Gemstone* g = GetGemstone(column, r, false, false);
    // The null case must be caught first, as it guards the calls on g. Null also comes back for
    // fill cells and missing cells, so those count as a gap too.
    if (IsEmptyPiece(g) || g->isDispose()) return true;
    if (g->isStaticItem()) return false;
  }
  return false;
}

// Walks down the rows for one where the whole span is open. The span starts as one column and
// grows over wide pieces; it never shrinks, so a wide piece met in one row makes the rows below it
// answer for more columns. A null piece is allowed and counts as not swapping.
bool CellGridManager::checkBelowFallIn(int32_t column, int32_t row, Gemstone* piece) {
  const bool swapping = piece != nullptr && piece->isSwaping();
  int32_t left = column;
  int32_t right = column;
  // Widens the span over a wide piece met in the row.
  auto widen = [&left, &right](const Gemstone* g) {
    // The left edge comes from the wide main piece a cell belongs to, the right edge from a
    // piece's own width. A piece of width 2 at column 3 moves right to 3 + 2 - 1 = 4, so columns 3
    // and 4 must both be open.
    if (const Gemstone* main = g->DataModel().mainGemstone.get(); main != nullptr && main->FallInWidth() > 1)
      left = std::min(left, main->ColumnIndex());
    if (g->FallInWidth() > 1) right = std::max(right, g->ColumnIndex() + g->FallInWidth() - 1);
  };
  // A cell's part in the row, from the cell and its main piece `g` (read by the caller): -1 ends the search
  // (false), 1 is open, 0 is neither. A cell without the layer mark holds no chain and no paint.
  auto part = [swapping](const CellGridInfo* cell, const Gemstone* g, int32_t c, int32_t r) -> int32_t {
    assert(cell == nullptr || g == cell->gem());
    if (cell == nullptr || (cell->HasLayers() && (cell->chain || cell->windupPaint)) || isFillIndex(c, r) ||
        (g != nullptr && g->isStaticItem()))
      return -1;
    if (g != nullptr) return g->isFallIn() ? 1 : 0;
    // A cell without a main piece is open unless the asking piece is swapping or the cell is
    // frozen for Replace. In those cases the search goes on to lower rows and does not fail.
    return !swapping && !cell->IsFrozen(Const::GridFreezeType::Replace) ? 1 : 0;
  };
  auto value = [&part](const CellGridInfo* cell, int32_t c, int32_t r) -> int32_t {
    return part(cell, cell != nullptr ? cell->gem() : nullptr, c, r);
  };
  for (int32_t r = row - 1; r >= 0; --r) {
    // The walk over the span widens it as it goes; it starts at the span's left end.
    int32_t from = left;
    if (left == right) {
      // One cell wide: its main piece is read once for the widening and for its part (nothing writes between).
      const int32_t at = left;
      const CellGridInfo* cell = GetCellGrid(at, r);
      const Gemstone* g = cell != nullptr ? cell->gem() : nullptr;
      if (g != nullptr) widen(g);
      // Checked again because widen may just have changed the span; the one-cell answer holds only
      // if it did not.
      if (left == right) {
        const int32_t answer = part(cell, g, at, r);
        if (answer == -1) return false;
        if (answer == 1) return true;
        continue;
      }
      // The starting column has already been widened above, so the walk goes on from the next one.
      from = at + 1;
    }
    // The bound is read afresh at each step, so a piece that pushes right outwards also brings the
    // new columns into this walk.
    for (int32_t c = from; c <= right; ++c) {
      const CellGridInfo* cell = GetCellGrid(c, r);
      if (const Gemstone* g = cell != nullptr ? cell->gem() : nullptr) widen(g);
    }
    bool allOpen = true;
    for (int32_t c = left; c <= right; ++c) {
      const int32_t answer = value(GetCellGrid(c, r), c, r);
      if (answer == -1) return false;
      // The loop does not stop at a cell that is not open, because a later cell in the same row
      // may still return -1 and end the whole search.
      if (answer != 1) allOpen = false;
    }
    if (allOpen) return true;
  }
  return false;
}
// Here a missing main piece answers false, whereas the longer overload accepts a null piece and
// searches anyway.
bool CellGridManager::checkBelowFallIn(platform::Vector2Int position) {
  Gemstone* piece = GetGemstone(position.x, position.y, true, false);
  return piece != nullptr && checkBelowFallIn(position.x, position.y, piece);
}

// ---- fill queries ----

const std::vector<FillPoint>* CellGridManager::FindFillIndex(int32_t column) {
  const auto it = fillIndexList.find(column);
  return it == fillIndexList.end() ? nullptr : &it->second;
}

std::vector<FillPoint> CellGridManager::GetDropFills() {
  std::vector<FillPoint> out;
  for (const auto& [column, points] : fillIndexList)
    for (const FillPoint& p : points)
      if (p.Type == 2) out.push_back(p);
  return out;
}

std::vector<FillPoint> CellGridManager::GetDropFills(int32_t column) {
  std::vector<FillPoint> out;
  if (const auto* points = GetFillIndex(column))
    for (const FillPoint& p : *points)
      if (p.Type == 2) out.push_back(p);
  return out;
}

// Compares each new piece's current RowIndex, so the answer follows the piece as its row changes.
// Null entries in the list are skipped.
bool CellGridManager::hasNewFillGemstone(int32_t column, int32_t row) {
  const auto it = newFillGemstoneList.find(column);
  if (it == newFillGemstoneList.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [row](const GemstoneRef& p) { return p && p->RowIndex() == row; });
}

int32_t CellGridManager::GetGemCountInNewFillListByType(Const::GemstoneType type) {
  int32_t count = 0;
  for (const auto& [column, list] : newFillGemstoneList)
    for (const auto& p : list)
      if (p && p->gemstoneType() == type) ++count;
  return count;
}

// Registers a piece as a new fill, and also places it in the cell one row down if that cell exists
// and its main piece is null or of type None. An occupant of type Empty is left in place. The
// piece is added to the new fills and marked even when it was not placed.
void CellGridManager::setNewFillGemstone(Gemstone* piece) {
  if (piece == nullptr || piece->gemstoneType() == GT::Empty) return;
  BoardVersion::Touch(piece->ColumnIndex(), piece->RowIndex());
  const int32_t column = piece->ColumnIndex();
  const int32_t row = piece->RowIndex();
  if (CellGridInfo* below = GetCellGrid(column, row - 1)) {
    Gemstone* occupant = below->gem();
    if (occupant == nullptr || occupant->gemstoneType() == GT::None) {
      below->SetGem(piece);
      SetPieceDepth(piece, 0.0f);
    }
  }
  addNewGemstone(piece);
  piece->SetNewFill();
}

// ---- freeze ----

void CellGridManager::SetFreezeCellGrid(int32_t column, int32_t row, float time, Const::GridFreezeType type) {
  if (CellGridInfo* cell = GetCellGrid(column, row))
    cell->SetFreezeTime(std::max({cell->FreezeTime(), time, 0.0f}), type);
}

// RemoveFreeze is called only for a cell with freeze time left, so repeated calls on a thawed or
// missing cell do nothing.
void CellGridManager::RemoveFreezeCellGrid(int32_t column, int32_t row) {
  if (CellGridInfo* cell = GetCellGrid(column, row); cell != nullptr && cell->FreezeTime() > 0.0f) cell->RemoveFreeze();
}

// Tells only that freeze time is left, whatever the freeze type; checkBelowFallIn asks IsFrozen
// for the Replace type instead.
bool CellGridManager::isFreezeCell(int32_t column, int32_t row) {
  CellGridInfo* cell = GetCellGrid(column, row);
  return cell != nullptr && cell->FreezeTime() > 0.0f;
}

}  // namespace Vantor
