// Flights of planes and of the combination container on a small board: planned times, eased steps, heights,
// landing and arrival, bends when the target moves, and which random source shapes a flight.

#include <gtest/gtest.h>

#include <vector>

#include "board/CellGridManager.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Log.h"
#include "specials/BezierFlyController.h"
#include "specials/FlyThiefFlyController.h"
#include "specials/SpecialsTexts.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector3;

// Binary fractions of a second, so that summed frame times are exact.
constexpr float kStep = 0.125f;

struct FlightStep {
  PlaneFlyState state;
  Vector3 position;
  float totalShare;
  float stateShare;
};

class FlyControllerTest : public SpecialsTest {
 protected:
  void SetUp() override {
    StartBoard(NineByNine());
    ASSERT_NEAR(-4.85f, At(0, 0)->transform().localPosition().x, 1e-4f);
    ASSERT_NEAR(-5.75f, At(0, 0)->transform().localPosition().y, 1e-4f);
    ASSERT_NEAR(0.0f, At(0, 0)->transform().localPosition().z, 1e-4f);
  }

  static Vector3 Pos(int32_t c, int32_t r) { return At(c, r)->transform().localPosition(); }

  // A straight flight from cell (0, 0) to the piece at (5, 0): 6.1 units, control point half way.
  void StraightFlight(BezierFlyController& fly, float landingDistance = 1.22f) {
    fly.SetFlyParam({0.0f, landingDistance, 0.3f});
    const Vector3 middle = (Pos(0, 0) + Pos(5, 0)) * 0.5f;
    fly.DoFly(Pos(0, 0), At(5, 0), middle, middle);
  }

  void Record(FlyControllerBase& fly) {
    fly.OnRunningEvent += platform::Listener<void(PlaneFlyState, Vector3, float, float)>(
        [this](PlaneFlyState s, Vector3 p, float total, float share) {
          steps.push_back({s, p, total, share});
        });
    fly.OnFinishEvent += platform::Listener<void()>([this] { ++finishes; });
  }

  std::vector<FlightStep> steps;
  int finishes = 0;
};

TEST_F(FlyControllerTest, PlannedTimeGrowsWithDistanceUpToEachControllersBound) {
  // Five cells along a row: plane 0.3 + 6.1 * 0.04 / 1.22, container 0.7 + 6.1 * 0.1 / 1.22.
  FlyThiefFlyController plane;
  plane.DoFly(At(0, 0), At(5, 0), 0.0f);
  EXPECT_NEAR(0.5f, plane.FlyTotalTime(), 1e-5f);
  EXPECT_EQ(PlaneFlyState::Flying, plane.GetState());
  EXPECT_EQ(At(5, 0)->InstanceId(), plane.GetTargetInstanceId());

  BezierFlyController container;
  container.DoFly(At(0, 0), At(5, 0), 0.0f);
  EXPECT_NEAR(1.2f, container.FlyTotalTime(), 1e-5f);
  EXPECT_EQ(PlaneFlyState::TakeOff, container.GetState());

  // A long flight is held at the bound: 0.3 + 100 * 0.04 / 1.22 is far above 1.2.
  FlyThiefFlyController far;
  far.DoFly(At(0, 0), Pos(0, 0) + Vector3{100.0f, 0.0f, 0.0f}, 0.0f);
  EXPECT_FLOAT_EQ(1.2f, far.FlyTotalTime());
  EXPECT_EQ(-1, far.GetTargetInstanceId());
}

TEST_F(FlyControllerTest, AStepFollowsTheEasedShareAndLandsOnlyNearTheTarget) {
  BezierFlyController fly;
  Record(fly);
  StraightFlight(fly);
  ASSERT_EQ(PlaneFlyState::Flying, fly.GetState());
  for (int i = 0; i < 12; ++i) fly.Update(kStep);

  // Share 1 - cos(t / 1.2 * pi/2) for t = 0.125 k; the landing starts at 1.125 s (0.598 units left) and the
  // flight arrives at 1.25 s, when the share is capped at 1.
  ASSERT_EQ(11u, steps.size());
  EXPECT_NEAR(0.0133567f, steps[0].totalShare, 1e-5f);
  EXPECT_NEAR(-4.85f + 6.1f * 0.0133567f, steps[0].position.x, 1e-4f);
  EXPECT_NEAR(-5.75f, steps[0].position.y, 1e-4f);
  EXPECT_NEAR(-0.7f, steps[0].position.z, 1e-5f);
  EXPECT_NEAR(0.7411810f, steps[7].totalShare, 1e-5f);
  EXPECT_EQ(PlaneFlyState::Flying, steps[7].state);
  EXPECT_NEAR(steps[7].totalShare, steps[7].stateShare, 1e-6f);
  EXPECT_EQ(PlaneFlyState::Landing, steps[8].state);
  EXPECT_NEAR(0.5099143f, steps[8].stateShare, 1e-4f);
  EXPECT_NEAR(-0.5529743f, steps[8].position.z, 1e-4f);
  // Arrival raises no running event; later steps run on as Landed without a second finish.
  EXPECT_EQ(PlaneFlyState::Landed, steps[9].state);
  EXPECT_EQ(PlaneFlyState::Landed, steps[10].state);
  EXPECT_EQ(1, finishes);
  EXPECT_TRUE(fly.IsFlying());
}

