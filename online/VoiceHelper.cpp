/*
 * Records speech from the microphone, has a speech server turn it into text, and plays recordings
 * or received voice data. Start fetches the access token in the background; StartRecord and
 * StopRecord frame a recording, and StopRecord hands the encoded WAV to Recognise, which waits for
 * a pending token and reports through the callback. Playback goes through two sound sources, made
 * on demand for the current audio system. Update has to run each frame, as it drives the
 * microphone and silences the game's other sound while voice is recorded or played.
 */
#include "online/VoiceHelper.h"

#include <algorithm>
#include <filesystem>

#include "assets/GameSetting.h"
#include "assets/SoundFxManager.h"
#include "online/KLumenSDKImp.h"
#include "online/SdkTexts.h"
#include "online/VoiceToken.h"
#include "online/VoiceWav.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/data/Json.h"
#include "platform/native/NativeBackend.h"
#include "platform/net/NetHook.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {
namespace {

using platform::Format;
using platform::Log;

// The part behind the slash also names the cache file in PlayClip, so "VoiceHelper/record" is
// written to record.wav. The two names must differ there or the sounds would overwrite each other.
constexpr const char* kRecordClip = "VoiceHelper/record";
constexpr const char* kPlayClip = "VoiceHelper/play";
constexpr uint64_t kTokenFileLimit = 64 * 1024;  // a date and a token; anything longer is not ours
// The cast comes first so that the product is worked out in 64 bits.
constexpr int64_t kClipSamples = int64_t(VoiceHelper::frequency) * VoiceHelper::recoredLen;

platform::Ref<VoiceHelper>& instance() {
  static platform::Ref<VoiceHelper> helper;
  return helper;
}

// Held weakly: once the audio system's link is gone, Audio() gives null and playback is skipped
// instead of using a dead pointer.
std::weak_ptr<platform::AudioSystemLink>& audioLink() {
  static std::weak_ptr<platform::AudioSystemLink> link;
  return link;
}

// Requests advance only while the engine pumps them.
void EnsureRequestPump() {
  if (platform::Engine* engine = platform::Engine::Current()) platform::NetHook::Install(*engine);
}

platform::AudioSystem* Audio() {
  auto link = audioLink().lock();
  return link ? link->system : nullptr;
}

std::string Setting(std::string_view key, std::string_view defaultValue = {}) {
  return kLumenSDK::KLumenSDKImp::Setting(key, defaultValue);
}

// Credentials travel in the query as they stand: they must be made of characters that need no escaping.
bool IsPlainQueryValue(const std::string& value) {
  // An unset credential is refused too, so no token request goes out with an empty value.
  if (value.empty()) return false;
  for (char c : value) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '~';
    if (!plain) return false;
  }
  return true;
}

void RemoveAll(std::string& text, std::string_view characters) {
  std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
}

// The text without its last UTF-8 character (continuation bytes go with their lead byte).
void DropLastCharacter(std::string& text) {
  if (text.empty()) return;
  // For a last character of three bytes the cut moves back two places and removes all three. It
  // stops at 0, so text made only of continuation bytes is erased whole.
  size_t cut = text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.erase(cut);
}

}  // namespace

// The first call builds the scene object and later calls return the same helper. Without a
// microphone the helper is still made, with microphone_ left null, so playing works and recordings
// just yield no clip. The play object is a child of the holder and so survives scene changes along
// with it.
VoiceHelper* VoiceHelper::getInstance() {
  if (VoiceHelper* helper = instance().get()) return helper;
  std::unique_ptr<platform::IMicrophoneBackend> device = platform::NativeBridge::backend().OpenMicrophone();
  if (!device) Log::Error(SdkTexts::NoMicDevice);
  platform::SceneObject* holder = platform::SceneObject::Create(std::string(SdkTexts::VoiceObjectName));
  holder->transform().set_position({0.0f, 0.0f, 0.0f});
  holder->transform().set_localScale({1.0f, 1.0f, 1.0f});
  VoiceHelper* helper = holder->AddComponent<VoiceHelper>();
  if (device) helper->microphone_ = std::make_unique<platform::Microphone>(std::move(device));
  platform::DontDestroyOnLoad(holder);
  platform::SceneObject* play = platform::SceneObject::Create(std::string(SdkTexts::VoicePlayObjectName));
  play->transform().SetParent(&holder->transform(), false);
  instance() = helper;
  return helper;
}

void VoiceHelper::SetAudioSystem(platform::AudioSystem* system) {
  audioLink() = system != nullptr ? system->link() : std::weak_ptr<platform::AudioSystemLink>();
}

std::string VoiceHelper::tokenfile() const {
  return (std::filesystem::path(platform::Application::persistentDataPath()) / SdkTexts::VoiceTokenFile).string();
}

