/*
 * Keeps the list of playing voices and passes each change on to the backend. Play appends a voice
 * and starts it, Update moves the clocks and retires voices that ran out, and the volume setters
 * send the backend a freshly mixed value. Handles reach a voice by its id alone, so a lookup that
 * finds nothing means the sound is over: the call then does nothing or reads 0.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// NaN has to be caught before std::clamp, which would pass it through. Infinity becomes 0 as well,
// not 1.
float Volume01(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      link_(std::make_shared<AudioSystemLink>(AudioSystemLink{this})) {
  Log::Info(Format("Audio backend: {0}", backend_->name()));
}

AudioSystem::~AudioSystem() {
  // Cleared before the voices stop, so a handle that still locks the link during destruction finds
  // no system.
  link_->system = nullptr;
  StopAll();
}

SoundChannel AudioSystem::Play(std::string_view clipName, const PlayDef& def) {
  const AudioClip* clip = clips_.Find(clipName);
  if (clip == nullptr) {
    Log::Error(Format("Audio clip not found: {0}", clipName));
    return {};
  }
  return Play(*clip, def);
}

SoundChannel AudioSystem::Play(const AudioClip& clip, const PlayDef& def) {
  Voice voice{nextVoice_++, clip, def.loop, Volume01(def.volume), def.category};
  voices_.push_back(voice);
  // The backend gets the mixed volume, while the voice keeps its own, so a later master change can
  // be worked out afresh.
  backend_->Start(voice.id, voice.clip, voice.loop, Mixed(voice));
  return SoundChannel(link_, voice.id);
}

void AudioSystem::Update(float dt) {
  if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
  // Collected first: the backend is told after the list is settled.
  std::vector<int32_t> ended;
  for (Voice& voice : voices_) {
    voice.time += dt;
    if (voice.loop) {
      // A looping 2 s clip at 1.9 s with dt 0.3 wraps to 0.2 s. Zero length is skipped because
      // fmod by 0 gives NaN.
      if (voice.clip.length > 0.0f) voice.time = std::fmod(voice.time, voice.clip.length);
    } else if (voice.time >= voice.clip.length) {
      ended.push_back(voice.id);
    }
  }
  if (ended.empty()) return;
  std::erase_if(voices_, [&](const Voice& v) { return std::find(ended.begin(), ended.end(), v.id) != ended.end(); });
  for (int32_t id : ended) backend_->Stop(id);
}

void AudioSystem::StopAll() {
  // Taken out of the member first, so the system already counts nothing as playing when the
  // backend is called.
  std::vector<Voice> stopping = std::move(voices_);
  voices_.clear();
  for (const Voice& voice : stopping) backend_->Stop(voice.id);
}

void AudioSystem::SetMasterVolume(AudioCategory category, float volume) {
  master_[Index(category)] = Volume01(volume);
  for (const Voice& voice : voices_) {
    // A voice at 0.5 under a master of 0.4 is sent as 0.2; raising the master to 1 brings it back
    // to 0.5.
    if (voice.category == category) backend_->SetVolume(voice.id, Mixed(voice));
  }
}

void AudioSystem::Stop(int32_t voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  voices_.erase(it);
  backend_->Stop(voice);
}

void AudioSystem::SetVolume(int32_t voice, float volume) {
  if (Voice* v = Find(voice)) {
    v->volume = Volume01(volume);
    backend_->SetVolume(voice, Mixed(*v));
  }
}

float AudioSystem::VolumeOf(int32_t voice) const {
  const Voice* v = Find(voice);
  return v != nullptr ? v->volume : 0.0f;
}

float AudioSystem::TimeOf(int32_t voice) const {
  const Voice* v = Find(voice);
  return v != nullptr ? v->time : 0.0f;
}

float AudioSystem::MixedVolumeOf(int32_t voice) const {
  const Voice* v = Find(voice);
  return v != nullptr ? Mixed(*v) : 0.0f;
}

const AudioSystem::Voice* AudioSystem::Find(int32_t voice) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

// Casting const away is valid here because this overload runs only on a non-const system.
AudioSystem::Voice* AudioSystem::Find(int32_t voice) { return const_cast<Voice*>(std::as_const(*this).Find(voice)); }

}  // namespace Vantor::platform
