#include "platform/assets/BundleFile.h"

#include <array>
#include <cstring>

namespace Vantor::platform {
namespace {

constexpr char kPadMark[] = "VTRXBNDL";
constexpr char kMagic[] = "VBD1";

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

struct Reader {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  bool Take(size_t n, const uint8_t** out) {
    if (n > bytes.size() - at) return false;
    *out = bytes.data() + at;
    at += n;
    return true;
  }
  bool U32(uint32_t& v) {
    const uint8_t* p = nullptr;
    if (!Take(4, &p)) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return true;
  }
  bool U64(uint64_t& v) {
    const uint8_t* p = nullptr;
    if (!Take(8, &p)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return true;
  }
};

bool Fail(std::string* error, const char* text) {
  if (error) *error = text;
  return false;
}

}  // namespace

std::vector<uint8_t> BundleFile::Write(const std::vector<BundleEntry>& entries) {
  size_t total = kFrontPadSize + 8;
  for (const BundleEntry& entry : entries) total += 12 + entry.assetPath.size() + entry.bytes.size();
  std::vector<uint8_t> out;
  out.reserve(total);
  for (size_t i = 0; i < kFrontPadSize; ++i)
    out.push_back(i + 1 < sizeof(kPadMark) ? static_cast<uint8_t>(kPadMark[i]) : 0);
  for (size_t i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(kMagic[i]));
  PutU32(out, static_cast<uint32_t>(entries.size()));
  for (const BundleEntry& entry : entries) {
    PutU32(out, static_cast<uint32_t>(entry.assetPath.size()));
    for (char c : entry.assetPath) out.push_back(static_cast<uint8_t>(c));
    PutU64(out, entry.bytes.size());
    out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
  }
  return out;
}

std::optional<std::vector<BundleEntry>> BundleFile::Read(std::span<const uint8_t> file, size_t offset,
                                                         std::string* error) {
  if (offset > file.size()) {
    Fail(error, "the file is shorter than its front pad");
    return std::nullopt;
  }
  Reader reader{file.subspan(offset)};
  const uint8_t* magic = nullptr;
  if (!reader.Take(4, &magic) || std::memcmp(magic, kMagic, 4) != 0) {
    Fail(error, "no bundle header after the front pad");
    return std::nullopt;
  }
  uint32_t count = 0;
  if (!reader.U32(count)) {
    Fail(error, "truncated bundle header");
    return std::nullopt;
  }
  std::vector<BundleEntry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t pathLength = 0;
    const uint8_t* path = nullptr;
    uint64_t dataLength = 0;
    const uint8_t* data = nullptr;
    if (!reader.U32(pathLength) || !reader.Take(pathLength, &path) || !reader.U64(dataLength) ||
        dataLength > reader.bytes.size() || !reader.Take(static_cast<size_t>(dataLength), &data)) {
      Fail(error, "truncated bundle entry");
      return std::nullopt;
    }
    BundleEntry entry;
    entry.assetPath.assign(reinterpret_cast<const char*>(path), pathLength);
    entry.bytes.assign(data, data + dataLength);
    entries.push_back(std::move(entry));
  }
  if (reader.at != reader.bytes.size()) {
    Fail(error, "bytes after the last bundle entry");
    return std::nullopt;
  }
  return entries;
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace Vantor::platform