void VoiceHelper::Start() {
  cuid_ = SdkTexts::Cuid;
  StartCoroutine(*this, FetchToken());
}

// Prefers the token kept on disk and asks the server only when that file is missing, unreadable or
// no longer fresh. Each early exit before the request leaves tokenPending_ false, so a recognition
// started later does not wait in vain.
platform::Coroutine VoiceHelper::FetchToken() {
  const std::string path = tokenfile();
  std::error_code missing;
  // The error_code overload reports trouble with the path as "does not exist" instead of throwing
  // out of the coroutine.
  if (std::filesystem::exists(path, missing)) {
    std::optional<std::string> text = platform::ReadWholeFile(path, nullptr, kTokenFileLimit);
    bool malformed = false;
    std::optional<std::string> kept =
        text ? VoiceToken::ReadFresh(*text, platform::Clock::NowUtcMs(), &malformed) : std::nullopt;
    if (kept) {
      token_ = std::move(*kept);
      co_return;
    }
    // A token that has merely grown old is the normal case and passes silently; only a file that
    // could not be read or understood is worth a warning. Both go on to fetch a new one.
    if (!text || malformed) Log::Warning(SdkTexts::TokenFileUnreadable);
  }

  const std::string host = Setting(SdkTexts::SpeechTokenHostSetting);
  const std::string clientId = Setting(SdkTexts::SpeechClientIdSetting, SdkTexts::SpeechClientIdDefault);
  const std::string secret = Setting(SdkTexts::SpeechClientSecretSetting, SdkTexts::SpeechClientSecretDefault);
  if (host.empty()) {
    Log::Warning(SdkTexts::NoSpeechServer);
    co_return;
  }
  if (!IsPlainQueryValue(clientId) || !IsPlainQueryValue(secret)) {
    Log::Error(Format(SdkTexts::TokenFailed, "the client id or secret setting holds characters it may not"));
    co_return;
  }
  auto request = platform::WebRequest::Get(Format("http://{0}{1}?{2}={3}&{4}={5}&{6}={7}", host, SdkTexts::TokenPath,
                                                  SdkTexts::GrantTypeKey, SdkTexts::GrantType, SdkTexts::ClientIdKey,
                                                  clientId, SdkTexts::ClientSecretKey, secret));
  request->set_timeout(kRequestTimeoutSeconds);
  EnsureRequestPump();
  request->Send();
  tokenPending_ = true;
  // The lambda may hold a bare pointer because request itself lives in the coroutine's frame until
  // the wait is over.
  co_await platform::WaitUntil([r = request.get()] { return r->isDone(); });
  // Cleared before the result is looked at, so a failed request also releases a waiting Recognise,
  // which then finds an empty token.
  tokenPending_ = false;
  if (request->result() != platform::WebRequestResult::Success) {
    Log::Error(Format(SdkTexts::TokenFailed, request->error()));
    co_return;
  }
  // An answer that does not parse, lacks the key or holds something other than a string leaves
  // this empty, and all three end in the one error below.
  std::string fetched;
  if (auto answer = platform::JsonUtils::Parse(request->downloadedText(), "speech token answer")) {
    if (const auto* value = platform::JsonUtils::Find(*answer, SdkTexts::AccessTokenKey); value && value->is_string())
      fetched = value->get<std::string>();
  }
  if (fetched.empty()) {
    Log::Error(Format(SdkTexts::TokenFailed, "the answer holds no access_token"));
    co_return;
  }
  // Set before the file is written: if saving fails, this run still has its token and only a later
  // start must fetch again.
  token_ = fetched;
  std::string error;
  if (!VoiceToken::Save(path, VoiceToken::FileText(platform::Clock::NowUtcMs(), token_), &error))
    Log::Error(Format(SdkTexts::TokenNotSaved, error));
}

// recording_ becomes true even when the microphone does not start; hasClip_ tells the two apart,
// and StopRecord then logs the missing clip and returns without calling the callback. Stopping the
// source first also ends a playback of the previous recording.
void VoiceHelper::StartRecord(CallBack callback) {
  callBack_ = std::move(callback);
  startTime_ = platform::Clock::NowUtcMs();
  if (platform::AudioSource* source = RecordSource()) {
    source->Stop();
    source->set_loop(false);
    source->set_volume(0.0f);  // muted while recording
  }
  recording_ = true;
  hasClip_ = false;
  if (microphone_ && microphone_->Start(frequency, float(recoredLen))) {
    hasClip_ = true;
    StartCoroutine(*this, WaitForFirstSample());
  }
}

