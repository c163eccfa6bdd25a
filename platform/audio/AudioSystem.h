#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/SoundChannel.h"

namespace Vantor::platform {

/// Which master volume a play follows.
enum class AudioCategory : int32_t { Effects = 0, Music = 1 };

struct PlayDef {
  bool loop = false;
  /// 0..1, clamped; multiplied by the master volume of the category.
  float volume = 1.0f;
  AudioCategory category = AudioCategory::Effects;
};

/// The engine's sound: the clip registry, every playing voice with its own clock, and the master
/// volumes. Time moves only in Update, so a non-looping play ends on the frame step that reaches its
/// clip's length, with any backend; the backend only makes it audible.
class AudioSystem {
 public:
  /// Takes the backend chosen at start; null means the silent one.
  explicit AudioSystem(std::unique_ptr<IAudioBackend> backend = nullptr);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioClipRegistry& clips() { return clips_; }
  const AudioClipRegistry& clips() const { return clips_; }
  IAudioBackend& backend() { return *backend_; }

  /// Plays the clip of that name. An unknown name logs an error and returns an empty channel.
  SoundChannel Play(std::string_view clipName, const PlayDef& def = {});
  SoundChannel Play(const AudioClip& clip, const PlayDef& def = {});

  /// The once-a-frame step: advances every voice by dt seconds (negative or non-finite counts as 0)
  /// and ends the non-looping ones that reached their length.
  void Update(float dt);
  void StopAll();

  /// 0..1, clamped; applies at once to what is playing.
  void SetMasterVolume(AudioCategory category, float volume);
  float masterVolume(AudioCategory category) const { return master_[Index(category)]; }

  bool IsPlaying(int32_t voice) const { return Find(voice) != nullptr; }
  void Stop(int32_t voice);
  void SetVolume(int32_t voice, float volume);
  /// The voice's own volume, 0 when it is not playing.
  float VolumeOf(int32_t voice) const;
  /// Seconds into the clip, 0 when it is not playing.
  float TimeOf(int32_t voice) const;
  /// The volume the backend was given: the voice's volume times its category's master volume.
  float MixedVolumeOf(int32_t voice) const;
  size_t playingCount() const { return voices_.size(); }

  /// The link that handles and sources keep, so they outlive the system safely.
  std::weak_ptr<AudioSystemLink> link() const { return link_; }

 private:
  struct Voice {
    int32_t id;
    AudioClip clip;
    bool loop;
    float volume;
    AudioCategory category;
    float time = 0.0f;
  };
  static size_t Index(AudioCategory category) { return category == AudioCategory::Music ? 1 : 0; }
  const Voice* Find(int32_t voice) const;
  Voice* Find(int32_t voice);
  float Mixed(const Voice& voice) const { return voice.volume * master_[Index(voice.category)]; }

  std::unique_ptr<IAudioBackend> backend_;
  AudioClipRegistry clips_;
  std::vector<Voice> voices_;  // in start order
  std::array<float, 2> master_{1.0f, 1.0f};
  int32_t nextVoice_ = 1;
  std::shared_ptr<AudioSystemLink> link_;
};

}  // namespace Vantor::platform
