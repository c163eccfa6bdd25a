#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// Standard Base64 (the "+/" alphabet with "=" padding).
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view text);
  /// The decoded bytes, or nothing when the text is not valid Base64. Spaces, tabs and line breaks are
  /// skipped, as senders often wrap long texts; anything else outside the alphabet, a length that is not
  /// a multiple of four, or padding in the middle makes the text invalid.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace Vantor::platform
