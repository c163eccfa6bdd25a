#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace Vantor::platform {

/// Plays clips through SDL_mixer, one mixer channel per voice. Clips are decoded from their file on
/// first play and kept until the backend closes. A clip without a file, or whose file cannot be
/// decoded (logged once), stays silent while the audio system still times it.
/// Only one can be open at a time, because SDL_mixer's state is global.
class SdlAudioBackend final : public IAudioBackend {
 public:
  /// Opens the audio device; logs a warning and returns null when it cannot.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  const char* name() const override { return "sdl"; }
  void Start(int32_t voice, const AudioClip& clip, bool loop, float volume) override;
  void Stop(int32_t voice) override;
  void SetVolume(int32_t voice, float volume) override;

 private:
  struct Impl;
  explicit SdlAudioBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace Vantor::platform
