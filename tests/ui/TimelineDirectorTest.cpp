/*
 * Checks a director that plays named tracks and a whole cut scene, reports their progress through
 * callbacks, and flies finish points to a target. A track's finish action comes 0.7 s after the
 * track's own time; then its points fly, and the effect action waits for them to land. The tests
 * build the scene by hand or from a template, start a track or the whole scene, and step frames to
 * either side of each due time. The last tests cover the timeline documents themselves, copies of
 * a live scene and fields of the wrong shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/TimelinePlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/SceneFixture.h"
#include "ui/TimelineDirector.h"

namespace Vantor {
namespace {

using platform::SceneObject;
using platform::Vector3;

// Builds the smallest scene a director can play: root, track, piece and finish points, one below
// the other. A test calls `Make` first, changes fields if it has to, and then `Start`, so that the
// director wakes with its tracks already in place.
class TimelineDirectorTest : public platform::SceneTest {
 protected:
  /// A director (inactive until `Start`) with one track "win" of `time` seconds whose one piece has
  /// finish points at `points`.
  TimelineDirector* Make(float time, const std::vector<Vector3>& points) {
    SceneObject* root = SceneObject::Create("Cut");
    // Switched off before the director is added, so activation waits until the list of tracks is
    // filled.
    root->SetActive(false);
    director = root->AddComponent<TimelineDirector>();
    root->AddComponent<platform::TimelinePlayer>();
    SceneObject* track = SceneObject::Create("Track");
    track->transform().SetParent(&root->transform(), false);
    track->AddComponent<platform::TimelinePlayer>();
    SceneObject* piece = SceneObject::Create("Piece");
    piece->transform().SetParent(&track->transform(), false);
    auto* animator = piece->AddComponent<TimelineAnimator>();
    for (Vector3 at : points) {
      SceneObject* point = SceneObject::Create("Point");
      point->transform().SetParent(&piece->transform(), false);
      // Set after the parent, as a position in the scene, so the flight distances in the tests can
      // be read straight from `points`.
      point->transform().set_position(at);
      animator->finishPoints.emplace_back(&point->transform());
    }
    TimelineSub sub;
    sub.Name = "win";
    sub.Time = time;
    // The root is the only link given. The director fills `AnimatorList` itself from the objects
    // below it, which the flight test relies on when it reads the list.
    sub.Root = platform::Ref<platform::Transform>(&track->transform());
    director->timelineSubs.push_back(sub);
    director->finishCurveTargetPos = Vector3::zero();
    return director;
  }
  void Start() { director->sceneObject().SetActive(true); }
  TimelineDirector* director = nullptr;
};

// A flight takes 0.1 s per unit of distance, kept between 0.4 and 0.8 s. The start's z is left out
// of the distance but the target's is not, so swapping the two ends can change the result.
TEST_F(TimelineDirectorTest, FlightDurationIsClampedBetweenFourAndEightTenths) {
  struct Case {
    Vector3 s, t;
    float seconds;
  } cases[] = {
      {{10, 0, 0}, {0, 0, 0}, 0.8f},  // 10 x 0.1 = 1.0, capped
      {{3, 0, 0}, {0, 0, 0}, 0.4f},   // 0.3, raised
      {{6, 0, 0}, {0, 0, 0}, 0.6f},
      {{0, 0, 9}, {0, 0, 0}, 0.4f},   // the start's depth does not count
      {{0, 0, 0}, {0, 0, 6}, 0.6f},   // the target's does
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TimelineDirector::FlightDuration(c.s, c.t), c.seconds, 1e-6f) << c.s.x << " " << c.t.z;
}

TEST_F(TimelineDirectorTest, OnePointFliesToTheTargetAndTheEffectActionComesAfterTheFlight) {
  Make(1.0f, {{10, 0, 0}});
  Start();
  std::vector<std::string> calls;
  // The finish action is due at 1.0 + 0.7 = 1.7 s, and the flight starts in the same frame. Ten
  // units would take 1.0 s, which is cut to 0.8 s, so the effect action has to be absent after 0.4
  // s and present after 0.85 s.
  director->PlayTrack("win", [&] { calls.push_back("finish"); }, [&] { calls.push_back("effect"); });
  Step(0.5f, 3);  // 1.5 s: not yet 1.7
  EXPECT_TRUE(calls.empty());
  Step(0.25f);  // 1.75 s
  EXPECT_EQ(calls, std::vector<std::string>{"finish"});
  EXPECT_EQ(director->flights(), 1u);
  Step(0.4f);
  EXPECT_EQ(calls, std::vector<std::string>{"finish"});
  Step(0.45f);  // the flight of 0.8 s is over
  EXPECT_EQ(calls, (std::vector<std::string>{"finish", "effect"}));
  EXPECT_EQ(director->flights(), 0u);
  // The finish point's own transform is what flies, so its position shows where the flight ended.
  const Vector3 at = director->timelineSubs[0].AnimatorList[0]->finishPoints[0]->position();
  EXPECT_NEAR(at.x, 0.0f, 1e-4f);
  EXPECT_NEAR(at.y, 0.0f, 1e-4f);
}

TEST_F(TimelineDirectorTest, WithoutFinishPointsTheEffectActionFollowsTheFinishActionAtOnce) {
  Make(0.5f, {});
  Start();
  std::vector<std::string> calls;
  // Due at 0.5 + 0.7 = 1.2 s, which the fourth frame reaches. With no points there is no flight to
  // wait for, yet the effect action must still come, and after the finish action.
  director->PlayTrack("win", [&] { calls.push_back("finish"); }, [&] { calls.push_back("effect"); });
  Step(0.3f, 4);  // 1.2 s
  EXPECT_EQ(calls, (std::vector<std::string>{"finish", "effect"}));
  // An unknown track does nothing.
  director->PlayTrack("lose", [&] { calls.push_back("x"); }, nullptr);
  // Two more seconds, well past any due time the earlier track had, and still only the two old
  // calls.
  Step(0.5f, 4);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimelineDirectorTest, PlayAllCallsBackBeforeAndAtTheEndOnlyWithATime) {
  Make(1.0f, {});
  director->finalAsset = std::make_shared<platform::TimelineAsset>();
  Start();
  std::vector<std::string> calls;
  director->PlayAll([&](const std::string& what) { calls.push_back(what); });
  Step(0.5f, 4);
  EXPECT_TRUE(calls.empty());  // allAnimationTime 0
  // A time of zero silences the callbacks only; the final asset is played all the same.
  EXPECT_EQ(director->playableDirector->plays(), 1);

  // Read when `PlayAll` is called, so it may change after the start. The first call is due 0.3 s
  // before the end, at 0.7 s, and the second at 1.0 s; the frames stand at 0.6, 0.75 and 1.05 s.
  director->allAnimationTime = 1.0f;
  director->PlayAll([&](const std::string& what) { calls.push_back(what); });
  Step(0.6f);
  EXPECT_TRUE(calls.empty());
  Step(0.15f);  // 0.75 >= 0.7
  EXPECT_EQ(calls, std::vector<std::string>{"finish_p1"});
  Step(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"finish_p1", "finish_all"}));
}

TEST_F(TimelineDirectorTest, SeveralPointsFlyThroughTheSharedMiddle) {
  Make(0.0f, {{4, 0, 0}, {8, 0, 0}});
  Start();
  int effects = 0;
  // The finish action may be null: the points still take off, at 0 + 0.7 s.
  director->PlayTrack("win", nullptr, [&] { ++effects; });
  Step(0.71f);
  EXPECT_EQ(director->flights(), 2u);
  // Centre (6, 0, 0): 0.6 s.
  Step(0.59f);
  // Both flights share the duration worked out from the centre. Taken one by one, the points at 4
  // and 8 would need 0.4 and 0.8 s.
  EXPECT_EQ(effects, 0);
  Step(0.02f);
  // One call for the whole group, not one for each point.
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(director->flights(), 0u);
}

TEST_F(TimelineDirectorTest, TimelineDocumentsAndActivationClips) {
  auto asset = std::make_shared<platform::TimelineAsset>(platform::TimelineAsset::FromJson(
      R"({"name":"win","tracks":[{"name":"a","clips":[{"start":0.5,"duration":1,"target":"Star","activation":true}]}]})"));
  // The duration is the end of the clip: 0.5 + 1.
  EXPECT_DOUBLE_EQ(asset->duration(), 1.5);
  SceneObject* root = SceneObject::Create("Player");
  SceneObject* star = SceneObject::Create("Star");
  star->transform().SetParent(&root->transform(), false);
  auto* player = root->AddComponent<platform::TimelinePlayer>();
  player->Play(asset);
  // `Play` applies time zero at once. The clip starts at 0.5 s, so the star is switched off before
  // any frame has run.
  EXPECT_FALSE(star->activeSelf());
  Step(0.6f);
  EXPECT_TRUE(star->activeSelf());
  Step(1.0f);
  EXPECT_FALSE(star->activeSelf());
  // At 1.6 s the document is over, and the player stops by itself.
  EXPECT_EQ(player->state(), platform::PlayState::Paused);
  EXPECT_TRUE(platform::TimelineAsset::FromJson("{broken").tracks.empty());
  // The broken document gives an empty asset and one logged error; the valid one above logged
  // none.
  EXPECT_EQ(log_.Count(platform::LogType::Error), 1u);
}

// A cut scene made from a template: a banner the whole scene shows, one track "win" whose star flies from
// (0, 4, 0) to (0, 10, 0).
const char* kCutScene = R"({
  "name": "Cut",
  "components": [
    {"type": "TimelinePlayer"},
    {"type": "TimelineDirector", "fields": {
      "timelineSubs": [{"Name": "win", "Time": 0.5, "Root": {"ref": "Stars", "component": "Transform"}}],
      "finalAsset": {"name": "all", "tracks": [{"name": "banner",
                     "clips": [{"start": 0, "duration": 2.5, "target": "Banner", "activation": true}]}]},
      "allAnimationTime": 2, "finishCurveTargetPos": [0, 10, 0]}}
  ],
  "children": [
    {"name": "Banner", "active": false},
    {"name": "Stars",
     "components": [{"type": "TimelinePlayer", "fields": {"playableAsset": {"name": "stars", "tracks": [
       {"name": "s", "clips": [{"start": 0, "duration": 3, "target": "Star", "activation": true}]}]}}}],
     "children": [{"name": "Star", "active": false, "position": [0, 4, 0],
                   "components": [{"type": "TimelineAnimator",
                                   "fields": {"finishPoints": [{"ref": "Stars/Star", "component": "Transform"}]}}]}]}
  ]
})";

TEST_F(TimelineDirectorTest, ACutSceneFromATemplatePlaysItsTracksAndFliesItsPoints) {
  // The template names both component types in its text, so they are registered before it is
  // parsed.
  TimelineAnimator::Register();
  TimelineDirector::Register();
  auto made = platform::Template::Parse(kCutScene);
  ASSERT_NE(made, nullptr);
  SceneObject* cut = made->Instantiate();
  auto* director = cut->GetComponent<TimelineDirector>();
  ASSERT_NE(director, nullptr);
  ASSERT_EQ(director->timelineSubs.size(), 1u);
  TimelineSub* win = director->FindTrack("win");
  ASSERT_NE(win, nullptr);
  EXPECT_FLOAT_EQ(win->Time, 0.5f);
  // The template sets only `Root`; the player and the animators are looked up from that object.
  EXPECT_EQ(win->Director.get(), cut->transform().Find("Stars")->sceneObject().GetComponent<platform::TimelinePlayer>());
  ASSERT_EQ(win->AnimatorList.size(), 1u);
  SceneObject& star = cut->transform().Find("Stars/Star")->sceneObject();
  SceneObject& banner = cut->transform().Find("Banner")->sceneObject();

  // Both plays write to one list, so the checks below also fix the order of their calls against
  // each other.
  std::vector<std::string> calls;
  director->PlayAll([&](const std::string& what) { calls.push_back(what); });
  director->PlayTrack("win", [&] { calls.push_back("finish"); }, [&] { calls.push_back("effect"); });
  EXPECT_TRUE(banner.activeSelf());
  EXPECT_TRUE(star.activeSelf());
  // The track's finish at 0.5 + 0.7 = 1.2 s; the star then flies 6 units: 0.6 s, landing at 1.8 s.
  Step(1.1f);
  EXPECT_TRUE(calls.empty());
  Step(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));
  Step(0.3f);  // 1.6 s: the whole scene's first call (2 - 0.3 = 1.7) not yet
  EXPECT_EQ(calls, (std::vector<std::string>{"finish"}));
  Step(0.3f);  // 1.9 s
  EXPECT_EQ(calls, (std::vector<std::string>{"finish", "finish_p1", "effect"}));
  EXPECT_EQ(star.transform().position(), Vector3(0, 10, 0));
  Step(0.2f);  // 2.1 s
  // The whole scene's last call follows `allAnimationTime`, 2 s, and not the length of the final
  // asset, which is 2.5 s.
  EXPECT_EQ(calls, (std::vector<std::string>{"finish", "finish_p1", "effect", "finish_all"}));
  EXPECT_TRUE(banner.activeSelf());  // the banner's clip runs to 2.5 s
  Step(0.5f);
  EXPECT_FALSE(banner.activeSelf());

  // A copy of the live scene keeps its tracks, pointing into the copy, and its final document.
  SceneObject* again = platform::Instantiate(*cut);
  auto* copied = again->GetComponent<TimelineDirector>();
  ASSERT_EQ(copied->timelineSubs.size(), 1u);
  // The reference has to lead to the copy's own child; pointing at the original, the copy would
  // play the first scene's stars.
  EXPECT_EQ(copied->timelineSubs[0].Root.get(), again->transform().Find("Stars"));
  ASSERT_NE(copied->finalAsset, nullptr);
  EXPECT_DOUBLE_EQ(copied->finalAsset->duration(), 2.5);
  EXPECT_EQ(log_.Count(platform::LogType::Error), 0u);
}

TEST_F(TimelineDirectorTest, TracksAndDocumentsOfTheWrongShapeAreLoggedAndLeftOut) {
  TimelineDirector::Register();
  auto made = platform::Template::Parse(R"({"name": "Cut", "components": [
    {"type": "TimelineDirector", "fields": {"timelineSubs": 5, "finalAsset": "win"}}]})");
  SceneObject* cut = made->Instantiate();
  auto* director = cut->GetComponent<TimelineDirector>();
  EXPECT_TRUE(director->timelineSubs.empty());
  EXPECT_EQ(director->finalAsset, nullptr);
  // One error for each bad field: a number where a list belongs, and a string where a document
  // belongs. The component is still created, with both fields left empty.
  EXPECT_EQ(log_.Count(platform::LogType::Error), 2u);
}

}  // namespace
}  // namespace Vantor
