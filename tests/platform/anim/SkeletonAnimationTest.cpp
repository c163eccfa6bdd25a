#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/SkeletonAnimation.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class SkeletonAnimationTest : public SceneTest {
 protected:
  SkeletonAnimationTest() {
    data_ = SkeletonData::Parse(R"({"animations": [
        {"name": "Tnt_L", "duration": 1.0, "events": [{"name": "spark", "time": 0.4, "int": 2, "string": "s"}]},
        {"name": "idle_loop", "duration": 0.5},
        {"name": "shengcheng", "duration": 0.3}]})",
                                "skeleton.json");
    EXPECT_NE(data_, nullptr);
  }
  SkeletonAnimation* MakePlayer() {
    SkeletonAnimation* player = SceneObject::Create("spine")->AddComponent<SkeletonAnimation>();
    player->set_skeletonData(data_);
    SkeletonAnimationState& s = player->state();
    s.Start += [this](TrackEntry& e) { journal.push_back("start " + e.animationName()); };
    s.Complete += [this](TrackEntry& e) { journal.push_back("complete " + e.animationName()); };
    s.End += [this](TrackEntry& e) { journal.push_back("end " + e.animationName()); };
    s.Event += [this](TrackEntry&, const SkeletonEvent& ev) {
      journal.push_back("event " + ev.name + " " + std::to_string(ev.intValue));
    };
    return player;
  }
  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::string> journal;
};

TEST_F(SkeletonAnimationTest, CompleteFiresAfterTheAnimationsLength) {
  SkeletonAnimation* player = MakePlayer();
  auto entry = player->state().SetAnimation(0, "Tnt_L", false);
  ASSERT_NE(entry, nullptr);
  int entryCompletes = 0;
  entry->Complete += [&](TrackEntry&) { ++entryCompletes; };
  Step(0.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{"start Tnt_L", "event spark 2"}));
  Step(0.4f);
  EXPECT_EQ(entryCompletes, 0);
  Step(0.2f);
  EXPECT_EQ(entryCompletes, 1);
  EXPECT_TRUE(entry->isComplete());
  Step(1.0f);
  EXPECT_EQ(entryCompletes, 1);  // held at its end, still current
  EXPECT_EQ(player->state().GetCurrent(0), entry);
  player->state().SetAnimation(0, "idle_loop", true);
  Step(0.01f);
  EXPECT_EQ(journal.back(), "start idle_loop");
  EXPECT_EQ(journal[journal.size() - 2], "end Tnt_L");
}

TEST_F(SkeletonAnimationTest, QueuedAnimationsFollowWithTheirDelays) {
  SkeletonAnimation* player = MakePlayer();
  SkeletonAnimationState& s = player->state();
  s.SetAnimation(0, "shengcheng", false);
  s.AddAnimation(0, "idle_loop", true, 0.0f);  // when "shengcheng" completes
  Step(0.2f);
  EXPECT_EQ(s.GetCurrent(0)->animationName(), "shengcheng");
  Step(0.2f);
  EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle_loop");
  EXPECT_NEAR(s.GetCurrent(0)->trackTime(), 0.1f, 1e-5f);  // the rest of the frame carried over
  EXPECT_EQ(journal,
            (std::vector<std::string>{"start shengcheng", "complete shengcheng", "end shengcheng", "start idle_loop"}));
  Step(0.5f);  // a looping entry completes each loop
  EXPECT_EQ(journal.back(), "complete idle_loop");

  // On an empty track the delay is a wait; on a busy one it is a time of the entry before.
  s.ClearTrack(0);
  journal.clear();
  s.AddAnimation(1, "Tnt_L", false, 0.5f);
  s.AddAnimation(1, "shengcheng", false, 0.25f);
  Step(0.4f);
  EXPECT_TRUE(journal.empty());
  Step(0.2f);
  EXPECT_EQ(journal, std::vector<std::string>{"start Tnt_L"});
  Step(0.2f);
  EXPECT_EQ(s.GetCurrent(1)->animationName(), "shengcheng");
}

TEST_F(SkeletonAnimationTest, TimeScalesUnknownNamesAndClearing) {
  SkeletonAnimation* player = MakePlayer();
  SkeletonAnimationState& s = player->state();
  player->timeScale = 2.0f;
  s.timeScale = 0.5f;
  auto entry = s.SetAnimation(0, "Tnt_L", false);
  entry->timeScale = 2.0f;
  Step(0.3f);
  EXPECT_NEAR(entry->trackTime(), 0.6f, 1e-5f);
  EXPECT_EQ(s.SetAnimation(0, "", false), nullptr);
  EXPECT_EQ(s.AddAnimation(0, "Propeller_L", false, 0.0f), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Animation not found: Propeller_L"));
  EXPECT_EQ(s.GetCurrent(0), entry);

  s.ClearTrack(0);
  EXPECT_EQ(journal.back(), "end Tnt_L");
  EXPECT_EQ(s.GetCurrent(0), nullptr);
  EXPECT_TRUE(entry->isEnded());
}

TEST_F(SkeletonAnimationTest, ListenersMaySetAnimationsAndAThrowingOneIsLogged) {
  SkeletonAnimation* player = MakePlayer();
  SkeletonAnimationState& s = player->state();
  s.Complete += [&](TrackEntry& e) {
    if (e.animationName() == "shengcheng") s.SetAnimation(0, "idle_loop", true);
  };
  s.Start += [](TrackEntry& e) {
    if (e.animationName() == "idle_loop") throw std::runtime_error("listener broke");
  };
  s.SetAnimation(0, "shengcheng", false);
  Step(0.35f);
  EXPECT_EQ(s.GetCurrent(0)->animationName(), "idle_loop");
  EXPECT_TRUE(log_.Contains(LogType::Exception, "listener broke"));
  EXPECT_EQ(journal.back(), "start idle_loop");  // delivered in the same round
}

TEST_F(SkeletonAnimationTest, TemplateFieldsPlayTheNamedAnimationOnStart) {
  AnimationLibrary::AddSkeleton("TotemHit", data_);
  SceneObject* o = SceneObject::Create("hit");
  o->SetActive(false);
  auto* player = o->AddComponent<SkeletonAnimation>();
  player->skeletonDataName = "TotemHit";
  player->animationName = "Tnt_L";
  o->SetActive(true);
  Step(0.5f);
  ASSERT_NE(player->state().GetCurrent(0), nullptr);
  EXPECT_EQ(player->state().GetCurrent(0)->animationName(), "Tnt_L");
  AnimationLibrary::Clear();
}

}  // namespace
}  // namespace Vantor::platform
