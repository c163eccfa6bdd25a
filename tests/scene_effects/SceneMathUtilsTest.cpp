#include "scene_effects/SceneMathUtils.h"

#include <gtest/gtest.h>

#include "SceneEffectsTestSupport.h"
#include "platform/core/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "scene_effects/EffectTimer.h"

namespace Vantor {
namespace {

using platform::Color;
using platform::Rect;
using platform::Vector2;
using platform::Vector3;

class SceneMathUtilsTest : public SceneEffectsTest {};

TEST_F(SceneMathUtilsTest, ChanceDrawsCoverTheirWholeRanges) {
  platform::Random::InitState(11);
  int certain = 0, never = 0, half = 0, intNever = 0, intAlways = 0, quarter = 0;
  constexpr int kDraws = 10000;
  for (int i = 0; i < kDraws; ++i) {
    certain += SceneMathUtils::getChance(1.0f);
    never += SceneMathUtils::getChance(-0.0001f);
    half += SceneMathUtils::getChance(0.5f);
    intAlways += SceneMathUtils::getChanceInt(100);  // the whole draw stays below 100
    intNever += SceneMathUtils::getChanceInt(-1);
    quarter += SceneMathUtils::getChance(0.5f, 2.0f);
  }
  EXPECT_EQ(certain, kDraws);
  EXPECT_EQ(never, 0);
  EXPECT_EQ(intAlways, kDraws);
  EXPECT_EQ(intNever, 0);
  // Seeded, so these are fixed numbers; the bounds only say they are near a half and a quarter.
  EXPECT_GT(half, 4700);
  EXPECT_LT(half, 5300);
  EXPECT_GT(quarter, 2200);
  EXPECT_LT(quarter, 2800);

  for (int i = 0; i < 1000; ++i) {
    const Vector3 p = SceneMathUtils::getRandomPos(2.0f);
    ASSERT_EQ(p.y, 0.0f);
    ASSERT_LE(std::fabs(p.x), 2.0f);
    ASSERT_LE(std::fabs(p.z), 2.0f);
  }
}

TEST_F(SceneMathUtilsTest, OverlapTests) {
  struct RectCase {
    Rect a, b;
    bool overlap;
  };
  const RectCase rects[] = {
      {Rect(0, 0, 2, 2), Rect(2, 0, 2, 2), true},        // sharing an edge
      {Rect(0, 0, 2, 2), Rect(2, 2, 1, 1), true},        // sharing a corner
      {Rect(0, 0, 2, 2), Rect(2.001f, 0, 1, 1), false},  // a hair apart
      {Rect(0, 0, 4, 4), Rect(1, 1, 1, 1), true},        // one inside the other
      {Rect(0, 0, 2, 2), Rect(0, -3, 2, 2), false},
  };
  for (const RectCase& c : rects) {
    EXPECT_EQ(SceneMathUtils::rectIntersects(c.a, c.b), c.overlap);
    EXPECT_EQ(SceneMathUtils::rectIntersects(c.b, c.a), c.overlap);
  }

  // The rectangle (0, 0)-(2, 2) lies on the ground: its y runs along world z; the circle's height is ignored.
  struct CircleCase {
    Vector3 centre;
    float r;
    bool overlap;
  };
  const CircleCase circles[] = {
      {{1, 50, 1}, 0.0f, true},        // centre inside, no radius
      {{1.9f, 0, 0.1f}, 0.01f, true},  // inside near a corner
      {{3, 0, 1}, 1.0f, true},         // touching the right edge
      {{3, 0, 1}, 0.999f, false},
      {{1, 0, -0.5f}, 0.5f, true},  // touching the near edge (the rectangle's y = world z)
      {{3, 0, 3}, 1.4143f, true},   // the corner (2, 2) lies sqrt 2 away
      {{3, 0, 3}, 1.4141f, false},
  };
  for (const CircleCase& c : circles)
    EXPECT_EQ(SceneMathUtils::circleIntersects(Rect(0, 0, 2, 2), c.centre, c.r), c.overlap)
        << c.centre.x << "," << c.centre.z << " r " << c.r;

  struct BoxCase {
    Vector2 target;
    Vector2 dir;
    float bodyRange;
    bool inside;
  };
  // Centre (0, 0), width 2 (counted in full both ways along dir, strictly), height 2 (half across, inclusive).
  const BoxCase boxes[] = {
      {{1.99f, 0}, {1, 0}, 0, true},      {{2, 0}, {1, 0}, 0, false},        {{-1.99f, 0}, {1, 0}, 0, true},
      {{0, 1}, {1, 0}, 0, true},          {{0, 1.01f}, {1, 0}, 0, false},    {{0, -1}, {5, 0}, 0, true},
      {{2.4f, 1.4f}, {1, 0}, 0.5f, true}, {{1.9f, 0}, {0, 3}, 0, false},      // along y the target is across
      {{0.9f, 1.9f}, {0, 3}, 0, true},    {{5, 5}, {0, 0.000001f}, 0, true},  // a too-short dir: zero
  };
  for (const BoxCase& c : boxes)
    EXPECT_EQ(SceneMathUtils::pointInBoxCheck(c.target, {0, 0}, c.dir, 2, 2, c.bodyRange), c.inside)
        << c.target.x << "," << c.target.y << " dir " << c.dir.x << "," << c.dir.y;
}

TEST_F(SceneMathUtilsTest, DebugBoxesAreTintedPlacedAndGoneAfterHalfASecond) {
  platform::SceneObject* flat = SceneMathUtils::drawCheckBox(Rect(1, 2, 4, 6), Color(1, 0, 0, 1));
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(flat->transform().position(), Vector3(3, 5, 0));
  EXPECT_EQ(flat->transform().localScale(), Vector3(4, 6, 0.2f));
  auto* renderer = flat->GetComponent<platform::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sharedMaterial().GetColor("_TintColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(flat->GetComponent<platform::MeshFilter>()->mesh().triangles().size(), 36u);  // a cube

  platform::SceneObject* turned =
      SceneMathUtils::drawCheckBox(Vector3(1, 0, 2), Vector3(1, 0, 0), 2, 3, 0.1f, Color(0, 1, 0, 1));
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(turned->transform().localScale(), Vector3(2, 0.2f, 3));  // never lower than 0.2
  EXPECT_EQ(turned->transform().position(), Vector3(1, 0, 2));
  const Vector3 forward = turned->transform().forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

  platform::Ref<platform::SceneObject> first(flat), second(turned);
  Step(0.2f, 2);
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  Step(0.2f);  // 0.6 s in all
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST_F(SceneMathUtilsTest, EffectTimerRemovesItsObject) {
  auto* object = platform::SceneObject::Create("spark");
  object->AddComponent<EffectTimer>()->timer = 1.0f;
  platform::Ref<platform::SceneObject> ref(object);
  Step(0.25f, 3);
  EXPECT_TRUE(ref);
  Step(0.25f);  // exactly 0 left: removed
  EXPECT_FALSE(ref);
}

TEST_F(SceneMathUtilsTest, MissingTemplateIsLoggedAndGivesNone) {
  platform::BuiltinResources::SetRoot(std::filesystem::temp_directory_path() / "vantor-no-resources");
  EXPECT_EQ(SceneMathUtils::drawCheckBox(Rect(0, 0, 1, 1), Color(1, 1, 1, 1)), nullptr);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "SceneMathUtils.drawCheckBox: no template Prefabs/noneBox"));
}

}  // namespace
}  // namespace Vantor
