#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace Vantor::platform {

/// A sound emitter: one main clip that Play restarts, plus any number of one-shots layered on top.
/// Its voices stop when it is destroyed. It keeps only a weak link to the audio system, so it may
/// outlive it (and then plays nothing).
class AudioSource {
 public:
  explicit AudioSource(AudioSystem& system) : link_(system.link()) {}
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  /// The main clip's name.
  const std::string& clip() const { return clip_; }
  void set_clip(std::string name) { clip_ = std::move(name); }
  bool loop() const { return loop_; }
  /// Takes effect at the next Play.
  void set_loop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  /// 0..1, clamped; applies at once to the main clip and, scaled, to the one-shots.
  void set_volume(float volume);
  AudioCategory category() const { return category_; }
  void set_category(AudioCategory category) { category_ = category; }

  /// Starts the main clip from the beginning, stopping its previous play. An empty or unknown clip
  /// name logs an error and plays nothing.
  SoundChannel Play();
  /// Plays a clip once on top of whatever plays, at volume() × volumeScale (the product clamped to 1).
  /// A later Play of the main clip leaves it sounding; Stop ends it.
  SoundChannel PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
  /// Stops the main clip and every one-shot.
  void Stop();
  /// True while the main clip or a one-shot plays.
  bool isPlaying() const;
  /// The main clip's channel (empty before the first Play).
  const SoundChannel& channel() const { return main_; }

 private:
  struct OneShot {
    SoundChannel channel;
    float scale;
  };
  AudioSystem* system() const;
  void PruneOneShots();

  std::weak_ptr<AudioSystemLink> link_;
  std::string clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  AudioCategory category_ = AudioCategory::Effects;
  SoundChannel main_;
  std::vector<OneShot> oneShots_;
};

}  // namespace Vantor::platform
