/*
 * Checks the animated and the skeletal bomb view against the same events: shadow placement,
 * vibration series, board shakes and the entrance. The fixture registers a template for each
 * variant, builds bombs from them and replaces the static shake hook with one that records into a
 * list. Vibrations are read from GameVibration's shared records, so tests that loop over both
 * views clear the records and the shakes before each pass. Time moves through Step, and the step
 * sizes are chosen so that a check falls between two due moments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/GameVibration.h"
#include "board/GemstoneEventType.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/BombDisplayModel.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector3;

// A board shake the bomb asked for, and when.
struct Shake {
  float multiple = 0.0f;
  // The lone bomb passes -1 and the pair's blast passes 7.
  int32_t steps = 0;
  float interval = 0.0f;
  // Clock time at the moment of the call, compared with the time the trigger was raised.
  float time = 0.0f;
};

class BombViewsTest : public ViewTest {
 protected:
  BombViewsTest() {
    board = platform::SceneObject::Create("board");
    // The hook is static and captures this fixture, so the destructor has to clear it before the
    // fixture's members go away.
    BombLooks::screenShaker = [this](float multiple, int32_t steps, float interval) {
      shakes.push_back({multiple, steps, interval, platform::Time::time()});
    };
    // The animator variant, as older content has it.
    texts[ViewAssets::PieceTemplateKey("AniBomb")] = R"({"name": "AniBomb", "children": [{"name": "BombAni",
        "children": [{"name": "animation", "components": [{"type": "Animator", "fields": {}}],
                      "children": [{"name": "shadow"}]}]}]})";
    // The skeletal variant with its shadow named in its variables.
    texts[ViewAssets::PieceTemplateKey("SkeletonBomb")] = R"({"name": "SkeletonBomb",
        "components": [{"type": "VariablesComponent", "fields": {"keys": ["shadow"], "values": [{"ref": "shadow"}]}}],
        "children": [{"name": "shadow"}]})";
  }
  ~BombViewsTest() override { BombLooks::screenShaker = nullptr; }

  // Builds a bomb with the given view type. The template text must already be in texts under its
  // key, and the view must be set before initDisplay, which builds the display for it. The piece
  // owns the view; the returned pointer is borrowed, and is null if the piece holds another type.
  template <typename View>
  View* MakeBomb(const std::string& templateName) {
    Gemstone* bomb = MakeViewPiece(GT::Bomb, 4);
    bomb->transform().SetParent(&board->transform(), false);
    bomb->set_DisplayModel(std::make_unique<View>());
    bomb->initDisplay(templateName, ViewAssets::PieceTemplateKey(templateName), 1.0f);
    pieces.push_back(bomb);
    return dynamic_cast<View*>(bomb->DisplayModel());
  }
  /// Seconds of each vibration after the first (within a frame of `step` seconds), and every strength.
  static void ExpectSeries(size_t from, size_t count, float interval, float step = 0.005f) {
    // The records are shared and keep growing, so from picks where the series under test begins.
    const std::vector<GameVibration::Record>& all = GameVibration::records();
    // An ASSERT here leaves just this helper, which keeps the loop from reading past the end; the
    // calling test goes on.
    ASSERT_GE(all.size(), from + count);
    for (size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(all[from + i].milliseconds, 8);
      // Times are measured from the first vibration, so the delay before the series drops out.
      // With an interval of 0.015 the fourth is due 0.045 s after the first, give or take one
      // frame.
      EXPECT_NEAR(all[from + i].time - all[from].time, interval * static_cast<float>(i), step + 1e-4f);
    }
  }

  platform::SceneObject* board = nullptr;
  std::vector<Gemstone*> pieces;
  std::vector<Shake> shakes;
};

TEST_F(BombViewsTest, TheShadowMovesOutWithTheHeightWithoutLimit) {
  struct Case {
    float z;
    float k;
  };
  // k = |z| * 0.65 / 0.15: 0.15 gives 0.65; twice that height twice as far, and on past it.
  const Case cases[] = {{0.0f, 0.0f}, {0.075f, 0.325f}, {-0.15f, 0.65f}, {0.3f, 1.3f}, {-0.6f, 2.6f}};
  auto* animated = MakeBomb<BombDisplayModel>("AniBomb");
  auto* skeletal = MakeBomb<BombSkeletonDisplayModel>("SkeletonBomb");
  ASSERT_NE(animated->Shadow(), nullptr);
  ASSERT_NE(skeletal->ShadowTransform(), nullptr);
  platform::Transform* shadows[] = {&animated->Shadow()->transform(), skeletal->ShadowTransform()};
  // Both views are driven through the shared interface, so one table of cases holds for the two of
  // them.
  IDisplayModel* views[] = {animated, skeletal};
  for (int v = 0; v < 2; ++v) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(v) + " z " + std::to_string(c.z));
      views[v]->updateShadowPosition(c.z);
      const Vector3 at = shadows[v]->localPosition();
      EXPECT_NEAR(at.x, c.k, 1e-4f);
      // The shadow moves right and down by the same amount. The sign of the height does not
      // matter: -0.15 gives 0.65 just as 0.15 would, so the shadow lands at (0.65, -0.65).
      EXPECT_NEAR(at.y, -c.k, 1e-4f);
      EXPECT_NEAR(at.z, 0.01f, 1e-6f);
    }
  }
}

TEST_F(BombViewsTest, ALoneBombVibratesFourTimesThenShakesTheBoard) {
  for (bool skeletalView : {false, true}) {
    SCOPED_TRACE(skeletalView ? "skeletal" : "animated");
    // Both passes run in one fixture, so what the first view recorded must not count for the
    // second.
    GameVibration::ClearRecords();
    shakes.clear();
    // The cast gives both branches of the conditional one pointer type.
    BaseDisplayModel* view = skeletalView ? static_cast<BaseDisplayModel*>(MakeBomb<BombSkeletonDisplayModel>("SkeletonBomb"))
                                          : MakeBomb<BombDisplayModel>("AniBomb");
    const float start = platform::Time::time();
    view->GetOwner()->Event().Invoke(GemstoneEventType::BombTrigger);
    Step(0.005f, 19);  // 0.095 s: the vibrations are over, the shake not yet
    EXPECT_EQ(GameVibration::records().size(), 4u);
    EXPECT_TRUE(shakes.empty());
    // Four more steps reach 0.115 s, just past the shake due at 0.1 s.
    Step(0.005f, 4);
    ExpectSeries(0, 4, 0.015f);
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].multiple, 1.0f);
    EXPECT_EQ(shakes[0].steps, -1);
    EXPECT_NEAR(shakes[0].interval, 0.033f, 1e-6f);
    // A delayed call runs on a frame, so it may come up to one 0.005 s step away from its due
    // time.
    EXPECT_NEAR(shakes[0].time - start, 0.1f, 0.0051f);
    // Another half second shows that neither the vibrations nor the shake repeat.
    Step(0.05f, 10);
    EXPECT_EQ(GameVibration::records().size(), 4u);
    EXPECT_EQ(shakes.size(), 1u);
  }
}

TEST_F(BombViewsTest, TwoBombsBuildUpATenthApartThenBlastWithAStrongShake) {
  for (bool skeletalView : {false, true}) {
    SCOPED_TRACE(skeletalView ? "skeletal" : "animated");
    GameVibration::ClearRecords();
    shakes.clear();
    BaseDisplayModel* view = skeletalView ? static_cast<BaseDisplayModel*>(MakeBomb<BombSkeletonDisplayModel>("SkeletonBomb"))
                                          : MakeBomb<BombDisplayModel>("AniBomb");
    // The two-second build-up: floor(2 / 0.1) = 20 vibrations, the last at 1.9 s.
    view->GetOwner()->Event().Invoke(GemstoneEventType::BombBombPreTrigger, int32_t{2});
    // At 1.85 s the vibrations from 0 to 1.8 s have come, which makes 19; the one at 1.9 s is
    // still due.
    Step(0.01f, 185);
    EXPECT_EQ(GameVibration::records().size(), 19u);
    Step(0.01f, 15);
    ASSERT_EQ(GameVibration::records().size(), 20u);
    ExpectSeries(0, 20, 0.1f, 0.01f);
    // The build-up itself must not shake the board; the shake belongs to the blast.
    EXPECT_TRUE(shakes.empty());

    view->GetOwner()->Event().Invoke(GemstoneEventType::BombBombTrigger);
    // Checked without a step in between: the pair's blast shakes at once, unlike the lone bomb's
    // shake, which waits 0.1 s.
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_EQ(shakes[0].multiple, 0.75f);
    EXPECT_EQ(shakes[0].steps, 7);
    EXPECT_NEAR(shakes[0].interval, 0.05f, 1e-6f);
    Step(0.005f, 30);
    ASSERT_EQ(GameVibration::records().size(), 26u);
    // The blast adds six vibrations after the twenty of the build-up, so its series starts at
    // index 20. Its last is due 0.075 s after its first, well inside the 0.15 s stepped.
    ExpectSeries(20, 6, 0.015f);
    EXPECT_EQ(shakes.size(), 1u);
  }
}

TEST_F(BombViewsTest, TheAnimatedBombsRocketStartVibratesFourTimesWithoutAShake) {
  auto* view = MakeBomb<BombDisplayModel>("AniBomb");
  static_cast<IDisplayModel*>(view)->onBombRocketStart();
  Step(0.01f, 20);
  ExpectSeries(0, 4, 0.015f, 0.01f);
  EXPECT_EQ(GameVibration::records().size(), 4u);
  EXPECT_TRUE(shakes.empty());
}

TEST_F(BombViewsTest, TheBirthEndsOnceAndTheShadowHidesWhileFalling) {
  auto* animated = MakeBomb<BombDisplayModel>("AniBomb");
  // For this view the flag is true from the start and turns false when the birth ends. The
  // skeletal view uses it differently: there it turns true when the entrance is over and false at
  // the first landing after that.
  EXPECT_TRUE(animated->InitAnimationFinish());
  EXPECT_FALSE(animated->Shadow()->activeSelf());
  animated->PlayInitAniNotFall();  // the birth loop ended while standing
  EXPECT_FALSE(animated->InitAnimationFinish());
  EXPECT_TRUE(animated->Shadow()->activeSelf());
  animated->GetOwner()->Event().Invoke(GemstoneEventType::StartFall);
  EXPECT_FALSE(animated->Shadow()->activeSelf());
  animated->GetOwner()->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_TRUE(animated->Shadow()->activeSelf());  // a later landing shows it again
  EXPECT_FALSE(animated->InitAnimationFinish());

  // No skeletal player: the entrance is over at once, the shadow shows, and the first landing ends the flag.
  auto* skeletal = MakeBomb<BombSkeletonDisplayModel>("SkeletonBomb");
  // The SkeletonBomb template names a shadow but no skeleton in its variables, so the view has no
  // entrance to wait for.
  EXPECT_EQ(skeletal->Skeleton(), nullptr);
  EXPECT_TRUE(skeletal->InitAnimationFinish());
  EXPECT_TRUE(skeletal->ShadowTransform()->sceneObject().activeSelf());
  skeletal->GetOwner()->Event().Invoke(GemstoneEventType::StartFall);
  EXPECT_FALSE(skeletal->ShadowTransform()->sceneObject().activeSelf());
  skeletal->GetOwner()->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_TRUE(skeletal->ShadowTransform()->sceneObject().activeSelf());
  EXPECT_FALSE(skeletal->InitAnimationFinish());
  skeletal->GetOwner()->Event().Invoke(GemstoneEventType::StartFall);
  skeletal->GetOwner()->Event().Invoke(GemstoneEventType::StopFall);
  EXPECT_TRUE(skeletal->ShadowTransform()->sceneObject().activeSelf());  // and every landing after
}

TEST_F(BombViewsTest, TheSkeletalBombEntersThenStandsAndPlaysItsPairsBuildUps) {
  // The skeleton has to be in the library before the bomb is made, since the template refers to it
  // by name.
  platform::AnimationLibrary::AddSkeleton("BombSkeleton", platform::SkeletonData::Parse(R"({"animations": [
      {"name": "chuchang", "duration": 0.5}, {"name": "stand", "duration": 1.0},
      {"name": "boom1", "duration": 2.0}, {"name": "boom2", "duration": 1.2}]})", "bomb skeleton"));
  texts[ViewAssets::PieceTemplateKey("PlayingBomb")] = R"({"name": "PlayingBomb",
      "components": [{"type": "VariablesComponent", "fields": {"keys": ["skeleton", "shadow"],
                      "values": [{"ref": "body", "component": "SkeletonAnimation"}, {"ref": "shadow"}]}}],
      "children": [{"name": "body", "components": [{"type": "SkeletonAnimation", "fields": {"skeletonData": "BombSkeleton"}},
                                                    {"type": "MeshRenderer", "fields": {}}]},
                   {"name": "shadow"}]})";
  auto* view = MakeBomb<BombSkeletonDisplayModel>("PlayingBomb");
  ASSERT_NE(view->Skeleton(), nullptr);
  // Names the animation on track 0, with " loop" added when it repeats, or gives an empty string
  // when the track has no entry.
  auto playing = [view] {
    auto entry = view->Skeleton()->state().GetCurrent(0);
    return entry ? entry->animationName() + (entry->loop() ? " loop" : "") : std::string();
  };
  EXPECT_EQ(playing(), "chuchang");
  EXPECT_FALSE(view->ShadowTransform()->sceneObject().activeSelf());
  EXPECT_FALSE(view->InitAnimationFinish());
  view->GetOwner()->Event().Invoke(GemstoneEventType::StopFall);  // a landing during the entrance
  EXPECT_FALSE(view->ShadowTransform()->sceneObject().activeSelf());

  // 0.6 s is past the 0.5 s entrance, so its end must have started the looping stand, shown the
  // shadow and set the flag.
  Step(0.1f, 6);
  EXPECT_EQ(playing(), "stand loop");
  EXPECT_TRUE(view->ShadowTransform()->sceneObject().activeSelf());
  EXPECT_TRUE(view->InitAnimationFinish());

  view->GetOwner()->Event().Invoke(GemstoneEventType::BombBombPreTrigger, int32_t{2});
  EXPECT_EQ(playing(), "boom1");
  auto* mesh = view->Skeleton()->sceneObject().GetComponent<platform::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  // The build-up also moves the body's mesh to another sorting layer.
  EXPECT_EQ(mesh->sortingLayerName(), "InProps");
  view->GetOwner()->Event().Invoke(GemstoneEventType::BombRocketTrigger);
  // No time has passed since boom1 began, so the rocket trigger must replace a running animation
  // instead of waiting for its end.
  EXPECT_EQ(playing(), "boom2");
  EXPECT_TRUE(shakes.empty());
}

}  // namespace
}  // namespace Vantor::testing
