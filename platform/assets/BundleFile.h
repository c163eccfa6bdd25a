#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantor::platform {

/// One packed asset: its asset path and its bytes as they were in the source file.
struct BundleEntry {
  std::string assetPath;
  std::vector<uint8_t> bytes;
};

/// The bundle file: a 32-byte front pad, then the packed entries.
///
///   front pad   32 bytes: "VTRXBNDL", then zeros (readers skip it by offset and never look inside)
///   magic       "VBD1"
///   count       uint32 little-endian
///   per entry   uint32 path length, path bytes (UTF-8), uint64 data length, data bytes
///
/// The manifest records the whole file's size and MD5, pad included, so a file is checked before it is read.
class BundleFile {
 public:
  static constexpr size_t kFrontPadSize = 32;

  static std::vector<uint8_t> Write(const std::vector<BundleEntry>& entries);
  /// The entries of a file whose packed part starts at `offset`; nothing (and the reason in `error`) for a
  /// damaged or truncated file. Never reads past the end.
  static std::optional<std::vector<BundleEntry>> Read(std::span<const uint8_t> file, size_t offset,
                                                      std::string* error = nullptr);
};

/// The CRC-32 (IEEE) of the bytes, as the manifest records it beside the MD5.
uint32_t Crc32(std::span<const uint8_t> bytes);

}  // namespace Vantor::platform
