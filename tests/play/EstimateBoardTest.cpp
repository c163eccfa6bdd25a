#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/EstimateBoard.h"
#include "support/NullUserDataService.h"

namespace Vantor::testing {
namespace {

using BS = IEstimateBoard::BoostState;
using GS = Const::GameState;

constexpr int32_t kIcecream = 14;
constexpr int32_t kCoin = 21;
constexpr int32_t kBlue = 1;

/// The player data the decision reads: how often the level was failed, and the player's ability.
class FailingPlayer : public NullUserDataService {
 public:
  int32_t failures = 0;
  int32_t ability = 0;
  int32_t GetIntConfig(const std::string& key) override { return key == "CurrentLevelFailTime" ? failures : 0; }
  int32_t GetUserAbility() override { return ability; }
};

// The model on a small level whose targets the test chooses; it is switched on as a level configuration
// would, and every move is handed to it by hand.
class EstimateBoardTest : public PlayTest {
 protected:
  void Start(const std::vector<std::pair<int32_t, int32_t>>& targets, int32_t moves = 20) {
    AddLevel(7, LevelDoc({{1, 2, 1}, {2, 1, 2}, {1, 2, 1}}, moves, targets, 0));
    StartLevel(7);
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
    model = std::make_unique<EstimateBoard>();
    model->Init(3, 3, moves, 0);
    model->set_InGameEnable(true);
  }
  /// The decision's log line of the last move, from its start up to the progress (the floats after it are
  /// printed as the formatter prints them).
  std::string LastMoveLine() const {
    std::string found;
    for (const auto& entry : log_.entries())
      if (entry.text.rfind("record:maxLife=", 0) == 0) found = entry.text.substr(0, entry.text.find(",1-lifePercent"));
    return found;
  }
  std::unique_ptr<EstimateBoard> model;
};

TEST_F(EstimateBoardTest, IcecreamAndMarbleCountWholeOnlyWhenTheStepLeavesOneOverThree) {
  Start({{kIcecream, 20}});
  // step, the life the move counts, the state (20 moves; the B range of -3 and 3).
  struct Case {
    int32_t step;
    const char* line;
    BS state;
  };
  const Case cases[] = {
      // 19 = 6 x 3 + 1: all 20 count; nothing cleared yet, and a move spent: behind the slower line.
      {19, "record:maxLife=20,maxMove=20,currentLife=20", BS::Boost},
      // 18 leaves 0: only 11 count, which reads as 45 % cleared, far ahead; but only the second move.
      {18, "record:maxLife=20,maxMove=20,currentLife=11", BS::Keep},
      // -2 leaves -2 with the sign of the step (not 1): 11 again.
      {-2, "record:maxLife=20,maxMove=20,currentLife=11", BS::Keep},
      // 16 = 5 x 3 + 1: 20 again, the fourth move: 4 / 23 behind.
      {16, "record:maxLife=20,maxMove=20,currentLife=20", BS::Boost},
      // The fifth move at 11: 0.45 cleared against 5 / 17 of the moves, more than 0.1 ahead.
      {15, "record:maxLife=20,maxMove=20,currentLife=11", BS::Block},
  };
  for (const Case& c : cases) {
    model->handleMoveChange(c.step);
    EXPECT_EQ(c.line, LastMoveLine()) << c.step;
    EXPECT_EQ(c.state, model->ItemBoostState()) << c.step;
  }
  EXPECT_EQ(5, model->MoveCount());
}

TEST_F(EstimateBoardTest, FarAheadBlocksOnlyFromTheFourthMoveAndNeverWithAPositiveMinimum) {
  // The range's targets are the first measure of the life (20); later moves count 11 of the 20 ice creams
  // (0.45 cleared) while the faster line is at 1/17, 2/17, 3/17 and 4/17 of the moves.
  for (const bool positiveMin : {false, true}) {
    SCOPED_TRACE(positiveMin);
    Start({{kIcecream, 20}});
    model->SetStepFixRangeB(positiveMin ? 1 : -3, 3);
    EXPECT_EQ(20, model->MaxLife());
    const BS expected[] = {BS::Keep, BS::Keep, BS::Keep, positiveMin ? BS::Keep : BS::Block};
    const int32_t steps[] = {20, 18, 17, 15};
    for (int i = 0; i < 4; ++i) {
      model->handleMoveChange(steps[i]);
      EXPECT_EQ(expected[i], model->ItemBoostState()) << "move " << i + 1;
    }
    EXPECT_EQ(positiveMin ? "record:第15步，不做干预" : "record:第15步，阻止道具生成", log_.entries().back().text);
    manager->exitGame(false);
  }
}

TEST_F(EstimateBoardTest, LaggingOpensTheBoostWithACeilingOfAdjPlusThreeOrPlusSeven) {
  // Ten blue gems to collect and none collected: the progress stays 0 and the slower line is
  // moves / (20 - adj + 3), adj being the failures less one from the third failure on (all of them for a
  // strong player).
  struct Case {
    int32_t failures, ability, move, ceiling;
  };
  const Case cases[] = {
      {4, 0, 1, 6},   // adj 3: 1/20 behind
      {4, 0, 3, 6},   // 3/20 = 0.15, still under 0.16
      {4, 0, 4, 10},  // 4/20 = 0.2
      {4, 2, 3, 7},   // adj 4: 3/19 = 0.158
      {4, 2, 4, 11},  // 4/19 = 0.21
      {2, 0, 3, 3},   // two failures do not count: 3/23
      {2, 0, 4, 7},   // 4/23 = 0.174
  };
  FailingPlayer player;
  PlayServices::Container().Register<IUserDataService>(&player);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.failures << " failures, ability " << c.ability << ", move " << c.move);
    player.failures = c.failures;
    player.ability = c.ability;
    Start({{kBlue, 10}});
    for (int32_t move = 1; move <= c.move; ++move) model->handleMoveChange(20 - move);
    EXPECT_EQ(BS::Boost, model->ItemBoostState());
    EXPECT_EQ(c.ceiling, model->maxNumSpecialItems);
    EXPECT_EQ(3, model->maxNumSeriesGemIds);
    EXPECT_EQ(1, model->CurrentBoostCount());
    manager->exitGame(false);
  }
  PlayServices::Container().Unregister<IUserDataService>();
}

