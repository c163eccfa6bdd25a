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

}  // namespace
}  // namespace Vantor::platform
