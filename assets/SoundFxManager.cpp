/*
 * Plays effects and music through an audio system that it does not own and looks up again through
 * a weak link at each play. PlaySound remembers the channels it starts, and update, run by the
 * clock, drops the ended ones and brings the rest to the current effect volume. Music has its own
 * source, made when a system is connected, and its own volume.
 */
#include "assets/SoundFxManager.h"

#include <cmath>

#include "assets/GameSetting.h"
#include "foundation/TimeManager.h"
#include "platform/core/Listener.h"
#include "platform/core/Mathf.h"

namespace Vantor {

namespace pf = platform;

void SoundFxManager::OnCreate() { TimeManager::AddFrameWork(pf::Listener<void()>(this, &SoundFxManager::update)); }

void SoundFxManager::OnDispose() {
  // The listener is built from the same object and method as in OnCreate, so that it matches the
  // one registered there.
  TimeManager::RemoveFrameWork(pf::Listener<void()>(this, &SoundFxManager::update));
  StopAll();
}

void SoundFxManager::SetAudioSystem(pf::AudioSystem* system) {
  // Stops the sounds first, while the old source and channels are still held.
  StopAll();
  music_.reset();
  channels_.clear();
  link_.reset();
  if (system == nullptr) return;
  link_ = system->link();
  music_ = std::make_unique<pf::AudioSource>(*system);
  music_->set_category(pf::AudioCategory::Music);
  music_->set_loop(true);
  // A negative volume means none was set yet. After setMusicVol(0.3) a reconnect keeps 0.3, and 0
  // counts as set too.
  setMusicVol(musicVolume_ >= 0.0f ? musicVolume_ : GameSetting::sound_music_vol);
}

pf::AudioSystem* SoundFxManager::system() const {
  auto link = link_.lock();
  return link != nullptr ? link->system : nullptr;
}

bool SoundFxManager::hasAudioSystem() const { return system() != nullptr; }

float SoundFxManager::EffectVolume() const {
  float volume = GameSetting::sound_fx_vol;
  // A NaN or infinite setting counts as 0, which mutes effects.
  return std::isfinite(volume) ? volume : 0.0f;
}

AudioChannel SoundFxManager::PlaySound(std::string_view clip, bool loop, pf::AudioSource* source) {
  float volume = EffectVolume();
  pf::AudioSystem* audio = system();
  if (!enableSound || volume <= 0.0f || audio == nullptr) return {};
  pf::SoundChannel channel;
  if (source != nullptr) {
    source->set_clip(std::string(clip));
    source->set_loop(loop);
    source->set_volume(volume);
    channel = source->Play();
  } else {
    channel = audio->Play(clip, {.loop = loop, .volume = pf::Mathf::Clamp01(volume)});
  }
  // An empty channel means nothing started, so there is nothing to track.
  if (!channel.empty()) channels_.push_back(channel);
  return AudioChannel(channel);
}

AudioChannel SoundFxManager::PlayMusic(std::string_view clip, bool loop) {
  if (music_ == nullptr || system() == nullptr) return {};
  music_->set_clip(std::string(clip));
  music_->set_loop(loop);
  return AudioChannel(music_->Play());
}

void SoundFxManager::StopMusic() {
  if (music_ != nullptr) music_->Stop();
}

void SoundFxManager::setMusicVol(float volume) {
  musicVolume_ = std::isfinite(volume) ? pf::Mathf::Clamp01(volume) : 0.0f;
  if (music_ != nullptr) music_->set_volume(musicVolume_);
}

void SoundFxManager::update() {
  if (channels_.empty()) return;  // mostly nothing plays
  std::erase_if(channels_, [](const pf::SoundChannel& c) { return !c.IsPlaying(); });
  float volume = pf::Mathf::Clamp01(EffectVolume());
  // A setting lowered to 0 silences running effects without stopping them, so raising it makes
  // them audible again.
  for (const pf::SoundChannel& channel : channels_)
    if (channel.volume() != volume) channel.SetVolume(volume);
}

void SoundFxManager::StopAll() {
  for (const pf::SoundChannel& channel : channels_) channel.Stop();
  channels_.clear();
  StopMusic();
}

}  // namespace Vantor
