/*
 * Moves a node along a TweenPath in simulated frames and compares where it stands with points
 * worked out by hand. The easing is linear throughout, so the share of the path covered equals the
 * share of the time passed.
 */
#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class PathTest : public SceneTest {
 protected:
  static TweenDef Linear(float duration) {
    TweenDef def(duration);
    def.ease = Ease::Linear;
    return def;
  }
};

TEST_F(PathTest, QuadraticCurveIsAtItsBezierPointHalfway) {
  Transform& node = SceneObject::Create("flyer")->transform();
  Vector3 a(0, 0, 0), c(1, 2, 0), b(2, 0, 0);
  Tweens::LocalMovePath(node, TweenPath::Quadratic(a, c, b), Linear(0.6f));
  Step(0.3f);
  EXPECT_NEAR(Vector3::Distance(node.localPosition(), TweenPath::QuadraticPoint(0.5f, a, c, b)), 0.0f, 1e-5f);
  // At t = 0.5 the curve is 0.25a + 0.5c + 0.25b, so x = 0.5 + 0.5 = 1 and y = 1. The plain
  // numbers also check QuadraticPoint, which the line above relies on.
  EXPECT_NEAR(Vector3::Distance(node.localPosition(), Vector3(1, 1, 0)), 0.0f, 1e-5f);
  Step(0.3f);
  EXPECT_EQ(node.localPosition(), b);
}

TEST_F(PathTest, SegmentsShareTheTimeByLengthAndAMissingStartIsWhereTheTargetStands) {
  Transform& node = SceneObject::Create("walker")->transform();
  node.set_position(Vector3(0, 0, 0));
  TweenPath path;
  path.LineTo(Vector3(3, 0, 0)).LineTo(Vector3(3, 1, 0));  // lengths 3 and 1
  Tweens::MovePath(node, path, Linear(1.0f));
  // The whole length is 4. Half the time covers 2, still on the first segment; at 0.875 s it is
  // 3.5, which is 0.5 up the second.
  Step(0.5f);
  EXPECT_NEAR(node.position().x, 2.0f, 1e-5f);
  Step(0.375f);
  EXPECT_NEAR(node.position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(node.position().y, 0.5f, 1e-5f);
}

TEST_F(PathTest, ConstantSpeedCurveCoversEqualLengthsInEqualTimes) {
  Transform& node = SceneObject::Create("flyer")->transform();
  TweenPath path = TweenPath::Quadratic(Vector3(0, 0, 0), Vector3(0, 4, 0), Vector3(4, 4, 0));
  // Without this the node would slow from a speed of 8 at the ends to about 5.7 in the middle, and
  // the step lengths would differ.
  path.constantSpeed = true;
  Tweens::LocalMovePath(node, path, Linear(1.0f));
  Vector3 last = node.localPosition();
  std::vector<float> stepLengths;
  for (int i = 0; i < 10; ++i) {
    Step(0.1f);
    stepLengths.push_back(Vector3::Distance(last, node.localPosition()));
    last = node.localPosition();
  }
  for (float l : stepLengths) EXPECT_NEAR(l, stepLengths[0], 0.02f);
}

}  // namespace
}  // namespace Vantor::platform
