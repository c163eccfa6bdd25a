#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Vantor {

/// The voice messages' sound format: 16-bit little-endian PCM behind the usual 44-byte WAV header.
class VoiceWav {
 public:
  VoiceWav() = delete;

  static constexpr size_t kHeaderSize = 44;

  /// "RIFF", the length after these 8 bytes, "WAVE", "fmt " 16, PCM 1, channels, rate, bytes per second,
  /// block size, 16 bits, "data", the sample bytes; then the samples.
  static std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int32_t sampleRate, int16_t channels);
  /// The samples after the header, each ÷ 32767; a trailing odd byte is left out, and so is everything of a
  /// text shorter than the header (none then).
  static std::vector<float> ReadSamples(std::span<const uint8_t> wav);
  /// A sample as PCM: × 32767, truncated toward zero, from a sample held to -1..1 (not a number reads as 0).
  static int16_t ToPcm16(float sample);
  /// Samples of a recording that lasted `elapsedMs` on a clip of `clipSamples` covering `clipSeconds`:
  /// elapsed × clip samples ÷ (clip seconds × 1000), never below 0 nor above the clip. In 64 bits: the
  /// product passes 32 bits after 27 s at 8000 Hz.
  static int64_t SampleCount(int64_t elapsedMs, int64_t clipSamples, int32_t clipSeconds);
};

}  // namespace Vantor
