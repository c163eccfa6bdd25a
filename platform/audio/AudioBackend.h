#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Vantor::platform {

/// Where sound goes. The audio system keeps all play state and timing itself and only tells the
/// backend what to start, stop and how loud; a backend never decides when a sound ends.
class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;

  /// "null" or "sdl"; shown in the log at start-up.
  virtual const char* name() const = 0;
  /// Starts a voice. `voice` is the system's id, unique for the run; `volume` is already mixed (0..1).
  virtual void Start(int32_t voice, const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int32_t voice) = 0;
  virtual void SetVolume(int32_t voice, float volume) = 0;
};

/// The silent backend of headless runs and tests. It remembers which voices it was told to play, so
/// tests can check that a stop reached the backend.
class NullAudioBackend final : public IAudioBackend {
 public:
  const char* name() const override { return "null"; }
  void Start(int32_t voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int32_t voice) override;
  void SetVolume(int32_t voice, float volume) override;

  /// The volume last given to a sounding voice, or a negative number when the voice is not sounding.
  float VolumeOf(int32_t voice) const;
  size_t soundingCount() const { return sounding_.size(); }

 private:
  struct Voice {
    int32_t id;
    float volume;
  };
  std::vector<Voice> sounding_;
};

enum class AudioBackendKind : int32_t { Null = 0, Sdl = 1 };

/// The backend chosen at start: `--headless` and tests ask for Null. When the SDL audio device
/// cannot open, a warning is logged and the null backend is returned, so the game still runs.
std::unique_ptr<IAudioBackend> CreateAudioBackend(AudioBackendKind kind);

}  // namespace Vantor::platform
