/*
 * Converts between bytes and Base64 text. Encoding packs three bytes into a 24-bit number and cuts
 * it into four 6-bit alphabet indexes; decoding strips white space, then reverses this group by
 * group through a lookup table built at compile time.
 */
#include "platform/crypto/Base64.h"

#include <array>

namespace Vantor::platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character code to its 6-bit value, with -1 for characters outside the alphabet; signed
// entries make that marker possible.
constexpr std::array<int8_t, 256> MakeReverse() {
  std::array<int8_t, 256> table{};
  for (auto& value : table) value = -1;
  for (int8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes are left, and the missing ones count as zero bits. The single byte 0x4D
    // gives indexes 19 and 16, so "TQ==".
    uint32_t n = uint32_t{bytes[i]} << 16;
    if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string Base64::Encode(std::string_view text) {
  return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) clean += c;
  }
  // Checked after the white space is gone, so line breaks do not count towards the length. Empty
  // text passes and decodes to no bytes.
  if (clean.size() % 4 != 0) return std::nullopt;

  std::vector<uint8_t> out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    const bool last = i + 4 == clean.size();
    int32_t padding = 0;
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = clean[i + j];
      if (c == '=') {
        // Padding only closes the last group, and only its last one or two places.
        if (!last || j < 2) return std::nullopt;
        ++padding;
        // Padding still shifts, so the real bytes stay in their places in the 24-bit number.
        n <<= 6;
        continue;
      }
      // Rejects a digit after padding, as in "TQ=A".
      if (padding > 0) return std::nullopt;
      const int8_t value = kReverse[static_cast<uint8_t>(c)];
      if (value < 0) return std::nullopt;
      n = (n << 6) | static_cast<uint32_t>(value);
    }
    out.push_back(static_cast<uint8_t>(n >> 16));
    // Each "=" stands for one byte less: "TQ==" yields one byte, "TWE=" two.
    if (padding < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

}  // namespace Vantor::platform