TEST_F(EstimateBoardTest, EveryMoveClearsTheRunOfTheRefill) {
  Start({{kBlue, 10}});
  model->lastGemId = 5;
  model->lastRow = 2;
  model->lastCol = 1;
  model->seriesGemIds = {5, 5};
  model->lastBlockGemId = 3;
  model->handleMoveChange(19);
  EXPECT_EQ(0, model->lastGemId);
  EXPECT_EQ(-1, model->lastRow);
  EXPECT_EQ(-1, model->lastCol);
  EXPECT_TRUE(model->seriesGemIds.empty());
  EXPECT_EQ(0, model->lastBlockGemId);
}

TEST_F(EstimateBoardTest, NoCountedTargetLeavesEveryMoveAlone) {
  // Coins add nothing: the life is 0 of 0 and the progress no number.
  Start({{kCoin, 5}});
  for (int32_t step = 19; step >= 14; --step) {
    model->handleMoveChange(step);
    EXPECT_EQ(BS::Keep, model->ItemBoostState()) << step;
  }
  EXPECT_EQ("record:第14步，不做干预", log_.entries().back().text);
}

TEST_F(EstimateBoardTest, TheModelWorksInPlayByItsSwitchInTheResultPhaseAlwaysAndElseNever) {
  Start({{kBlue, 10}});
  struct Case {
    GS state;
    bool switchOn, enabled;
  };
  const Case cases[] = {
      {GS::IsGameing, true, true},   {GS::IsGameing, false, false}, {GS::IsAutoRun, true, true},
      {GS::IsAutoRun, false, false}, {GS::IsResult, false, true},   {GS::IsWin, true, false},
      {GS::IsLost, true, false},     {GS::InMenu, true, false},     {GS::IsReward, true, false},
  };
  for (const Case& c : cases) {
    manager->set_NowGameState(c.state);
    model->set_InGameEnable(c.switchOn);
    EXPECT_EQ(c.enabled, model->IsEnable()) << static_cast<int>(c.state) << " " << c.switchOn;
  }
  // Switched off, a move changes nothing.
  manager->set_NowGameState(GS::IsGameing);
  model->set_InGameEnable(false);
  model->handleMoveChange(19);
  EXPECT_EQ(BS::None, model->ItemBoostState());
  EXPECT_EQ(0, model->MoveCount());
}

