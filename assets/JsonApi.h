#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Vantor {

/// Lenient reads of table and editor JSON, where a number may arrive as 3 or as "3".
class JsonApi {
 public:
  /// The member's text as a 32-bit integer: 3 and "3" alike. 0 when the token is null or not an object, the
  /// member is missing, or its text is no integer in range (3.5, "x", true).
  static int32_t GetInt(const nlohmann::json* token, std::string_view key);
  static int32_t GetInt(const nlohmann::json& token, std::string_view key) { return GetInt(&token, key); }
  /// A value's text as a 32-bit integer, or nothing.
  static std::optional<int32_t> ToInt(const nlohmann::json& value);
  /// Text as a 32-bit integer (surrounding spaces and a sign allowed), or nothing.
  static std::optional<int32_t> ParseInt(std::string_view text);
  /// A member as float: a number or numeric text; 0 otherwise.
  static float GetFloat(const nlohmann::json& token, std::string_view key);
  /// A member as text: a string as it is, a number as its text; "" otherwise.
  static std::string GetString(const nlohmann::json& token, std::string_view key);
};

}  // namespace Vantor
