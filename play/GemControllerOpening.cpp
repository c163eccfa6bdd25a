// The colours of a fresh board: placeholders get colours that complete no line or square, and a board without
// any move gets one prepared by recolouring two or three gems. Both run once in the build, before the entry.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IHintManager.h"
#include "play/PlayTexts.h"

namespace Vantor {

using platform::Vector2Int;
using GT = Const::GemstoneType;

namespace {

constexpr int32_t kTileEmpty = 13;
constexpr int32_t kTileSet1 = 14;
constexpr int32_t kTileSet2 = 15;
constexpr int32_t kPlaceholderPasses = 3;

const std::vector<int32_t>& Ids(const LevelSetInfo* set) {
  static const std::vector<int32_t> empty;
  const std::vector<int32_t>* ids = set != nullptr ? set->Find(LevelKey::ids) : nullptr;
  return ids != nullptr ? *ids : empty;
}

}  // namespace

bool GemController::IsVisibleColourGem(Gemstone* gem) const {
  return gem != nullptr && gem->isNormal() && gem->tiledId() != 0;
}

bool GemController::ShownTile(int32_t column, int32_t row, int32_t& tile) const {
  Gemstone* shown = GetGemstone(column, row, false, false);
  if (const int32_t deferred = DeferredTile(column, row); deferred != 0) {
    // The placeholder stands in the main slot: a cover still hides it, and the grass shows only without it.
    const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
    const bool main =
        shown == nullptr ? !CellGridManager::isFillIndex(column, row) : cell != nullptr && shown == cell->grass.get();
    if (main) {
      tile = deferred;
      return true;
    }
  }
  if (shown == nullptr) return false;
  tile = shown->tiledId();
  return true;
}

int32_t GemController::SetDataToTiledIdByCheckerboard(int32_t column, int32_t row, const std::string& setName) {
  return TileByCheckerboard(column, row, Ids(FindSet(setName)));
}

namespace {

// The colour a placeholder at (column, row) takes: one of `setIds` that completes no line of three or square
// with the tiles shown around it (`shown(c, r, tile)`), drawn from the level source; kTileEmpty when every
// colour is taken. `ids` is the working list.
// The neighbours by (dc, dr).
enum : uint8_t { L1, R1, D1, U1, L2, R2, D2, U2, LU, RU, LD, RD, kCells };
constexpr int8_t kAt[kCells][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-2, 0},  {2, 0},
                                   {0, -2}, {0, 2}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr size_t kMostForbidden = 10;

// The colour from what the neighbours show (`present[i]`, then `tiles[i]`): a colour here must complete no line
// of three or square with them. Each colour so forbidden takes out its first id of `setIds` (the order the
// colours are found in does not matter: each takes out a different id).
int32_t ChooseTileFrom(const std::array<int32_t, kCells>& tiles, const std::array<bool, kCells>& present,
                       const std::vector<int32_t>& setIds, std::vector<int32_t>& ids) {
  std::array<int32_t, kMostForbidden> forbidden{};
  size_t forbiddenCount = 0;
  const auto forbid = [&](int32_t tile) {
    if (std::find(forbidden.begin(), forbidden.begin() + forbiddenCount, tile) == forbidden.begin() + forbiddenCount)
      forbidden[forbiddenCount++] = tile;
  };
  // Two neighbours of a line through the cell or beyond it, and the three other cells of a square.
  const auto pair = [&](uint8_t a, uint8_t b) {
    if (present[a] && present[b] && tiles[a] == tiles[b]) forbid(tiles[a]);
  };
  const auto square = [&](uint8_t a, uint8_t b, uint8_t d) {
    if (present[a] && present[b] && present[d] && tiles[a] == tiles[b] && tiles[a] == tiles[d]) forbid(tiles[a]);
  };
  pair(L1, R1);
  pair(U1, D1);
  pair(L1, L2);
  pair(R1, R2);
  pair(U1, U2);
  pair(D1, D2);
  square(L1, D1, LD);
  square(L1, U1, LU);
  square(R1, D1, RD);
  square(R1, U1, RU);
  ids.clear();
  uint32_t takenOut = 0;
  for (int32_t id : setIds) {
    size_t f = 0;
    while (f < forbiddenCount && (forbidden[f] != id || (takenOut & (1u << f)) != 0)) ++f;
    if (f < forbiddenCount)
      takenOut |= 1u << f;
    else
      ids.push_back(id);
  }
  if (ids.empty()) return kTileEmpty;
  return ids[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(ids.size())))];
}