TEST_F(FlyControllerTest, LandingWaitsForPointFourSecondsOfFlight) {
  // The target is one cell away, within the landing distance from the start.
  BezierFlyController fly;
  fly.SetFlyParam({0.0f, 1.22f, 0.3f});
  fly.DoFly(Pos(0, 0), At(1, 0), Pos(0, 0), Pos(0, 0));
  std::vector<PlaneFlyState> states;
  for (int i = 0; i < 4; ++i) {
    fly.Update(kStep);
    states.push_back(fly.GetState());
  }
  EXPECT_EQ((std::vector<PlaneFlyState>{PlaneFlyState::Flying, PlaneFlyState::Flying, PlaneFlyState::Flying,
                                        PlaneFlyState::Landing}),
            states);
  EXPECT_FALSE(fly.CanChangeTarget());
}

TEST_F(FlyControllerTest, ReachingTheTargetEndsOnlyALandingFlight) {
  // Without a landing distance the flight never lands, so passing over the target ends nothing.
  BezierFlyController fly;
  Record(fly);
  StraightFlight(fly, 0.0f);
  for (int i = 0; i < 16; ++i) fly.Update(kStep);
  EXPECT_TRUE(fly.IsReachTarget());
  EXPECT_EQ(PlaneFlyState::Flying, fly.GetState());
  EXPECT_EQ(0, finishes);
}

TEST_F(FlyControllerTest, TakeOffRaisesTheItemOverItsTakeOffTime) {
  BezierFlyController fly;
  Record(fly);
  fly.DoFly(At(0, 0), At(5, 0), 0.0f);
  const float maxZ = fly.GetFlyParam().PositionMaxZ;
  EXPECT_GE(maxZ, 0.15f);
  EXPECT_LE(maxZ, 0.5f);
  for (int i = 0; i < 3; ++i) fly.Update(kStep);
  // 0.125 / 0.264 and 0.25 / 0.264 of the height; at 0.375 s the flight is up.
  ASSERT_EQ(3u, steps.size());
  EXPECT_EQ(PlaneFlyState::TakeOff, steps[1].state);
  EXPECT_NEAR(0.4734848f, steps[0].stateShare, 1e-5f);
  EXPECT_NEAR(-0.4f - 0.9469697f * maxZ, steps[1].position.z, 1e-5f);
  EXPECT_EQ(PlaneFlyState::Flying, steps[2].state);
  EXPECT_NEAR(-0.4f - maxZ, steps[2].position.z, 1e-5f);
}

TEST_F(FlyControllerTest, ANearOrEarlyRetargetOnlyMovesTheEndPoint) {
  struct Case {
    const char* name;
    int steps;
    Vector3 offset;
  };
  for (const Case& c :
       {Case{"before moving, far", 0, {0.0f, 4.0f, 0.0f}}, Case{"in flight, near", 3, {0.0f, 0.9f, 0.0f}}}) {
    SCOPED_TRACE(c.name);
    BezierFlyController fly;
    StraightFlight(fly);
    for (int i = 0; i < c.steps; ++i) fly.Update(kStep);
    const Vector3 start = fly.StartPos();
    const Vector3 control = fly.ControlPos1();
    const float planned = fly.FlyTotalTime();
    const float onCurve = fly.CurrentTargetFlyTime();
    const Vector3 target = Pos(5, 0) + c.offset;
    fly.OnTargetPosChange(target);
    EXPECT_EQ(target, fly.TargetPos());
    EXPECT_EQ(start, fly.StartPos());
    EXPECT_EQ(control, fly.ControlPos1());
    EXPECT_FLOAT_EQ(planned, fly.FlyTotalTime());
    EXPECT_FLOAT_EQ(onCurve, fly.CurrentTargetFlyTime());
    EXPECT_EQ(0, fly.ChangeTargetCount());
  }
}

