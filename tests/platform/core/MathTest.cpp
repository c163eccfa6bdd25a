/*
 * Checks the math types with values small enough to work out by hand: scalar helpers, vectors,
 * rotations, matrices, colors, rectangles and boxes. Rotations are mostly judged by where they
 * send an axis or by comparing whole quaternions, since different angles can describe the same
 * turn. Results that gather float error go through the two ExpectNear helpers, and the others use
 * the types' own equality or the float macros.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {
namespace {

// The tolerance is absolute and applies to each component separately, so larger coordinates need a
// wider one passed in.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Walks the flat storage, which is column by column: entry 13 is row 1 of column 3.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "entry " << i;
}

TEST(MathfTest, RoundsHalfToEvenAndConvertsSafely) {
  struct Case {
    float value;
    int32_t round;
  };
  // Ties go to the even neighbor: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. Adding a half
  // and flooring would give 3 for the first.
  for (Case c : {Case{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-0.5f, 0}, {0.5f, 0}, {1.4999f, 1}, {-1.6f, -2}}) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
  }
  EXPECT_EQ(Mathf::TruncToInt(-3.9f), -3);
  EXPECT_EQ(Mathf::TruncToInt(3.9f), 3);
  // NaN, infinity and values outside the range share one result, the smallest int32. A bare C++
  // cast of these is undefined, and 3e9 is above the limit of 2147483647.
  EXPECT_EQ(Mathf::TruncToInt(std::numeric_limits<float>::quiet_NaN()), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Mathf::TruncToInt(3e9f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Mathf::TruncToInt(-Mathf::Infinity), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
  // Too large for 32 bits but exact in a double, so no digit may be lost.
  EXPECT_EQ(Mathf::TruncToLong(1767225600000.0), 1767225600000LL);
}

TEST(MathfTest, AnglesAndSteps) {
  // The difference is the shorter signed turn: 350 - 10 is 340, which is the same as -20. A half
  // turn comes out as +180, and 540 first loses a full turn.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
  // Goes the short way, 350 + 20 * 0.5, and does not wrap the result, so 360 is expected and not
  // 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  // The step of 3 would pass the target, so the result stops exactly on 10.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // Unlike fmod, which would keep the sign and give -1, the result lies within the length.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
  // Climbs to 2 and then turns back: 3 is one past the top, so 2 - 1 = 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::Clamp(5, 0, 1), 1);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  // The fraction is held to at most 1 here, while the unclamped form goes on to 2 + 2 * 1.5 = 5.
  EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // Equal ends would divide by zero; the answer is 0 instead.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  // Zero counts as positive, so the sign cannot be used to detect zero.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(VectorTest, LengthsAnglesAndSteps) {
  EXPECT_EQ(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0));
  // A vector this short has no dependable direction and becomes zero instead of being scaled up to
  // length 1.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90);
  // A zero vector has no angle to measure; 0 is given in place of NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.25f), Vector3(2.5f, 5, 7.5f));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2), Vector3(10, 20, 30));
  // The way is 5 long, so a step of 2.5 ends at its middle; the step of 9 below stops at the
  // target.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), Vector3(1.5f, 2, 0));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 9), Vector3(3, 4, 0));
  // The length of the axis does not matter: 15 / 25 * 5 = 3.
  EXPECT_EQ(Vector3::Project({2, 3, 0}, {0, 5, 0}), Vector3(0, 3, 0));
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::ClampMagnitude({6, 8, 0}, 5), Vector3(3, 4, 0));
  // Vector equality has a small tolerance: a gap of about 1e-6 passes and 1e-3 does not. The
  // EXPECT_EQ checks on vectors here rely on it.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));

  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90);
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  // Both halves go to the even neighbor, as in RoundToInt.
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
  EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5);
  EXPECT_FLOAT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10);
}

TEST(QuaternionTest, EulerTurnsZThenXThenY) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // Z first turns up to left, then Y turns left to forward; the other order would leave it left.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward());
  // X first turns forward to down, which Y keeps.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down());
  // In a product the right-hand rotation acts first, so Z stands last and Y first.
  EXPECT_EQ(Quaternion::Euler(10, 20, 30),
            Quaternion::Euler(0, 20, 0) * Quaternion::Euler(10, 0, 0) * Quaternion::Euler(0, 0, 30));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back within one turn: -30 as 330 and 370 as 10. With X at 90 or 270, Y and Z turn
  // about the same line, and the whole turn is reported in Y.
  for (Case c : {Case{{30, 45, 60}, {30, 45, 60}},
                 {{-30, 200, 10}, {330, 200, 10}},
                 {{10, -20, 370}, {10, 340, 10}},
                 {{0, 0, 0}, {0, 0, 0}},
                 {{90, 30, 0}, {90, 30, 0}},
                 {{270, 0, 0}, {270, 0, 0}}}) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    // Wider than the default tolerance, because near the poles a tiny error in the quaternion
    // becomes a much larger one in the angles.
    ExpectNear(e, c.out, 2e-3f);
    EXPECT_EQ(Quaternion::Euler(e), Quaternion::Euler(c.in));
  }
  // Beyond the pole the same rotation comes back with the equivalent angles.
  EXPECT_EQ(Quaternion::Euler(Quaternion::Euler(120, 10, 20).eulerAngles()), Quaternion::Euler(120, 10, 20));
}

TEST(QuaternionTest, AxesInversesAndInterpolation) {
  Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
  EXPECT_EQ(yaw, Quaternion::Euler(0, 90, 0));
  EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::identity(), yaw), 90);
  EXPECT_EQ(Quaternion::Inverse(yaw) * yaw, Quaternion::identity());
  ExpectNear(Quaternion::Inverse(yaw) * Vector3::right(), Vector3::forward());
  EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), yaw, 0.5f), Quaternion::Euler(0, 45, 0));
  // Halfway, a normalized linear blend and the spherical one agree by symmetry; at a fraction such
  // as 0.25 they would differ.
  EXPECT_EQ(Quaternion::Lerp(Quaternion::identity(), yaw, 0.5f), Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), yaw, 30), Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::right()), yaw);
  // Looking straight down is parallel to the up axis, which then cannot settle the roll, so
  // another up direction is given.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::down(), Vector3::forward()), Quaternion::Euler(90, 0, 0));
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
  // Opposite directions have a zero cross product and no single turning axis. Only the place where
  // up lands is checked, since several rotations would do.
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
}

TEST(MatrixTest, TrsMovesPointsAsHandComputed) {
  Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // Scale (1,0,0) to (2,0,0), turn about up to (0,0,-2), move by (1,2,3).
  ExpectNear(trs.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1});
  ExpectNear(trs.MultiplyPoint({1, 0, 0}), {1, 2, 1});
  // A direction is scaled and turned but not moved, so the (1, 2, 3) is missing from the result.
  ExpectNear(trs.MultiplyVector({1, 0, 0}), {0, 0, -2});
  EXPECT_FLOAT_EQ(trs.m[12], 1);  // column-major: translation in the last column
  // Row first, then column: this is m[13], the Y of the translation.
  EXPECT_FLOAT_EQ(trs(1, 3), 2);
  EXPECT_EQ(trs.GetPosition(), Vector3(1, 2, 3));
  ExpectNear(trs.lossyScale(), {2, 2, 2});
  EXPECT_EQ(trs.rotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24);
  ExpectNear(Matrix4x4::Translate({1, 0, 0}) * Matrix4x4::Scale({2, 2, 2}), Matrix4x4::TRS({1, 0, 0}, {}, {2, 2, 2}));
}

TEST(MatrixTest, InverseRoundTrips) {
  Matrix4x4 trs = Matrix4x4::TRS({-4.85f, 5.75f, 10}, Quaternion::Euler(30, 45, 60), {1.5f, 0.5f, 2});
  Matrix4x4 inverse = trs.inverse();
  ExpectNear(trs * inverse, Matrix4x4::identity());
  ExpectNear(inverse * trs, Matrix4x4::identity());
  Vector3 p(3, -2, 7);
  // The point goes through two float transforms, so the tolerance is ten times the default.
  ExpectNear(inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p, 1e-4f);
  ExpectNear(trs.inverse().inverse(), trs, 1e-4f);
  // Flattening Y makes the determinant 0. There is no inverse, and the zero matrix signals that
  // instead of infinities.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
  ExpectNear(trs.transpose().transpose(), trs);

  Matrix4x4 perspective = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
  ExpectNear(perspective * perspective.inverse(), Matrix4x4::identity(), 1e-4f);
  Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
  // The view looks along negative Z: the near plane at z = -0.1 maps to -1 and the far plane at
  // -100 to 1.
  ExpectNear(ortho.MultiplyPoint({2, 1, -0.1f}), {1, 1, -1});
  ExpectNear(ortho.MultiplyPoint({-2, -1, -100}), {-1, -1, 1});
}

TEST(ColorRectBoundsTest, ConversionsAndContainment) {
  // Channels are clamped to 0..1 before scaling, and 0.5 * 255 = 127.5 rounds to 128.
  EXPECT_EQ(Color32::FromColor({0.5f, 1.5f, -1, 1}), Color32(128, 255, 0, 255));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  // Blending bytes drops the fraction, so the same 127.5 ends as 127 here.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(127, 50, 5, 127));
  EXPECT_EQ(Color32(255, 0, 51, 255).ToColor(), Color(1, 0, 0.2f, 1));

  Rect r(1, 2, 3, 4);
  // The lower edges are inside and the upper ones outside: X covers 1 up to but not including 4.
  // Rectangles that merely touch at 4 therefore do not overlap.
  EXPECT_TRUE(r.Contains({1, 2}));
  EXPECT_FALSE(r.Contains({4, 2}));
  EXPECT_EQ(r.center(), Vector2(2.5f, 4));
  EXPECT_TRUE(r.Overlaps(Rect(3.5f, 5, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1)));

  // Built from a center and a full size, so it reaches from -1 to 1. Its upper faces are inside,
  // unlike those of a Rect.
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.max(), Vector3(3, 1, 1));
  // X now runs from -1 to 3, which moves the center to 1.
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  // The other box starts at x = 3, just where this one ends, and touching counts.
  EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
  // The nearest point is (3, 0, 0), two away, so the square is 4.
  EXPECT_FLOAT_EQ(b.SqrDistance({5, 0, 0}), 4);
}

}  // namespace
}  // namespace Vantor::platform
