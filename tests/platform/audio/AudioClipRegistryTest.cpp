/*
 * Checks how clips get into the registry, from a folder of sound files or from code, and which
 * audio backend is chosen when a device can or cannot open. Small helpers build the sound files
 * byte by byte in memory, so their lengths are known exactly, and the fixture writes them into a
 * scratch folder that is emptied before the test and removed after it. The last test joins both
 * halves: it plays registered clips through an AudioSystem on SDL's dummy driver.
 */
#include "platform/audio/AudioClipRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

namespace fs = std::filesystem;

// Shifts the bytes out lowest first, so the result is little-endian on any machine, as RIFF and
// Ogg headers need: 22050 (0x5622) becomes 22 56 00 00.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}
void PutU16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xff));
  out.push_back(char(v >> 8));
}

// 16-bit PCM, mono. `claimedBytes` lets a test write a data chunk that says more than it holds.
std::string Wav(uint32_t rate, uint32_t sampleBytes, uint32_t claimedBytes) {
  std::string out = "RIFF";
  PutU32(out, 36 + sampleBytes);
  out += "WAVE";
  out += "LIST";  // an unrelated chunk of odd size, padded, before fmt
  // The size leaves out the pad byte: it says 3 but 4 bytes follow, because RIFF chunks start at
  // even offsets. A reader that steps on by 3 lands on the pad byte and misses "fmt ".
  PutU32(out, 3);
  // The explicit length 4 keeps the zero byte; built from the bare literal, the string would stop
  // before it.
  out += std::string("abc\0", 4);
  out += "fmt ";
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, 1);
  PutU32(out, rate);
  // Bytes per second: one channel of two-byte samples. The expected lengths follow from it: 8000
  // data bytes at 8000 Hz last 8000 / 16000 = 0.5 s.
  PutU32(out, rate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out += "data";
  PutU32(out, claimedBytes);
  out += std::string(sampleBytes, '\0');
  return out;
}

// Builds one page that holds one packet. The packet has to stay under 255 bytes, since its size
// goes into a single segment byte and 255 there would mean that the packet goes on.
std::string OggPage(uint8_t type, uint64_t granule, uint32_t sequence, const std::string& packet) {
  std::string out = "OggS";
  out.push_back('\0');
  out.push_back(char(type));
  PutU32(out, uint32_t(granule));
  PutU32(out, uint32_t(granule >> 32));
  PutU32(out, 0x1234);  // stream serial
  PutU32(out, sequence);
  PutU32(out, 0);  // checksum: not read
  out.push_back(1);
  out.push_back(char(packet.size()));
  return out + packet;
}

// A Vorbis stream at 22050 Hz whose last page ends at sample 44100: two seconds.
std::string Ogg() {
  std::string id;
  id.push_back(1);
  id += "vorbis";
  PutU32(id, 0);
  id.push_back(1);
  PutU32(id, 22050);
  // The fields so far take 16 bytes, so 14 zeros fill the header up to its 30.
  id += std::string(30 - id.size(), '\0');
  // Types 2 and 4 mark the first and the last page of the stream. A granule of all ones means that
  // no packet ends on that page, so it is not a position. The torn page breaks off after 10 bytes,
  // inside its granule field, and must not hide the 44100 before it.
  return OggPage(2, 0, 0, id) + OggPage(0, ~uint64_t(0), 1, "x") + OggPage(4, 44100, 2, "y") +
         OggPage(4, 0, 0, "").substr(0, 10);  // a torn page at the end
}

class AudioClipRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vantor_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an earlier run under the same name would change the number of clips found.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Gemstone");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const fs::path& relative, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a registry reads it. The parent folder has to exist already.
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  fs::path root_;
};

