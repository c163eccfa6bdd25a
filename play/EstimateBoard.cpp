// The difficulty model: the per-move decision and the estimate grid. The pattern queries that read the grid
// are in EstimateBoardQueries.cpp.

#include "play/EstimateBoard.h"

#include <algorithm>
#include <string>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/GemManager.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using GS = Const::GameState;
using GT = Const::GemstoneType;

namespace {

// Pieces of these types and above are no colour to the grid.
constexpr int32_t kFirstNonColour = 7;
// Ice cream and marble targets count their whole number only on every third move.
constexpr int32_t kCappedTargetLife = 11;
// Failures of the level from which the reference move count shrinks, and the ability that shrinks it by one more.
constexpr int32_t kFailuresThatCount = 3;
constexpr int32_t kStrongAbility = 2;
constexpr double kBlockMargin = 0.1;
constexpr double kWideBoostMargin = 0.16;
constexpr int32_t kNarrowBoostCeiling = 3;
constexpr int32_t kWideBoostCeiling = 7;
constexpr int32_t kBoostSeriesLength = 3;
constexpr int32_t kBlockFromMove = 3;

GS StateNow() {
  const GemManager* manager = GemManager::Instance();
  return manager != nullptr ? manager->NowGameState() : GS::InMenu;
}

// What one target adds to the life the decision weighs.
int32_t TargetLife(int32_t type, int32_t count, int32_t step) {
  switch (static_cast<GT>(type)) {
    case GT::Coin:
    case GT::NewGrass:
    case GT::Fish: return 0;
    case GT::DiamondCabinet: return count / 2;
    case GT::Icecream:
    case GT::Marble: return step % 3 == 1 ? count : std::min(count, kCappedTargetLife);
    default: return count;
  }
}

}  // namespace

EstimateBoard::EstimateBoard()
    : normalMatchOffset{{{1, 0}, {2, 0}}, {{1, 0}, {-1, 0}}, {{-1, 0}, {-2, 0}}},
      planeMatchOffset{{{0, -1}, {1, 0}, {1, -1}},
                       {{0, 1}, {1, 0}, {1, 1}},
                       {{0, 1}, {-1, 0}, {-1, 1}},
                       {{0, -1}, {-1, 0}, {-1, -1}}},
      nearPos{{1, 0}, {-1, 0}, {0, -1}, {0, 1}} {
  rebuildsPicture = true;
}

void EstimateBoard::Init(int32_t width, int32_t height, int32_t moveNum, int32_t life) {
  (void)life;
  if (auto* userData = PlayServices::Resolve<IUserDataService>()) userABMode = userData->GetUserABMode();
  columns_ = std::max(width, 0);
  rows_ = std::max(height, 0);
  stride_ = rows_ + 1;
  grid_.assign(static_cast<size_t>(columns_ * stride_), kOpenSlot);
  spawn_.assign(grid_.size(), 0);
  for (int32_t c = 0; c < columns_; ++c)
    for (int32_t r = 0; r < rows_; ++r)
      spawn_[static_cast<size_t>(c * stride_ + r)] = CellGridManager::isFillIndex(c, r) ? 1 : 0;
  maxLife = 0;
  moveCount = 0;
  maxMove = moveNum;
  seriesGemIds.clear();
  maxNumSpecialItems = 0;
  maxNumSeriesGemIds = 0;
  lastGemId = 0;
  lastRow = -1;
  lastCol = -1;
  lastBlockGemId = 0;
  Log::Warning(std::string(PlayTexts::EstimateStart));
}

void EstimateBoard::SetStepFixRange(int32_t min, int32_t max) {
  diffcultMin = min;
  diffcultMax = max;
}

void EstimateBoard::SetStepFixRangeB(int32_t min, int32_t max) {
  diffcultBMin = min;
  diffcultBMax = max;
  // The targets the level starts with are the first measure of the whole life.
  if (const GemManager* manager = GemManager::Instance())
    for (const auto& [type, count] : manager->GetTargetData())
      if (count > 0) maxLife += count;
}

bool EstimateBoard::IsEnable() const { return MaySync(StateNow()); }

void EstimateBoard::Reset() { std::fill(grid_.begin(), grid_.end(), kOpenSlot); }

int32_t EstimateBoard::EstimateAt(int32_t column, int32_t row) const {
  return InGrid(column, row) ? grid_[static_cast<size_t>(column * stride_ + row)] : kOpenSlot;
}

void EstimateBoard::SetEstimateAt(int32_t column, int32_t row, int32_t value) {
  if (InGrid(column, row)) Entry(column, row) = value;
}