TEST_F(EstimateBoardTest, AutomaticPlayCountsItsStepsUpFromTheMovesGiven) {
  // In automatic play the published value counts up: step = 20 - 2 = 18, which leaves 0 over three, so 11
  // of the 20 ice creams count (and, nothing cleared against one move spent, the boost opens).
  Start({{kIcecream, 20}});
  manager->set_NowGameState(GS::IsAutoRun);
  model->handleMoveChange(2);
  EXPECT_EQ("record:maxLife=11,maxMove=20,currentLife=11", LastMoveLine());
  EXPECT_EQ(0u, log_.entries().back().text.rfind("record:第18步，加速掉落打开", 0)) << log_.entries().back().text;
}

// ---- the estimate grid ----

class EstimateGridTest : public PlayTest {};

TEST_F(EstimateGridTest, PiecesStackAsIfFallenPastEmptyCellsAndGaps) {
  // Column 0: gems at rows 0 and 2 with a hole (tile 0, a piece of type None) between; column 1: gems at
  // rows 0 and 2 with nothing at row 1; column 2: nothing at row 0, a hole at row 1 and a gem at row 2.
  AddLevel(8, LevelDoc({{1, 2, 1}, {0, 1, 0}, {1, 2, 2}}, 20, {{kBlue, 10}}, 0));
  StartLevel(8);
  ASSERT_EQ(GS::IsGameing, manager->NowGameState());
  CellGridManager::RemoverGemstone(1, 1, true);
  CellGridManager::RemoverGemstone(2, 0, true);
  ASSERT_EQ(nullptr, CellGridManager::GetCellGrid(1, 1)->gem());
  ASSERT_EQ(nullptr, CellGridManager::GetCellGrid(2, 0)->gem());
  auto type = [](int32_t c, int32_t r) {
    return static_cast<int32_t>(CellGridManager::GetCellGrid(c, r)->gem()->gemstoneType());
  };

  EstimateBoard model;
  model.Init(3, 3, 20, 0);
  model.set_InGameEnable(true);
  model.SyncEstimateBroad({});
  const std::vector<std::vector<int32_t>> expected = {
      {type(0, 0), -1, type(0, 2), 0},  // [g, -1, g]
      {type(1, 0), type(1, 2), 0, 0},   // [g, g, 0]
      {type(2, 2), -1, 0, 0},           // [g, -1, 0]
  };
  for (int32_t c = 0; c < 3; ++c) {
    std::vector<int32_t> column;
    for (int32_t r = 0; r <= 3; ++r) column.push_back(model.EstimateAt(c, r));
    EXPECT_EQ(expected[static_cast<size_t>(c)], column) << "column " << c;
  }
  // Switched off during play the grid is not rebuilt; in the result phase it is, switch or not.
  model.set_InGameEnable(false);
  model.SetEstimateAt(0, 0, 6);
  model.SyncEstimateBroad({});
  EXPECT_EQ(6, model.EstimateAt(0, 0));
  manager->set_NowGameState(GS::IsResult);
  model.SyncEstimateBroad({});
  EXPECT_EQ(type(0, 0), model.EstimateAt(0, 0));
}

}  // namespace
}  // namespace Vantor::testing