// Only watches and warns; the recording neither waits for it nor stops because of it.
platform::Coroutine VoiceHelper::WaitForFirstSample() {
  const float until = platform::Time::realtimeSinceStartup() + kMicrophoneWaitSeconds;
  co_await platform::WaitUntil([this, until] {
    return !microphone_ || microphone_->position() > 0 || platform::Time::realtimeSinceStartup() >= until;
  });
  // A recording stopped during the wait may also stand at position 0, so IsRecording keeps that
  // case from being reported as a silent microphone.
  if (microphone_ && microphone_->position() == 0 && microphone_->IsRecording())
    Log::Warning(Format(SdkTexts::MicrophoneSilent, kMicrophoneWaitSeconds));
}

// A second call, or one without a StartRecord, returns at the first check, so one recording is
// sent for recognition at most once.
void VoiceHelper::StopRecord() {
  if (!recording_) return;
  recording_ = false;
  platform::MicrophoneRecording recorded;
  if (microphone_) recorded = microphone_->End();
  if (platform::AudioSource* source = RecordSource()) source->Stop();
  endTime_ = platform::Clock::NowUtcMs();

  if (!hasClip_) {
    Log::Info(SdkTexts::ClipNull);
    return;
  }
  // The clip is the microphone's whole buffer: what was recorded, then silence.
  clip_ = std::move(recorded.samples);
  // Pads with silence or cuts to the fixed length, so PlayRecord and the loop below work on a
  // buffer of known size however much the microphone delivered.
  clip_.resize(size_t(kClipSamples), 0.0f);
  // The length to send comes from the time between start and stop, so the silent tail of clip_ is
  // not uploaded with a short recording.
  const int64_t count = VoiceWav::SampleCount(endTime_ - startTime_, kClipSamples, recoredLen);
  if (count <= 0) {
    Log::Info(SdkTexts::IntDataNull);
    return;
  }
  std::vector<int16_t> pcm(static_cast<size_t>(count));
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = VoiceWav::ToPcm16(clip_[i]);
  StartCoroutine(*this, Recognise(VoiceWav::Encode(pcm, frequency, 1), "wav", cuid_, callBack_));
}

// The parameters are taken by value because the coroutine outlives the call: references to
// StopRecord's temporaries would dangle after the first wait.
platform::Coroutine VoiceHelper::Recognise(std::vector<uint8_t> wav, std::string type, std::string cuid,
                                           CallBack callback) {
  // A token still on its way is waited for; its request has a time-out of its own.
  co_await platform::WaitWhile([this] { return tokenPending_; });
  // Stays empty on every failure below, so the caller tells success by the text; the callback
  // still gets the WAV and can play it.
  std::string text;
  const std::string host = Setting(SdkTexts::SpeechServerHostSetting);
  if (host.empty()) {
    Log::Warning(SdkTexts::NoSpeechServer);
  } else if (token_.empty()) {
    Log::Warning(SdkTexts::NoToken);
  } else {
    auto request =
        platform::WebRequest::Post(Format("http://{0}{1}?cuid={2}&token={3}", host, SdkTexts::ServerPath, cuid, token_),
                                   std::string(wav.begin(), wav.end()), Format("audio/{0};rate={1}", type, frequency));
    request->SetRequestHeader("Content-Type", Format("audio/{0};rate={1}", type, frequency));
    request->SetRequestHeader("Content-Length", std::to_string(wav.size()));
    request->set_timeout(kRequestTimeoutSeconds);
    EnsureRequestPump();
    request->Send();
    co_await platform::WaitUntil([r = request.get()] { return r->isDone(); });
    if (request->result() == platform::WebRequestResult::Success)
      text = RecognisedText(request->downloadedText());
    else
      Log::Error(Format(SdkTexts::RecognitionFailed, request->error()));
  }
  if (callback) callback(wav, text);
}

// Reads a flat answer without parsing it as JSON: with quotes and braces removed,
// {"a":1,"b":["x"]} becomes a:1,b:[x], and key b gives [x]. A value therefore ends at its first
// comma, nested keys are found like outer ones, and a space before the key prevents the match. A
// missing key gives an empty string.
std::string VoiceHelper::GetValue(const std::string& text, const std::string& key) {
  std::string flat = text;
  RemoveAll(flat, "\"{}\r\n");
  size_t begin = 0;
  // The bound includes the end so that an empty last piece is still visited. After the last piece
  // begin is size + 1, which ends the loop.
  while (begin <= flat.size()) {
    size_t end = flat.find(',', begin);
    if (end == std::string::npos) end = flat.size();
    const std::string_view piece(flat.data() + begin, end - begin);
    const size_t colon = piece.find(':');
    if (colon != std::string_view::npos && piece.substr(0, colon) == key) return std::string(piece.substr(colon + 1));
    begin = end + 1;
  }
  return {};
}

