#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Vantor::platform {

/// A calendar time (local to the stated locale, or UTC), for date patterns such as "yyyy-MM-dd HH:mm:ss".
struct DateTime {
  int32_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

  /// From milliseconds since 1970-01-01 UTC, shifted by the fixed local offset (see SetLocalOffsetMinutes).
  static DateTime FromUtcMsLocal(int64_t utcMs);
  static DateTime FromUtcMs(int64_t utcMs);
  /// Milliseconds since 1970-01-01 of this time read as UTC (FromUtcMs undone).
  int64_t ToUtcMs() const;
  /// Days since Sunday (0) to Saturday (6).
  int32_t DayOfWeek() const;
  /// The fixed offset in minutes that "local time" uses. Default 0: local time is UTC unless set.
  static void SetLocalOffsetMinutes(int32_t minutes);
  static int32_t LocalOffsetMinutes();
};

/// A duration, for patterns such as "hh\\:mm\\:ss" or "c".
struct TimeSpan {
  int64_t milliseconds = 0;
};

/// One argument of a composite format. Numbers keep their kind so "{0:F2}" and "{0}" print as the game expects.
class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string, DateTime, TimeSpan>;

  template <typename T, typename = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
  FormatArg(T v) : value_(FromInteger(v)) {}  // NOLINT
  template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>, typename = void>
  FormatArg(E v) : value_(static_cast<int64_t>(v)) {}            // NOLINT: enums print as their number
  FormatArg(bool v) : value_(v) {}                               // NOLINT
  FormatArg(float v) : value_(v) {}                              // NOLINT
  FormatArg(double v) : value_(v) {}                             // NOLINT
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT
  FormatArg(std::string_view v) : value_(std::string(v)) {}      // NOLINT
  FormatArg(const std::string& v) : value_(v) {}                 // NOLINT
  FormatArg(DateTime v) : value_(v) {}                           // NOLINT
  FormatArg(TimeSpan v) : value_(v) {}                           // NOLINT

  /// The argument printed with a format string ("" for the default text).
  std::string ToString(std::string_view format) const;

 private:
  template <typename T>
  static Value FromInteger(T v) {
    if constexpr (std::is_signed_v<T>)
      return Value(std::in_place_type<int64_t>, static_cast<int64_t>(v));
    else
      return Value(std::in_place_type<uint64_t>, static_cast<uint64_t>(v));
  }

  Value value_;
};

/// Composite formatting: "{index[,alignment][:format]}"; "{{" and "}}" are literal braces.
/// A missing argument index leaves the item as written; so does an alignment outside -255..255 or a
/// precision or digit count above 255 ("{0,100000}", "{0:F1000}"), which would only allocate or loop.
std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatArgs(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

/// Default text of a float (7 significant digits) and of a double (15), as the game's logs print them.
std::string FloatToString(float v);
std::string DoubleToString(double v);

}  // namespace Vantor::platform
