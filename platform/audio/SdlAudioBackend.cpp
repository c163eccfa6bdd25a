/*
 * Maps the audio system's voice ids onto SDL_mixer channels and caches decoded files by path. Open
 * brings up SDL audio, then the mixer, then the channel table, and the destructor takes them down
 * again. Start claims a channel and writes the voice into the table; Stop and SetVolume look it up
 * there. A voice without a channel is simply silent, so calls for it do nothing.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstMixChannels = 32;

// Set by a successful Open and cleared by the destructor, so another backend can be opened after
// the first is gone.
bool gOpen = false;

// Scales to the mixer's whole steps: with MIX_MAX_VOLUME at 128, 0.5 becomes 64.
int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlAudioBackend::Impl {
  std::unordered_map<std::string, Mix_Chunk*> chunks;  // by file; null marks a file that failed to decode
  std::vector<int32_t> voiceOfChannel;                 // 0 when the mixer channel is free of our voices

  Mix_Chunk* ChunkFor(const std::string& path) {
    auto it = chunks.find(path);
    if (it != chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) Log::Error(Format("Sound file could not be decoded: {0} ({1})", path, Mix_GetError()));
    // A null result is cached too, so a bad file is neither decoded nor logged again on later
    // plays.
    chunks.emplace(path, chunk);
    return chunk;
  }

  // Voice ids count up from 1, so a search never matches the 0 of a free entry.
  int ChannelOf(int32_t voice) const {
    auto it = std::find(voiceOfChannel.begin(), voiceOfChannel.end(), voice);
    return it == voiceOfChannel.end() ? -1 : int(it - voiceOfChannel.begin());
  }
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (gOpen) {
    Log::Warning("Audio device is already open; sound is off for this player.");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Format("Audio device could not be opened ({0}); sound is off for this run.", SDL_GetError()));
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it .ogg clips fail to decode and are logged then; .wav still plays
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
    Log::Warning(Format("Audio device could not be opened ({0}); sound is off for this run.", Mix_GetError()));
    // Undoes the steps that had succeeded, so a failed Open leaves neither the mixer nor the audio
    // subsystem running.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->voiceOfChannel.assign(size_t(Mix_AllocateChannels(kFirstMixChannels)), 0);
  gOpen = true;
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(impl)));
}

SdlAudioBackend::SdlAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioBackend::~SdlAudioBackend() {
  // Playback stops before the chunks it reads from are freed, and the chunks are freed before the
  // mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : impl_->chunks) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

void SdlAudioBackend::Start(int32_t voice, const AudioClip& clip, bool loop, float volume) {
  if (clip.path.empty()) return;
  Mix_Chunk* chunk = impl_->ChunkFor(clip.path);
  if (chunk == nullptr) return;
  // The first -1 asks for any free channel; the loop count is -1 for endless and 0 for a single
  // play.
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every mixer channel is busy: double them once and try again.
    int count = Mix_AllocateChannels(int(impl_->voiceOfChannel.size()) * 2);
    // The table must match the mixer's channel count, since it is indexed by channel: 32 entries
    // become 64, the new ones free.
    impl_->voiceOfChannel.resize(size_t(count), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      Log::Warning(Format("No free sound channel for {0}", clip.name));
      return;
    }
  }
  // The mixer keeps volume per channel, so without this the sound would inherit the level of the
  // channel's previous one.
  Mix_Volume(channel, MixVolume(volume));
  // A channel that finished on its own may still name an older voice; the newer one owns it now.
  impl_->voiceOfChannel[size_t(channel)] = voice;
}

void SdlAudioBackend::Stop(int32_t voice) {
  int channel = impl_->ChannelOf(voice);
  // If a newer voice has taken over the channel, the old id is no longer in the table and the
  // newer sound is not cut off.
  if (channel < 0) return;
  impl_->voiceOfChannel[size_t(channel)] = 0;
  Mix_HaltChannel(channel);
}

void SdlAudioBackend::SetVolume(int32_t voice, float volume) {
  int channel = impl_->ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

std::unique_ptr<IAudioBackend> CreateAudioBackend(AudioBackendKind kind) {
  if (kind == AudioBackendKind::Sdl) {
    if (auto sdl = SdlAudioBackend::Open()) return sdl;
  }
  // Reached for any other kind and when the device fails to open, so the result is never null.
  return std::make_unique<NullAudioBackend>();
}

}  // namespace Vantor::platform
