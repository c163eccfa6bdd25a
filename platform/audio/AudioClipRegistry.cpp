/*
 * Keeps sound clips by name and finds their play length by reading only parts of the WAV or Ogg
 * file, without decoding audio. LoadFolder collects the files, sorts them, times each one through
 * ReadSoundLength and passes it to Register, where code-made clips arrive too. The map answers
 * lookups while names_ keeps the order, so Register and Clear must change both together.
 */
#include "platform/audio/AudioClipRegistry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor::platform {
namespace {

// Assembles little-endian values byte by byte, so the result depends on neither the host's byte
// order nor the alignment of p.
uint32_t ReadU32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t ReadU16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint64_t ReadU64(const unsigned char* p) { return uint64_t(ReadU32(p)) | (uint64_t(ReadU32(p + 4)) << 32); }

// A short read counts as a failure, so callers never parse bytes that were not filled.
bool ReadExact(const FileReader& in, uint64_t offset, unsigned char* out, size_t count) {
  const auto got = in.ReadAt(offset, std::span<uint8_t>(out, count));
  return got && *got == count;
}

// RIFF/WAVE: the length is the data chunk's byte count over the byte rate of the fmt chunk.
// A data chunk that claims more bytes than the file holds counts only what is there.
std::optional<float> WavLength(const FileReader& in, uint64_t fileSize) {
  unsigned char header[12];
  if (!ReadExact(in, 0, header, 12)) return std::nullopt;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return std::nullopt;
  uint32_t byteRate = 0;
  uint64_t offset = 12;
  while (offset + 8 <= fileSize) {
    unsigned char chunk[8];
    if (!ReadExact(in, offset, chunk, 8)) return std::nullopt;
    uint32_t size = ReadU32(chunk + 4);
    uint64_t body = offset + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !ReadExact(in, body, fmt, 16)) return std::nullopt;
      byteRate = ReadU32(fmt + 8);
      if (byteRate == 0 || ReadU16(fmt + 2) == 0) return std::nullopt;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;  // data before fmt: not a file we can time
      // The loop condition guarantees body <= fileSize, so the subtraction cannot wrap. With
      // 352800 data bytes at 176400 bytes per second the length is 2 seconds.
      uint64_t bytes = std::min<uint64_t>(size, fileSize - body);
      return float(double(bytes) / double(byteRate));
    }
    // A chunk of 5 bytes is followed by one pad byte, so the next header starts at body + 6.
    offset = body + size + (size & 1u);  // chunks are padded to an even size
  }
  return std::nullopt;
}

// Ogg: the sample rate comes from the first packet (Vorbis or Opus identification header), the
// sample count from the granule position of the last page of the same stream.
std::optional<float> OggLength(const FileReader& in, uint64_t fileSize) {
  std::array<unsigned char, 28 + 255> first{};
  size_t firstSize = size_t(std::min<uint64_t>(first.size(), fileSize));
  if (!ReadExact(in, 0, first.data(), firstSize)) return std::nullopt;
  if (firstSize < 27 || std::memcmp(first.data(), "OggS", 4) != 0) return std::nullopt;
  uint32_t serial = ReadU32(first.data() + 14);
  // Byte 26 holds the number of segment table entries, one byte each, and the packet follows the
  // table. With one entry it starts at 28.
  size_t packet = 27 + first[26];
  // 19 bytes cover every field read from either identification header below.
  if (packet + 19 > firstSize) return std::nullopt;
  const unsigned char* id = first.data() + packet;
  double rate = 0.0;
  uint64_t preSkip = 0;
  if (id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
    rate = ReadU32(id + 12);
  } else if (std::memcmp(id, "OpusHead", 8) == 0) {
    rate = 48000.0;  // Opus granules always count 48 kHz samples
    preSkip = ReadU16(id + 10);
  }
  if (rate <= 0.0) return std::nullopt;

  // Only the last 64 KB are searched, or the whole file when it is smaller, so long files cost no
  // more to time.
  uint64_t tailSize = std::min<uint64_t>(fileSize, 65536);
  std::vector<unsigned char> tail(tailSize);
  if (!ReadExact(in, fileSize - tailSize, tail.data(), tailSize)) return std::nullopt;
  // Scans backwards so that the first match is the last page. The start leaves room for a full
  // 27-byte page header: with a tail of 100 bytes the first i is 73.
  for (size_t i = tailSize >= 27 ? tailSize - 27 + 1 : 0; i-- > 0;) {
    const unsigned char* page = tail.data() + i;
    if (std::memcmp(page, "OggS", 4) != 0 || ReadU32(page + 14) != serial) continue;
    uint64_t granule = ReadU64(page + 6);
    if (granule == ~uint64_t(0)) continue;  // a page on which no packet ends
    // Opus counts samples to be skipped at the start: granule 96312 with a pre-skip of 312 gives
    // 96000 / 48000 = 2 seconds. A granule below the pre-skip gives 0 rather than wrapping.
    return float(double(granule > preSkip ? granule - preSkip : 0) / rate);
  }
  return std::nullopt;
}