TEST_F(FlyControllerTest, AFarRetargetBendsTheCurveFromWhereTheItemIs) {
  BezierFlyController fly;
  StraightFlight(fly);
  fly.Update(kStep);
  fly.Update(kStep);
  // At 0.25 s the item is at (-4.5263, -5.75, -0.7), heading along the row; the new target (0, 4) lies
  // 4.9406 units away, at 93.76 degrees to the heading, so the end tangent turns by 90 degrees.
  fly.ChangeTarget(At(0, 4));
  EXPECT_EQ(At(0, 4)->InstanceId(), fly.GetTargetInstanceId());
  EXPECT_NEAR(-4.5262738f, fly.StartPos().x, 1e-4f);
  EXPECT_NEAR(-0.7f, fly.StartPos().z, 1e-5f);
  EXPECT_NEAR(-0.5738205f, fly.ControlPos1().x, 1e-3f);
  EXPECT_NEAR(-5.75f, fly.ControlPos1().y, 1e-4f);
  EXPECT_NEAR(-0.9062148f, fly.ControlPos2().x, 1e-3f);
  EXPECT_NEAR(-0.6083798f, fly.ControlPos2().y, 1e-3f);
  EXPECT_EQ(Pos(0, 4), fly.TargetPos());
  EXPECT_FLOAT_EQ(0.0f, fly.CurrentTargetFlyTime());
  // 4.9406 * 0.1 / 1.22 plus the 0.45 s still short of the shortest flight.
  EXPECT_NEAR(0.8549645f, fly.FlyTotalTime(), 1e-4f);
  // The bend and the change itself are both counted.
  EXPECT_EQ(2, fly.ChangeTargetCount());
}

TEST_F(FlyControllerTest, TimeOnANewCurveRunsDoubleUntilItReachesATenthOfASecond) {
  constexpr float dt = 0.03125f;
  BezierFlyController first;
  StraightFlight(first);
  first.Update(dt);
  first.Update(dt);
  EXPECT_FLOAT_EQ(0.0625f, first.CurrentTargetFlyTime());

  BezierFlyController changed;
  StraightFlight(changed);
  changed.Update(dt);
  changed.ChangeTarget(At(0, 4));
  std::vector<float> times;
  for (int i = 0; i < 3; ++i) {
    changed.Update(dt);
    times.push_back(changed.CurrentTargetFlyTime());
  }
  EXPECT_EQ((std::vector<float>{0.0625f, 0.125f, 0.15625f}), times);
  EXPECT_FLOAT_EQ(0.125f, changed.FlyTime());
}

TEST_F(FlyControllerTest, AMovedTargetPieceIsFollowed) {
  BezierFlyController fly;
  StraightFlight(fly);
  fly.Update(kStep);
  At(5, 0)->transform().set_localPosition(Pos(5, 0) + Vector3{0.0f, 0.5f, 0.0f});
  fly.Update(kStep);
  EXPECT_NEAR(-5.25f, fly.TargetPos().y, 1e-4f);
}

