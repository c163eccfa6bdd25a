/*
 * Makes no sound and only tracks which voices were started and at what volume, so that this can be
 * queried.
 */
#include <algorithm>

#include "platform/audio/AudioBackend.h"

namespace Vantor::platform {

void NullAudioBackend::Start(int32_t voice, const AudioClip&, bool, float volume) {
  sounding_.push_back({voice, volume});
}

void NullAudioBackend::Stop(int32_t voice) {
  std::erase_if(sounding_, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioBackend::SetVolume(int32_t voice, float volume) {
  for (Voice& v : sounding_) {
    if (v.id == voice) v.volume = volume;
  }
}

float NullAudioBackend::VolumeOf(int32_t voice) const {
  auto it = std::find_if(sounding_.begin(), sounding_.end(), [voice](const Voice& v) { return v.id == voice; });
  // -1 lies outside the 0..1 range of volumes, which tells a voice that is not sounding from one
  // muted to 0.
  return it == sounding_.end() ? -1.0f : it->volume;
}

}  // namespace Vantor::platform
