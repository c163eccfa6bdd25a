/*
 * Forwards each call on a handle to the audio system by voice id, or does nothing and reads as
 * silent when there is none to reach.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/AudioSystem.h"

namespace Vantor::platform {

AudioSystem* SoundChannel::system() const {
  if (voice_ == 0) return nullptr;
  auto link = link_.lock();
  // Locking can still succeed while the system is being destroyed; its pointer is already null by
  // then.
  return link ? link->system : nullptr;
}

void SoundChannel::Stop() const {
  if (AudioSystem* s = system()) s->Stop(voice_);
}

bool SoundChannel::IsPlaying() const {
  AudioSystem* s = system();
  return s != nullptr && s->IsPlaying(voice_);
}

void SoundChannel::SetVolume(float volume) const {
  if (AudioSystem* s = system()) s->SetVolume(voice_, volume);
}

float SoundChannel::volume() const {
  AudioSystem* s = system();
  return s != nullptr ? s->VolumeOf(voice_) : 0.0f;
}

float SoundChannel::time() const {
  AudioSystem* s = system();
  return s != nullptr ? s->TimeOf(voice_) : 0.0f;
}

}  // namespace Vantor::platform