TEST_F(FlyControllerTest, TheControlPointStandsAtRightAnglesOffTheLine) {
  // Along row 2 from column 1 to column 6 (6.1 units): the control point is 3.66 units off the line, level
  // with a centre within the first 0.6 of it, 0.1 below the start's depth; both sides occur.
  const Vector3 s = Pos(1, 2);
  const Vector3 t = Pos(6, 2);
  bool above = false, below = false;
  for (int32_t seed = 1; seed <= 30; ++seed) {
    RandomUtils::SetSeed(seed);
    const Vector3 p = FlyControllerBase::ComputeControlPoint(s, t);
    const float along = (p.x - s.x) / 6.1f;
    EXPECT_GE(along, 0.0f);
    EXPECT_LE(along, 0.6f);
    EXPECT_NEAR(3.66f, std::abs(p.y - s.y), 1e-4f);
    EXPECT_NEAR(s.z - 0.1f, p.z, 1e-5f);
    (p.y > s.y ? above : below) = true;
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
}

TEST_F(FlyControllerTest, AControlPointOffTheBoardIsHeldAtItsEdge) {
  // Up column 0 over 8 rows (9.76 units): the left-hand side would put the point 5.856 units left of the
  // column, past -5.46; it is held at -5.46, at the centre's height. The right-hand side stays inside.
  const Vector3 s = Pos(0, 0);
  const Vector3 t = Pos(0, 8);
  bool held = false, free = false;
  for (int32_t seed = 1; seed <= 30; ++seed) {
    RandomUtils::SetSeed(seed);
    const Vector3 p = FlyControllerBase::ComputeControlPoint(s, t);
    if (p.x < s.x) {
      EXPECT_NEAR(-5.46f, p.x, 1e-4f);
      held = true;
    } else {
      EXPECT_NEAR(-4.85f + 5.856f, p.x, 1e-4f);
      free = true;
    }
    EXPECT_GE(p.y, s.y - 1e-4f);
    EXPECT_LE(p.y, s.y + 0.6f * 9.76f + 1e-4f);
  }
  EXPECT_TRUE(held);
  EXPECT_TRUE(free);
}

TEST_F(FlyControllerTest, CurveShapesDrawGloballyAndTakeOffSpotsFromTheLevel) {
  // The curve leaves the level generator alone.
  RandomUtils::InitLevelRandom(42);
  const int32_t untouched = RandomUtils::LevelRange(0, 1000000);
  RandomUtils::InitLevelRandom(42);
  FlyControllerBase::ComputeControlPoint(Pos(1, 2), Pos(6, 2));
  EXPECT_EQ(untouched, RandomUtils::LevelRange(0, 1000000));

  // Without partner the take-off spot is the level's: the same seed, the same spot, whatever the global draws.
  RandomUtils::InitLevelRandom(7);
  RandomUtils::SetSeed(1);
  const Vector3 a = FlyThiefFlyController::TakeOffPoint(Pos(4, 4), nullptr);
  RandomUtils::InitLevelRandom(7);
  RandomUtils::SetSeed(2);
  const Vector3 b = FlyThiefFlyController::TakeOffPoint(Pos(4, 4), nullptr);
  EXPECT_EQ(a, b);
  EXPECT_GE(a.x - Pos(4, 4).x, -1.83f);
  EXPECT_LE(a.x - Pos(4, 4).x, 1.83f);
  EXPECT_GE(a.y - Pos(4, 4).y, 1.22f);
  EXPECT_LE(a.y - Pos(4, 4).y, 2.44f);

  // With a partner to the right, the spot mirrors it to the left and half a cell up.
  const Vector3 mirrored = FlyThiefFlyController::TakeOffPoint(Pos(4, 4), At(5, 4));
  EXPECT_NEAR(-4.85f + 3.0f * 1.22f, mirrored.x, 1e-4f);
  EXPECT_NEAR(-5.75f + 4.5f * 1.22f, mirrored.y, 1e-4f);
}

TEST_F(FlyControllerTest, APlaneTakesOffThenStartsItsFlightATenthOfASecondLater) {
  // Off-grid pieces, so the board leaves their places alone: a plane at (4, 4) with its partner at (5, 4)
  // takes off to the left and half a cell up, at (-1.19, -0.26).
  Gemstone* source = MakePiece(4, 4, Const::GemstoneType::Plane);
  Gemstone* partner = MakePiece(5, 4, Const::GemstoneType::Rocket);
  source->set_swapGemstone(partner);
  FlyThiefFlyController plane;
  int starts = 0;
  plane.OnStartEvent += platform::Listener<void()>([&starts] { ++starts; });
  plane.DoFly(source, At(0, 0), 0.25f);
  EXPECT_EQ(PlaneFlyState::None, plane.GetState());
  EXPECT_FALSE(plane.IsFlying());
  // 0.25 s of take-off leg plus 0.1 s: still waiting after 0.3 s, flying after 0.4 s.
  for (int i = 0; i < 18; ++i) Step(1.0f / 60.0f);
  EXPECT_EQ(0, starts);
  for (int i = 0; i < 6; ++i) Step(1.0f / 60.0f);
  EXPECT_EQ(1, starts);
  EXPECT_EQ(PlaneFlyState::Flying, plane.GetState());
  EXPECT_NEAR(-1.19f, plane.StartPos().x, 1e-4f);
  EXPECT_NEAR(-0.26f, plane.StartPos().y, 1e-4f);
  EXPECT_NEAR(-1.19f, source->transform().localPosition().x, 1e-4f);
  EXPECT_NEAR(-0.26f, source->transform().localPosition().y, 1e-4f);
  EXPECT_NEAR(1.2f, source->transform().localScale().x, 1e-4f);
}

TEST_F(FlyControllerTest, TheContainerFliesToPiecesOnly) {
  BezierFlyController fly;
  platform::LogCapture log;
  fly.DoFly(At(0, 0), Pos(3, 3), 0.0f);
  fly.ChangeTarget(Pos(3, 3));
  EXPECT_EQ(2u, log.Count(platform::LogType::Error));
  EXPECT_TRUE(log.Contains(platform::LogType::Error, SpecialsTexts::BezierFlyToPositionError));
  EXPECT_EQ(PlaneFlyState::None, fly.GetState());
  EXPECT_EQ(0, fly.ChangeTargetCount());
}

}  // namespace
}  // namespace Vantor::testing
