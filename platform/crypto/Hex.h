#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// Bytes as hexadecimal digits, two a byte, without separators.
class Hex {
 public:
  static std::string Encode(std::span<const uint8_t> bytes, bool upperCase = false);
  /// The bytes, or nothing for an odd number of digits or anything that is not a digit (either case).
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace Vantor::platform
