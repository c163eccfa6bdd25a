#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/runtime/Coroutine.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Records a short voice message from the microphone, sends it as 8 kHz WAV to the speech service and hands
/// the recognised text to its caller; plays back the recording or any WAV it is given.
///
///  - The service's token comes from its token endpoint with the build's client id and secret (settings;
///    never logged, nor any address carrying them or the token) and is kept in "voicetoken" (VoiceToken),
///    reused while less than 30 days old. Without a token, or without an answer, the caller gets an empty
///    text, never an exception.
///  - The microphone is the native backend's; without one, "no mic device" is logged at the first
///    getInstance, a recording has no clip, and stopping it logs "GetClipData audio.clip is null" and sends
///    nothing. The wait for the microphone's first sample gives up after 2 s.
///  - While a recording or a playback runs, the game's effects are off and its music silent.
/// The component lives on the persistent scene object "VoiceHelperGO", reached through getInstance.
class VoiceHelper : public platform::Component {
 public:
  using CallBack = std::function<void(const std::vector<uint8_t>& voice, const std::string& text)>;

  static constexpr int32_t frequency = 8000;
  static constexpr int32_t recoredLen = 10;
  static constexpr float kMicrophoneWaitSeconds = 2.0f;
  static constexpr int32_t kRequestTimeoutSeconds = 10;

  /// Makes "VoiceHelperGO" (with its child "Play") on first use.
  static VoiceHelper* getInstance();
  /// Where playback sounds; the system is owned by you (only a weak link is kept). Without one, playback
  /// is silent.
  static void SetAudioSystem(platform::AudioSystem* system);

  void StartRecord(CallBack callback);
  void StopRecord();
  /// Plays the last recording once, when not recording.
  void PlayRecord();
  /// Plays a WAV of 16-bit mono samples at 8000 Hz (its header is skipped, not trusted) on "Play".
  void PlayVoiceData(const std::vector<uint8_t>& bytes);
  /// The stored voice data, which nothing sets: always none.
  std::optional<std::vector<uint8_t>> GetVoiceData() const { return std::nullopt; }

  /// The value of `key` in a flat answer: double quotes, braces and line breaks removed, split at ",", the
  /// part after the first ":" of the first piece whose part before it is the key; "" when none is.
  static std::string GetValue(const std::string& text, const std::string& key);
  /// The text of a recognition answer: its "result" without "[", "]" and line breaks, up to the first ",",
  /// less its last character (the service ends with a punctuation mark; a whole UTF-8 character goes).
  static std::string RecognisedText(const std::string& answer);

  const std::string& token() const { return token_; }
  const std::string& cuid() const { return cuid_; }
  std::string tokenfile() const;
  bool isRecording() const { return recording_; }
  bool hasMicrophone() const { return microphone_ != nullptr; }
  /// Whether the token request is still under way.
  bool tokenPending() const { return tokenPending_; }
  /// Whether a recording or a playback keeps the game's sounds down.
  bool soundsHeld() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Coroutine FetchToken();
  platform::Coroutine WaitForFirstSample();
  platform::Coroutine Recognise(std::vector<uint8_t> wav, std::string type, std::string cuid, CallBack callback);
  void FollowAudioSystem();
  platform::AudioSource* RecordSource();
  platform::AudioSource* PlaySource();
  void PlayClip(platform::AudioSource* source, const std::string& name, const std::vector<float>& samples);

  std::unique_ptr<platform::Microphone> microphone_;
  std::unique_ptr<platform::AudioSource> recordSource_;
  std::unique_ptr<platform::AudioSource> playSource_;
  std::weak_ptr<platform::AudioSystemLink> sourcesLink_;  // the system the sources were made for
  std::vector<float> clip_;                               // the last recording, as long as the microphone's buffer
  bool hasClip_ = false;
  bool recording_ = false;
  CallBack callBack_;
  int64_t startTime_ = 0;
  int64_t endTime_ = 0;
  std::string token_;
  std::string cuid_;
  bool tokenPending_ = false;
};

}  // namespace Vantor
