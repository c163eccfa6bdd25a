#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assets/Const.h"
#include "play/MatchGroup.h"

namespace Vantor {

/// The per-level difficulty model as the board controller, the refill and the level start use it. Create()
/// makes the real model (EstimateBoard); this quiet base, which steers nothing, stands in where a test or a
/// tool registers its own maker with SetFactory.
class IEstimateBoard {
 public:
  using Factory = std::function<std::unique_ptr<IEstimateBoard>()>;

  virtual ~IEstimateBoard() = default;
  virtual void Init(int32_t columns, int32_t rows, int32_t moves, int32_t totalUnlockLife) {
    (void)columns, (void)rows, (void)moves, (void)totalUnlockLife;
  }
  /// The moves value the level published after a move.
  virtual void handleMoveChange(int32_t moves) { (void)moves; }
  virtual void SetStepFixRange(int32_t min, int32_t max) { (void)min, (void)max; }
  virtual void SetStepFixRangeB(int32_t min, int32_t max) { (void)min, (void)max; }

  /// How the model wants the refill of this move: None 0, Boost 1, Keep 2, Block 3.
  enum class BoostState : int32_t { None = 0, Boost = 1, Keep = 2, Block = 3 };
  virtual BoostState boostState() const { return BoostState::None; }
  /// Rebuilds the picture of the settled board at the start of a refill check. The pending match groups do
  /// not change the picture (the refill check passes none).
  virtual void SyncEstimateBroad(const std::vector<MatchGroupPtr>& waitMatchGroup) { (void)waitMatchGroup; }
  /// The colour (piece type) that would compose a special item if dropped at the cell, or -1; spends the
  /// model's boost budget.
  virtual int32_t GetEstimateBoostType(int32_t column, int32_t row) {
    (void)column, (void)row;
    return -1;
  }
  /// The piece types a drop at the cell must avoid (they would complete a match), or none.
  virtual std::optional<std::vector<Const::GemstoneType>> GetEstimateExceptType(int32_t column, int32_t row) {
    (void)column, (void)row;
    return std::nullopt;
  }

  /// Whether SyncEstimateBroad may change anything while the level is in `state`: the quiet base never does,
  /// the real model (which says so at its making) only while it is switched on for the state. The refill check
  /// asks every frame and passes by a model that may not. A model that rebuilds a picture says so too.
  bool MaySync(Const::GameState state) const {
    if (!rebuildsPicture) return false;
    switch (state) {
      case Const::GameState::IsGameing:
      case Const::GameState::IsAutoRun: return inGameEnable;
      case Const::GameState::IsResult: return inResultEnable;
      default: return false;
    }
  }

  /// Whether the model steers the drops during play; the level start switches it from the level's
  /// configuration row.
  bool InGameEnable() const { return inGameEnable; }
  void set_InGameEnable(bool value) { inGameEnable = value; }

  // The refill's record of this move's drops (the model clears it at every move).
  /// Special items on the board above which Boost stops helping (0 or less: no ceiling).
  int32_t maxNumSpecialItems = 0;
  /// The first boosted drop of the move (0 none yet, -1 the series ended for this move), with its cell.
  int32_t lastGemId = 0;
  int32_t lastRow = -1;
  int32_t lastCol = -1;
  std::vector<int32_t> seriesGemIds;
  int32_t maxNumSeriesGemIds = 0;
  int32_t lastBlockGemId = 0;

  static void SetFactory(Factory factory);
  /// A new model from the registered maker, else the real model.
  static std::unique_ptr<IEstimateBoard> Create();

 protected:
  bool inGameEnable = false;
  bool inResultEnable = true;
  bool rebuildsPicture = false;
};

}  // namespace Vantor
