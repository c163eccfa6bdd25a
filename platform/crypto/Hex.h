#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"

namespace Vantor::platform {

/// Bytes as hexadecimal digits, two a byte, without separators: the crypto module's name for the text
/// module's hex helpers.
class Hex {
 public:
  static std::string Encode(std::span<const uint8_t> bytes, bool upperCase = false) {
    return ToHex(bytes, upperCase);
  }
  /// The bytes, or nothing for an odd number of digits or anything that is not a digit (either case).
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text) { return FromHex(text); }
};

}  // namespace Vantor::platform
