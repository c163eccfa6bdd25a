/*
 * Checks where DoBezierTween puts the control point of its curve and how a flight runs from source
 * to destination. MakeFlight() sets up an object that is its own source. The geometry tests then
 * call CalcControlPos() directly, while the flight test calls Play() and moves time on with
 * Step(), reading the position and the callback counts in between.
 */
#include "ui/DoBezierTween.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::SceneObject;
using platform::Vector3;

// The tolerance absorbs the float rounding left by normalising and scaling.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class DoBezierTweenTest : public platform::SceneTest {
 protected:
  // The tween manager is static, so a tween left running would carry over into the next test.
  ~DoBezierTweenTest() override { platform::TweenManager::Clear(); }

  DoBezierTween* MakeFlight(Vector3 from, Vector3 to) {
    SceneObject* object = SceneObject::Create("trail");
    // The position comes first because this object is also handed over as the source of the
    // flight.
    object->transform().set_position(from);
    auto* flight = object->AddComponent<DoBezierTween>();
    flight->SetSourceSceneObject(object);
    flight->SetDestPosition(to.x, to.y, to.z);
    return flight;
  }
};

TEST_F(DoBezierTweenTest, ControlPointPerMode) {
  // From the origin to (10, 0, 0): M at half way is (5, 0, 0), pushed 0.2 × 10 = 2.
  constexpr float kHalfRoot2 = 0.70710678f;
  struct Case {
    const char* what;
    ControlPosType type;
    float f3;
    Vector3 expected;
  };
  // For the normal cases (5, -5, 0) normalised is (0.7071, -0.7071, 0). Two of that added to M =
  // (5, 0, 0) gives (6.4142, -1.4142, 0), and a negative f3 mirrors y to 1.4142.
  const Case cases[] = {
      {"fixed stays as set", ControlPosType::Fix, 1, {1, 2, 3}},
      {"parabola up", ControlPosType::Parabola, 1, {5, 2, 0}},
      {"parabola with f3 = 0 bends down", ControlPosType::Parabola, 0, {5, -2, 0}},
      // +90° about (0, 0, -1) turns P = (5, 0, 0) to (0, -5, 0); N = M + Q = (5, -5, 0) normalised.
      {"normal with f3 = 0", ControlPosType::Normal, 0, {5 + 2 * kHalfRoot2, -2 * kHalfRoot2, 0}},
      {"normal with f3 < 0", ControlPosType::Normal, -1, {5 + 2 * kHalfRoot2, 2 * kHalfRoot2, 0}},
  };
  for (const Case& c : cases) {
    DoBezierTween* flight = MakeFlight({0, 0, 0}, {10, 0, 0});
    flight->controlPosType = c.type;
    // A value that no computed case yields, so it shows both that the fixed mode keeps it and that
    // the other modes overwrite it.
    flight->controlPos = {1, 2, 3};
    flight->f_param1 = 0.5f;
    flight->f_param2 = 0.2f;
    flight->f_param3 = c.f3;
    flight->CalcControlPos();
    ExpectNear(flight->controlPos, c.expected, c.what);
  }
}

// With no distance there is no direction to push along. Half way between equal points is the point
// itself and the push is 0.2 × 0 = 0, so the result must be (3, 4, 0) and not NaN from normalising
// a zero vector.
TEST_F(DoBezierTweenTest, SourceOnTheDestinationGivesTheSourceAsControlPoint) {
  for (ControlPosType type : {ControlPosType::Parabola, ControlPosType::Normal}) {
    DoBezierTween* flight = MakeFlight({3, 4, 0}, {3, 4, 0});
    flight->controlPosType = type;
    flight->f_param1 = 0.5f;
    flight->f_param2 = 0.2f;
    flight->f_param3 = 1;
    flight->CalcControlPos();
    ExpectNear(flight->controlPos, {3, 4, 0}, type == ControlPosType::Normal ? "normal" : "parabola");
  }
}

TEST_F(DoBezierTweenTest, APlayDuringAFlightChangesNothingAndCallbacksRunOnce) {
  DoBezierTween* flight = MakeFlight({0, 0, 0}, {10, 0, 0});
  flight->controlPos = {5, 0, 0};
  flight->moveTime = 1.0f;
  int first = 0, second = 0;
  flight->AddCompleteCallback([&first] { ++first; });
  flight->AddCompleteCallback([&second] { ++second; });
  flight->Play();
  EXPECT_TRUE(flight->isRunning());
  // A frame of zero length lets the tween get going without using up any of moveTime.
  Step(0.0f);
  Step(0.5f);
  // A straight curve (control on the line) at half time: half way.
  ExpectNear(flight->transform().position(), {5, 0, 0}, "half way");
  flight->Play();
  ExpectNear(flight->transform().position(), {5, 0, 0}, "not reset by a second Play");
  // The time adds up to 1.1 s against a moveTime of 1 s, so the position must stop at the
  // destination and not overshoot.
  Step(0.6f);
  ExpectNear(flight->transform().position(), {10, 0, 0}, "arrived");
  EXPECT_FALSE(flight->isRunning());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  // The callbacks stay registered after a flight, so a second full flight brings both counts to 2.
  flight->Play();
  ExpectNear(flight->transform().position(), {0, 0, 0}, "a new flight starts at the source");
  Step(0.0f);
  Step(1.1f);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace Vantor
