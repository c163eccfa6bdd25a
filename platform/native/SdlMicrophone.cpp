/*
 * Captures mono float samples from SDL's default recording device by polling SDL's queue. Open
 * starts SDL audio and then the device, Capture drains the queue, and Close undoes both and may be
 * called repeatedly.
 */
#include "platform/native/SdlMicrophone.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

constexpr int kCapture = 1;

}  // namespace

SdlMicrophoneBackend::~SdlMicrophoneBackend() { Close(); }

bool SdlMicrophoneBackend::HasDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const int count = SDL_GetNumAudioDevices(kCapture);
  // SDL counts subsystem starts, so this balances the start above without stopping audio that is
  // in use elsewhere.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return count > 0;
}

bool SdlMicrophoneBackend::Open(int32_t sampleRate) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(Format("Microphone: SDL audio did not start: {0}", SDL_GetError()));
    return false;
  }
  audioUp_ = true;
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = nullptr;  // queued: Capture takes the samples
  SDL_AudioSpec have{};
  // With no changes allowed, SDL converts to the wanted format itself, so `have` needs no check.
  device_ = SDL_OpenAudioDevice(nullptr, kCapture, &want, &have, 0);
  if (device_ == 0) {
    Log::Error(Format("Microphone: no capture device opened: {0}", SDL_GetError()));
    Close();
    return false;
  }
  // SDL opens devices paused; without this no samples would arrive.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlMicrophoneBackend::Close() {
  // The device must close before its subsystem quits.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioUp_ = false;
}

void SdlMicrophoneBackend::Capture(std::vector<float>& out) {
  size_t got = 0;
  if (device_ != 0 && !out.empty()) {
    const Uint32 bytes = SDL_DequeueAudio(device_, out.data(), static_cast<Uint32>(out.size() * sizeof(float)));
    got = bytes / sizeof(float);
  }
  // If 800 samples are asked and 500 are queued, the last 300 become silence.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(got), out.end(), 0.0f);
}

}  // namespace Vantor::platform
