/*
 * Checks speech input from its pure helpers up to the whole exchange with the service. The first
 * tests call the answer parser, the WAV code and the token file format directly, without a scene.
 * The fixture then runs the real helper against a local HTTP stub and a silent microphone: a token
 * is read from disk or fetched, a recording is cut to its length and posted as WAV, and the
 * recognised text comes back through a callback. Frames and stub requests are served on one
 * thread, so tests must keep stepping while they wait.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "StubHttpServer.h"
#include "assets/GameSetting.h"
#include "assets/SoundFxManager.h"
#include "online/SdkTexts.h"
#include "online/VoiceHelper.h"
#include "online/VoiceToken.h"
#include "online/VoiceWav.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Files.h"
#include "platform/native/NativeBackend.h"
#include "platform/native/NativeSdk.h"
#include "platform/runtime/Time.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::NativeSdk;

// The LL suffix keeps products in 64 bits: 30 days are 2,592,000,000 ms, more than a signed 32-bit
// value holds.
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

TEST(VoiceHelperText, GetValueReadsTheFlatAnswerAsTheServiceWritesIt) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
  };
  // Quotes are dropped from the value but brackets stay, so ["text。"] reads as [text。]. A missing
  // key and an empty answer both give an empty string.
  const Case cases[] = {
      {R"({"result":["text。"]})", "result", "[text。]"},
      {R"({"corpus_no":"6433","err_msg":"success.","err_no":0,"result":["hello。"],"sn":"x1"})", "err_no", "0"},
      {"{\"a\":\"1\",\r\n\"b\":\"2\"}", "b", "2"},
      {R"({"url":"http://host:80/x"})", "url", "http://host:80/x"},  // only the first ':' splits
      {R"({"sn":"x1"})", "result", ""},
      {"", "result", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(VoiceHelper::GetValue(c.text, c.key), c.value) << c.text;
}

TEST(VoiceHelperText, TheRecognisedTextLosesItsLastCharacterWholeNotItsLastByte) {
  struct Case {
    const char* answer;
    const char* text;
  };
  // Cutting a single byte from "text。" (4 + 3 bytes) would leave broken UTF-8. With several
  // results only the first is used; an empty, absent or unreadable result gives an empty text.
  const Case cases[] = {
      {R"({"result":["text。"]})", "text"},  // "。" is three bytes
      {R"({"result":["天气。"]})", "天气"},
      {R"({"result":["ok."]})", "ok"},
      {R"({"result":["first。","second。"]})", "first"},
      {R"({"result":[""]})", ""},
      {R"({"err_no":3301})", ""},
      {"not json at all", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(VoiceHelper::RecognisedText(c.answer), c.text) << c.answer;
}

TEST(VoiceWavTest, TheHeaderIsWrittenByteForByte) {
  const std::vector<uint8_t> expected = {
      'R',  'I',  'F',  'F',  0x28, 0x00, 0x00, 0x00,                          // 44 + 4 sample bytes - 8
      'W',  'A',  'V',  'E',  'f',  'm',  't',  ' ',  0x10, 0x00, 0x00, 0x00,  // format block of 16
      0x01, 0x00,                                                              // PCM
      0x01, 0x00,                                                              // one channel
      0x40, 0x1F, 0x00, 0x00,                                                  // 8000 Hz
      0x80, 0x3E, 0x00, 0x00,                                                  // 16000 bytes a second
      0x02, 0x00, 0x10, 0x00,                                                  // 2-byte blocks, 16 bits
      'd',  'a',  't',  'a',  0x04, 0x00, 0x00, 0x00,                          // 4 sample bytes
      0x01, 0x00, 0xFE, 0xFF,                                                  // 1, -2
  };
  // Numbers in the header and the samples are little-endian: 8000 is 0x1F40 and is stored as 40
  // 1F.
  EXPECT_EQ(VoiceWav::Encode({1, -2}, 8000, 1), expected);
  const std::vector<float> back = VoiceWav::ReadSamples(expected);
  ASSERT_EQ(back.size(), 2u);
  // Samples are divided by 32767, the same factor ToPcm16 multiplies by, so both directions use
  // one scale.
  EXPECT_FLOAT_EQ(back[0], 1.0f / 32767.0f);
  EXPECT_FLOAT_EQ(back[1], -2.0f / 32767.0f);
  // 43 bytes are one short of the 44-byte header, which gives no samples.
  EXPECT_TRUE(VoiceWav::ReadSamples(std::vector<uint8_t>(43, 0)).empty());
}

// The count is elapsed time × 80000 / 10000 ms, held between 0 and the clip's 80000 samples. The
// largest int64_t as elapsed time must also give 80000, so the time cannot simply be multiplied
// first and limited afterwards.
TEST(VoiceWavTest, SampleCountsStayWithinTheClipAndDoNotOverflow) {
  struct Case {
    int64_t elapsedMs;
    int64_t samples;
  };
  const Case cases[] = {
      {1, 8},          // 1 × 80000 / 10000
      {1234, 9872},    // 1234 × 8
      {5000, 40000},   // half the clip
      {12000, 80000},  // a recording stopped after 12 s keeps 10 s
      {27000, 80000},  // 27000 × 80000 passes 32 bits
      {0, 0},
      {-500, 0},  // the clock went back
      {std::numeric_limits<int64_t>::max(), 80000},
  };
  for (const auto& c : cases) EXPECT_EQ(VoiceWav::SampleCount(c.elapsedMs, 80000, 10), c.samples) << c.elapsedMs;
}

// Values are held to -1..1, scaled by 32767 and cut toward zero, so the lowest result is -32767,
// not -32768. NaN needs its own answer because converting it to an integer is undefined.
TEST(VoiceWavTest, SamplesBecomePcmTruncatedAndHeld) {
  EXPECT_EQ(VoiceWav::ToPcm16(0.5f), 16383);  // 16383.5 truncated
  EXPECT_EQ(VoiceWav::ToPcm16(-0.5f), -16383);
  EXPECT_EQ(VoiceWav::ToPcm16(1.0f), 32767);
  EXPECT_EQ(VoiceWav::ToPcm16(3.0f), 32767);
  EXPECT_EQ(VoiceWav::ToPcm16(-3.0f), -32767);
  EXPECT_EQ(VoiceWav::ToPcm16(std::nanf("")), 0);
}

TEST(VoiceTokenTest, AFileReadsBackAndAgesOutAtThirtyDays) {
  const int64_t fetched = 1767225600000;  // 2026-01-01 00:00:00
  // The token itself contains an '@', so reading has to split at the first one and keep the rest
  // whole.
  const std::string text = VoiceToken::FileText(fetched, "tok@en");
  EXPECT_EQ(text, "2026-01-01 00:00:00@tok@en");
  EXPECT_EQ(VoiceToken::ReadFresh(text, fetched + 29 * kDayMs), std::optional<std::string>("tok@en"));
  // The limit is exclusive: at exactly 30 days the token already counts as expired.
  EXPECT_EQ(VoiceToken::ReadFresh(text, fetched + 30 * kDayMs), std::nullopt);

  // In turn: empty text, no '@', a date without a time, month 13, an empty token, and a 'T' where
  // the space belongs.
  for (const char* broken : {"", "no separator", "2026-01-01@tok", "2026-13-01 00:00:00@tok", "2026-01-01 00:00:00@",
                             "2026-01-01T00:00:00@tok"}) {
    // Reset for each text, so a flag left set by the one before cannot hide a miss.
    bool malformed = false;
    EXPECT_EQ(VoiceToken::ReadFresh(broken, fetched, &malformed), std::nullopt) << broken;
    EXPECT_TRUE(malformed) << broken;
  }
}

// The speech service on this machine: a stub for the token and recognition endpoints, the settings pointing
// at it, and a silent stand-in microphone.
class VoiceHelperTest : public platform::SceneTest {
 protected:
  static constexpr const char* kToken = "stub-token-4711";

  VoiceHelperTest() {
    NativeSdk::Reset();
    auto backend = std::make_unique<platform::DesktopNativeBackend>();
    // Taken before ownership moves to the bridge; tests use this pointer to swap the microphone
    // later.
    desktop_ = backend.get();
    desktop_->set_microphoneFactory([] { return std::make_unique<platform::NullMicrophoneBackend>(); });
    platform::NativeBridge::SetBackend(std::move(backend));
    // Both hosts are set before a test first calls getInstance(), since the helper goes for its
    // token without being asked. Reset() has to come earlier still, or it would undo them.
    NativeSdk::SetConfigValue(std::string(SdkTexts::SpeechTokenHostSetting), server_.HostAndPort());
    NativeSdk::SetConfigValue(std::string(SdkTexts::SpeechServerHostSetting), server_.HostAndPort());
    server_.Answer("/oauth/2.0/token", 200,
                   std::string(R"({"access_token":")") + kToken + R"(","expires_in":2592000})");
    server_.Answer("/server_api", 200, R"({"corpus_no":"1","err_msg":"success.","err_no":0,"result":["text。"]})");
  }
  // The backend, the settings and enableSound are static and outlive the fixture. A test that
  // fails in mid-recording would otherwise leave the next one muted.
  ~VoiceHelperTest() override {
    platform::NativeBridge::SetBackend(nullptr);
    NativeSdk::Reset();
    SoundFxManager::enableSound = true;
  }

  // Alternates game frames with the stub's polling, because neither side advances by itself. The
  // deadline is 10 s of real time, not game time, so an answer that never comes ends in false
  // instead of a hang.
  template <typename F>
  bool StepUntil(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Step();
      server_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  std::string TokenFile() const { return Application::persistentDataPath() + "/voicetoken"; }
  // Path() has no query string, while target keeps it; requests with different parameters are
  // therefore counted together.
  size_t RequestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : server_.requests()) count += request.Path() == path ? 1 : 0;
    return count;
  }
  // Searches inside each entry, so a secret embedded in a longer log line is found too.
  bool AnyLineContains(const std::string& text) const {
    for (const auto& entry : log_.entries())
      if (entry.text.find(text) != std::string::npos) return true;
    return false;
  }

  using Application = platform::Application;
  testing::StubHttpServer server_;
  platform::DesktopNativeBackend* desktop_ = nullptr;
};

TEST_F(VoiceHelperTest, ARecordingIsSentAsWavAndItsTextComesBackWithoutTheMark) {
  ASSERT_TRUE(server_.running());
  VoiceHelper* helper = VoiceHelper::getInstance();
  // The recording starts only once the token is there; without one the result would be an empty
  // text and no request.
  ASSERT_TRUE(StepUntil([&] { return !helper->token().empty(); }));
  EXPECT_EQ(helper->token(), kToken);

  // Stays unset until the callback runs, which tells "not answered yet" from an empty text.
  std::optional<std::string> heard;
  size_t voiceBytes = 0;
  helper->StartRecord([&](const std::vector<uint8_t>& voice, const std::string& text) {
    heard = text;
    voiceBytes = voice.size();
  });
  Step(0.5f, 24);  // 12 s: more than the 10 s buffer
  helper->StopRecord();
  ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));
  EXPECT_EQ(*heard, "text");

  ASSERT_EQ(RequestsTo("/server_api"), 1u);
  const auto& sent = server_.requests().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.target, std::string("/server_api?cuid=xxxxxxxxxxxx&token=") + kToken);
  EXPECT_EQ(sent.Header("Content-Type"), "audio/wav;rate=8000");
  // At most 10 s of 8000 samples of 2 bytes, behind the header.
  EXPECT_EQ(sent.Header("Content-Length"), "160044");
  ASSERT_EQ(sent.body.size(), 160044u);
  EXPECT_EQ(voiceBytes, 160044u);
  EXPECT_EQ(sent.body.substr(0, 4), "RIFF");
  // The length 4 is needed: the literal holds zero bytes and would otherwise end before its first
  // character. Read little-endian, the bytes are 0x00027100 = 160000.
  EXPECT_EQ(sent.body.substr(40, 4), std::string("\x00\x71\x02\x00", 4));  // 160000 sample bytes

  // The token request carried the build's client id and secret, and none of them reached the log.
  ASSERT_EQ(RequestsTo("/oauth/2.0/token"), 1u);
  // The token request came first, so it is at the front and the recognition request at the back.
  EXPECT_EQ(server_.requests().front().target,
            std::string("/oauth/2.0/token?grant_type=client_credentials&client_id=") +
                std::string(SdkTexts::SpeechClientIdDefault) +
                "&client_secret=" + std::string(SdkTexts::SpeechClientSecretDefault));
  EXPECT_FALSE(AnyLineContains(kToken));
  EXPECT_FALSE(AnyLineContains(std::string(SdkTexts::SpeechClientIdDefault)));
  EXPECT_FALSE(AnyLineContains(std::string(SdkTexts::SpeechClientSecretDefault)));

  // The token is kept for the next run, where only its owner can read it.
  struct stat status {};
  ASSERT_EQ(::stat(TokenFile().c_str(), &status), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  const auto kept = platform::ReadWholeFile(TokenFile());
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(VoiceToken::ReadFresh(*kept, clock_.now()), std::optional<std::string>(kToken));
}

TEST_F(VoiceHelperTest, AKeptTokenIsUsedForTwentyNineDaysAndAskedAnewOnTheThirtieth) {
  for (const int64_t days : {29, 30}) {
    SCOPED_TRACE(days);
    ASSERT_TRUE(VoiceToken::Save(TokenFile(), VoiceToken::FileText(clock_.now() - days * kDayMs, "old-token")));
    // The stub's count runs on across both rounds, so each round compares with its own starting
    // value.
    const size_t asked = RequestsTo("/oauth/2.0/token");
    platform::SceneObject* helper = &VoiceHelper::getInstance()->sceneObject();
    // Both conditions matter: a token must be present and no request may still be under way when
    // the requests are counted.
    ASSERT_TRUE(StepUntil(
        [&] { return !VoiceHelper::getInstance()->token().empty() && !VoiceHelper::getInstance()->tokenPending(); }));
    EXPECT_EQ(VoiceHelper::getInstance()->token(), days == 29 ? "old-token" : kToken);
    EXPECT_EQ(RequestsTo("/oauth/2.0/token"), asked + (days == 29 ? 0u : 1u));
    // The helper is a single instance that outlives a round. Destroying it and stepping a frame
    // makes the next getInstance() build a new one, which reads the newly saved file.
    platform::Destroy(helper, 0.0f);
    Step();
  }
}

TEST_F(VoiceHelperTest, ABrokenTokenFileIsReplaced) {
  // The text has no '@', so it counts as malformed rather than expired; that logs a warning and a
  // new token is fetched.
  ASSERT_TRUE(platform::WriteFileAtomically(TokenFile(), std::string_view("garbage without a date")));
  VoiceHelper* helper = VoiceHelper::getInstance();
  ASSERT_TRUE(StepUntil([&] { return !helper->token().empty(); }));
  EXPECT_EQ(helper->token(), kToken);
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning, SdkTexts::TokenFileUnreadable));
}

TEST_F(VoiceHelperTest, WithoutATokenTheCallerGetsAnEmptyTextAndNothingIsSent) {
  // Replaces the good answer set by the fixture, and must do so before the helper exists.
  server_.Answer("/oauth/2.0/token", 500, "down");
  VoiceHelper* helper = VoiceHelper::getInstance();
  // The token stays empty here, so the wait is for the one request to arrive and be finished with.
  ASSERT_TRUE(StepUntil([&] { return RequestsTo("/oauth/2.0/token") == 1 && !helper->tokenPending(); }));
  EXPECT_TRUE(helper->token().empty());
  EXPECT_FALSE(std::filesystem::exists(TokenFile()));

  std::optional<std::string> heard;
  helper->StartRecord([&](const std::vector<uint8_t>&, const std::string& text) { heard = text; });
  Step(0.5f, 4);
  helper->StopRecord();
  // The callback still runs, so a caller waiting for the text is not left hanging.
  ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));
  EXPECT_EQ(*heard, "");
  EXPECT_EQ(RequestsTo("/server_api"), 0u);
}

TEST_F(VoiceHelperTest, WithoutAMicrophoneThereIsNoClipAndNothingIsSent) {
  // Has to come before getInstance(): the helper looks for a microphone as it is created, and the
  // error is expected right after.
  desktop_->set_microphoneFactory([] { return nullptr; });
  VoiceHelper* helper = VoiceHelper::getInstance();
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "no mic device"));
  EXPECT_FALSE(helper->hasMicrophone());
  // With no clip the callback is not called at all, unlike the case without a token, where it gets
  // an empty text.
  bool called = false;
  helper->StartRecord([&](const std::vector<uint8_t>&, const std::string&) { called = true; });
  Step(0.5f, 4);
  helper->StopRecord();
  for (int i = 0; i < 30; ++i) {  // let anything that would go out go out
    Step();
    server_.Poll();
  }
  EXPECT_TRUE(log_.Contains(platform::LogType::Log, "GetClipData audio.clip is null"));
  EXPECT_FALSE(called);
  EXPECT_EQ(RequestsTo("/server_api"), 0u);
}

TEST_F(VoiceHelperTest, TheGameIsQuietWhileARecordingRuns) {
  // Neither 0 nor full volume, so the last check shows that the player's own setting came back.
  GameSetting::sound_music_vol = 0.5f;
  VoiceHelper* helper = VoiceHelper::getInstance();
  Step();
  EXPECT_TRUE(SoundFxManager::enableSound);
  // A null callback is allowed for a recording whose text nobody wants.
  helper->StartRecord(nullptr);
  Step(0.5f);
  EXPECT_FALSE(SoundFxManager::enableSound);
  EXPECT_EQ(SoundFxManager::Instance().musicVolume(), 0.0f);
  helper->StopRecord();
  Step();
  EXPECT_TRUE(SoundFxManager::enableSound);
  EXPECT_EQ(SoundFxManager::Instance().musicVolume(), 0.5f);
}

TEST_F(VoiceHelperTest, VoiceDataPlaysOnceAsANewWavAndHoldsTheGameQuietMeanwhile) {
  platform::AudioSystem audio;
  // Playback advances only through Update(), so without this hook the clip would never end and the
  // game would stay quiet.
  engine().AddHook(platform::FramePhase::Update, [&audio] { audio.Update(platform::Time::unscaledDeltaTime()); });
  VoiceHelper::SetAudioSystem(&audio);
  VoiceHelper* helper = VoiceHelper::getInstance();

  helper->PlayVoiceData(std::vector<uint8_t>(43, 0));  // not even a header
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning, SdkTexts::VoiceDataShort));
  EXPECT_EQ(audio.playingCount(), 0u);

  // Half a second of samples behind a header that claims anything at all.
  std::vector<uint8_t> voice = VoiceWav::Encode(std::vector<int16_t>(4000, 1000), 44100, 2);
  helper->PlayVoiceData(voice);
  const platform::AudioClip* clip = audio.clips().Find("VoiceHelper/play");
  ASSERT_NE(clip, nullptr);
  // 4000 samples at 8000 Hz last 0.5 s. Had the header's 44100 Hz stereo been believed, it would
  // be about 0.045 s.
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  const auto written = platform::ReadWholeFileBytes(clip->path);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, VoiceWav::Encode(std::vector<int16_t>(4000, 1000), 8000, 1));  // mono at 8000 Hz
  EXPECT_EQ(audio.playingCount(), 1u);
  Step(0.25f);
  EXPECT_FALSE(SoundFxManager::enableSound);
  // Two more frames bring the time to 0.75 s, past the end of the clip.
  Step(0.25f, 2);
  EXPECT_EQ(audio.playingCount(), 0u);
  EXPECT_TRUE(SoundFxManager::enableSound);
  // The audio system is a local of this test, so the helper must let go of its pointer before it
  // is destroyed.
  VoiceHelper::SetAudioSystem(nullptr);
}

TEST_F(VoiceHelperTest, TheRecordingPlaysBackOnlyOnceItHasStopped) {
  platform::AudioSystem audio;
  // No update hook is added here: playback does not advance, and the count stays at 1 once the
  // clip has started.
  VoiceHelper::SetAudioSystem(&audio);
  VoiceHelper* helper = VoiceHelper::getInstance();
  helper->PlayRecord();  // nothing recorded yet
  helper->StartRecord(nullptr);
  Step(0.5f, 2);
  helper->PlayRecord();
  EXPECT_EQ(audio.playingCount(), 0u);
  helper->StopRecord();
  // Called with no frame in between, so StopRecord() must make the recording playable at once.
  helper->PlayRecord();
  EXPECT_EQ(audio.playingCount(), 1u);
  const platform::AudioClip* clip = audio.clips().Find("VoiceHelper/record");
  ASSERT_NE(clip, nullptr);
  // Only about 1 s was recorded; playback is not cut to the elapsed time as the WAV for the
  // service is.
  EXPECT_FLOAT_EQ(clip->length, 10.0f);  // the microphone's whole buffer
  VoiceHelper::SetAudioSystem(nullptr);
}

}  // namespace
}  // namespace Vantor