// Strips the brackets of the list, keeps the first entry and drops its last character, whatever
// that is: an entry of ["yes!","no"] comes out as yes.
std::string VoiceHelper::RecognisedText(const std::string& answer) {
  std::string result = GetValue(answer, std::string(SdkTexts::ResultKey));
  RemoveAll(result, "[]\r\n");
  // With no comma find gives npos, which min turns into the size, so erase removes nothing instead
  // of throwing.
  result.erase(std::min(result.find(','), result.size()));
  DropLastCharacter(result);
  return result;
}

void VoiceHelper::PlayRecord() {
  // clip_ is filled only by StopRecord, so playing is refused while a recording runs or when the
  // last one gave no clip.
  if (recording_ || !hasClip_) return;
  platform::AudioSource* source = RecordSource();
  if (source == nullptr) return;
  // Undoes the muting done by StartRecord on this same source.
  source->set_volume(1.0f);
  PlayClip(source, kRecordClip, clip_);
}

// Uses a source and a clip name of its own, so received voice data leaves the player's own
// recording, and the file written for it, alone.
void VoiceHelper::PlayVoiceData(const std::vector<uint8_t>& bytes) {
  std::vector<float> samples = VoiceWav::ReadSamples(bytes);
  if (samples.empty()) {
    Log::Warning(SdkTexts::VoiceDataShort);
    return;
  }
  if (platform::AudioSource* source = PlaySource()) PlayClip(source, kPlayClip, samples);
}

void VoiceHelper::PlayClip(platform::AudioSource* source, const std::string& name, const std::vector<float>& samples) {
  platform::AudioSystem* audio = Audio();
  if (audio == nullptr) return;
  // The sound backend plays files: the samples go to a WAV in the cache, written anew from the samples.
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) pcm[i] = VoiceWav::ToPcm16(samples[i]);
  // For a name without a slash, npos + 1 wraps round to 0 and the whole name is used.
  const auto file =
      std::filesystem::path(platform::Application::temporaryCachePath()) / (name.substr(name.find('/') + 1) + ".wav");
  std::string error;
  if (!platform::WriteFileAtomically(file, VoiceWav::Encode(pcm, frequency, 1), &error)) {
    Log::Error(Format("VoiceHelper: the sound could not be written: {0}", error));
    return;
  }
  // The length is given in seconds, samples divided by frequency, and the division is done in
  // double so that a clip shorter than a second does not round to 0.
  audio->clips().Register(name, float(double(samples.size()) / frequency), file.string());
  source->set_clip(name);
  source->set_loop(false);
  source->Play();
}

void VoiceHelper::FollowAudioSystem() {
  // Sources made for an audio system that has since been replaced would sound nowhere.
  if (sourcesLink_.lock() == audioLink().lock()) return;
  recordSource_.reset();
  playSource_.reset();
  sourcesLink_ = audioLink();
}

// The check for a replaced audio system must come first, or a source bound to the old one would be
// returned. The source is made only when needed and stays owned by the helper, so callers must not
// keep or delete the pointer.
platform::AudioSource* VoiceHelper::RecordSource() {
  FollowAudioSystem();
  platform::AudioSystem* audio = Audio();
  if (audio == nullptr) return nullptr;
  if (!recordSource_) recordSource_ = std::make_unique<platform::AudioSource>(*audio);
  return recordSource_.get();
}

platform::AudioSource* VoiceHelper::PlaySource() {
  FollowAudioSystem();
  platform::AudioSystem* audio = Audio();
  if (audio == nullptr) return nullptr;
  if (!playSource_) playSource_ = std::make_unique<platform::AudioSource>(*audio);
  return playSource_.get();
}

// Covers both sources and the microphone, so the game's sound returns only when the last of them
// has ended.
bool VoiceHelper::soundsHeld() const {
  return (playSource_ && playSource_->isPlaying()) || (recordSource_ && recordSource_->isPlaying()) ||
         (microphone_ && microphone_->IsRecording());
}

void VoiceHelper::Update() {
  // Runs before soundsHeld so that the microphone's state is that of this frame. Unscaled time
  // keeps a recording going at normal speed while the game is slowed or paused.
  if (microphone_) microphone_->Update(platform::Time::unscaledDeltaTime());
  SoundFxManager& sounds = SoundFxManager::Instance();
  if (soundsHeld()) {
    SoundFxManager::enableSound = false;
    sounds.setMusicVol(0.0f);
  } else {
    SoundFxManager::enableSound = true;
    // Written every frame, so a music volume set directly on the manager lasts until the next
    // Update; a lasting change has to go into GameSetting::sound_music_vol.
    sounds.setMusicVol(GameSetting::sound_music_vol);
  }
}

}  // namespace Vantor
