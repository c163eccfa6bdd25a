// The plain silent-play driver (the automatic player's benchmark reference) on boards that grow special items:
// with the special items registered, a four in a row leaves a rocket and level 12 starts with a light sphere
// beside a rocket. A hint search that finds two special items side by side lists the pair and leaves out the
// plain lines of three, and the level never shuffles a board with a special item on it, so a driver that only
// plays match hints stops moving on such a board and waits for the frame limit. Every play here must end,
// won or lost, with each of the driver's moves counted by the level.

#include <gtest/gtest.h>

#include <cstdint>

#include "assets/Global.h"
#include "bench/play/SilentPlay.h"
#include "components/Components.h"
#include "obstacles/Obstacles.h"
#include "platform/runtime/Application.h"
#include "specials/SpecialItems.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;

/// Hears only the end of a play: the moves the level has left.
class EndListener : public bench::PlayListener {
 public:
  void OnMove(int32_t, platform::Vector2Int, platform::Vector2Int) override {}
  void OnPieceMade(int32_t, int32_t, int32_t, platform::Vector2Int) override {}
  void OnStateChange(int32_t, int32_t, int32_t, int32_t, platform::Vector2Int, platform::Vector3) override {}
  void OnEnd(int32_t, Const::GameState, int32_t left) override { movesLeft = left; }
  int32_t movesLeft = -1;
};

TEST(SilentPlayWithItemsTest, PlaysOnBoardsWithSpecialItemsEndWithEveryMoveCounted) {
  const ScratchFolder data("vantor-silent-items");
  platform::Application::SetDataRoot(data.path().string());
  const bool display = Global::ShowGemDisplay;
  RegisterSpecialItems();
  RegisterObstacles();
  RegisterComponents();
  bench::SilentPlay plays(VANTOR_CONTENT_DIR);
  ASSERT_TRUE(plays.ready());

  struct Case {
    int32_t level;
    int32_t seed;
    int32_t moveLimit;  // "MoveNum" of the level file
  };
  // Each of these stood still for good before: level 1 seed 100 after ten moves with two special items side
  // by side, level 12 after two moves, level 13 after seven.
  const Case cases[] = {{1, 100, 25}, {12, 1, 30}, {13, 1, 30}};
  for (const Case& c : cases) {
    EndListener end;
    const bench::SilentPlayResult result = plays.Play(c.level, c.seed, &end);
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " seed " << c.seed);
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(result.state == GS::IsWin || result.state == GS::IsLost) << static_cast<int32_t>(result.state);
    EXPECT_GT(result.moves, 0);
    EXPECT_EQ(result.moves, c.moveLimit - end.movesLeft);
  }
  Global::ShowGemDisplay = display;
  platform::Application::SetDataRoot("");
}

}  // namespace
}  // namespace Vantor::testing
