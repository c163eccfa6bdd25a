#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Vantor::platform {

/// One stored preference; a key holds one kind at a time.
using PreferenceValue = std::variant<std::string, int32_t, float, int64_t, bool, std::vector<int32_t>>;
/// Sorted by key, so that the same values always give the same bytes.
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// The preference values as bytes and back. All numbers are little-endian:
///   u32 entry count, then per entry in increasing key order:
///   u32 key length, key bytes, u8 kind, and the value:
///     1 string: u32 length, bytes     2 int32: 4 bytes     3 float: its 4 IEEE bytes
///     4 int64: 8 bytes                5 bool: 1 byte, 0 or 1
///     6 int32 array: u32 count, 4 bytes each
/// The bytes arrive already authenticated, yet they are checked as outside input all the same: a bad
/// length, an unknown kind, keys out of order or repeated, or bytes left over refuse the whole text.
class PreferenceSerializer {
 public:
  static std::vector<uint8_t> Serialize(const PreferenceValues& values);
  /// The values, or nothing with the reason in `error`.
  static std::optional<PreferenceValues> Deserialize(std::span<const uint8_t> bytes, std::string* error);
};

}  // namespace Vantor::platform
