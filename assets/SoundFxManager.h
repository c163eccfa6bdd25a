#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundChannel.h"

namespace Vantor {

/// One play of a sound as the game holds it: the looping flight sound of a flying thief is kept and stopped
/// at its arrival. Cheap to copy; an empty channel (nothing was played) does nothing.
class AudioChannel {
 public:
  AudioChannel() = default;
  explicit AudioChannel(platform::SoundChannel channel) : channel_(std::move(channel)) {}

  void stop() const { channel_.Stop(); }
  bool isPlaying() const { return channel_.IsPlaying(); }
  bool empty() const { return channel_.empty(); }
  const platform::SoundChannel& channel() const { return channel_; }

 private:
  platform::SoundChannel channel_;
};

/// The game's sounds: short effect clips by name ("Gemstone/kongtou1"), and the music. Made, it hands its
/// `update` to the clock, which runs it first in each of its frames.
///
/// Effects play at the player's effect volume (GameSetting::sound_fx_vol), and not at all while
/// `enableSound` is off or that volume is 0 or less. The music starts at GameSetting::sound_music_vol.
class SoundFxManager : public Singleton<SoundFxManager> {
 public:
  /// Sound effects on or off for the whole game.
  static inline bool enableSound = true;

  /// Where the sounds go. The system is owned by you; the manager keeps only a weak link to it, so a
  /// system that is gone makes every play silent. Null disconnects.
  void SetAudioSystem(platform::AudioSystem* system);
  bool hasAudioSystem() const;

  /// Plays the effect clip of that name and returns its channel. With a source, the clip becomes the
  /// source's main clip and plays there (stopping what it played). An unknown clip logs an error and gives
  /// an empty channel; so does a play while effects are off or muted, without the error.
  AudioChannel PlaySound(std::string_view clip, bool loop = false, platform::AudioSource* source = nullptr);

  /// Plays a music clip (looping unless asked otherwise), replacing the music that played.
  AudioChannel PlayMusic(std::string_view clip, bool loop = true);
  void StopMusic();
  /// Applies a volume 0..1 (clamped) to the music.
  void setMusicVol(float volume);
  float musicVolume() const { return musicVolume_; }

  /// The frame work: forgets the effect channels that ended and keeps the effect volume of what plays
  /// at the player's setting.
  void update();
  /// Stops every effect this manager started, and the music.
  void StopAll();
  /// Effect channels still sounding as of the last update or play.
  size_t activeChannelCount() const { return channels_.size(); }

 private:
  friend class Singleton<SoundFxManager>;
  SoundFxManager() = default;
  void OnCreate() override;
  void OnDispose() override;
  platform::AudioSystem* system() const;
  float EffectVolume() const;

  std::weak_ptr<platform::AudioSystemLink> link_;
  std::unique_ptr<platform::AudioSource> music_;
  float musicVolume_ = -1.0f;  // not set yet: the setting's value
  std::vector<platform::SoundChannel> channels_;
};

}  // namespace Vantor
