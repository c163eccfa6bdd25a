/*
 * Plays small clips described in JSON, whose frames are single colours, and checks the player's
 * clock, events and target texture. Play and Prepare only ask for the clip: the next step prepares
 * it, and playing time runs from the step after that. The fixture turns each player event into a
 * string in events_, so the tests can check order and count as well as state. The last test needs
 * no scene and covers how VideoClip::Parse treats bad input.
 */
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"
#include "support/ScratchFolder.h"

namespace Vantor::platform {
namespace {

// 4 frames at 10 per second: 0.4 s; the frames show red, green, blue, red.
const char* kClip = R"({"name": "intro", "width": 4, "height": 2, "frameRate": 10, "frameCount": 4,
  "audioTracks": 2, "colors": [[255, 0, 0, 255], [0, 255, 0, 255], [0, 0, 255, 255]]})";

// 4 frames at 8 per second: exactly 0.5 s, so that times add up without rounding.
const char* kLoopClip = R"({"name": "loop", "width": 2, "height": 2, "frameRate": 8, "frameCount": 4,
  "audioTracks": 2, "colors": [[255, 0, 0, 255], [0, 255, 0, 255]]})";

class VideoPlayerTest : public SceneTest {
 protected:
  VideoPlayerTest() {
    player_ = SceneObject::Create("video")->AddComponent<VideoPlayer>();
    player_->prepareCompleted += [this](VideoPlayer*) { events_.push_back("prepared"); };
    player_->started += [this](VideoPlayer*) { events_.push_back("started"); };
    // The frame is read while the event is raised, which shows whether the player had already
    // moved on by then.
    player_->loopPointReached += [this](VideoPlayer* p) { events_.push_back("loop@" + std::to_string(p->frame())); };
    player_->errorReceived += [this](VideoPlayer*, const std::string& why) { events_.push_back("error:" + why); };
  }
  // The loader and the time scale are static and outlast a test. A loader left in place would
  // still refer to the local vector of a finished test.
  ~VideoPlayerTest() override {
    VideoPlayer::SetUrlLoader({});
    Time::set_timeScale(1.0f);
  }
  // Red and Green read opposite corners of a 4 x 2 frame, so together they show that the fill
  // covers more than one pixel. Column 3 exists only in the four-wide clip; the loop clip is two
  // wide.
  uint8_t Red() const { return player_->targetTexture()->PixelAt(3, 1)[0]; }
  uint8_t Green() const { return player_->targetTexture()->PixelAt(0, 0)[1]; }

