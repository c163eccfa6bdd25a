#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// Small text helpers for configuration strings ("1,2,3").
class StringUtils {
 public:
  /// The separator set holding the comma.
  static const std::vector<std::string> SEP_comma;

  /// True for a missing or empty text.
  static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
  static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

  /// The pieces of `data` between any of the separators, empty pieces dropped, in order.
  static std::vector<std::string> splitToStr(std::string_view data, const std::vector<std::string>& separators);
  /// The same pieces read as integers (surrounding blanks and a sign allowed). A piece that is not an
  /// integer in 32 bits fails the whole call: the error is logged and the result is empty.
  static std::vector<int32_t> splitToInt(std::string_view data, const std::vector<std::string>& separators);
  /// One integer as splitToInt reads it; false (value untouched) when the text is not one.
  static bool TryParseInt(std::string_view text, int32_t& value);
};

}  // namespace Vantor