template <typename Shown>
int32_t ChooseTile(int32_t column, int32_t row, const std::vector<int32_t>& setIds, std::vector<int32_t>& ids,
                   const Shown& shown) {
  std::array<int32_t, kCells> tiles{};
  std::array<bool, kCells> present{};
  for (int32_t i = 0; i < kCells; ++i) present[i] = shown(column + kAt[i][0], row + kAt[i][1], tiles[i]);
  return ChooseTileFrom(tiles, present, setIds, ids);
}

}  // namespace

int32_t GemController::TileByCheckerboard(int32_t column, int32_t row, const std::vector<int32_t>& setIds) {
  return ChooseTile(column, row, setIds, colourChoice_,
                    [this](int32_t c, int32_t r, int32_t& tile) { return ShownTile(c, r, tile); });
}

void GemController::SetPlaceholderColors() {
  // The placeholders column by column, bottom up, as the board lists its pieces of a type: a placeholder piece
  // in its cell, or a placeholder the build deferred (no piece yet).
  struct Placeholder {
    Gemstone* piece;
    int32_t column, row;
    int32_t formerTile;
  };
  // DeferredTile, read in place (the build asks it a few hundred times).
  const auto deferredAt = [this](int32_t c, int32_t r) -> int32_t {
    if (c < 0 || r < 0 || c >= columnNum || r >= rowNum) return 0;
    const auto index = static_cast<size_t>(c + r * columnNum);
    return index < deferredTiles_.size() ? deferredTiles_[index] : 0;
  };
  std::vector<Placeholder> placeholders;
  placeholders.reserve(
      static_cast<size_t>(std::max(CellGridManager::columnNum, 0) * std::max(CellGridManager::rowNum, 0)));
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r) {
      const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
      if (cell == nullptr || CellGridManager::isFillIndex(c, r)) continue;
      if (const int32_t deferred = deferredAt(c, r); deferred != 0)
        placeholders.push_back({nullptr, c, r, deferred});
      else if (Gemstone* gem = cell->gem(); gem != nullptr && gem->gemstoneType() == GT::Set)
        placeholders.push_back({gem, gem->ColumnIndex(), gem->RowIndex(), 0});
    }
  if (placeholders.empty()) {
    deferredTiles_.clear();
    return;
  }
  auto tileOf = [&deferredAt](const Placeholder& p) {
    return p.piece != nullptr ? p.piece->tiledId() : deferredAt(p.column, p.row);
  };
  const std::vector<int32_t>& set1 = Ids(FindSet("set1"));
  const std::vector<int32_t>& set2 = Ids(FindSet("set2"));
  const std::vector<int32_t>& set3 = Ids(FindSet("set3"));
  struct Recorded {
    const Placeholder* placeholder;
    int32_t formerTile;
  };
  std::vector<Recorded> recorded;
  recorded.reserve(placeholders.size());
  // What each cell shows while the colours are chosen, read once: the passes change only the tiles of
  // placeholders (a deferred tile, or a placeholder piece's tile), never which piece a cell shows or whether
  // its deferred tile stands in the main slot. So the tile each cell shows is kept in a flat table, and a
  // placeholder's new tile is written to the cells that show it. Test builds check each answer against
  // ShownTile.
  struct ShownCell {
    bool deferredMain = false;  // a deferred tile here shows in the main slot
    Gemstone* piece = nullptr;
  };
  // The board and a margin of the two cells a colour looks beyond it.
  constexpr int32_t kMargin = 2;
  constexpr int32_t kAbsent = std::numeric_limits<int32_t>::min();
  const int32_t spanColumns = std::max({columnNum, CellGridManager::columnNum, 0}) + 2 * kMargin;
  const int32_t spanRows = std::max({rowNum, CellGridManager::rowNum, 0}) + 2 * kMargin;
  auto flatOf = [&](int32_t c, int32_t r) { return static_cast<size_t>((c + kMargin) + (r + kMargin) * spanColumns); };
  std::vector<ShownCell> shownCells(static_cast<size_t>(spanColumns * spanRows));
  std::vector<int32_t> shownTiles(shownCells.size(), kAbsent);
  for (int32_t r = -kMargin; r < spanRows - kMargin; ++r)
    for (int32_t c = -kMargin; c < spanColumns - kMargin; ++c) {
      ShownCell& cell = shownCells[flatOf(c, r)];
      cell.piece = CellGridManager::GetGemstone(c, r, false, false);
      if (deferredAt(c, r) == 0) continue;
      const CellGridInfo* grid = CellGridManager::GetCellGrid(c, r);
      cell.deferredMain = cell.piece == nullptr ? !CellGridManager::isFillIndex(c, r)
                                                : grid != nullptr && cell.piece == grid->grass.get();
    }
  // The tile a span cell shows: a deferred-main cell is on the board, where DeferredTile reads the list at
  // this index.
  auto refresh = [&](int32_t c, int32_t r) {
    const size_t at = flatOf(c, r);
    const ShownCell& cell = shownCells[at];
    if (int32_t deferred = 0;
        cell.deferredMain && (deferred = deferredTiles_[static_cast<size_t>(c + r * columnNum)]) != 0)
      shownTiles[at] = deferred;
    else
      shownTiles[at] = cell.piece != nullptr ? cell.piece->tiledId() : kAbsent;
  };
  for (int32_t r = -kMargin; r < spanRows - kMargin; ++r)
    for (int32_t c = -kMargin; c < spanColumns - kMargin; ++c) refresh(c, r);
  // The span cells that show each placeholder piece: among the cells that show a placeholder-type piece.
  std::vector<std::pair<Vector2Int, const Gemstone*>> setShown;
  for (int32_t r = -kMargin; r < spanRows - kMargin; ++r)
    for (int32_t c = -kMargin; c < spanColumns - kMargin; ++c)
      if (const Gemstone* piece = shownCells[flatOf(c, r)].piece; piece != nullptr && piece->gemstoneType() == GT::Set)
        setShown.push_back({{c, r}, piece});
  std::vector<std::vector<Vector2Int>> pieceCells(placeholders.size());
  for (size_t i = 0; i < placeholders.size(); ++i) {
    if (placeholders[i].piece == nullptr) continue;
    for (const auto& [at, piece] : setShown)
      if (piece == placeholders[i].piece) pieceCells[i].push_back(at);
  }
  auto setTile = [&](const Placeholder& p, int32_t tile) {
    if (p.piece != nullptr) {
      p.piece->set_tiledId(tile);
      for (const Vector2Int& at : pieceCells[static_cast<size_t>(&p - placeholders.data())]) refresh(at.x, at.y);
    } else {
      deferredTiles_[static_cast<size_t>(p.column + p.row * columnNum)] = tile;
      if (p.column >= -kMargin && p.row >= -kMargin && p.column < spanColumns - kMargin && p.row < spanRows - kMargin)
        refresh(p.column, p.row);
    }
  };
  const auto shownFast = [&](int32_t c, int32_t r, int32_t& tile) {
    if (c < -kMargin || r < -kMargin || c >= spanColumns - kMargin || r >= spanRows - kMargin)
      return ShownTile(c, r, tile);
    const int32_t shown = shownTiles[flatOf(c, r)];
    if (shown != kAbsent) tile = shown;
#ifndef NDEBUG
    int32_t slowTile = 0;
    const bool slowPresent = ShownTile(c, r, slowTile);
    assert((shown != kAbsent) == slowPresent && (!slowPresent || tile == slowTile));
#endif
    return shown != kAbsent;
  };
  // A placeholder whose neighbours all lie in the span reads them from the table at fixed offsets.
  std::array<ptrdiff_t, kCells> offsets{};
  for (int32_t i = 0; i < kCells; ++i) offsets[static_cast<size_t>(i)] = kAt[i][0] + kAt[i][1] * spanColumns;
  auto choose = [&](const Placeholder& p, const std::vector<int32_t>& set) {
    if (p.column < 0 || p.row < 0 || p.column >= spanColumns - 2 * kMargin || p.row >= spanRows - 2 * kMargin)
      return ChooseTile(p.column, p.row, set, colourChoice_, shownFast);
    const int32_t* center = &shownTiles[flatOf(p.column, p.row)];
    std::array<int32_t, kCells> tiles{};
    std::array<bool, kCells> present{};
    for (size_t i = 0; i < kCells; ++i) {
      const int32_t shown = center[offsets[i]];
      present[i] = shown != kAbsent;
      if (present[i]) tiles[i] = shown;
#ifndef NDEBUG
      int32_t slowTile = 0;
      const bool slowPresent = ShownTile(p.column + kAt[i][0], p.row + kAt[i][1], slowTile);
      assert(present[i] == slowPresent && (!present[i] || tiles[i] == slowTile));
#endif
    }
    return ChooseTileFrom(tiles, present, set, colourChoice_);
  };
  for (int32_t pass = 1; pass <= kPlaceholderPasses && recorded.empty(); ++pass) {
    for (const Placeholder& p : placeholders) {
      const int32_t former = tileOf(p);
      const std::vector<int32_t>& set = former == kTileSet1 ? set1 : former == kTileSet2 ? set2 : set3;
      int32_t tile = choose(p, set);
      if (tile == kTileEmpty) {
        if (pass < kPlaceholderPasses) {
          // Every colour is taken here: undo this pass and start again from the first placeholder.
          for (const Recorded& r : recorded) setTile(*r.placeholder, r.formerTile);
          recorded.clear();
          break;
        }
        if (!set.empty()) tile = set[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(set.size())))];
      }
      recorded.push_back({&p, former});
      setTile(p, tile);
    }
  }
  GemManager* manager = GemManager::Instance();
  for (const Recorded& r : recorded) {
    const Placeholder& p = *r.placeholder;
    if (p.piece != nullptr) {
      Gemstone* piece = addItem(p.piece->ColumnIndex(), p.piece->RowIndex(), p.piece->tiledId());
      ReplaceGemstone(p.piece, piece);
      continue;
    }
    // What replacing the placeholder piece did, less the piece: the new piece takes the empty main slot.
    Gemstone* piece = addItem(p.column, p.row, deferredAt(p.column, p.row));
    if (manager != nullptr)
      manager->SendSpecialReplaceEvent(std::string(PlayTexts::GemController1), piece->gemstoneType(),
                                       piece->ColumnIndex(), piece->RowIndex());
    CellGridManager::SetGemstone(piece->ColumnIndex(), piece->RowIndex(), piece);
  }
  deferredTiles_.clear();
}

