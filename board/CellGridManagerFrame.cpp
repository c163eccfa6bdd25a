#include <utility>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/ShuffeExtension.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using platform::Ref;
using GT = Const::GemstoneType;

// Here rather than with the cell, so that the frame loop below takes it in.
void CellGridInfo::UpdateFrame(float deltaTime) {
  // Each slot is read when its turn comes: an update may move a piece out of the cell.
  if (Gemstone* piece = gem_.get()) piece->UpdateFrame(deltaTime);
  if (Gemstone* piece = grass.get()) piece->UpdateFrame(deltaTime);
  if (Gemstone* piece = icecream.get()) piece->UpdateFrame(deltaTime);
  if (Gemstone* piece = windupPaint.get()) piece->UpdateFrame(deltaTime);
  if (Gemstone* piece = chain.get()) piece->UpdateFrame(deltaTime);
  if (Gemstone* piece = glass.get()) piece->UpdateFrame(deltaTime);
  if (Gemstone* piece = jelly.get()) piece->UpdateFrame(deltaTime);
  if (Gemstone* piece = mapJigsaw.get()) piece->UpdateFrame(deltaTime);
  for (size_t i = others.size(); i-- > 0;) {
    if (i >= others.size()) continue;
    if (Gemstone* piece = others[i].get()) piece->UpdateFrame(deltaTime);
  }
}

void CellGridManager::updateGemstonesByFrame(float deltaTime) {
  // Each cell's freeze runs down on its own, so the order of the cells does not matter here.
  if (rowNum == cellRows_ && columnNum == cellColumns_) {
    for (CellGridInfo* cell : cells_)
      if (cell->FreezeTime() > 0.0f) cell->ReduceFreezeTime(deltaTime);
  } else {
    for (int32_t r = 0; r < rowNum; ++r)
      for (int32_t c = 0; c < columnNum; ++c)
        if (CellGridInfo* cell = GetCellGrid(c, r); cell != nullptr && cell->FreezeTime() > 0.0f)
          cell->ReduceFreezeTime(deltaTime);
  }

  for (int32_t r = 0; r < rowNum; ++r)
    for (int32_t c = 0; c < columnNum; ++c) {
      CellGridInfo* cell = GetCellGrid(c, r);
      if (cell == nullptr) continue;
      if (Gemstone* g = cell->gem(); g != nullptr && (g->ColumnIndex() != c || g->RowIndex() != r) &&
                                     g->DataModel().IsState(GemstoneState::Idle) && !g->isDispose() &&
                                     g->swapGemstone() == nullptr) {
        Log::Error(Format(BoardTexts::PositionError, c, r, g->ColumnIndex(), g->RowIndex()));
        RemoverGemstone(c, r, false);
      }
      cell->UpdateFrame(deltaTime);
    }

  for (auto& [column, list] : newFillGemstoneList) {
    for (size_t i = list.size(); i-- > 0;) {
      if (i >= list.size()) continue;
      GemstoneRef piece = list[i];
      if (piece && piece->isNewFill())
        piece->UpdateFrame(deltaTime);
      else
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

namespace {
// Cells that a stand-still test passes over: a stop-fill piece, or a static item other than the cookie jar and
// the mail box (those two still count).
bool SkipForStandStill(CellGridInfo& cell) {
  if (cell.GetTopHasStopFallItem()) return true;
  const Gemstone* g = cell.gem();
  return g != nullptr && g->isStaticItem() && g->gemstoneType() != GT::Cookie && g->gemstoneType() != GT::Mail;
}

bool CellStandsStill(CellGridInfo& cell, int32_t c, int32_t r) {
  Gemstone* g = cell.gem();
  const bool emptyFillPoint =
      g == nullptr && CellGridManager::isFillIndex(c, r + 1) && !CellGridManager::isFillIndex(c, r);
  if (emptyFillPoint || cell.FreezeTime() > 0.0f) return false;
  return g == nullptr || !(g->isFallIn() || g->isMoveing() || g->isDispose() || g->isDelayUseItem() || g->isLock());
}
}  // namespace

bool CellGridManager::isAllStandStill() {
  // The answer is whether any cell moves, so the cells may be asked in any order: the one that moved last time
  // first (it usually still does), then all. A cell that stands still needs no skip test.
  auto moves = [](int32_t c, int32_t r) {
    CellGridInfo* cell = GetCellGrid(c, r);
    return cell != nullptr && !CellStandsStill(*cell, c, r) && !SkipForStandStill(*cell);
  };
  if (lastMovingCell_.x < columnNum && lastMovingCell_.y < rowNum && moves(lastMovingCell_.x, lastMovingCell_.y))
    return false;
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r)
      if (moves(c, r)) {
        lastMovingCell_ = platform::Vector2Int(c, r);
        return false;
      }
  return true;
}

bool CellGridManager::isRowStandStill(int32_t column) {
  for (int32_t r = 0; r < rowNum; ++r) {
    CellGridInfo* cell = GetCellGrid(column, r);
    if (cell == nullptr || SkipForStandStill(*cell)) continue;
    if (!CellStandsStill(*cell, column, r)) return false;
    if (Gemstone* g = cell->gem();
        g != nullptr && g->getNextFallPoint() != platform::Vector2Int(g->ColumnIndex(), g->RowIndex()))
      return false;
  }
  return true;
}

void CellGridManager::ExchangeAllGemstone() {
  if (checkerboardData.empty()) return;
  std::vector<Gemstone*> pieces;
  std::vector<platform::Vector2Int> cells;
  IGemManagerServices& level = BoardServices::GemManager();
  for (int32_t c = 0; c < columnNum; ++c)
    for (int32_t r = 0; r < rowNum; ++r) {
      CellGridInfo* cell = GetCellGrid(c, r);
      Gemstone* g = cell != nullptr ? cell->gem() : nullptr;
      if (g == nullptr || g->isStaticItem() || g->isUnShuffe() || cell->GetTopGemstone() != nullptr ||
          isFillIndex(c, r) || level.FindBlockOperaInGrid(c, r))
        continue;
      pieces.push_back(g);
      cells.emplace_back(c, r);
    }
  if (pieces.size() < 4) return;

  IHintSearch* hints = BoardServices::HintSearch();
  for (int32_t attempt = 0; attempt < 5; ++attempt) {
    ShuffeExtension::Shuffle(pieces, static_cast<int32_t>(pieces.size()));
    bool found = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
      SetGemstone(cells[i].x, cells[i].y, pieces[i]);
      if (!found && hints != nullptr && hints->getTriple(GemstoneRef(pieces[i]))) found = true;
    }
    if (found) break;
  }

  for (size_t i = 0; i < pieces.size(); ++i)
    pieces[i]->TweenPosition(cells[i].x, cells[i].y, Const::SwipeType::None, 0.3f);

  isShuffle = true;
  level.WaitTime(0.6f, [] {
    isShuffle = false;
    BoardServices::GemManager().CheckBoardMatches(GT::None);
  });
}

}  // namespace Vantor
