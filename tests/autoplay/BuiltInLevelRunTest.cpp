// The automatic player on a packed built-in level, as the autoplay program plays it.

#include <string>

#include <gtest/gtest.h>

#include "autoplay/GameAutoRun.h"
#include "autoplay/HeadlessAutoPlay.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

// Level 261's opening board offers moves, but above the shades its rows and columns repeat five colours in a
// shifted order, so after the first move (a match in the bottom rows) no swap on the board makes a line of
// three (checked by hand over every neighbouring pair). The level's stand-still check shuffles that board a
// second later; the player plays on after the shuffle instead of restarting the level over and over.
TEST(BuiltInLevelRunTest, ABoardOneMoveLeavesWithoutMovesIsShuffledAndPlayedOn) {
  platform::LogCapture log;
  ScratchFolder folder{"autoplay-builtin"};
  HeadlessAutoPlay session({std::string(VANTOR_CONTENT_DIR) + "/tables", VANTOR_BUILTIN_LEVEL_DIR, folder.path(), 1});
  ASSERT_TRUE(session.ready());
  GameAutoRun& player = session.player();
  int32_t firstRunMoves = -1;
  player.onRunEnd = [&](int32_t, int32_t run, int32_t moves) {
    if (run == 0) firstRunMoves = moves;
  };
  player.SetLoopCount(1);
  player.SetAutoRunLevel(261, true);
  // A few minutes of play at most; the restarting player never ended.
  ASSERT_TRUE(session.RunToEnd(200000));
  EXPECT_FALSE(log.Contains("Force Restart Game"));
  EXPECT_GT(firstRunMoves, 1);
}

}  // namespace
}  // namespace Vantor::testing
