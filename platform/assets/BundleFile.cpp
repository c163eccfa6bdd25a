#include "platform/assets/BundleFile.h"

#include <array>
#include <cstring>

#include "platform/core/LittleEndian.h"

namespace Vantor::platform {
namespace {

constexpr char kPadMark[] = "VTRXBNDL";
constexpr char kMagic[] = "VBD1";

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
  LittleEndianWriter writer(out);
  for (size_t i = 0; i < kFrontPadSize; ++i) writer.U8(i + 1 < sizeof(kPadMark) ? static_cast<uint8_t>(kPadMark[i]) : 0);
  writer.Bytes(std::string_view(kMagic, 4));
  writer.U32(static_cast<uint32_t>(entries.size()));
  for (const BundleEntry& entry : entries) {
    writer.U32(static_cast<uint32_t>(entry.assetPath.size()));
    writer.Bytes(entry.assetPath);
    writer.U64(entry.bytes.size());
    writer.Bytes(entry.bytes);
  }
  return out;
}

std::optional<std::vector<BundleEntry>> BundleFile::Read(std::span<const uint8_t> file, size_t offset,
                                                         std::string* error) {
  if (offset > file.size()) {
    Fail(error, "the file is shorter than its front pad");
    return std::nullopt;
  }
  LittleEndianReader reader(file.subspan(offset));
  const std::span<const uint8_t> magic = reader.Bytes(4);
  if (reader.failed() || std::memcmp(magic.data(), kMagic, 4) != 0) {
    Fail(error, "no bundle header after the front pad");
    return std::nullopt;
  }
  const uint32_t count = reader.U32();
  if (reader.failed()) {
    Fail(error, "truncated bundle header");
    return std::nullopt;
  }
  std::vector<BundleEntry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    const std::span<const uint8_t> path = reader.Bytes(reader.U32());
    const uint64_t dataLength = reader.U64();
    const std::span<const uint8_t> data = reader.Bytes(static_cast<size_t>(dataLength));
    if (reader.failed()) {
      Fail(error, "truncated bundle entry");
      return std::nullopt;
    }
    BundleEntry entry;
    entry.assetPath.assign(reinterpret_cast<const char*>(path.data()), path.size());
    entry.bytes.assign(data.begin(), data.end());
    entries.push_back(std::move(entry));
  }
  if (reader.left() != 0) {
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