  VideoPlayer* player_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(VideoPlayerTest, PlaysFramesByTimeToTheEnd) {
  player_->set_clip(VideoClip::Parse(kClip, "intro"));
  player_->Play();
  EXPECT_FALSE(player_->isPrepared());
  Step(0.1f);  // prepared this frame; time starts with the next
  ASSERT_TRUE(player_->isPlaying());
  EXPECT_EQ(events_, (std::vector<std::string>{"prepared", "started"}));
  EXPECT_EQ(player_->targetTexture()->width(), 4);
  EXPECT_EQ(Red(), 255);
  EXPECT_DOUBLE_EQ(player_->length(), 0.4);

  // The frame is the time multiplied by the rate, rounded down: 0.15 x 10 = 1.5 gives frame 1. The
  // steps land in the middle of a frame, so float rounding cannot tip a check into its neighbour.
  Step(0.15f);  // 0.15 s: frame 1, green
  EXPECT_EQ(player_->frame(), 1);
  EXPECT_EQ(Green(), 255);
  Step(0.1f);  // 0.25 s: frame 2, blue
  EXPECT_EQ(player_->targetTexture()->PixelAt(1, 1)[2], 255);
  Step(0.1f);  // 0.35 s: frame 3 shows the first colour again
  EXPECT_EQ(player_->targetTexture()->frame(), 3);
  EXPECT_EQ(Red(), 255);
  Step(0.1f);  // 0.45 s: past the end; stopped on the last frame
  EXPECT_FALSE(player_->isPlaying());
  // The time is held at the clip's length and does not keep the 0.05 s overshoot.
  EXPECT_DOUBLE_EQ(player_->time(), 0.4);
  EXPECT_EQ(events_.back(), "loop@3");
  Step(0.1f);
  EXPECT_EQ(events_.size(), 3u);  // once only
}

TEST_F(VideoPlayerTest, LoopsPausesSeeksAndStops) {
  player_->set_clip(VideoClip::Parse(kLoopClip, "loop"));
  player_->set_isLooping(true);
  player_->set_timeUpdateMode(VideoTimeUpdateMode::UnscaledGameTime);
  // With the game clock stopped, only the unscaled mode can move the video.
  Time::set_timeScale(0.0f);
  player_->Play();
  // This step only prepares the clip; its 0.25 s does not count towards the playing time.
  Step(0.25f);
  Step(0.375f);
  Step(0.375f);  // 0.75 s: one loop point, 0.25 s (frame 2) into the second round
  // 0.75 - 0.5 leaves 0.25 s, and 0.25 x 8 is frame 2: the event comes after the player has
  // wrapped to the new frame.
  EXPECT_EQ(events_.back(), "loop@2");
  EXPECT_DOUBLE_EQ(player_->time(), 0.25);
  EXPECT_TRUE(player_->isPlaying());

  player_->Pause();
  EXPECT_TRUE(player_->isPaused());
  Step(0.25f);
  EXPECT_DOUBLE_EQ(player_->time(), 0.25);
  // A seek redraws the texture at once, even while paused and without a step: 0.375 x 8 = 3.
  player_->set_time(0.375);
  EXPECT_EQ(player_->targetTexture()->frame(), 3);
  player_->set_time(9.0);  // clamped to the end
  EXPECT_DOUBLE_EQ(player_->time(), 0.5);
  // The clip is already prepared, so started is raised inside Play itself.
  player_->Play();
  EXPECT_EQ(events_.back(), "started");
  // Stop rewinds to the first frame but keeps the clip prepared.
  player_->Stop();
  EXPECT_DOUBLE_EQ(player_->time(), 0.0);
  EXPECT_EQ(player_->targetTexture()->frame(), 0);
  EXPECT_TRUE(player_->isPrepared());

  EXPECT_EQ(player_->audioTrackCount(), 2);
  player_->SetDirectAudioMute(1, true);
  player_->SetDirectAudioMute(7, true);  // no such track: ignored
  EXPECT_FALSE(player_->GetDirectAudioMute(0));
  EXPECT_TRUE(player_->GetDirectAudioMute(1));
}

TEST_F(VideoPlayerTest, UrlsGoThroughTheLoaderAndMissingOnesReportAnError) {
  Vantor::testing::ScratchFolder folder;
  const auto path = (folder.path() / "intro.video.json").string();
  ASSERT_TRUE(WriteFileAtomically(path, std::string_view(kClip)));
  // No loader is set at this point, so the url is opened as a file path.
  player_->set_url(path);
  player_->Prepare();
  Step();
  ASSERT_TRUE(player_->isPrepared());
  EXPECT_EQ(player_->clip()->name(), "intro");
  EXPECT_FALSE(player_->isPlaying());

  std::vector<std::string> asked;
  VideoPlayer::SetUrlLoader([&](const std::string& url) {
    asked.push_back(url);
    // A null clip from the loader is how a failed load is told to the player.
    return nullptr;
  });
  // A new url drops the prepared state at once, but the loader is not asked until the step after
  // Play.
  player_->set_url("missing.mp4");
  EXPECT_FALSE(player_->isPrepared());
  player_->Play();
  Step();
  EXPECT_EQ(asked, (std::vector<std::string>{"missing.mp4"}));
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_EQ(events_.back(), "error:Cannot open the video at missing.mp4");
}

TEST(VideoClipTest, BrokenDocumentsGiveNoClip) {
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"not JSON", "{"},
      {"not an object", "[1, 2]"},
      {"no width", R"({"height": 2, "frameRate": 10, "frameCount": 4})"},
      {"zero frame rate", R"({"width": 4, "height": 2, "frameRate": 0, "frameCount": 4})"},
      {"no frames", R"({"width": 4, "height": 2, "frameRate": 10, "frameCount": 0})"},
      {"too wide", R"({"width": 100000, "height": 2, "frameRate": 10, "frameCount": 4})"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps one case's errors from satisfying the next.
    LogCapture log;
    EXPECT_EQ(VideoClip::Parse(c.text, c.what), nullptr) << c.what;
    EXPECT_GE(log.Count(LogType::Error), 1u) << c.what;
  }
  LogCapture log;
  // The first colour has three components where four are needed. That costs only this colour and
  // logs one error; the clip and its second colour are still read.
  auto clip = VideoClip::Parse(
      R"({"width": 1, "height": 1, "frameRate": 10, "frameCount": 2, "colors": [[1, 2, 3], [9, 9, 9, 9]]})", "odd");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->ColorOf(0), (VideoClip::Rgba{0, 0, 0, 255}));  // a colour of the wrong form is black
  EXPECT_EQ(clip->ColorOf(1), (VideoClip::Rgba{9, 9, 9, 9}));
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace Vantor::platform
