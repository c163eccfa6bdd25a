// The colours of a fresh board: placeholders get colours that complete no line or square, and a board without
// any move gets one prepared by recolouring two or three gems. Both run once in the build, before the entry.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IHintManager.h"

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

int32_t GemController::SetDataToTiledIdByCheckerboard(int32_t column, int32_t row, const std::string& setName) {
  auto at = [&](int32_t dc, int32_t dr) { return GetGemstone(column + dc, row + dr, false, false); };
  Gemstone *L1 = at(-1, 0), *R1 = at(1, 0), *D1 = at(0, -1), *U1 = at(0, 1);
  Gemstone *L2 = at(-2, 0), *R2 = at(2, 0), *D2 = at(0, -2), *U2 = at(0, 2);
  Gemstone *LU = at(-1, 1), *RU = at(1, 1), *LD = at(-1, -1), *RD = at(1, -1);
  const std::vector<std::vector<Gemstone*>> groups = {{L1, R1}, {U1, D1},     {L1, L2},     {R1, R2},     {U1, U2},
                                                      {D1, D2}, {L1, D1, LD}, {L1, U1, LU}, {R1, D1, RD}, {R1, U1, RU}};
  std::vector<int32_t> forbidden;
  for (const auto& group : groups) {
    if (group.front() == nullptr) continue;
    const int32_t tile = group.front()->tiledId();
    const bool same =
        std::all_of(group.begin(), group.end(), [tile](Gemstone* g) { return g && g->tiledId() == tile; });
    if (same && std::find(forbidden.begin(), forbidden.end(), tile) == forbidden.end()) forbidden.push_back(tile);
  }
  std::vector<int32_t> ids = Ids(FindSet(setName));
  for (int32_t tile : forbidden)
    if (auto it = std::find(ids.begin(), ids.end(), tile); it != ids.end()) ids.erase(it);
  if (ids.empty()) return kTileEmpty;
  return ids[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(ids.size())))];
}

void GemController::SetPlaceholderColors() {
  const std::vector<Gemstone*> placeholders = CellGridManager::GetGemstonesByType(GT::Set, false, true);
  if (placeholders.empty()) return;
  struct Recorded {
    Gemstone* piece;
    int32_t formerTile;
  };
  std::vector<Recorded> recorded;
  for (int32_t pass = 1; pass <= kPlaceholderPasses && recorded.empty(); ++pass) {
    for (Gemstone* piece : placeholders) {
      const int32_t former = piece->tiledId();
      const std::string setName = former == kTileSet1 ? "set1" : former == kTileSet2 ? "set2" : "set3";
      int32_t tile = SetDataToTiledIdByCheckerboard(piece->ColumnIndex(), piece->RowIndex(), setName);
      if (tile == kTileEmpty) {
        if (pass < kPlaceholderPasses) {
          // Every colour is taken here: undo this pass and start again from the first placeholder.
          for (const Recorded& r : recorded) r.piece->set_tiledId(r.formerTile);
          recorded.clear();
          break;
        }
        const std::vector<int32_t>& all = Ids(FindSet(setName));
        if (!all.empty()) tile = all[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(all.size())))];
      }
      recorded.push_back({piece, former});
      piece->set_tiledId(tile);
    }
  }
  for (const Recorded& r : recorded) {
    Gemstone* piece = addItem(r.piece->ColumnIndex(), r.piece->RowIndex(), r.piece->tiledId());
    ReplaceGemstone(r.piece, piece);
  }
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