Gemstone* GemController::GetNeighborGem(Gemstone* now, const std::vector<Gemstone*>& excludes) const {
  if (now == nullptr) return nullptr;
  for (const Vector2Int& d : offset) {
    Gemstone* gem = GetGemstone(now->ColumnIndex() + d.x, now->RowIndex() + d.y, false, false);
    if (!IsVisibleColourGem(gem)) continue;
    if (std::find(excludes.begin(), excludes.end(), gem) != excludes.end()) continue;
    return gem;
  }
  return nullptr;
}

Gemstone* GemController::ReplaceGemToRandomGem(Gemstone* nowGem, Gemstone* excludes) {
  if (nowGem == nullptr) return nullptr;
  const LevelSetInfo* set1 = FindSet("set1");
  const std::vector<int32_t>& ids = Ids(set1);
  const std::vector<int32_t>* ratios = set1 != nullptr ? set1->Find(LevelKey::Ratios) : nullptr;
  if (ids.empty()) return nullptr;
  int32_t tile = -1;
  for (int32_t draw = 0; draw < 5; ++draw) {
    const auto index = static_cast<size_t>(getRandoIndexByRatio(ratios != nullptr ? *ratios : std::vector<int32_t>{}));
    tile = index < ids.size() ? ids[index] : -1;
    if (excludes == nullptr || tile != excludes->tiledId()) break;
  }
  if (tile == -1) return nullptr;
  const int32_t column = nowGem->ColumnIndex(), row = nowGem->RowIndex();
  Gemstone* piece = addItem(column, row, tile);
  nowGem->justDestroy();
  CellGridManager::SetGemstone(column, row, piece);
  return piece;
}

