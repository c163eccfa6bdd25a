/*
 * Checks turning a vector about an axis, signed angles in the ground and upright planes, and the
 * name path from an ancestor down to a descendant. Exact comparison is kept for results that must
 * carry no rounding, such as half turns and zero vectors; the others allow a small tolerance. Only
 * the path test builds scene objects, while the rest pass plain vectors.
 */
#include "scene_effects/TransformUtils.h"

#include <gtest/gtest.h>

#include "SceneEffectsTestSupport.h"
#include "platform/scene/Transform.h"

namespace Vantor {
namespace {

using platform::Vector3;

class TransformUtilsTest : public SceneEffectsTest {};

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(TransformUtilsTest, TurnsAboutAnAxis) {
  // A half turn is exact whatever the axis: only x and z change sign.
  for (Vector3 axis : {Vector3::up(), Vector3::right(), Vector3(1, 1, 0), Vector3::zero()}) {
    // The axis plays no part at 180 degrees: even the zero axis gives (-1, 2, -3), where a
    // geometric half turn about right would give (1, -2, -3).
    for (float angle : {180.0f, -180.0f}) {
      const Vector3 turned = TransformUtils::rotateByAngle(angle, {1, 2, 3}, axis);
      EXPECT_EQ(turned.x, -1.0f);
      EXPECT_EQ(turned.y, 2.0f);
      EXPECT_EQ(turned.z, -3.0f);
    }
    const Vector3 same = TransformUtils::rotateByAngle(0.0f, {1, 2, 3}, axis);
    EXPECT_EQ(same.x, 1.0f);
    EXPECT_EQ(same.y, 2.0f);
    EXPECT_EQ(same.z, 3.0f);
  }
  // A quarter turn about up takes forward to right and right to back.
  ExpectNear(TransformUtils::rotateByAngle(90, {0, 0, 1}, Vector3::up()), {1, 0, 0});
  ExpectNear(TransformUtils::rotateByAngle(90, {1, 0, 0}, Vector3::up()), {0, 0, -1});
  ExpectNear(TransformUtils::rotateByAngle(-90, {0, 1, 0}, Vector3::forward()), {1, 0, 0});
}

TEST_F(TransformUtilsTest, SignedAnglesOnTheGround) {
  struct Case {
    Vector3 dir;
    float yaw;
  };
  // The angle runs from forward towards right and ignores height, so (-1, 5, 1) gives -45. A
  // direction with no ground part, such as (0, 3, 0), gives 0.
  const Case cases[] = {
      {{1, 0, 1}, 45},   {{-1, 5, 1}, -45}, {{1, 0, 0}, 90}, {{0, 0, -1}, -180},  // x = 0 counts as negative
      {{2, 0, -2}, 135}, {{0, 3, 0}, 0},    {{0, 0, 4}, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TransformUtils::getAngleFromToAxixsY(c.dir), c.yaw, 1e-3f) << c.dir.x << "," << c.dir.z;

  // The same rule in the x-y plane, measured from up with z ignored: (-1, 0, 5) gives -90.
  const Case upright[] = {{{1, 1, 0}, 45}, {{-1, 0, 5}, -90}, {{0, -1, 0}, -180}, {{3, 0, 0}, 90}};
  for (const Case& c : upright) EXPECT_NEAR(TransformUtils::getAngleFromToAxixsZ(c.dir), c.yaw, 1e-3f);

  // The first argument supplies only a yaw, and its length does not scale the result: (5, 0, 0)
  // means 90 degrees and takes forward to a unit right. A zero direction returns zero, not the
  // second vector unchanged.
  EXPECT_EQ(TransformUtils::rotateAxixsY(Vector3::zero(), {1, 2, 3}), Vector3::zero());
  ExpectNear(TransformUtils::rotateAxixsY({5, 0, 0}, {0, 0, 1}), {1, 0, 0});
  ExpectNear(TransformUtils::rotateAxixsY({0, 0, -2}, {1, 2, 3}), {-1, 2, -3});
}

TEST_F(TransformUtilsTest, RelativePathBelowAnAncestor) {
  auto make = [](const char* name, platform::SceneObject* parent) {
    auto* object = platform::SceneObject::Create(name);
    if (parent != nullptr) object->transform().SetParent(&parent->transform(), false);
    return object;
  };
  auto* root = make("root", nullptr);
  auto* a = make("a", root);
  auto* b = make("b", a);
  auto* c = make("c", b);
  auto* other = make("other", nullptr);
  struct Case {
    const platform::Transform* from;
    const platform::Transform* above;
    const char* path;
  };
  // The path leaves out the ancestor and ends with the starting object's own name. The same
  // object, a reversed pair, unrelated trees and null all give an empty string, so a caller cannot
  // tell these cases apart.
  const Case cases[] = {
      {&c->transform(), &root->transform(), "a/b/c"},
      {&b->transform(), &a->transform(), "b"},
      {&c->transform(), &c->transform(), ""},
      {&root->transform(), &c->transform(), ""},
      {&c->transform(), &other->transform(), ""},
      {&c->transform(), nullptr, ""},
      {nullptr, &root->transform(), ""},
  };
  for (const Case& k : cases) EXPECT_EQ(TransformUtils::GetRelativePath(k.from, k.above), k.path);
}

}  // namespace
}  // namespace Vantor
