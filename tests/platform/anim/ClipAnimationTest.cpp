#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/ClipAnimation.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class ClipAnimationTest : public SceneTest {
 protected:
  ClipAnimation* MakeClips() {
    auto set = AnimationClipSet::Parse(R"({"clips": [
        {"name": "hintUp", "length": 0.5, "events": [{"time": 0.5, "function": "OnClip", "string": "hintEnd"}]},
        {"name": "DropRebound", "length": 0.3,
         "events": [{"time": 0.1, "function": "OnClip", "string": "a"}, {"time": 0.0, "function": "OnClip", "string": "start"}]},
        {"name": "spin", "length": 0.2, "loop": true, "events": [{"time": 0.1, "function": "OnClip", "string": "turn"}]}]})",
                                       "gem.clips.json");
    EXPECT_NE(set, nullptr);
    ClipAnimation* clips = SceneObject::Create("gem")->AddComponent<ClipAnimation>();
    clips->set_clips(set);
    clips->events().SetHandler("OnClip", [this](const AnimationEvent& e) { heard.push_back(e.stringParameter); });
    return clips;
  }
  std::vector<std::string> heard;
};

TEST_F(ClipAnimationTest, PlayByNameRunsToItsEndFiringEvents) {
  ClipAnimation* clips = MakeClips();
  EXPECT_FALSE(clips->isPlaying());
  EXPECT_TRUE(clips->Play("DropRebound"));
  EXPECT_TRUE(clips->IsPlaying("DropRebound"));
  Step(0.05f);
  EXPECT_EQ(heard, std::vector<std::string>{"start"});
  Step(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"start", "a"}));
  Step(0.2f);
  EXPECT_FALSE(clips->isPlaying());

  clips->Play("hintUp");
  Step(0.25f);
  clips->Play("hintUp");  // already playing: goes on, no rewind
  Step(0.25f);
  EXPECT_EQ(heard.back(), "hintEnd");  // an event at the very end still fires
  EXPECT_FALSE(clips->IsPlaying("hintUp"));
}

TEST_F(ClipAnimationTest, LoopingClipKeepsPlayingAndAnotherClipReplacesIt) {
  ClipAnimation* clips = MakeClips();
  clips->Play("spin");
  Step(0.1f, 5);  // turns at 0.1, 0.3, 0.5
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_TRUE(clips->IsPlaying("spin"));
  clips->Play("hintUp");
  EXPECT_FALSE(clips->IsPlaying("spin"));
  clips->Stop();
  Step(1.0f);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ClipAnimationTest, UnknownClipsAndTheDefaultClip) {
  ClipAnimation* clips = MakeClips();
  EXPECT_FALSE(clips->Play("hintSideways"));
  EXPECT_TRUE(log_.Contains(LogType::Warning, "ClipAnimation: the clip \"hintSideways\" could not be found"));
  EXPECT_FALSE(clips->Play());  // no default clip
  clips->clip = "hintUp";
  EXPECT_TRUE(clips->Play());
  EXPECT_EQ(clips->playingClip(), "hintUp");
  EXPECT_EQ(AnimationClipSet::Parse(R"({"clip": []})", "wrong.json"), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "wrong.json: a clip document needs a \"clips\" array"));
}

TEST_F(ClipAnimationTest, KeyCurvesMoveTheirTargetsLinearlyBetweenKeys) {
  auto set = AnimationClipSet::Parse(R"({"clips": [
      {"name": "hop", "length": 0.4, "curves": [
          {"path": "item", "property": "position", "keys": [[0, 0, 0, 0], [0.2, 0, 0.2, 0], [0.4, 0, 0, 0]]},
          {"path": "item", "property": "scale", "keys": [[0.2, 1, 1, 1], [0.4, 2, 1, 1]]},
          {"path": "", "property": "rotationZ", "keys": [[0, 0], [0.4, 40]]},
          {"path": "missing", "property": "scale", "keys": [[0, 3, 3, 3]]}]},
      {"name": "broken", "length": 0.1, "curves": [
          {"path": "item", "property": "colour", "keys": [[0, 1, 1, 1]]},
          {"path": "item", "property": "position", "keys": [[0, 1], [0.1, 0, 1, 0]]}]}]})",
                                     "hop.clips.json");
  ASSERT_NE(set, nullptr);
  SceneObject* gem = SceneObject::Create("gem");
  SceneObject* item = SceneObject::Create("item");
  item->transform().SetParent(&gem->transform(), false);
  ClipAnimation* clips = gem->AddComponent<ClipAnimation>();
  clips->set_clips(set);

  clips->Play("hop");
  Step(0.1f);  // halfway to the second key; the scale waits at its first key
  EXPECT_NEAR(item->transform().localPosition().y, 0.1f, 1e-4f);
  EXPECT_NEAR(item->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(gem->transform().localEulerAngles().z, 10.0f, 1e-3f);
  Step(0.2f);  // 0.3 s
  EXPECT_NEAR(item->transform().localPosition().y, 0.1f, 1e-4f);
  EXPECT_NEAR(item->transform().localScale().x, 1.5f, 1e-4f);
  Step(0.2f);  // past the end: the last keys stay
  EXPECT_FALSE(clips->isPlaying());
  EXPECT_NEAR(item->transform().localPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(item->transform().localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(gem->transform().localEulerAngles().z, 40.0f, 1e-3f);

  // An unknown property and a key of the wrong width are dropped with an error each; the good key stays.
  EXPECT_EQ(log_.Count(LogType::Error), 2u);
  clips->Play("broken");
  Step(0.2f);
  EXPECT_NEAR(item->transform().localPosition().y, 1.0f, 1e-4f);
}

// A stopped clip leaves the stepped list and a play brings it back in creation order: a clip played by an
// older clip's event steps in the same frame, one played by a newer clip's event in the next.
TEST_F(ClipAnimationTest, IdleClipsLeaveTheStepAndComeBackInCreationOrder) {
  auto set = AnimationClipSet::Parse(
      R"({"clips": [{"name": "ping", "length": 1, "events": [{"time": 0, "function": "OnClip"}]}]})", "ping.json");
  ASSERT_NE(set, nullptr);
  auto make = [&](const char* name) {
    ClipAnimation* clips = SceneObject::Create(name)->AddComponent<ClipAnimation>();
    clips->set_clips(set);
    return clips;
  };
  ClipAnimation* older = make("older");
  ClipAnimation* newer = make("newer");
  Step(0.1f);
  EXPECT_EQ(AnimationSystem::Count(), 0);  // neither plays

  older->events().SetHandler("OnClip", [&](const AnimationEvent&) {
    heard.push_back("older");
    newer->Play("ping");
  });
  newer->events().SetHandler("OnClip", [&](const AnimationEvent&) { heard.push_back("newer"); });
  older->Play("ping");
  EXPECT_EQ(AnimationSystem::Count(), 1);
  Step(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"older", "newer"}));
  EXPECT_EQ(AnimationSystem::Count(), 2);

  older->Stop();
  newer->Stop();
  heard.clear();
  older->events().SetHandler("OnClip", [&](const AnimationEvent&) { heard.push_back("older"); });
  newer->events().SetHandler("OnClip", [&](const AnimationEvent&) {
    heard.push_back("newer");
    older->Play("ping");
  });
  newer->Play("ping");
  Step(0.1f);
  EXPECT_EQ(heard, std::vector<std::string>{"newer"});
  Step(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"newer", "older"}));
  EXPECT_TRUE(older->isPlaying());
  EXPECT_TRUE(newer->isPlaying());
}

}  // namespace
}  // namespace Vantor::platform