TEST_F(AudioClipRegistryTest, LoadsSoundFilesByRelativeNameWithTheirLengths) {
  Write("Gemstone/kongtou1.wav", Wav(8000, 8000, 8000));
  // The bytes present decide: 4000 / 16000 = 0.25 s, where the claimed 16000 would give a full
  // second. The upper-case extension must be recognised too.
  Write("Gemstone/cut.WAV", Wav(8000, 4000, 16000));  // the data chunk claims more than is there
  Write("bgm.ogg", Ogg());
  Write("bad.wav", "hello");
  Write("readme.txt", "not a sound");

  LogCapture log;
  AudioClipRegistry clips;
  EXPECT_EQ(clips.LoadFolder(root_), 3);
  // The names lose their extension and come in byte order, which puts the capital G before b.
  EXPECT_EQ(clips.names(), (std::vector<std::string>{"Gemstone/cut", "Gemstone/kongtou1", "bgm"}));
  ASSERT_NE(clips.Find("Gemstone/kongtou1"), nullptr);
  EXPECT_FLOAT_EQ(clips.Find("Gemstone/kongtou1")->length, 0.5f);
  EXPECT_FLOAT_EQ(clips.Find("Gemstone/cut")->length, 0.25f);
  EXPECT_FLOAT_EQ(clips.Find("bgm")->length, 2.0f);
  EXPECT_EQ(clips.Find("bgm")->path, (root_ / "bgm.ogg").string());
  EXPECT_FALSE(clips.Contains("bad"));
  EXPECT_TRUE(log.Contains(LogType::Error, "Sound file is broken and was skipped: " + (root_ / "bad.wav").string()));
}

TEST_F(AudioClipRegistryTest, MissingFolderLogsAndLoadsNothing) {
  LogCapture log;
  AudioClipRegistry clips;
  EXPECT_EQ(clips.LoadFolder(root_ / "nowhere"), 0);
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST(AudioClipRegistry, CodeRegistrationReplacesByNameAndKeepsLengthsSane) {
  AudioClipRegistry clips;
  clips.Register("a", 1.0f);
  // A negative length is stored as zero, as checked below.
  clips.Register("b", -3.0f);
  clips.Register("a", 2.0f);
  EXPECT_EQ(clips.names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(clips.Find("a")->length, 2.0f);
  EXPECT_FLOAT_EQ(clips.Find("b")->length, 0.0f);
}

TEST(AudioBackendChoice, NullOnRequestAndWhenTheDeviceCannotOpen) {
  EXPECT_STREQ(CreateAudioBackend(AudioBackendKind::Null)->name(), "null");

  // A driver that does not exist stands for a machine without a sound device.
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  LogCapture log;
  // The variable is set around the creation alone, so tests that run later in this process are not
  // bound to this driver.
  auto backend = CreateAudioBackend(AudioBackendKind::Sdl);
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_STREQ(backend->name(), "null");
  ASSERT_EQ(log.Count(LogType::Warning), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(log.Texts(LogType::Warning)[0].rfind("Audio device could not be opened", 0), 0u);
}

TEST(AudioBackendChoice, SdlBackendOnTheDummyDriverKeepsTheSystemsTiming) {
  // SDL's dummy driver mixes into nothing: the SDL road runs without a sound device.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = CreateAudioBackend(AudioBackendKind::Sdl);
  ::unsetenv("SDL_AUDIODRIVER");
  if (std::string(backend->name()) != "sdl") GTEST_SKIP() << "SDL has no dummy audio driver here";

  fs::path file = fs::temp_directory_path() / "vantor_audio_dummy.wav";
  std::ofstream(file, std::ios::binary) << Wav(8000, 8000, 8000);
  {
    // The inner scope ends the system, and with it the backend it took over, before the sound file
    // is deleted.
    AudioSystem audio(std::move(backend));
    audio.clips().Register("pop", 0.5f, file.string());
    audio.clips().Register("silent", 0.5f);
    SoundChannel pop = audio.Play("pop");
    SoundChannel silent = audio.Play("silent", {.loop = true});
    audio.SetMasterVolume(AudioCategory::Effects, 0.5f);
    audio.Update(0.25f);
    EXPECT_TRUE(pop.IsPlaying());
    // The two steps add up to the registered 0.5 s, so the one-shot ends here by the system's
    // clock.
    audio.Update(0.25f);
    EXPECT_FALSE(pop.IsPlaying());
    // A loop has no end of its own, so it is stopped by hand before the count can reach zero.
    silent.Stop();
    EXPECT_EQ(audio.playingCount(), 0u);
    // Only one SDL backend can be open at a time.
    LogCapture log;
    EXPECT_STREQ(CreateAudioBackend(AudioBackendKind::Sdl)->name(), "null");
  }
  fs::remove(file);
}

}  // namespace
}  // namespace Vantor::platform
