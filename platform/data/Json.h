#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/data/Fwd.h"

namespace Vantor::platform {

template <class J>
concept JsonDocument = std::same_as<J, Json> || std::same_as<J, OrderedJson>;

template <class T>
concept JsonScalar = std::same_as<T, int32_t> || std::same_as<T, int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, bool> || std::same_as<T, std::string>;

/// The one JSON module: every document the game reads is parsed here. Nothing here throws on bad data. A
/// broken document or a member of the wrong kind is logged as an error naming `what` (a file name, a table)
/// and the caller gets its default.
///
/// A document nested deeper than kMaxDepth levels (arrays and objects) is refused before it is parsed:
/// deeper trees would exhaust the stack of every recursive reader, copy and dump after the parse.
class JsonUtils {
 public:
  static constexpr int32_t kMaxDepth = 256;

  /// The parsed document, or nothing after logging "<what>: JSON parse error: <reason>".
  /// A leading UTF-8 byte-order mark is skipped.
  static std::optional<Json> Parse(std::string_view text, std::string_view what);
  static std::optional<OrderedJson> ParseOrdered(std::string_view text, std::string_view what);
  /// The same without the log: the reason goes to `error`, for callers that word their own message.
  static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
  static std::optional<OrderedJson> TryParseOrdered(std::string_view text, std::string* error = nullptr);

  /// Compact text for indent < 0, else indented. Invalid UTF-8 inside strings becomes U+FFFD instead of
  /// throwing, since strings often come from outside.
  template <JsonDocument J>
  static std::string Dump(const J& json, int indent = -1, char indentChar = ' ') {
    return json.dump(indent, indentChar, false, J::error_handler_t::replace);
  }

  /// The member, or nullptr when `object` is not an object or has no such member.
  template <JsonDocument J>
  static const J* Find(const J& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
  }

  /// The value as T. Null gives `fallback` quietly; a value of another kind, a fraction for an integer or
  /// a number out of T's range is logged and gives `fallback`. Integral floats ("3.0") read as integers.
  template <class T, JsonDocument J>
  requires JsonScalar<T>
  static T As(const J& value, T fallback, std::string_view what) {
    if (value.is_null()) return fallback;
    T out{};
    if (Convert(value, out)) return out;
    LogWrongKind(what, KindName<T>(), value.type_name());
    return fallback;
  }

  /// The value as T, or nothing (no log) when it is of another kind, a fraction for an integer or out of range.
  template <class T, JsonDocument J>
  requires JsonScalar<T>
  static std::optional<T> TryAs(const J& value) {
    T out{};
    if (Convert(value, out)) return out;
    return std::nullopt;
  }

  /// A member as T. A missing or null member gives `fallback` quietly; `object` not being an object and
  /// a member of the wrong kind are logged ("<key>" names the member) and give `fallback`.
  template <class T, JsonDocument J>
  requires JsonScalar<T>
  static T Get(const J& object, std::string_view key, T fallback) {
    if (!object.is_object()) {
      if (!object.is_null()) LogWrongKind(key, "an object holding it", object.type_name());
      return fallback;
    }
    const J* member = Find(object, key);
    return member ? As<T>(*member, fallback, key) : fallback;
  }
  /// A member as text; literal defaults ("") need no spelled-out std::string.
  template <JsonDocument J>
  static std::string GetString(const J& object, std::string_view key, std::string fallback = {}) {
    return Get<std::string>(object, key, std::move(fallback));
  }

 private:
  static void LogWrongKind(std::string_view what, std::string_view expected, std::string_view found);

  template <class T>
  static constexpr std::string_view KindName() {
    if constexpr (std::same_as<T, bool>)
      return "a boolean";
    else if constexpr (std::same_as<T, std::string>)
      return "a string";
    else if constexpr (std::integral<T>)
      return "an integer in range";
    else
      return "a number";
  }

  template <JsonDocument J, class T>
  static bool Convert(const J& value, T& out) {
    if constexpr (std::same_as<T, bool>) {
      if (!value.is_boolean()) return false;
      out = value.template get<bool>();
      return true;
    } else if constexpr (std::same_as<T, std::string>) {
      if (!value.is_string()) return false;
      out = value.template get<std::string>();
      return true;
    } else if constexpr (std::integral<T>) {
      if (value.is_number_unsigned()) {
        const uint64_t n = value.template get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(n);
        return true;
      }
      if (value.is_number_integer()) {
        const int64_t n = value.template get<int64_t>();
        if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(n);
        return true;
      }
      if (value.is_number_float()) {
        // Only whole numbers strictly inside T's range: the float-to-int cast is undefined outside it.
        const double d = value.template get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<T>::min())) {
          return false;
        }
        out = static_cast<T>(d);
        return true;
      }
      return false;
    } else {
      if (!value.is_number()) return false;
      out = static_cast<T>(value.template get<double>());
      return true;
    }
  }
};

}  // namespace Vantor::platform
