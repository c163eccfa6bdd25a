/*
 * Drives an AudioSystem by hand-fed frame times over a null backend and compares what callers see
 * through SoundChannel and AudioSource with what the backend was told. Time moves only through
 * Update, so a test decides exactly when a clip ends. Volumes pass through up to three factors:
 * the one-shot's scale, the source's volume and the master volume of the category. Handles may
 * outlive the system, and the tests hold them to staying harmless then.
 */
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// A silent system whose backend the test can still look at.
class AudioSystemTest : public ::testing::Test {
 protected:
  // Keeps a plain pointer to the backend before ownership moves into the system. That pointer is
  // valid only while audio_ lives, so a test that resets audio_ must not use null_ afterwards.
  AudioSystemTest() {
    auto backend = std::make_unique<NullAudioBackend>();
    null_ = backend.get();
    audio_ = std::make_unique<AudioSystem>(std::move(backend));
    audio_->clips().Register("Gemstone/kongtou1", 1.0f);
    audio_->clips().Register("bgm", 0.5f);
  }
  // The steps used here are quarter seconds, which a float holds exactly, so sums such as 3 * 0.25
  // carry no rounding error.
  void Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) audio_->Update(dt);
  }

  NullAudioBackend* null_ = nullptr;
  std::unique_ptr<AudioSystem> audio_;
};

