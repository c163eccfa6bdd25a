/*
 * Converts between 16-bit samples and WAV bytes, and between float samples and 16-bit ones. Encode
 * builds header and data in one buffer, while ReadSamples skips a fixed header length without
 * looking at its fields. The functions share no state, so they can be called in any order.
 */
#include "online/VoiceWav.h"

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

// Shifting out the low byte first gives little-endian output whatever the host's byte order.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

// The array's fifth character is the literal's terminating zero, which must not reach the file.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> VoiceWav::Encode(const std::vector<int16_t>& samples, int32_t sampleRate, int16_t channels) {
  const auto dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + dataBytes);
  PutTag(out, "RIFF");
  // For 80000 samples the data takes 160000 bytes and this field holds 160036.
  Put32(out, uint32_t(kHeaderSize) + dataBytes - 8);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, uint16_t(channels));
  Put32(out, uint32_t(sampleRate));
  // Mono at 8000 Hz gives 16000 bytes per second and, below, a block of 2 bytes.
  Put32(out, uint32_t(sampleRate) * uint32_t(channels) * 2);
  Put16(out, uint16_t(channels * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (int16_t sample : samples) Put16(out, uint16_t(sample));
  return out;
}

std::vector<float> VoiceWav::ReadSamples(std::span<const uint8_t> wav) {
  std::vector<float> samples;
  if (wav.size() < kHeaderSize) return samples;
  const auto data = wav.subspan(kHeaderSize);
  samples.reserve(data.size() / 2);
  for (size_t i = 0; i + 1 < data.size(); i += 2) {
    const auto value = int16_t(uint16_t(data[i]) | uint16_t(data[i + 1]) << 8);
    // The lowest value, -32768, comes out slightly below -1.
    samples.push_back(float(value) / 32767.0f);
  }
  return samples;
}

int16_t VoiceWav::ToPcm16(float sample) {
  // Clamp would let a NaN through, and converting that to an integer is undefined.
  if (std::isnan(sample)) return 0;
  return int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
}

int64_t VoiceWav::SampleCount(int64_t elapsedMs, int64_t clipSamples, int32_t clipSeconds) {
  if (elapsedMs <= 0 || clipSamples <= 0 || clipSeconds <= 0) return 0;
  // For example, 2500 ms on a 10 s clip of 80000 samples gives 2500 * 80000 / 10000 = 20000.
  const int64_t clipMs = int64_t(clipSeconds) * 1000;
  // Past the clip's length the answer is the whole clip; holding the time there keeps the product small.
  return std::min(clipSamples, std::min(elapsedMs, clipMs) * clipSamples / clipMs);
}

}  // namespace Vantor
