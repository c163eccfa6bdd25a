// The rectangle blast on a 9 x 9 board without views, stepped call by call with 60 fps frames. Every piece
// counts the hits it takes and never breaks, so nothing falls and each cell's count is that cell's hits. The
// expected call numbers: the first call hits the origin; time then gathers 1/60 s a call and a step comes on
// the call that finds more than 0.033 s gathered (2/60 = 0.0333 after two calls), so on calls 4, 7 and 10.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SpecialsFixture.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/IHitStrategy.h"
#include "play/GemController.h"
#include "play/PlayServices.h"
#include "specials/RectDamager.h"

namespace Vantor::testing {
namespace {

class RectDamagerTest : public SpecialsTest {
 protected:
  void SetUp() override {
    StartBoard(NineByNine());
    for (int32_t c = 0; c < 9; ++c)
      for (int32_t r = 0; r < 9; ++r) Count(At(c, r));
  }
  /// The piece keeps standing and counts its hits.
  LoopHitStrategt* Count(Gemstone* piece) {
    auto strategy = std::make_unique<LoopHitStrategt>();
    LoopHitStrategt* counter = strategy.get();
    piece->DataModel().set_HitStrategy(std::move(strategy));
    counters[piece] = counter;
    return counter;
  }
  int32_t Hits(int32_t c, int32_t r) { return counters[At(c, r)]->hitCount; }
  /// The cells hit so far, column by column, each with its count.
  std::map<Cell, int32_t> HitCells() {
    std::map<Cell, int32_t> out;
    for (int32_t c = 0; c < 9; ++c)
      for (int32_t r = 0; r < 9; ++r)
        if (Hits(c, r) > 0) out[{c, r}] = Hits(c, r);
    return out;
  }
  /// The square of cells around (c, r) reaching `d` cells each way, clipped to the board, each hit once.
  static std::map<Cell, int32_t> Square(int32_t c, int32_t r, int32_t d) {
    std::map<Cell, int32_t> out;
    for (int32_t x = c - d; x <= c + d; ++x)
      for (int32_t y = r - d; y <= r + d; ++y)
        if (x >= 0 && x < 9 && y >= 0 && y < 9) out[{x, y}] = 1;
    return out;
  }
  std::map<Gemstone*, LoopHitStrategt*> counters;
};

TEST_F(RectDamagerTest, ABombsBlastHitsTheOriginThenARingOnCallsFourAndSevenAndEndsOnCallTen) {
  RectDamager* blast = controller().AddRectDamager(platform::Vector2Int{4, 4}, {2, 2}, {1, 1}, false);
  ASSERT_NE(nullptr, blast);
  ASSERT_EQ(1u, controller().TimeEffects().size());
  struct Call {
    int32_t call;
    int32_t reach;  // -1: nothing yet
    bool finished;
  };
  const std::vector<Call> calls = {{1, 0, false}, {2, 0, false}, {3, 0, false}, {4, 1, false}, {5, 1, false},
                                   {6, 1, false}, {7, 2, false}, {8, 2, false}, {9, 2, false}, {10, 2, true}};
  for (const Call& call : calls) {
    blast->UpdateFrame(kFrame);
    EXPECT_EQ(Square(4, 4, call.reach), HitCells()) << "after call " << call.call;
    EXPECT_EQ(call.finished, blast->IsFinish()) << "after call " << call.call;
  }
}

struct OriginCase {
  const char* name;
  int32_t c, r;
};

class RectDamagerOriginTest : public RectDamagerTest, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(RectDamagerOriginTest, EachCellOfTheClippedFiveByFiveIsHitExactlyOnceAndHeldStill) {
  // In the corner the rows above and the columns right of the origin still grow while the board's edge stops
  // the others: (1, 0) and (2, 0) belong to the rings as much as (0, 1) and (0, 2) do.
  const OriginCase& at = GetParam();
  RectDamager* blast = controller().AddRectDamager(platform::Vector2Int{at.c, at.r}, {2, 2}, {1, 1}, false);
  for (int32_t call = 0; call < 20 && !blast->IsFinish(); ++call) blast->UpdateFrame(kFrame);
  EXPECT_TRUE(blast->IsFinish());
  const std::map<Cell, int32_t> expected = Square(at.c, at.r, 2);
  EXPECT_EQ(expected, HitCells());
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r)
      EXPECT_FLOAT_EQ(expected.contains({c, r}) ? 0.1f : 0.0f, CellGridManager::GetCellGrid(c, r)->FreezeTime())
          << c << "," << r;
}

INSTANTIATE_TEST_SUITE_P(Origins, RectDamagerOriginTest,
                         ::testing::Values(OriginCase{"corner", 0, 0}, OriginCase{"topRightCorner", 8, 8},
                                           OriginCase{"rightEdge", 8, 4}, OriginCase{"bottomEdge", 3, 0},
                                           OriginCase{"nextToTheEdge", 1, 7}, OriginCase{"middle", 4, 4}),
                         [](const ::testing::TestParamInfo<OriginCase>& info) { return std::string(info.param.name); });

TEST_F(RectDamagerTest, ASlowFrameOfATenthOfASecondGrowsThreeRingsAtOnce) {
  // floor(0.1 / 0.033) = 3 rings on the step after the slow frame.
  RectDamager* blast = controller().AddRectDamager(platform::Vector2Int{4, 4}, {4, 4}, {1, 1}, false);
  blast->UpdateFrame(kFrame);
  blast->UpdateFrame(0.1f);
  EXPECT_EQ(Square(4, 4, 0), HitCells());
  blast->UpdateFrame(kFrame);
  EXPECT_EQ(Square(4, 4, 3), HitCells());
  EXPECT_FALSE(blast->IsFinish());
}

TEST_F(RectDamagerTest, WholeBoardSizeCoversEveryCell) {
  RectDamager* blast = controller().AddRectDamager(platform::Vector2Int{2, 6}, {-1, -1}, {1, 1}, false);
  for (int32_t call = 0; call < 40 && !blast->IsFinish(); ++call) blast->UpdateFrame(kFrame);
  EXPECT_TRUE(blast->IsFinish());
  EXPECT_EQ(Square(4, 4, 4), HitCells());
}

TEST_F(RectDamagerTest, AnOriginBeyondTheBoardsEdgeEndsAtOnceHittingNothing) {
  RectDamager* blast = controller().AddRectDamager(platform::Vector2Int{12, 3}, {2, 2}, {1, 1}, false);
  blast->UpdateFrame(kFrame);
  EXPECT_TRUE(blast->IsFinish());
  EXPECT_TRUE(HitCells().empty());
}

TEST_F(RectDamagerTest, APieceArrivingAfterItsRingHasPassedIsNotHit) {
  RectDamager* blast = controller().AddRectDamager(platform::Vector2Int{4, 4}, {2, 2}, {1, 1}, false);
  for (int32_t call = 0; call < 4; ++call) blast->UpdateFrame(kFrame);
  ASSERT_EQ(1, Hits(4, 5));
  // A new piece takes the place of the one the first ring hit.
  Gemstone* newcomer = MakePiece(4, 5, Const::GemstoneType::Blue);
  PutMain(4, 5, newcomer);
  LoopHitStrategt* newcomerHits = Count(newcomer);
  while (!blast->IsFinish()) blast->UpdateFrame(kFrame);
  EXPECT_EQ(0, newcomerHits->hitCount);
}

TEST_F(RectDamagerTest, TheBoardControllerStepsTheBlastAndDropsItOnceFinished) {
  controller().AddRectDamager(platform::Vector2Int{4, 4}, {2, 2}, {1, 1}, false);
  Frames(9);
  EXPECT_TRUE(controller().HasUnfinishBoardTimeEffect());
  Frames(1);
  EXPECT_TRUE(controller().TimeEffects().empty());
  EXPECT_EQ(Square(4, 4, 2), HitCells());
}

/// The board service that also notes the collect shows.
class CollectingServices : public FakeGemServices {
 public:
  struct Show {
    int32_t kind, count;
    platform::Vector3 position;
  };
  std::vector<Show> shows;
  void DoCollectAni(int32_t kind, platform::Vector3 position, int32_t count) override {
    shows.push_back({kind, count, position});
  }
};

TEST_F(RectDamagerTest, EachStepReportsItsRedGemsAtTheOriginsCentre) {
  // Colour 3 is red: (c + 2r) mod 5 = 2. Around (4, 4): the origin itself, none in the first ring, and
  // (3, 2), (5, 6), (2, 5) and (6, 3) in the second.
  CollectingServices collecting;
  PlayServices::Container().Register<IGemServices>(&collecting);
  RectDamager* blast = controller().AddRectDamager(platform::Vector2Int{4, 4}, {2, 2}, {1, 1}, false);
  const platform::Vector3 centre = At(4, 4)->transform().position();
  while (!blast->IsFinish()) blast->UpdateFrame(kFrame);
  PlayServices::Container().Register<IGemServices>(&services);
  ASSERT_EQ(2u, collecting.shows.size());
  EXPECT_EQ(1, collecting.shows[0].count);
  EXPECT_EQ(4, collecting.shows[1].count);
  for (const auto& show : collecting.shows) {
    EXPECT_NEAR(centre.x, show.position.x, 1e-4f);
    EXPECT_NEAR(centre.y, show.position.y, 1e-4f);
  }
}

}  // namespace
}  // namespace Vantor::testing