void EstimateBoard::SyncEstimateBroad(const std::vector<MatchGroupPtr>& waitMatchGroup) {
  (void)waitMatchGroup;
  if (!IsEnable()) return;
  Reset();
  // Every live piece goes onto the lowest free slot of its column segment, as if everything had fallen; empty
  // cells keep their place and pieces fall past them; a spawn cell starts a new segment above it.
  for (int32_t c = 0; c < columns_; ++c) {
    int32_t* column = &grid_[static_cast<size_t>(c * stride_)];
    const uint8_t* spawn = &spawn_[static_cast<size_t>(c * stride_)];
    int32_t k = 0;
    for (int32_t r = 0; r < rows_; ++r) {
      if (spawn[r] != 0) {
        column[r] = kSpawnCell;
        k = std::max(k, r) + 1;
        continue;
      }
      const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
      const Gemstone* piece = cell != nullptr ? cell->gem() : nullptr;
      if (piece == nullptr) continue;
      const GT type = piece->gemstoneType();
      if (type == GT::Empty || type == GT::None) {
        column[r] = kEmptyCell;
      } else if (!piece->isDispose()) {
        while (k < r && column[k] == kEmptyCell) ++k;
        const auto value = static_cast<int32_t>(type);
        column[k] = value >= kFirstNonColour ? kOtherPiece : value;
        ++k;
      }
    }
  }
}

void EstimateBoard::AddEstimateNewFill(int32_t column, int32_t row, int32_t gemstoneType) {
  if (column < 0 || column >= columns_ || row < 0) return;
  int32_t slot = -1;
  for (int32_t r = std::min(row, stride_ - 1); r >= 0; --r) {
    const int32_t value = Entry(column, r);
    if (value == kOpenSlot) {
      slot = r;
    } else if (value > 0 && slot > 0) {
      Entry(column, slot) = gemstoneType;
      return;
    }
  }
}

void EstimateBoard::handleMoveChange(int32_t moveNum) {
  if (!IsEnable()) return;
  // The refill's run of this move starts afresh.
  lastCol = -1;
  lastGemId = 0;
  lastRow = -1;
  seriesGemIds.clear();
  maxNumSeriesGemIds = 0;
  lastBlockGemId = 0;
  maxNumSpecialItems = 0;
  // Automatic play counts its moves upward.
  const GS state = StateNow();
  const int32_t step = state == GS::IsAutoRun ? maxMove - moveNum : moveNum;
  int32_t life = 0;
  if (const GemManager* manager = GemManager::Instance())
    for (const auto& [type, count] : manager->GetTargetData())
      if (count >= 1) life += TargetLife(type, count, step);
  maxLife = std::max(maxLife, life);
  ++moveCount;
  // From the third failure of the level on, the reference move count shrinks.
  int32_t adj = 0;
  if (auto* userData = PlayServices::Resolve<IUserDataService>()) {
    const int32_t failures = userData->GetIntConfig(std::string(PlayTexts::CurrentLevelFailTime));
    if (failures >= kFailuresThatCount) adj = userData->GetUserAbility() == kStrongAbility ? failures : failures - 1;
  }
  // Single precision as the decision was tuned; a level without counted targets (maxLife 0) gives a progress
  // that is not a number, so every comparison fails and the move is left alone.
  const float progress = 1.0f - static_cast<float>(life) / static_cast<float>(maxLife);
  const float upper = static_cast<float>(moveCount) / static_cast<float>(maxMove - adj - diffcultBMax);
  const float lower = static_cast<float>(moveCount) / static_cast<float>(maxMove - adj - diffcultBMin);
  if (progress > upper) {
    const bool farAhead = static_cast<double>(progress - upper) > kBlockMargin;
    boostState_ = farAhead && moveCount > kBlockFromMove ? BoostState::Block : BoostState::Keep;
  } else if (progress < lower) {
    boostState_ = BoostState::Boost;
    maxNumSpecialItems =
        static_cast<double>(lower - progress) < kWideBoostMargin ? adj + kNarrowBoostCeiling : adj + kWideBoostCeiling;
    maxNumSeriesGemIds = kBoostSeriesLength;
  } else {
    boostState_ = BoostState::Keep;
  }
  if (diffcultBMin > 0 && boostState_ == BoostState::Block) boostState_ = BoostState::Keep;
  currentBoostCount = boostState_ == BoostState::Boost ? STEP_MAX_BOOST : 0;
  Log::Warning(Format(PlayTexts::EstimateMove, maxLife, maxMove, life, progress, upper, lower, moveCount));
  if (boostState_ == BoostState::Block)
    Log::Warning(Format(PlayTexts::EstimateBlock, step));
  else if (boostState_ == BoostState::Boost)
    Log::Warning(Format(PlayTexts::EstimateBoost, step, lower - progress, maxNumSpecialItems, maxNumSeriesGemIds));
  else
    Log::Warning(Format(PlayTexts::EstimateKeep, step));
}

}  // namespace Vantor
