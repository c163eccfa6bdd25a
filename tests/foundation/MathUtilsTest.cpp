/*
 * Pins down the numbers behind the board geometry, angle, easing and curve helpers. Most tests
 * feed hand-computed inputs to static functions and compare within a small tolerance.
 * BoardSpaceTest needs real scene objects, because its conversions pass through transforms and a
 * board root that MathUtils holds statically. The curve classes are set up with SetPoint and then
 * sampled by elapsed time, not by a 0 to 1 fraction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Bezier.h"
#include "foundation/BezierCurve.h"
#include "foundation/CrossCurve.h"
#include "foundation/MathUtils.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Rect;
using platform::RectInt;
using platform::Vector2Int;
using platform::Vector3;

// A failure is reported at these lines and not at the caller's, so the loop over cells adds a
// SCOPED_TRACE to tell which case broke.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathUtilsTest, CellsAndBoardPositionsConvertBothWays) {
  struct Case {
    Vector2Int cell;
    Vector3 centre;
  };
  // Cell (0,0) is centred on (-4.85, -5.75) and cells are 1.22 apart. For (8,9) that gives -4.85 +
  // 8 * 1.22 = 4.91 and -5.75 + 9 * 1.22 = 5.23.
  const Case cases[] = {
      {{0, 0}, {-4.85f, -5.75f, 0.0f}},
      {{1, 0}, {-3.63f, -5.75f, 0.0f}},
      {{8, 9}, {4.91f, 5.23f, 0.0f}},
      {{-1, -2}, {-6.07f, -8.19f, 0.0f}},  // off the board is still a cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
    Vector3 centre = MathUtils::GridPosToPosition(c.cell);
    ExpectNear(centre, c.centre);
    EXPECT_EQ(MathUtils::PositionToGridPos(centre), c.cell);
    // Anywhere inside the cell's 1.22 square lands in the cell; its lower-left edge belongs to it.
    EXPECT_EQ(MathUtils::PositionToGridPos(centre + Vector3(0.6f, 0.6f, 0.0f)), c.cell);
    EXPECT_EQ(MathUtils::PositionToGridPos(centre - Vector3(0.6f, 0.6f, 0.0f)), c.cell);
    // Half a cell is 0.61, so 0.62 just crosses into the neighbour to the right and below, while
    // 0.6 above stays inside.
    EXPECT_EQ(MathUtils::PositionToGridPos(centre + Vector3(0.62f, -0.62f, 0.0f)), (Vector2Int{c.cell.x + 1, c.cell.y - 1}));
  }
  EXPECT_EQ(MathUtils::LocalXToGridPosX(-4.85f - 0.61f), -1);  // floor, not truncation
  EXPECT_EQ(MathUtils::LocalYToGridPosY(-5.75f), 0);
}

class BoardSpaceTest : public platform::SceneTest {
 protected:
  // The board root is static, so it is reset here to keep later tests in plain world space.
  ~BoardSpaceTest() override { MathUtils::set_boardRoot(nullptr); }
};

TEST_F(BoardSpaceTest, LocalPositionsGoThroughWorldSpaceIntoTheBoardRoot) {
  auto* board = platform::SceneObject::Create("board");
  board->transform().set_position({1.0f, 2.0f, 0.0f});
  board->transform().set_localScale({2.0f, 2.0f, 1.0f});
  auto* parent = platform::SceneObject::Create("parent");
  parent->transform().set_position({3.0f, 0.0f, 0.0f});

  // Without a board root, board space is world space.
  ExpectNear(MathUtils::LocalPositionToBoardPosition(parent->transform(), {1.0f, 1.0f, 0.0f}), {4.0f, 1.0f, 0.0f});

  MathUtils::set_boardRoot(&board->transform());
  Vector3 boardPos = MathUtils::LocalPositionToBoardPosition(parent->transform(), {1.0f, 1.0f, 0.0f});
  // The parent at (3,0) puts the point at (4,1) in the world. Taking off the board's (1,2) leaves
  // (3,-1), and its scale of 2 halves that to (1.5,-0.5).
  ExpectNear(boardPos, {1.5f, -0.5f, 0.0f});
  // The way back must undo both transforms and return the starting point.
  ExpectNear(MathUtils::BoardPositionToLocalPosition(parent->transform(), boardPos), {1.0f, 1.0f, 0.0f});

  platform::DestroyImmediate(board);
  EXPECT_EQ(MathUtils::boardRoot(), nullptr);  // a destroyed root falls back to world space
}

TEST(MathUtilsTest, IntersectCountsSharedCellsAndTouchingSharesNone) {
  struct Case {
    RectInt a, b;
    int32_t cells;
  };
  // Rectangles are x, y, width, height. In the fifth case the 4 by 2 box lies wholly inside the
  // other, so all 8 of its cells count.
  const Case cases[] = {
      {{0, 0, 2, 2}, {2, 0, 2, 2}, 0},  // share an edge
      {{0, 0, 2, 2}, {2, 2, 1, 1}, 0},  // share a corner
      {{0, 0, 2, 2}, {1, 1, 2, 2}, 1},
      {{0, 0, 3, 3}, {1, 0, 1, 3}, 3},  // inside
      {{0, 0, 4, 2}, {-1, -1, 6, 6}, 8},
      {{0, 0, 0, 3}, {0, 0, 3, 3}, 0},  // empty
      {{5, 5, 1, 1}, {0, 0, 2, 2}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathUtils::GetIntersect(c.a, c.b), c.cells);
    // Swapped arguments must give the same count.
    EXPECT_EQ(MathUtils::GetIntersect(c.b, c.a), c.cells);
  }
  // The overlap test of boxes counts touching edges and corners.
  EXPECT_TRUE(MathUtils::Intersect(Rect(0, 0, 2, 2), Rect(2, 0, 2, 2)));
  EXPECT_TRUE(MathUtils::Intersect(Rect(0, 0, 2, 2), Rect(2, 2, 1, 1)));
  // A gap of 0.01 is enough to separate the boxes, so touching is not decided with a wide
  // tolerance.
  EXPECT_FALSE(MathUtils::Intersect(Rect(0, 0, 2, 2), Rect(2.01f, 0, 2, 2)));
}

TEST(MathUtilsTest, AnglesTurnsAndEase) {
  // GetAngle360 reads the side from the x-z plane; equal directions give 360.
  EXPECT_NEAR(MathUtils::GetAngle360({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-3f);
  EXPECT_NEAR(MathUtils::GetAngle360({1, 0, 0}, {0, 0, 1}), 270.0f, 1e-3f);
  EXPECT_NEAR(MathUtils::GetAngle360({1, 0, 0}, {1, 0, 0}), 360.0f, 1e-3f);
  EXPECT_NEAR(MathUtils::GetAngle360({0, 0, 0}, {1, 0, 0}), 360.0f, 1e-3f);

  // Angles here run counterclockwise in the x-y plane from the first direction to the second, so
  // swapping the two turns 90 into 270.
  EXPECT_NEAR(MathUtils::GetZAngle360({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-3f);
  EXPECT_NEAR(MathUtils::GetZAngle360({1, 0, 0}, {0, -1, 0}), 270.0f, 1e-3f);
  EXPECT_NEAR(MathUtils::GetZAngle360({0, 1, 0}, {1, 0, 0}), 270.0f, 1e-3f);
  // A zero vector gives 0 here, whereas GetAngle360 answers 360.
  EXPECT_EQ(MathUtils::GetZAngle360({0, 0, 0}, {1, 0, 0}), 0.0f);

  // Arguments are point, centre, axis and degrees. Relative to the centre the point is (1,0),
  // which turns to (0,1) and lands on (1,2) once the centre is added back.
  ExpectNear(MathUtils::RotateRound({2, 1, 0}, {1, 1, 0}, {0, 0, 1}, 90.0f), {1, 2, 0});
  ExpectNear(MathUtils::RotateRound({2, 1, 0}, {1, 1, 0}, {0, 0, 1}, -90.0f), {1, 0, 0});

  EXPECT_NEAR(MathUtils::EaseInSine(0.0f, 2.0f, 0.0f, 1.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(MathUtils::EaseInSine(0.0f, 2.0f, 0.5f, 1.0f), 2.0f - 2.0f * std::cos(3.14159265f / 4.0f), 1e-5f);
  // The second argument is the change and not the end value: starting at 1 with a change of 2 ends
  // at 3. Halfway through the time, the case above has covered about 0.59 of 2, as the motion
  // starts slowly.
  EXPECT_NEAR(MathUtils::EaseInSine(1.0f, 2.0f, 1.0f, 1.0f), 3.0f, 1e-5f);
}

TEST(BezierTest, PointsAndTangents) {
  Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 0), p3(3, 2, 0);
  ExpectNear(Bezier::BezierCurve3(p0, p1, p2, 0.0f), p0);
  // The weights at 0.5 are 1/4, 1/2, 1/4, so x is 0.5 + 0.5 = 1 and y is 0.5 * 2 = 1.
  ExpectNear(Bezier::BezierCurve3(p0, p1, p2, 0.5f), {1.0f, 1.0f, 0.0f});
  ExpectNear(Bezier::BezierCurve3(p0, p1, p2, 1.0f), p2);
  // With four points the weights are 1/8, 3/8, 3/8, 1/8: x is (3 + 6 + 3) / 8 = 1.5 and y is (6 +
  // 2) / 8 = 1.
  ExpectNear(Bezier::BezierCurve4(p0, p1, p2, p3, 0.5f), {1.5f, 1.0f, 0.0f});
  ExpectNear(Bezier::BezierCurve4(p0, p1, p2, p3, 1.0f), p3);

  // Tangents have unit length. Here the slopes (1,2) and (1,-2) add up to (2,0), which is scaled
  // to (1,0).
  ExpectNear(Bezier::BezierTangent3(p0, p1, p2, 0.5f), {1.0f, 0.0f, 0.0f});
  ExpectNear(Bezier::BezierTangent3(p0, p1, p2, 0.0f), Vector3(1, 2, 0).normalized());
  ExpectNear(Bezier::BezierTangent4(p0, p1, p2, p3, 0.0f), Vector3(1, 2, 0).normalized());
  // All points alike: no direction.
  ExpectNear(Bezier::BezierTangent3(p1, p1, p1, 0.3f), Vector3::zero());
  ExpectNear(Bezier::BezierTangent4(p1, p1, p1, p1, 0.3f), Vector3::zero());
}

TEST(BezierTest, CurvesRunOverTheirTime) {
  BezierCurve bezier;
  // The order is start, end, control, total time, so the middle point of the curve comes third.
  bezier.SetPoint({0, 0, 0}, {4, 0, 0}, {2, 2, 0}, 2.0f);
  EXPECT_FLOAT_EQ(bezier.GetTotalTime(), 2.0f);
  ExpectNear(bezier.GetPoint(1.0f), {2.0f, 1.0f, 0.0f});
  // Times past the end or before the start are held at the end points instead of running on along
  // the curve.
  ExpectNear(bezier.GetPoint(5.0f), {4.0f, 0.0f, 0.0f});
  ExpectNear(bezier.GetPoint(-1.0f), {0.0f, 0.0f, 0.0f});
  bezier.SetPoint({0, 0, 0}, {0, 4, 0}, 1.0f);  // default arc: to the right of the chord
  // The chord's midpoint is (0,2), and the default control point sits 1 to its right for this
  // chord of length 4.
  ExpectNear(bezier.control(), {1.0f, 2.0f, 0.0f});

  CrossCurve cross;
  // Here the middle point comes second, and the curve passes through it at half time. Used as an
  // ordinary control point, (1,3) would give just (1.5,1.5) at 0.4.
  cross.SetPoint({0, 0, 0}, {1, 3, 0}, {4, 0, 0}, 0.8f);
  ExpectNear(cross.GetPoint(0.4f), {1.0f, 3.0f, 0.0f});
  ExpectNear(cross.GetPoint(0.0f), {0.0f, 0.0f, 0.0f});
  ExpectNear(cross.GetPoint(0.8f), {4.0f, 0.0f, 0.0f});

  // With a total time of 0 the elapsed fraction would be 0 / 0, so this case needs its own answer,
  // the end point.
  BezierCurve instant;
  instant.SetPoint({0, 0, 0}, {1, 1, 0}, 0.0f);
  ExpectNear(instant.GetPoint(0.0f), {1.0f, 1.0f, 0.0f});  // no time: already there
}

}  // namespace
}  // namespace Vantor