std::string ClipNameOf(const std::filesystem::path& relative) {
  std::filesystem::path withoutExtension = relative;
  // Only the last extension goes: "a.b.wav" becomes "a.b".
  withoutExtension.replace_extension();
  return withoutExtension.generic_string();
}

std::string LowerExtension(const std::filesystem::path& file) { return ToLowerAscii(file.extension().string()); }

}  // namespace

void AudioClipRegistry::Register(AudioClip clip) {
  if (!std::isfinite(clip.length) || clip.length < 0.0f) clip.length = 0.0f;
  auto it = clips_.find(clip.name);
  // Replacing a clip keeps its place in names_, so no name is listed twice.
  if (it != clips_.end()) {
    it->second = std::move(clip);
    return;
  }
  names_.push_back(clip.name);
  // The key is a separate copy because the clip, with its name, is moved in the same call.
  std::string key = clip.name;
  clips_.emplace(std::move(key), std::move(clip));
}

int32_t AudioClipRegistry::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    Log::Error(Format("Sound folder not found: {0}", folder.string()));
    return 0;
  }
  // Sorted so that the registration order does not depend on the file system.
  std::vector<std::filesystem::path> files;
  // An error while stepping through the folder ends the walk, but the files found so far are still
  // registered.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::string ext = LowerExtension(it->path());
    if (ext == ".wav" || ext == ".ogg") files.push_back(it->path());
  }
  if (error)
    Log::Error(Format("Sound folder could not be read completely: {0} ({1})", folder.string(), error.message()));
  // The order also settles name clashes: "a.ogg" and "a.wav" both become "a", and the later .wav
  // replaces the .ogg.
  std::sort(files.begin(), files.end());

  int32_t count = 0;
  for (const auto& file : files) {
    std::optional<float> length = ReadSoundLength(file);
    if (!length) {
      Log::Error(Format("Sound file is broken and was skipped: {0}", file.string()));
      continue;
    }
    Register(ClipNameOf(std::filesystem::relative(file, folder, error)), *length, file.string());
    ++count;
  }
  return count;
}

// The pointer stays valid while other clips are added, since the map does not move its elements;
// Clear ends its life. Registering the same name again changes the clip behind it.
const AudioClip* AudioClipRegistry::Find(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? nullptr : &it->second;
}

void AudioClipRegistry::Clear() {
  clips_.clear();
  names_.clear();
}

std::optional<float> AudioClipRegistry::ReadSoundLength(const std::filesystem::path& file) {
  const auto in = FileReader::Open(file);
  if (!in) return std::nullopt;
  std::string ext = LowerExtension(file);
  if (ext == ".wav") return WavLength(*in, in->size());
  if (ext == ".ogg") return OggLength(*in, in->size());
  return std::nullopt;
}

}  // namespace Vantor::platform
