#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// The small text helpers every layer shares. Lower- and upper-casing are ASCII-only; texts are UTF-8.

/// The text without leading and trailing blanks (spaces, tabs, line ends).
std::string_view Trim(std::string_view text);

/// The whole text as an integer of type T: an optional sign ('+' or '-') and decimal digits, nothing else
/// (no blanks: trim first where the input may carry them). Nothing for any other text or a value out of range.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The whole text as a finite number ("1.5", "-2", "3e2"); nothing for any other text, "inf" and "nan".
std::optional<double> ParseDouble(std::string_view text);

/// The pieces between the separators, empty pieces included ("a,,b" gives "a", "", "b"; "" gives one "").
std::vector<std::string> Split(std::string_view text, char separator);

inline char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
/// Equal when equal after ASCII lower-casing.
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

/// Two hex digits a byte, lower-case unless asked otherwise.
std::string ToHex(std::span<const uint8_t> bytes, bool upperCase = false);
/// The bytes the digits stand for (either case), or nothing for an odd count or anything but hex digits.
std::optional<std::vector<uint8_t>> FromHex(std::string_view text);
/// True when the text is exactly `length` lower-case hex digits (an MD5 digest is 32).
bool IsLowerHex(std::string_view text, size_t length);

/// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view text);
/// The text with every ill-formed UTF-8 sequence replaced by U+FFFD, so it can be shown or written as JSON.
std::string ToValidUtf8(std::string_view text);
/// The first `count` characters of UTF-8 text (a character being a lead byte and its continuation bytes).
std::string_view Utf8Prefix(std::string_view text, size_t count);
/// The text without its last UTF-8 character; "" stays "".
std::string_view WithoutLastUtf8Char(std::string_view text);

}  // namespace Vantor::platform
