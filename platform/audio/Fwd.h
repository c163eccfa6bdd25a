/*
 * Declares the audio types by name, for code that only needs pointers or references to them.
 */
#pragma once

namespace Vantor::platform {

struct AudioClip;
class AudioClipRegistry;
class IAudioBackend;
class NullAudioBackend;
class SdlAudioBackend;
class AudioSystem;
class AudioSource;
class SoundChannel;
class Microphone;
class IMicrophoneBackend;
struct PlayDef;

}  // namespace Vantor::platform