void GemController::CheckCheckerboard() {
  GemManager* manager = GemManager::Instance();
  IHintManager* hints = manager != nullptr ? manager->hintManager() : nullptr;
  if (hints == nullptr || hints->GetHintcount() != 0) return;
  const std::vector<Gemstone*> gems = CellGridManager::GetNormalGemstones(false, false, false);
  if (gems.size() <= 3) return;
  auto visibleColour = [this](Vector2Int cell) {
    Gemstone* gem = GetGemstone(cell.x, cell.y, false, false);
    return IsVisibleColourGem(gem) ? gem : nullptr;
  };
  auto recolour = [this](Gemstone* target, int32_t tile) {
    const int32_t column = target->ColumnIndex(), row = target->RowIndex();
    ReplaceGemstone(column, row, addItem(column, row, tile), true);
  };

  // First choice: two neighbouring gems of one colour get a third next to the end of the pair.
  for (size_t i = 0; i < gems.size(); ++i) {
    for (size_t j = i + 1; j < gems.size(); ++j) {
      Gemstone *a = gems[i], *b = gems[j];
      if (a->gemstoneType() != b->gemstoneType()) continue;
      const int32_t dc = b->ColumnIndex() - a->ColumnIndex(), dr = b->RowIndex() - a->RowIndex();
      if (std::abs(dc) > 1 || std::abs(dr) > 1 || (dc != 0 && dr != 0)) continue;
      const Vector2Int step{dc, dr};
      for (Vector2Int cell : {Vector2Int{a->ColumnIndex() - step.x, a->RowIndex() - step.y},
                              Vector2Int{b->ColumnIndex() + step.x, b->RowIndex() + step.y}}) {
        Gemstone* extension = visibleColour(cell);
        if (extension == nullptr) continue;
        if (Gemstone* n = GetNeighborGem(extension, {a, b})) {
          recolour(n, a->tiledId());
          hints->ManualUpdate(true);
          return;
        }
      }
    }
  }

  // Otherwise any two neighbours take the first one's colour beside a free cell of the line.
  for (Gemstone* p : gems) {
    Gemstone* same = nullptr;
    for (const Vector2Int& d : offset) {
      const Vector2Int at{p->ColumnIndex(), p->RowIndex()};
      Gemstone* q = visibleColour({at.x + d.x, at.y + d.y});
      if (q == nullptr) continue;
      for (Vector2Int cell : {Vector2Int{at.x - d.x, at.y - d.y}, Vector2Int{at.x + 2 * d.x, at.y + 2 * d.y}}) {
        Gemstone* x = visibleColour(cell);
        if (x == nullptr) continue;
        Gemstone* n = GetNeighborGem(x, {q, p});
        if (x->gemstoneType() == p->gemstoneType()) same = x;
        if (n == nullptr) continue;
        const int32_t tile = p->tiledId();
        if (same != nullptr) ReplaceGemToRandomGem(same, p);
        recolour(q, tile);
        recolour(n, tile);
        hints->ManualUpdate(true);
        return;
      }
    }
  }
}

}  // namespace Vantor
