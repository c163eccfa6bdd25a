#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vantor::platform {

/// MD5 digests over OpenSSL. MD5 is kept for checksums and the game's keyed names, never for security.
class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;

  static Digest Hash(std::span<const uint8_t> bytes);
  static Digest Hash(std::string_view text);
  /// The digest of a whole file, read in pieces; nothing (and the reason in `error`) when it cannot be read.
  static std::optional<Digest> HashFile(const std::filesystem::path& path, std::string* error = nullptr);

  /// The 16 bytes in order as 32 hexadecimal digits without separators.
  static std::string ToHex(const Digest& digest, bool upperCase);
  /// True for the lower-case form ToHex gives (manifests and MD5 files carry it).
  static bool IsDigestText(std::string_view text);
};

}  // namespace Vantor::platform
