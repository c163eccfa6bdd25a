/*
 * Drives the plane views through a flight without flying one: the tests hand each view a phase, a
 * time and a position and read back the scale, bank, shadow, sound or animation. The formulas are
 * first checked alone as static functions over tables of numbers. The fixture tests then check
 * that the views apply the same numbers to their nodes. Skeleton and templates are small texts
 * registered by the fixture, so clip lengths and node names are known here. Several tests feed
 * steps to one view in sequence, and where the bank or the idle time builds up, their order is
 * part of the expected result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GemstoneEventType.h"
#include "board/GemstoneState.h"
#include "foundation/RandomUtils.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/SkeletonData.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/PlainViews.h"
#include "presentation/PlaneDisplayModel.h"
#include "specials/FlyThiefFlyController.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector3;

// A flight controller that only reports the phase it is told to.
class PhaseOnly : public IPlaneFlyController {
 public:
  void DoFly(Gemstone*, Gemstone*, float) override {}
  void DoFly(Gemstone*, Vector3, float) override {}
  void ChangeTarget(Gemstone*) override {}
  void ChangeTarget(Vector3) override {}
  // Every phase except None counts as flying, Landed included.
  bool IsFlying() const override { return state != PlaneFlyState::None; }
  void Update(float) override {}
  bool CanChangeTarget() const override { return true; }
  int32_t GetTargetInstanceId() const override { return 0; }
  PlaneFlyState GetState() const override { return state; }
  // Public so that a test can set the phase directly between two calls to OnFlying.
  PlaneFlyState state = PlaneFlyState::None;
};

// A real controller held at a chosen phase and time.
class HeldFlight : public FlyThiefFlyController {
 public:
  // Writes the inherited flight fields directly, so no target or Update is needed to reach a
  // phase. The total time matters because it is not among the arguments of OnFlying; only the
  // controller holds it.
  void Hold(PlaneFlyState state, float elapsed, float total) {
    flyState = state;
    currentTargetFlyTime = elapsed;
    flyTotalTime = total;
  }
};

class PlaneViewsTest : public ViewTest {
 protected:
  PlaneViewsTest() {
    board = platform::SceneObject::Create("board");
    // The template below names this skeleton, so the two must agree on "PlaneSkeleton". The birth
    // clip "shengcheng" lasts 0.5 s, which the test of the birth relies on when it steps past it.
    platform::AnimationLibrary::AddSkeleton("PlaneSkeleton", platform::SkeletonData::Parse(R"({"animations": [
        {"name": "shengcheng", "duration": 0.5}, {"name": "idle_loop", "duration": 1.0}, {"name": "idle", "duration": 0.5},
        {"name": "xiajiang", "duration": 0.3}, {"name": "qifei_01", "duration": 0.2}, {"name": "qifei_02", "duration": 1.0}]})",
                                                                                        "plane skeleton"));
    // The variables entry "skeleton" points at the SkeletonAnimation on the child "body", so the
    // view can get its skeleton by key and not by node path.
    texts[ViewAssets::PieceTemplateKey("TestPlane")] = R"({"name": "TestPlane",
        "components": [{"type": "VariablesComponent", "fields": {"keys": ["skeleton"],
                        "values": [{"ref": "body", "component": "SkeletonAnimation"}]}}],
        "children": [{"name": "body", "components": [{"type": "SkeletonAnimation", "fields": {"skeletonData": "PlaneSkeleton"}}]}]})";
  }

  // Every tile gets the same TestPlane template, so a difference between two planes made here
  // comes from the tile and not from the content. The model is set before initDisplay, as the
  // display is built for it.
  FlyThiefDisplayModel* MakePlane(int32_t tile) {
    Gemstone* plane = MakeViewPiece(GT::Plane, tile);
    plane->transform().SetParent(&board->transform(), false);
    plane->set_DisplayModel(std::make_unique<FlyThiefDisplayModel>());
    plane->initDisplay("TestPlane", ViewAssets::PieceTemplateKey("TestPlane"), 1.0f);
    return dynamic_cast<FlyThiefDisplayModel*>(plane->DisplayModel());
  }
  // The plant's template has no skeleton, only the nested nodes and the shadow that this view
  // moves itself. Its text is registered before initDisplay asks for it by key.
  PlantDisplayModel* MakePlant() {
    texts[ViewAssets::PieceTemplateKey("TestPlant")] = R"({"name": "TestPlant",
        "children": [{"name": "animation", "children": [{"name": "all"}]}, {"name": "shadow"}]})";
    Gemstone* plane = MakeViewPiece(GT::Plane, 10);
    plane->transform().SetParent(&board->transform(), false);
    plane->set_DisplayModel(std::make_unique<PlantDisplayModel>());
    plane->initDisplay("TestPlant", ViewAssets::PieceTemplateKey("TestPlant"), 1.0f);
    return dynamic_cast<PlantDisplayModel*>(plane->DisplayModel());
  }
  // Reads track 0 and marks a looping entry with " loop", so a clip played once and the same clip
  // looping compare as different. An idle track gives an empty string.
  static std::string Playing(FlyThiefDisplayModel* view) {
    auto entry = view->Skeleton()->state().GetCurrent(0);
    return entry ? entry->animationName() + (entry->loop() ? " loop" : "") : std::string();
  }

  platform::SceneObject* board = nullptr;
};

// The rows follow 1 + scaleValue * percent on take-off, 1 + scaleValue in flight and the smaller
// of that and 2 - percent on landing. The shrink therefore starts at 1 - scaleValue: at 0.8 of the
// landing for the thief, but already at 0.6 for the plant, which at 0.75 is down to 2 - 0.75 =
// 1.25.
TEST(PlaneLooksTest, TheSeatGrowsOverTheTakeOffAndShrinksBackOverTheLanding) {
  struct Case {
    PlaneFlyState state;
    float statePercent;
    float scaleValue;
    float scale;
  };
  const Case cases[] = {
      // the thief (0.2)
      {PlaneFlyState::TakeOff, 0.0f, 0.2f, 1.0f},
      {PlaneFlyState::TakeOff, 0.5f, 0.2f, 1.1f},
      {PlaneFlyState::TakeOff, 1.0f, 0.2f, 1.2f},
      {PlaneFlyState::Flying, 0.3f, 0.2f, 1.2f},
      {PlaneFlyState::Landing, 0.0f, 0.2f, 1.2f},   // 2 - 0 is above the grown size
      {PlaneFlyState::Landing, 0.8f, 0.2f, 1.2f},   // 2 - 0.8 meets it
      {PlaneFlyState::Landing, 0.9f, 0.2f, 1.1f},
      {PlaneFlyState::Landing, 1.0f, 0.2f, 1.0f},
      // the older plant (0.4)
      {PlaneFlyState::TakeOff, 0.25f, 0.4f, 1.1f},
      {PlaneFlyState::Flying, 0.9f, 0.4f, 1.4f},
      {PlaneFlyState::Landing, 0.5f, 0.4f, 1.4f},
      {PlaneFlyState::Landing, 0.75f, 0.4f, 1.25f},
      // outside a flight
      {PlaneFlyState::None, 0.5f, 0.2f, 1.0f},
      {PlaneFlyState::Landed, 1.0f, 0.4f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + " at " + std::to_string(c.statePercent) + " s " +
                 std::to_string(c.scaleValue));
    EXPECT_NEAR(PlaneLooks::SeatScale(c.state, c.statePercent, c.scaleValue), c.scale, 1e-5f);
  }
}

// One product serves two purposes. In mid flight dx * 20 / 2, or dx * -15 / 2 for a negative dx,
// is added to the angle, so a step either way raises it; the sum is held between -10 and 15. Near
// the end the same product is the share k taken off the angle: 0.04 gives 0.4 and leaves 6 of 10,
// and a k above 1 leaves zero instead of turning the bank over.
TEST(PlaneLooksTest, TheBankFollowsTheStepWithinItsLimitsAndDecaysAtTheEnd) {
  struct Case {
    float angle;
    float dx;
    float elapsed;
    float tilt;
  };
  // Flights of 1 s; the bank starts after 0.2 s and decays in the last 0.1 s.
  const Case cases[] = {
      {0.0f, 0.4f, 0.5f, 4.0f},     // 0.4 * 20 / 2
      {0.0f, -0.4f, 0.5f, 3.0f},    // -0.4 * -15 / 2
      {12.0f, 0.4f, 0.5f, 15.0f},   // 16 held at the top
      {-12.0f, 0.0f, 0.5f, -10.0f}, // held at the bottom
      {5.0f, 0.4f, 0.1f, 5.0f},     // too early: as it was
      {10.0f, 0.04f, 0.95f, 6.0f},  // k 0.4: 0.6 of the angle is left
      {10.0f, 0.4f, 0.95f, 0.0f},   // k 4: nothing left
      {-8.0f, -0.02f, 0.92f, -6.8f}, // k 0.15: 0.85 of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.angle) + " dx " + std::to_string(c.dx) + " at " + std::to_string(c.elapsed));
    // The last three arguments are the flight's total time, the delay before banking and the
    // length of the final decay.
    EXPECT_NEAR(PlaneLooks::Tilt(c.angle, c.dx, c.elapsed, 1.0f, 0.2f, 0.1f), c.tilt, 1e-4f);
  }
}

TEST_F(PlaneViewsTest, AFlightStepPlacesThePieceAndScalesTheSeat) {
  FlyThiefDisplayModel* view = MakePlane(10);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Seat(), nullptr);
  // This view needs only the phase from its controller here; position and percentages come as
  // arguments.
  PhaseOnly flight;
  struct Step {
    PlaneFlyState state;
    float statePercent;
    Vector3 at;
    float scale;
  };
  const Step steps[] = {{PlaneFlyState::TakeOff, 0.5f, {0.1f, 0.2f, -0.3f}, 1.1f},
                        {PlaneFlyState::Flying, 0.5f, {1.0f, 2.0f, -0.3f}, 1.2f},
                        {PlaneFlyState::Landing, 0.95f, {3.0f, 1.0f, 0.0f}, 1.05f}};
  // One view takes all the steps, so the drop from 1.2 to 1.05 on landing also shows that the
  // scale is set afresh each time and not multiplied onto the last one.
  for (const Step& s : steps) {
    SCOPED_TRACE(static_cast<int>(s.state));
    flight.state = s.state;
    view->OnFlying(flight, s.at, 0.5f, s.statePercent);
    const Vector3 at = view->GetOwner()->transform().localPosition();
    EXPECT_NEAR(at.x, s.at.x, 1e-5f);
    EXPECT_NEAR(at.y, s.at.y, 1e-5f);
    EXPECT_NEAR(at.z, s.at.z, 1e-5f);
    EXPECT_NEAR(view->Seat()->transform().localScale().x, s.scale, 1e-5f);
    EXPECT_NEAR(view->Seat()->transform().localScale().y, s.scale, 1e-5f);
  }
}

TEST_F(PlaneViewsTest, TheTakeOffSoundIsOneOfTwoAndReplaysWithTheSeed) {
  FlyThiefDisplayModel* view = MakePlane(10);
  ASSERT_NE(view, nullptr);
  // Each start event picks a sound, and LastSound is read straight after it because the next event
  // replaces it.
  auto draws = [view] {
    std::vector<std::string> heard;
    for (int i = 0; i < 12; ++i) {
      view->GetOwner()->Event().Invoke(GemstoneEventType::PlaneFlyStart, true);
      heard.push_back(view->LastSound());
    }
    return heard;
  };
  RandomUtils::InitLevelRandom(4242);
  const std::vector<std::string> first = draws();
  bool both[2] = {false, false};
  for (const std::string& sound : first) {
    ASSERT_TRUE(sound == "Gemstone/feizeiqifei1" || sound == "Gemstone/feizeiqifei2") << sound;
    // The last character, '1' or '2', becomes index 0 or 1. The assertion above has to come first,
    // since any other name could index outside the array.
    both[sound.back() - '1'] = true;
  }
  EXPECT_TRUE(both[0] && both[1]);  // twelve draws of two: both variants come up
  // The same seed must bring back the same twelve sounds in order, which holds only if the choice
  // is drawn from the seeded level random.
  RandomUtils::InitLevelRandom(4242);
  EXPECT_EQ(draws(), first);
}

TEST_F(PlaneViewsTest, ThePlaneIsBornThenStandsAndPlaysIdleAfterFiveIdleSeconds) {
  FlyThiefDisplayModel* view = MakePlane(10);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Skeleton(), nullptr);
  EXPECT_EQ(Playing(view), "shengcheng");
  EXPECT_TRUE(view->PlayingInitAnim());
  // 0.6 s in all, just past the 0.5 s birth clip, so the looping stand has taken over.
  Step(0.1f, 6);
  EXPECT_EQ(Playing(view), "idle_loop loop");
  EXPECT_FALSE(view->PlayingInitAnim());

  Gemstone* plane = view->GetOwner();
  // The change is requested only if the plane is not idle already; either way the idle time below
  // counts in the Idle state.
  ASSERT_TRUE(plane->DataModel().IsState(GemstoneState::Idle) || plane->DataModel().ChangeState(GemstoneState::Idle));
  // 0.125 is exact in binary, so forty steps add up to exactly 5 with no rounding. That makes the
  // limit testable: 5.0 is not enough, and the next step to 5.125 starts the idle clip and sets
  // the time back to zero.
  for (int i = 0; i < 40; ++i) view->UpdateFrame(0.125f);  // 5 s: not more than five yet
  EXPECT_EQ(Playing(view), "idle_loop loop");
  view->UpdateFrame(0.125f);
  EXPECT_EQ(Playing(view), "idle");
  EXPECT_NEAR(view->IdleTime(), 0.0f, 1e-6f);

  // A tile without a birth stands at once.
  FlyThiefDisplayModel* other = MakePlane(1035);
  // The birth clip is present in this plane's skeleton as well, so it is the tile that leaves it
  // out.
  EXPECT_FALSE(other->PlayingInitAnim());
  EXPECT_NE(Playing(other), "shengcheng");
}

// Only the size of z counts, not its sign: -0.03 gives 0.03 / 0.15 = 0.2 of the reach, 0.13. The
// shadow moves by the same amount right and down, and its own z stays at 0.01 whatever the height.
TEST(PlaneLooksTest, TheOlderPlanesShadowMovesOutWithTheHeightUpToItsReach) {
  struct Case {
    float z;
    float k;
  };
  // k = min(|z| / 0.15, 1) * 0.65.
  const Case cases[] = {{0.0f, 0.0f}, {0.075f, 0.325f}, {-0.15f, 0.65f}, {0.3f, 0.65f}, {-0.03f, 0.13f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    const Vector3 at = PlantDisplayModel::ShadowPosition(c.z);
    EXPECT_NEAR(at.x, c.k, 1e-5f);
    EXPECT_NEAR(at.y, -c.k, 1e-5f);
    EXPECT_NEAR(at.z, 0.01f, 1e-6f);
  }
}

TEST_F(PlaneViewsTest, TheOlderPlaneBanksItsNodeAndMovesItsShadowWithTheFlight) {
  PlantDisplayModel* view = MakePlant();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->ItemTransform(), nullptr);
  ASSERT_NE(view->ShadowTransform(), nullptr);
  // The bank depends on the step in x from where the piece was, so the start is fixed at zero to
  // make the first step 0.4.
  view->GetOwner()->transform().set_localPosition({0.0f, 0.0f, 0.0f});
  HeldFlight flight;
  struct Step {
    PlaneFlyState state;
    float elapsed;
    Vector3 at;
    float scale;
    float bank;
    float shadow;
  };
  // A 1 s flight seen through the older plane (grows by 0.4). Steps of +0.4 in x bank by 4 each.
  const Step steps[] = {
      {PlaneFlyState::TakeOff, 0.1f, {0.4f, 0.0f, -0.03f}, 1.2f, 0.0f, 0.13f},   // too early to bank
      {PlaneFlyState::Flying, 0.5f, {0.8f, 0.0f, -0.075f}, 1.4f, 4.0f, 0.325f},
      {PlaneFlyState::Flying, 0.6f, {1.2f, 0.0f, -0.3f}, 1.4f, 8.0f, 0.65f},
      {PlaneFlyState::Landing, 0.95f, {1.24f, 0.0f, 0.0f}, 1.4f, 4.8f, 0.0f},    // k 0.4: 0.6 of 8 is left
  };
  // The order matters, because each bank builds on the one before: 0, then 4, then 8. The last
  // step is only 0.04 in x, so k is 0.04 * 20 / 2 = 0.4 and 8 * 0.6 = 4.8 remains. The shadow has
  // no such memory and follows each step's z alone.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.elapsed);
    // The phase and time are held before OnFlying, which gets the controller as its source for
    // both the phase and the total time.
    flight.Hold(s.state, s.elapsed, 1.0f);
    view->OnFlying(flight, s.at, s.elapsed, 0.5f);
    EXPECT_NEAR(view->GetOwner()->transform().localPosition().x, s.at.x, 1e-5f);
    EXPECT_NEAR(view->Seat()->transform().localScale().x, s.scale, 1e-5f);
    EXPECT_NEAR(view->NewAngleZ(), s.bank, 1e-4f);
    // The stored angle and the node's actual rotation are checked separately, so a bank that is
    // computed but never applied would fail here.
    EXPECT_NEAR(view->ItemTransform()->localEulerAngles().z, s.bank, 1e-3f);
    EXPECT_NEAR(view->ShadowTransform()->localPosition().x, s.shadow, 1e-5f);
  }
}

TEST_F(PlaneViewsTest, APlaneWithThePlainViewGetsThePlaneViewOnTheSameViewObject) {
  Gemstone* plane = MakeViewPiece(GT::Plane, 10);
  // Bind first gives the general view with the template chosen for tile 10, not the fixture's
  // TestPlane. BindKindView then changes the model only: the single child under "item" shows that
  // no second view object was made.
  ASSERT_TRUE(PlainViews::Bind(*plane));
  EXPECT_TRUE(PlainViews::BindKindView(*plane));
  EXPECT_NE(dynamic_cast<FlyThiefDisplayModel*>(plane->DisplayModel()), nullptr);
  ASSERT_NE(plane->getGemstoneObj(), nullptr);
  EXPECT_EQ(plane->getGemstoneObj()->name(), "FlyThief");
  EXPECT_EQ(plane->transform().Find("item")->childCount(), 1);
}

}  // namespace
}  // namespace Vantor::testing
