/*
 * Checks tween helpers by stepping a scene to chosen moments and comparing transforms with values
 * worked out by hand. Each test makes its tweens, sets their eases, and then calls StartTweens,
 * whose zero-length step lets them read their start values; only the steps after it move anything.
 * Path and shake helpers are also called directly, which separates their arithmetic from the
 * playback. The renderer and material types supply just the bounds and texture offsets that the
 * helpers read or write.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/TweenUtils.h"
#include "platform/core/Mathf.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Bounds;
using platform::Ease;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// Compares each component with an absolute tolerance, since positions built up over several steps
// carry float rounding.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Stand-ins with the shape of a sprite renderer and of a mesh renderer's material.
class BoxRenderer : public platform::Component {
 public:
  Bounds localBounds() const { return Bounds({0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f}); }  // centred pivot
};
// Names stay unique because SetTextureOffset overwrites a match before it would append. Reading an
// unknown name gives a default Vector2 and adds no entry.
struct OffsetMaterial {
  std::vector<std::pair<std::string, Vector2>> offsets;
  Vector2 GetTextureOffset(std::string_view name) const {
    for (const auto& [key, v] : offsets)
      if (key == name) return v;
    return {};
  }
  void SetTextureOffset(std::string_view name, Vector2 v) {
    for (auto& [key, value] : offsets)
      if (key == name) {
        value = v;
        return;
      }
    offsets.emplace_back(std::string(name), v);
  }
};
class MaskRenderer : public platform::Component {
 public:
  // Returned by reference, so what a tween writes is what the test reads back.
  OffsetMaterial& material() { return material_; }

 private:
  OffsetMaterial material_;
};

class TweenUtilsTest : public platform::SceneTest {
 protected:
  // Runs before the base class is torn down, so tweens a test left unfinished are dropped first
  // and cannot carry over into the next test.
  ~TweenUtilsTest() override { platform::TweenManager::Clear(); }
  // The first step starts a tween (reads its start); later steps move it.
  void StartTweens() { Step(0.0f); }
};

TEST_F(TweenUtilsTest, BezierMoveIsAtTheCurvesMidpointAtHalfTime) {
  Vector3 start(0.0f, 0.0f, 0.0f), end(4.0f, 0.0f, 0.0f);
  // d = (4, 0, 0): the control point sits at the centre share of the way, curveHeight to the side (d.y, -d.x).
  ExpectNear(TweenUtils::BezierControlPoint(start, end, 2.0f, 0.5f), {2.0f, -2.0f, 0.0f});
  // A quarter of the chord is (1, 0, 0), and the side direction (0, -1) times height 1 gives (1,
  // -1, 0).
  ExpectNear(TweenUtils::BezierControlPoint(start, end, 1.0f, 0.25f), {1.0f, -1.0f, 0.0f});
  // A chord of zero length has no direction to normalise, so the result must be the start itself.
  ExpectNear(TweenUtils::BezierControlPoint(start, start, 3.0f, 0.5f), start);  // no chord, no side offset

  auto* flyer = SceneObject::Create("flyer");
  auto* parent = SceneObject::Create("parent");
  parent->transform().set_position({10.0f, 0.0f, 0.0f});
  auto* local = SceneObject::Create("local");
  local->transform().SetParent(&parent->transform(), false);

  bool done = false;
  auto world = TweenUtils::DoBezierMove(flyer->transform(), start, end, 2.0f, 1.0f, 0.5f);
  // With a linear ease half the time is also half the curve, which the expected midpoints rely on.
  world->SetEase(Ease::Linear);
  TweenUtils::SetCompleteAction(world, [&done] { done = true; });
  TweenUtils::DoLocalBezierMove(local->transform(), start, end, 1.0f, 1.0f, 0.25f)->SetEase(Ease::Linear);
  StartTweens();
  Step(0.5f);
  // B(0.5) = (start + 2 control + end) / 4.
  ExpectNear(flyer->transform().position(), {2.0f, -1.0f, 0.0f});
  // The control point is (1, -1, 0), so the midpoint is (2 + 4) / 4 = 1.5 and -2 / 4 = -0.5. The
  // parent at x = 10 turns the local 1.5 into 11.5 in the world.
  ExpectNear(local->transform().localPosition(), {1.5f, -0.5f, 0.0f});
  ExpectNear(local->transform().position(), {11.5f, -0.5f, 0.0f});
  EXPECT_FALSE(done);
  Step(0.5f);
  ExpectNear(flyer->transform().position(), end);
  EXPECT_TRUE(done);
}

TEST_F(TweenUtilsTest, BezierWithControlFollowsTheTimerThroughItsEase) {
  auto* flyer = SceneObject::Create("flyer");
  Vector3 s(0, 0, 0), c(0, 4, 0), e(4, 4, 0);
  // The ease bends the timer and not the path: after 1 of 2 seconds it gives 0.5 * 0.5 = 0.25, and
  // the curve at 0.25 is (0.25, 1.75, 0).
  TweenUtils::DoBezierMoveWithControl(flyer->transform(), s, e, c, 2.0f)->SetEase(Ease::InQuad);
  StartTweens();
  Step(1.0f);
  // In-quad at half time: a quarter of the timer.
  ExpectNear(flyer->transform().position(), TweenUtils::GetBezierPoint(0.25f, s, c, e));
  // A zero fly time lands at the end at once instead of dividing by zero.
  auto* instant = SceneObject::Create("instant");
  TweenUtils::DoBezierMoveWithControl(instant->transform(), s, e, c, 0.0f);
  StartTweens();
  Step(0.1f);
  ExpectNear(instant->transform().position(), e);
}

TEST_F(TweenUtilsTest, ShakeSwingsShrinkAndAlternateAndEndLevel) {
  std::vector<float> angles = TweenUtils::ShakeAngles(1.0f, 5, 7.0f, 1.0f);
  ASSERT_EQ(angles.size(), 5u);
  // Swing i has size 7 * (1 - i / 5) with alternating sign. The last would be 1.4 but is set to 0,
  // so that the object ends level.
  const float expected[] = {7.0f, -5.6f, 4.2f, -2.8f, 0.0f};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(angles[i], expected[i], 1e-5f);
  EXPECT_NEAR(TweenUtils::ShakeAngles(1.0f, 5, 7.0f, -1.0f)[0], -7.0f, 1e-5f);
  EXPECT_EQ(TweenUtils::ShakeAngles(0.1f, 5, 7.0f, 1.0f).size(), 3u);  // 0.1 / 0.033: three swings fit
  // Too short for even one swing, yet the list still holds the level angle and is not empty.
  EXPECT_EQ(TweenUtils::ShakeAngles(0.01f, 5, 7.0f, 1.0f), std::vector<float>{0.0f});

  auto* icon = SceneObject::Create("icon");
  bool done = false;
  // Five swings share one second, so each takes 0.2 s and the steps below land on the ends of
  // swings.
  TweenUtils::SetCompleteAction(TweenUtils::DoShake(icon->transform(), 1.0f, 5, 7.0f, 1.0f), [&done] { done = true; });
  StartTweens();
  Step(0.2f);
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 7.0f, 1e-3f);
  Step(0.2f);
  // Euler angles read back in the range from 0 to 360, so -5.6 appears as 354.4.
  EXPECT_NEAR(icon->transform().localEulerAngles().z, 360.0f - 5.6f, 1e-3f);
  Step(0.6f);
  EXPECT_TRUE(done);
  // DeltaAngle treats 0 and 360 as the same angle; a plain comparison could fail on a value just
  // below 360.
  EXPECT_NEAR(platform::Mathf::DeltaAngle(0.0f, icon->transform().localEulerAngles().z), 0.0f, 1e-3f);
}

TEST_F(TweenUtilsTest, SpriteScalesAboutItsAnchorAndMovesByTheOffset) {
  auto* object = SceneObject::Create("icon");
  auto* sprite = object->AddComponent<BoxRenderer>();
  object->transform().set_localPosition({1.0f, 1.0f, 0.0f});
  // Bottom centre of a 2 x 4 box around the pivot: local (0, -2).
  auto squash = TweenUtils::DoScale(*sprite, {0.5f, 0.0f}, {1.1f, 0.5f}, 0.2f, {0.0f, -0.1f});
  // The second part has to work from the squashed state. From y = -0.1 it regains 1 for the height
  // and 0.1 for the offset and ends at 1; an end fixed now, at full scale, would be 1.1.
  auto back = TweenUtils::DoScale(*sprite, {0.5f, 0.0f}, {1.0f, 1.0f}, 0.2f, {0.0f, 0.1f});
  auto sequence = TweenUtils::DoSequence({squash, back});
  squash->SetEase(Ease::Linear);
  back->SetEase(Ease::Linear);
  StartTweens();
  Step(0.2f);
  ExpectNear(object->transform().localScale(), {1.1f, 0.5f, 1.0f});
  // The bottom edge stays at y = 1 - 2 (plus the offset), so the centre drops by half the height lost.
  ExpectNear(object->transform().localPosition(), {1.0f, 1.0f - 1.0f - 0.1f, 0.0f});
  Step(0.1f);
  // Halfway back the scale lies midway between (1.1, 0.5) and (1, 1); z stays 1 throughout.
  ExpectNear(object->transform().localScale(), {1.05f, 0.75f, 1.0f});
  Step(0.1f);
  ExpectNear(object->transform().localScale(), {1.0f, 1.0f, 1.0f});
  ExpectNear(object->transform().localPosition(), {1.0f, 1.0f, 0.0f});
  EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenUtilsTest, MovesScalesOffsetsKillsAndTheMask) {
  auto* a = SceneObject::Create("a");
  a->transform().set_localPosition({1.0f, 0.0f, 0.0f});
  auto offset = TweenUtils::DoLocalMoveOffset(a->transform(), 0.0f, 2.0f, 0.0f, 0.5f);
  // Moves only the starting point: the tween still ends at x = 1, y = 2.
  a->transform().set_localPosition({5.0f, 0.0f, 0.0f});  // the end was fixed when the tween was made
  TweenUtils::DoScale(a->transform(), 2.0f, 3.0f, 1.0f, 0.5f);
  auto* b = SceneObject::Create("b");
  TweenUtils::DoMove(b->transform(), 3.0f, 0.0f, 0.0f, 1.0f);
  auto* mask = SceneObject::Create("mask")->AddComponent<MaskRenderer>();
  // Only y is animated, from 0 to 1. The x of 0.3 must survive, and the earlier y of 0.9 is
  // replaced by the tween's own start, giving 0.5 at half time.
  mask->material().SetTextureOffset(TweenUtils::kMainTex, {0.3f, 0.9f});
  TweenUtils::DoPandavfxMask(*mask, 0.0f, 1.0f, 1.0f)->SetEase(Ease::Linear);
  // A null tween is handed back as null, so calls can be chained without a check.
  EXPECT_EQ(TweenUtils::SetCompleteAction(nullptr, [] {}), nullptr);

  StartTweens();
  Step(0.5f);
  ExpectNear(a->transform().localPosition(), {1.0f, 2.0f, 0.0f});
  ExpectNear(a->transform().localScale(), {2.0f, 3.0f, 1.0f});
  EXPECT_FALSE(offset->IsActive());
  Vector2 half = mask->material().GetTextureOffset(TweenUtils::kMainTex);
  EXPECT_FLOAT_EQ(half.x, 0.3f);
  EXPECT_NEAR(half.y, 0.5f, 1e-5f);

  // The move is only half done, so passing true jumps it to its end before it is removed. The
  // return value counts the tweens killed, hence 0 for the second call.
  EXPECT_EQ(TweenUtils::DoKill(b->transform(), true), 1);
  ExpectNear(b->transform().position(), {3.0f, 0.0f, 0.0f});
  EXPECT_EQ(TweenUtils::DoKill(b->transform()), 0);
}

}  // namespace
}  // namespace Vantor
