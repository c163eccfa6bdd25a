/*
 * Runs the sound manager against an audio system with a silent backend, so that frames stepped by
 * hand decide when a clip ends. The fixture registers three clips of known length, hooks the audio
 * system into the engine and hands it to the manager singleton. The tests play effects and music,
 * then compare the returned channel with the counts kept by the manager, the audio system and the
 * backend. The effect switch and volume are static and outlive a test, so the fixture's destructor
 * sets them back.
 */
#include "assets/SoundFxManager.h"

#include "assets/GameSetting.h"
#include "foundation/TimeManager.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioHook.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

namespace pf = platform;

// The sound manager on a silent audio system that the frame driver advances.
class SoundFxManagerTest : public pf::SceneTest {
 protected:
  SoundFxManagerTest() {
    auto backend = std::make_unique<pf::NullAudioBackend>();
    // Taken before the move, since the audio system owns the backend from the next line on. The
    // pointer is good only while audio_ lives.
    null_ = backend.get();
    audio_ = std::make_unique<pf::AudioSystem>(std::move(backend));
    audio_->clips().Register("Gemstone/feizeifly", 0.5f);
    audio_->clips().Register("Gemstone/kongtou1", 0.25f);
    audio_->clips().Register("bgm", 10.0f);
    hook_ = pf::InstallAudio(engine(), *audio_);
    SoundFxManager::Instance().SetAudioSystem(audio_.get());
  }
  ~SoundFxManagerTest() override {
    // This body runs before audio_ is destroyed, so the manager is disposed and the hook removed
    // while the audio system still exists, except in the last test, which drops it itself.
    SoundFxManager::Dispose();
    SoundFxManager::enableSound = true;
    GameSetting::sound_fx_vol = 1.0f;
    engine().RemoveHook(hook_);
  }
  SoundFxManager& sound() { return SoundFxManager::Instance(); }

  pf::NullAudioBackend* null_ = nullptr;
  std::unique_ptr<pf::AudioSystem> audio_;
  int32_t hook_ = 0;
};

TEST_F(SoundFxManagerTest, LoopingChannelPlaysUntilStopped) {
  AudioChannel flight = sound().PlaySound("Gemstone/feizeifly", true);
  ASSERT_FALSE(flight.empty());
  Step(0.25f, 8);  // 2 s of a 0.5 s clip
  EXPECT_TRUE(flight.isPlaying());
  EXPECT_EQ(null_->soundingCount(), 1u);

  flight.stop();
  EXPECT_FALSE(flight.isPlaying());
  EXPECT_EQ(null_->soundingCount(), 0u);
  flight.stop();  // again: nothing
  // A default-made channel has no sound behind it, and stopping it must do nothing as well.
  AudioChannel().stop();
}

TEST_F(SoundFxManagerTest, OneShotEndsAndTheClocksFrameWorkForgetsIt) {
  TimeManager::Instance();
  AudioChannel pop = sound().PlaySound("Gemstone/kongtou1");
  EXPECT_EQ(sound().activeChannelCount(), 1u);
  Step(0.125f);
  EXPECT_EQ(sound().activeChannelCount(), 1u);
  Step(0.125f);  // the clip ends in this frame's audio step, after the clock's update
  EXPECT_FALSE(pop.isPlaying());
  // The manager's count lags one frame: 0.125 + 0.125 reaches the clip's 0.25 s here, but the
  // ended channel is dropped only in the next step.
  EXPECT_EQ(sound().activeChannelCount(), 1u);
  Step(0.125f);
  EXPECT_EQ(sound().activeChannelCount(), 0u);
}

TEST_F(SoundFxManagerTest, NothingPlaysWhileEffectsAreOffOrMuted) {
  SoundFxManager::enableSound = false;
  EXPECT_TRUE(sound().PlaySound("Gemstone/kongtou1").empty());
  SoundFxManager::enableSound = true;
  GameSetting::sound_fx_vol = 0.0f;
  EXPECT_TRUE(sound().PlaySound("Gemstone/kongtou1").empty());
  EXPECT_EQ(audio_->playingCount(), 0u);
  // Refusing a sound because effects are off or muted logs no error, unlike the unknown clip
  // below, which logs one.
  EXPECT_EQ(log_.Count(pf::LogType::Error), 0u);

  GameSetting::sound_fx_vol = 1.0f;
  EXPECT_TRUE(sound().PlaySound("no/such/clip").empty());
  EXPECT_EQ(log_.Count(pf::LogType::Error), 1u);
}

TEST_F(SoundFxManagerTest, EffectVolumeFollowsTheSetting) {
  GameSetting::sound_fx_vol = 0.5f;
  AudioChannel loop = sound().PlaySound("Gemstone/feizeifly", true);
  EXPECT_FLOAT_EQ(loop.channel().volume(), 0.5f);
  GameSetting::sound_fx_vol = 0.0f;  // muted while it plays
  // A changed setting reaches a running loop through update(). Muting takes it down to 0 without
  // ending it, whereas a play begun while muted gives an empty channel.
  sound().update();
  EXPECT_FLOAT_EQ(loop.channel().volume(), 0.0f);
  EXPECT_TRUE(loop.isPlaying());
}

TEST_F(SoundFxManagerTest, SourcePlaysTheClipAndMusicHasItsVolume) {
  pf::AudioSource source(*audio_);
  AudioChannel channel = sound().PlaySound("Gemstone/feizeifly", true, &source);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip(), "Gemstone/feizeifly");
  EXPECT_EQ(channel.channel().id(), source.channel().id());

  AudioChannel music = sound().PlayMusic("bgm");
  sound().setMusicVol(0.3f);
  EXPECT_FLOAT_EQ(audio_->MixedVolumeOf(music.channel().id()), 0.3f);
  // Ends music and effects alike, including the loop that plays through a source of the caller's.
  sound().StopAll();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(SoundFxManagerTest, AudioSystemThatIsGoneMakesPlaysSilent) {
  SoundFxManager::Instance().SetAudioSystem(nullptr);
  EXPECT_TRUE(sound().PlaySound("Gemstone/kongtou1").empty());
  SoundFxManager::Instance().SetAudioSystem(audio_.get());
  // The hook goes before the audio system it was installed for. The manager is not told of the
  // reset, yet has to report that its system is gone.
  engine().RemoveHook(hook_);
  audio_.reset();
  EXPECT_FALSE(sound().hasAudioSystem());
  EXPECT_TRUE(sound().PlaySound("Gemstone/kongtou1").empty());
  sound().update();
}

}  // namespace
}  // namespace Vantor
