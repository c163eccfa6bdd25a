#pragma once

#include <cstdint>
#include <memory>

namespace Vantor::platform {

class AudioSystem;

/// Shared between the audio system and the handles it gave out; cleared when the system goes away.
struct AudioSystemLink {
  AudioSystem* system = nullptr;
};

/// A handle to one play of a clip, returned by every play. Cheap to copy; reads as not playing once the
/// sound has ended, was stopped, or the audio system is gone. An empty handle (a failed play) does nothing.
class SoundChannel {
 public:
  SoundChannel() = default;
  SoundChannel(std::weak_ptr<AudioSystemLink> link, int32_t voice) : link_(std::move(link)), voice_(voice) {}

  /// Stops the sound now; nothing when it has already ended.
  void Stop() const;
  bool IsPlaying() const;
  /// The play's own volume (0..1) before the master volume of its category.
  void SetVolume(float volume) const;
  float volume() const;
  /// Seconds into the clip (wraps for a looping play); 0 once ended.
  float time() const;

  /// The voice id, unique for the run; 0 for an empty handle.
  int32_t id() const { return voice_; }
  bool empty() const { return voice_ == 0; }

 private:
  AudioSystem* system() const;
  std::weak_ptr<AudioSystemLink> link_;
  int32_t voice_ = 0;
};

}  // namespace Vantor::platform
