/*
 * Plays one main sound and any number of overlapping one-shots through an audio system it reaches
 * by a weak link. Volume changes and Stop act on all of them, and once the system is gone new
 * plays return an empty channel.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Vantor::platform {

AudioSource::~AudioSource() { Stop(); }

AudioSystem* AudioSource::system() const {
  auto link = link_.lock();
  return link ? link->system : nullptr;
}

void AudioSource::set_volume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  main_.SetVolume(volume_);
  // Ended one-shots are dropped first, so only sounding ones get the new volume.
  PruneOneShots();
  for (const OneShot& shot : oneShots_) shot.channel.SetVolume(volume_ * shot.scale);
}

SoundChannel AudioSource::Play() {
  // The old sound stops even if no new one can start.
  main_.Stop();
  main_ = {};
  AudioSystem* s = system();
  if (s == nullptr) return {};
  if (clip_.empty()) {
    Log::Error("AudioSource has no clip to play");
    return {};
  }
  main_ = s->Play(clip_, PlayDef{loop_, volume_, category_});
  return main_;
}

SoundChannel AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  AudioSystem* s = system();
  if (s == nullptr) return {};
  // The scale has no upper limit and is stored, so set_volume can mix again: volume 0.5 and scale
  // 1.5 give 0.75.
  float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  SoundChannel channel = s->Play(clipName, PlayDef{false, volume_ * scale, category_});
  PruneOneShots();
  if (!channel.empty()) oneShots_.push_back({channel, scale});
  return channel;
}

void AudioSource::Stop() {
  main_.Stop();
  for (const OneShot& shot : oneShots_) shot.channel.Stop();
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (main_.IsPlaying()) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return s.channel.IsPlaying(); });
}

void AudioSource::PruneOneShots() {
  std::erase_if(oneShots_, [](const OneShot& s) { return !s.channel.IsPlaying(); });
}

}  // namespace Vantor::platform
