#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelOverlay.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/PlayFixture.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
using Target = LevelOverlay::TargetLabel;

// Two rows of fifteen, top row first, without a line, a square or a possible cascade. Each run "c c f c" of
// a row lines up three of c when its third and fourth pieces swap: the top row's runs of 2, 3 and 4 first
// (nothing stands above them), then the bottom row's runs of 5 and of 1; what they leave never lines up.
const std::vector<std::vector<int32_t>> kFiveRuns = {
    {2, 2, 3, 2, 4, 3, 3, 4, 3, 5, 4, 4, 5, 4, 2},
    {5, 5, 1, 5, 2, 1, 1, 2, 1, 3, 2, 3, 2, 3, 5},
};

class LevelOverlayTest : public PlayTest {
 protected:
  LevelOverlayTest() {
    overlay = std::make_unique<LevelOverlay>([this] { ++restarts; });
  }
  ~LevelOverlayTest() override { overlay.reset(); }

  /// Starts the level the way the window does: the overlay hears of it first.
  void Play(const std::vector<std::vector<int32_t>>& rows, int32_t moves,
            const std::vector<std::pair<int32_t, int32_t>>& targets) {
    AddLevel(3, LevelDoc(rows, moves, targets, 0));
    overlay->StartLevel(3);
    StartLevel(3);
    ASSERT_TRUE(controller().BoardInitFinish());
    ASSERT_EQ(GS::IsGameing, manager->NowGameState());
  }
  /// Swaps the pieces of (c, r) and (c + 1, r) and steps frames until the board is idle again.
  void SwapRight(int32_t c, int32_t r) {
    manager->DoSwap(CellGridManager::GetGemstone(c + 1, r, true, false), c, r);
    for (int i = 0; i < 400; ++i) {
      Step(0.02f);
      if (manager->NowGameState() != GS::IsGameing) return;
      if (i > 10 && manager->IsFinishMove() && manager->MatchGroupList().empty()) return;
    }
  }
  /// Frames after the end, so that a second raise of the banner would show.
  void StepOn() { Step(0.02f, 100); }

  std::unique_ptr<LevelOverlay> overlay;
  int restarts = 0;
};

TEST_F(LevelOverlayTest, ASwapThatClearsTwoTargetGemsTakesTwoOffTheTargetAndOneMove) {
  // The level asks for two 1s; the swap lines up three of them on the bottom row.
  Play(kOneMatch, 12, {{1, 2}});
  EXPECT_EQ("Level 3", overlay->levelText());
  EXPECT_EQ("12 moves", overlay->movesText());
  ASSERT_EQ((std::vector<Target>{{1, 2}}), overlay->targets());
  EXPECT_EQ("2", overlay->targetText(0));
  EXPECT_FALSE(overlay->bannerShown());

  SwapRight(2, 0);
  StepOn();
  EXPECT_EQ(11, overlay->movesLeft());
  EXPECT_EQ("11 moves", overlay->movesText());
  EXPECT_EQ((std::vector<Target>{{1, 0}}), overlay->targets());
  EXPECT_EQ("0", overlay->targetText(0));
  // Both targets met: the level is won, and the banner says so once.
  EXPECT_EQ(GS::IsWin, manager->NowGameState());
  EXPECT_TRUE(overlay->bannerShown());
  EXPECT_EQ(1, overlay->bannersRaised());
  EXPECT_EQ("Level complete", overlay->bannerTitle());
  EXPECT_EQ("1 of 12 moves used, 0 targets left", overlay->bannerDetails());
}

TEST_F(LevelOverlayTest, TheLastMoveWithTargetsLeftRaisesTheLossBannerOnce) {
  // One move for ten 1s: the swap clears three, seven are left.
  Play(kOneMatch, 1, {{1, 10}});
  SwapRight(2, 0);
  StepOn();
  EXPECT_EQ(GS::IsLost, manager->NowGameState());
  EXPECT_EQ(0, overlay->movesLeft());
  EXPECT_EQ("0 moves", overlay->movesText());
  EXPECT_EQ("7", overlay->targetText(0));
  EXPECT_TRUE(overlay->bannerShown());
  EXPECT_EQ(1, overlay->bannersRaised());
  EXPECT_EQ("Out of moves", overlay->bannerTitle());
  EXPECT_EQ("1 of 1 moves used, 7 targets left", overlay->bannerDetails());
}

TEST_F(LevelOverlayTest, TheSwapThatWinsCountsAsAMoveLikeEveryOther) {
  // The swap counts its move when it resolves with a match, before the match's gems are removed; so the
  // fifth swap, whose three 1s meet the target, is the fifth move used.
  Play(kFiveRuns, 12, {{1, 3}});
  const std::vector<std::pair<int32_t, int32_t>> swaps = {{2, 1}, {7, 1}, {12, 1}, {2, 0}, {7, 0}};
  for (size_t i = 0; i < swaps.size(); ++i) {
    SwapRight(swaps[i].first, swaps[i].second);
    EXPECT_EQ(static_cast<int32_t>(i) + 1, manager->GetGemResult().UseMoveNum) << "swap " << i + 1;
    EXPECT_EQ(12 - static_cast<int32_t>(i) - 1, overlay->movesLeft()) << "swap " << i + 1;
    EXPECT_EQ(i < 4 ? "3" : "0", overlay->targetText(0)) << "swap " << i + 1;
  }
  StepOn();
  EXPECT_EQ(GS::IsWin, manager->NowGameState());
  EXPECT_EQ(5, manager->GetGemResult().UseMoveNum);
  EXPECT_EQ("5 of 12 moves used, 0 targets left", overlay->bannerDetails());
}

TEST_F(LevelOverlayTest, ANewPlayTakesTheBannerAwayAndShowsTheLevelAfresh) {
  Play(kOneMatch, 12, {{1, 2}});
  SwapRight(2, 0);
  StepOn();
  ASSERT_TRUE(overlay->bannerShown());
  manager->exitGame(false);
  Play(kOneMatch, 12, {{1, 2}});
  EXPECT_FALSE(overlay->bannerShown());
  EXPECT_EQ("12 moves", overlay->movesText());
  EXPECT_EQ("2", overlay->targetText(0));
  EXPECT_EQ(1, overlay->bannersRaised());
}

}  // namespace
}  // namespace Vantor::testing