TEST_F(AudioSystemTest, LoopingChannelPlaysOnUntilStopped) {
  SoundChannel channel = audio_->Play("bgm", {.loop = true});
  Step(9, 0.25f);  // 2.25 s of a 0.5 s clip
  EXPECT_TRUE(channel.IsPlaying());
  // The time wraps at the clip's length: 2.25 s is four rounds of 0.5 s plus 0.25 s.
  EXPECT_FLOAT_EQ(channel.time(), 0.25f);
  EXPECT_EQ(null_->soundingCount(), 1u);

  channel.Stop();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(null_->soundingCount(), 0u);
  EXPECT_EQ(audio_->playingCount(), 0u);
  channel.Stop();  // again: nothing
  Step(1, 0.25f);
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioSystemTest, OneShotEndsOnTheStepThatReachesItsLength) {
  SoundChannel channel = audio_->Play("Gemstone/kongtou1");
  Step(3, 0.25f);
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_FLOAT_EQ(channel.time(), 0.75f);
  // The fourth step brings the time to exactly 1.0, the clip's length; reaching it is enough, it
  // need not be passed.
  Step(1, 0.25f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(null_->soundingCount(), 0u);
}

TEST_F(AudioSystemTest, BadFrameTimesDoNotMoveTheClock) {
  SoundChannel channel = audio_->Play("Gemstone/kongtou1");
  audio_->Update(-1.0f);
  audio_->Update(std::nanf(""));
  // Were this added to the clock, the one-shot would be over at once.
  audio_->Update(INFINITY);
  EXPECT_TRUE(channel.IsPlaying());
  EXPECT_FLOAT_EQ(channel.time(), 0.0f);
}

TEST_F(AudioSystemTest, UnknownClipLogsAndGivesAnEmptyChannel) {
  LogCapture log;
  SoundChannel channel = audio_->Play("Gemstone/none");
  EXPECT_TRUE(channel.empty());
  EXPECT_FALSE(channel.IsPlaying());
  // Stopping an empty channel must do nothing, so callers need not check the result of Play first.
  channel.Stop();
  EXPECT_TRUE(log.Contains(LogType::Error, "Audio clip not found: Gemstone/none"));
  EXPECT_EQ(null_->soundingCount(), 0u);
}

TEST_F(AudioSystemTest, MasterVolumesScaleTheirOwnCategoryOnly) {
  SoundChannel effect = audio_->Play("Gemstone/kongtou1", {.volume = 0.8f});
  SoundChannel music = audio_->Play("bgm", {.loop = true, .volume = 0.5f, .category = AudioCategory::Music});

  audio_->SetMasterVolume(AudioCategory::Effects, 0.5f);
  // 0.8 * 0.5 = 0.4. The effect was played without naming a category, so Effects is the default.
  EXPECT_FLOAT_EQ(null_->VolumeOf(effect.id()), 0.4f);
  EXPECT_FLOAT_EQ(null_->VolumeOf(music.id()), 0.5f);

  audio_->SetMasterVolume(AudioCategory::Music, 0.0f);
  EXPECT_FLOAT_EQ(null_->VolumeOf(music.id()), 0.0f);
  EXPECT_TRUE(music.IsPlaying());  // muted, not stopped

  // A new play starts at the current master volume.
  SoundChannel later = audio_->Play("Gemstone/kongtou1");
  EXPECT_FLOAT_EQ(null_->VolumeOf(later.id()), 0.5f);

  // The channel reports its own volume, 0.2, while the mixed volume includes the master: 0.2 * 0.5
  // = 0.1.
  effect.SetVolume(0.2f);
  EXPECT_FLOAT_EQ(effect.volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio_->MixedVolumeOf(effect.id()), 0.1f);
}

TEST_F(AudioSystemTest, VolumesAreClampedToTheUnitRange) {
  struct Case {
    float given, stored;
  } cases[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {std::nanf(""), 0.0f}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    audio_->SetMasterVolume(AudioCategory::Music, c.given);
    EXPECT_FLOAT_EQ(audio_->masterVolume(AudioCategory::Music), c.stored) << c.given;
    SoundChannel channel = audio_->Play("bgm", {.volume = c.given});
    EXPECT_FLOAT_EQ(channel.volume(), c.stored) << c.given;
  }
}

TEST_F(AudioSystemTest, ChannelsOutliveTheSystemSafely) {
  SoundChannel channel = audio_->Play("bgm", {.loop = true});
  AudioSource source(*audio_);
  source.set_clip("bgm");
  // Both handles now refer to a system that is gone. The calls below must find that out by
  // themselves, and so must the destructor of source, which also runs after this point.
  audio_.reset();
  EXPECT_FALSE(channel.IsPlaying());
  channel.Stop();
  EXPECT_TRUE(source.Play().empty());
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSystemTest, SourceRestartsItsClipAndStopsItsOneShots) {
  AudioSource source(*audio_);
  source.set_clip("bgm");
  source.set_loop(true);
  source.set_volume(0.5f);
  SoundChannel first = source.Play();
  SoundChannel shot = source.PlayOneShot("Gemstone/kongtou1", 0.5f);
  // The scale given to the one-shot is multiplied by the source's volume: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(shot.volume(), 0.25f);

  SoundChannel second = source.Play();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_TRUE(shot.IsPlaying());  // a restart leaves one-shots alone

  // A new source volume reaches sounds already playing. The one-shot keeps its own scale, so it
  // goes to 1.0 * 0.5 = 0.5 and not to 1.0.
  source.set_volume(1.0f);
  EXPECT_FLOAT_EQ(second.volume(), 1.0f);
  EXPECT_FLOAT_EQ(shot.volume(), 0.5f);

  source.Stop();
  EXPECT_FALSE(second.IsPlaying());
  EXPECT_FALSE(shot.IsPlaying());
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSystemTest, SourceOneShotEndsAfterItsLengthAndADestroyedSourceFallsSilent) {
  auto source = std::make_unique<AudioSource>(*audio_);
  source->PlayOneShot("Gemstone/kongtou1");
  // A source counts as playing while a one-shot sounds, even though it has no clip set.
  EXPECT_TRUE(source->isPlaying());
  Step(4, 0.25f);
  EXPECT_FALSE(source->isPlaying());

  source->set_clip("bgm");
  source->set_loop(true);
  SoundChannel channel = source->Play();
  // The clip loops, so nothing but the source's destruction can have ended it.
  source.reset();
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(null_->soundingCount(), 0u);
}

TEST_F(AudioSystemTest, SourceWithoutClipLogs) {
  LogCapture log;
  AudioSource source(*audio_);
  EXPECT_TRUE(source.Play().empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "AudioSource has no clip to play"));
}

}  // namespace
}  // namespace Vantor::platform
