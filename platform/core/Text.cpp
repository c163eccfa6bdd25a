/*
 * Implements trimming, number parsing, splitting, ASCII case changes, hex coding and UTF-8 checks
 * on string views. Trim, Utf8Prefix and WithoutLastUtf8Char return views into the caller's text,
 * so that text must outlive the result. Parsers report bad input as an empty optional and do not
 * throw for it. Utf8SequenceAt is the one judge of well-formed UTF-8, shared by IsValidUtf8 and
 * ToValidUtf8, while the two cutting functions look only at continuation bits.
 */
#include "platform/core/Text.h"

#include <cmath>

namespace Vantor::platform {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// The length of the well-formed sequence at `at` (1 to 4), or 0 with `consumed` set to the bytes of the
// broken start that one replacement character stands for (at least 1).
size_t Utf8SequenceAt(std::string_view text, size_t at, size_t& consumed) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  consumed = 1;
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  // 0x80 to 0xBF are continuation bytes and cannot lead; 0xC0 and 0xC1 could only start overlong
  // forms. Both groups fall through to the final else.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if (at + k >= text.size()) return 0;
    const unsigned char next = byte(at + k);
    // Only the second byte has a narrowed range; later ones take the full 0x80 to 0xBF.
    const unsigned char min = k == 1 ? low : 0x80, max = k == 1 ? high : 0xBF;
    if (next < min || next > max) return 0;
    // Counts the lead plus the good bytes so far. For E2 82 41 the third byte fails with consumed
    // at 2, so one replacement covers E2 82 and the 41 is read afresh.
    consumed = k + 1;
  }
  return length;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::optional<double> ParseDouble(std::string_view text) {
  // std::from_chars takes a minus sign but no plus, so the plus is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring `end` at the end of the text rejects trailing characters, as in "1.5x".
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    // After a trailing separator, start equals the text's size, which find and substr both accept;
    // "a," therefore ends with an empty piece.
    start = at + 1;
  }
}

std::string ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLowerAscii(c);
  return out;
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpperAscii(c);
  return out;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
  return true;
}

std::string ToHex(std::span<const uint8_t> bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // The high half comes first: 0x3C gives '3', then 'c'.
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out;
}

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::vector<uint8_t>> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigitValue(text[i]), low = HexDigitValue(text[i + 1]);
    // One bad digit discards the bytes decoded so far, so a caller never gets a partial result.
    if (high < 0 || low < 0) return std::nullopt;
    out.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return out;
}

bool IsLowerHex(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

bool IsValidUtf8(std::string_view text) {
  size_t consumed = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t length = Utf8SequenceAt(text, at, consumed);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string ToValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t consumed = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t length = Utf8SequenceAt(text, at, consumed);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // `consumed` is at least 1, so the loop moves on even over a lone bad byte.
      at += consumed;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  return out;
}

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
}  // namespace

std::string_view Utf8Prefix(std::string_view text, size_t count) {
  size_t at = 0;
  for (size_t taken = 0; at < text.size() && taken < count; ++taken) {
    // The first byte is taken whatever it is, so progress is certain on ill-formed text too, and a
    // character is never cut in the middle.
    ++at;
    while (at < text.size() && IsContinuation(text[at])) ++at;
  }
  return text.substr(0, at);
}

std::string_view WithoutLastUtf8Char(std::string_view text) {
  if (text.empty()) return text;
  size_t at = text.size() - 1;
  while (at > 0 && IsContinuation(text[at])) --at;
  // For "a" followed by C3 A9, `at` steps back from 2 to 1 and only "a" is left.
  return text.substr(0, at);
}

}  // namespace Vantor::platform
