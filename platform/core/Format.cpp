/*
 * Turns numbers, dates and time spans into text, following patterns with items such as "{0,8:F2}".
 * FormatArgs splits each item into index, alignment and format, refuses oversized numbers, and
 * asks the FormatArg for its text; ToString then picks the integer, real, date or span formatter
 * by the type held. The formatters share small helpers for padding, grouping and reading
 * precisions. Dates are computed from UTC milliseconds by integer arithmetic, and one process-wide
 * minute offset, zero until set, shifts the local ones.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor::platform {
namespace {

// Widths, precisions and digit counts beyond this are refused: an item such as "{0,1000000000}" or
// "{0:D999999999}" would otherwise allocate or loop for as long as it asks.
constexpr int kMaxFormatNumber = 255;

// A function-local static, so it is initialised on first use whatever the order in which other
// static objects are built.
int32_t& localOffset() {
  static int32_t minutes = 0;
  return minutes;
}

// `fmt` must hold a ".*" that takes the precision, which is why that is passed before the value.
// The first call only measures.
std::string Printf(const char* fmt, double v, int precision) {
  // "%.255f" of a large double needs more than any fixed buffer.
  const int size = std::snprintf(nullptr, 0, fmt, precision, v);
  if (size <= 0) return {};
  // One byte more for the terminating zero that snprintf writes; the resize below cuts it off
  // again.
  std::string out(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), fmt, precision, v);
  out.resize(static_cast<size_t>(size));
  return out;
}

// True when the format's numbers stay within kMaxFormatNumber: a standard form ("F2", "D8") names a
// precision of at most that, a custom pattern ("0.00") has at most that many digit places.
bool IsBoundedFormat(std::string_view format) {
  // Only a letter followed by nothing but digits is judged here: "D255" passes and "D256" fails.
  // The length test also refuses long digit strings.
  if (format.size() > 1 && std::string_view("DdXxFfNnGgPpEe").find(format[0]) != std::string_view::npos) {
    const std::string_view digits = format.substr(1);
    if (digits.find_first_not_of("0123456789") == std::string_view::npos)
      return digits.size() <= 3 && ParseInteger<int>(digits).value_or(kMaxFormatNumber + 1) <= kMaxFormatNumber;
  }
  // Everything else is judged by its digit places, so date patterns, which normally have none,
  // pass.
  size_t places = 0;
  for (char c : format)
    if (c == '0' || c == '#') ++places;
  return places <= static_cast<size_t>(kMaxFormatNumber);
}

// The width counts digits without the sign, and the fill goes after it: "-5" at width 3 becomes
// "-005". Longer text is never cut.
std::string Pad(std::string text, int width, char fill = '0') {
  bool negative = !text.empty() && text[0] == '-';
  std::string digits = negative ? text.substr(1) : text;
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), fill);
  return negative ? "-" + digits : digits;
}

std::string Group(const std::string& number) {
  // Inserts thousands separators into the integer part of "-1234567.89".
  size_t start = (!number.empty() && number[0] == '-') ? 1 : 0;
  size_t dot = number.find('.');
  size_t end = dot == std::string::npos ? number.size() : dot;
  std::string out = number.substr(0, start);
  std::string integer = number.substr(start, end - start);
  for (size_t i = 0; i < integer.size(); ++i) {
    // A comma goes in wherever a multiple of three digits remains: "1234567" gets one before
    // indexes 1 and 4, giving "1,234,567".
    if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out + number.substr(end);
}

// No digits after the letter means `fallback`; text that does not parse as a number means 0.
int ParsePrecision(std::string_view format, int fallback) {
  if (format.size() <= 1) return fallback;
  // The leading number of what follows the letter, as atoi reads it ("F2x" is 2, "Fx" is 0).
  std::string_view rest = format.substr(1);
  size_t end = rest.find_first_not_of("0123456789", rest.empty() || rest[0] != '-' ? 0 : 1);
  const int value = ParseInteger<int>(rest.substr(0, end)).value_or(0);
  // The cap is needed even after IsBoundedFormat: "F999x" passes there, as its tail is not all
  // digits, but yields 999 here.
  return std::min(value, kMaxFormatNumber);
}

std::string TrimG(std::string text) {
  // %g already drops trailing zeros; only the exponent form differs from the game's ("1E+20").
  size_t e = text.find('e');
  // Without an exponent nothing changes. Otherwise the text is taken apart: "1e+20" has mantissa
  // "1", sign '+' and exponent "20", and becomes "1E+20".
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  char sign = text[e + 1];
  std::string exponent = text.substr(e + 2);
  while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
  return mantissa + "E" + sign + exponent;
}

bool IsCustomNumeric(std::string_view format) {
  for (char c : format)
    if (c == '0' || c == '#') return true;
  return false;
}

// Custom numeric patterns such as "00", "0.00", "#,##0.#".
std::string CustomNumber(double v, std::string_view format) {
  // Traced for 1234.5 with "#,##0.00": one required integer digit, grouping on, two required
  // decimals; the text "1234.50" is split and padded, and grouping makes it "1,234.50".
  size_t dot = format.find('.');
  std::string_view integerPart = format.substr(0, dot);
  std::string_view fractionPart = dot == std::string_view::npos ? std::string_view{} : format.substr(dot + 1);
  int minInteger = 0;
  bool grouping = false;
  std::string prefix, suffix;
  bool seenDigit = false;
  for (char c : integerPart) {
    if (c == '0') {
      ++minInteger;
      seenDigit = true;
    } else if (c == '#')
      seenDigit = true;
    else if (c == ',')
      grouping = true;
    else if (!seenDigit)
      prefix += c;
  }
  int required = 0, optional = 0;
  for (char c : fractionPart) {
    if (c == '0')
      ++required;
    else if (c == '#')
      ++optional;
    else
      suffix += c;
  }
  int decimals = required + optional;
  // Rounds the magnitude, halves going up, so negative numbers mirror positive ones; the sign is
  // added at the end.
  double rounded = std::round(std::fabs(v) * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
  std::string text = Printf("%.*f", rounded, decimals);
  std::string integer = text.substr(0, text.find('.'));
  std::string fraction = decimals > 0 ? text.substr(text.find('.') + 1) : std::string{};
  // Drops trailing zeros only down to the required places: 2.5 with "0.0#" is first "2.50", then
  // "2.5".
  while (static_cast<int>(fraction.size()) > required && !fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  // A pattern with no '0' before the point shows no leading zero: 0.5 with "#.##" gives ".5".
  if (integer == "0" && minInteger == 0) integer.clear();
  integer = Pad(integer, minInteger);
  std::string number = integer + (fraction.empty() ? "" : "." + fraction);
  if (grouping) number = Group(number);
  // A value that rounds to zero loses its minus: -0.004 with "0.00" gives "0.00".
  bool negative = v < 0 && rounded != 0.0;
  return (negative ? "-" : "") + prefix + number + suffix;
}

std::string FormatInteger(int64_t v, bool isUnsigned, uint64_t u, std::string_view format) {
  if (format.empty()) return isUnsigned ? std::to_string(u) : std::to_string(v);
  char kind = format[0];
  switch (kind) {
    case 'D':
    case 'd': return Pad(isUnsigned ? std::to_string(u) : std::to_string(v), ParsePrecision(format, 0));
    case 'X':
    case 'x': {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, kind == 'X' ? "%llX" : "%llx",
                    static_cast<unsigned long long>(isUnsigned ? u : static_cast<uint64_t>(v)));
      return Pad(buffer, ParsePrecision(format, 0));
    }
    default: break;
  }
  // Not reached from ToString, which sends only empty, D and X formats here.
  return "";
}

std::string FormatReal(double v, std::string_view format, int defaultDigits) {
  // These come first because they have no digits to format; the format is ignored for them.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (format.empty()) return TrimG(Printf("%.*g", v, defaultDigits));
  char kind = format[0];
  switch (kind) {
    case 'F':
    case 'f': return Printf("%.*f", v, ParsePrecision(format, 2));
    case 'N':
    case 'n': return Group(Printf("%.*f", v, ParsePrecision(format, 2)));
    case 'G':
    case 'g': return TrimG(Printf("%.*g", v, ParsePrecision(format, defaultDigits)));
    case 'P':
    // The value is a fraction: 0.256 with "P1" gives "25.6 %".
    case 'p': return Printf("%.*f", v * 100.0, ParsePrecision(format, 2)) + " %";
    case 'E':
    case 'e': {
      std::string text = Printf("%.*e", v, ParsePrecision(format, 6));
      if (kind == 'E')
        for (auto& c : text)
          if (c == 'e') c = 'E';
      return text;
    }
    default: break;
  }
  if (IsCustomNumeric(format)) return CustomNumber(v, format);
  // A format with neither a known letter nor a digit place comes out as it is: "abc" gives "abc".
  return std::string(format);
}

const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

std::string Two(int v) { return Pad(std::to_string(v), 2); }

std::string FormatDate(const DateTime& d, std::string_view format) {
  if (format.empty()) format = "yyyy/MM/dd HH:mm:ss";
  std::string out;
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    // The length of a run of equal letters selects the form, as in "M", "MM", "MMM" and "MMMM".
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'y': out += run <= 2 ? Two(d.year % 100) : Pad(std::to_string(d.year), static_cast<int>(run)); break;
      case 'M':
        if (run >= 4)
          out += kMonthNames[(d.month - 1) % 12];
        else if (run == 3)
          out += std::string(kMonthNames[(d.month - 1) % 12]).substr(0, 3);
        else
          out += run == 2 ? Two(d.month) : std::to_string(d.month);
        break;
      case 'd':
        if (run >= 4)
          out += kDayNames[d.DayOfWeek()];
        else if (run == 3)
          out += std::string(kDayNames[d.DayOfWeek()]).substr(0, 3);
        else
          out += run == 2 ? Two(d.day) : std::to_string(d.day);
        break;
      case 'H': out += run >= 2 ? Two(d.hour) : std::to_string(d.hour); break;
      case 'h': {
        // The 12-hour clock has no hour 0: 0 and 12 both show 12, and 13 shows 1.
        int h = d.hour % 12 == 0 ? 12 : d.hour % 12;
        out += run >= 2 ? Two(h) : std::to_string(h);
        break;
      }
      case 'm': out += run >= 2 ? Two(d.minute) : std::to_string(d.minute); break;
      case 's': out += run >= 2 ? Two(d.second) : std::to_string(d.second); break;
      case 'f': {
        // Padded first so that the digits are a decimal fraction: 7 ms is "007", of which "f"
        // shows "0" and "fff" all three. Runs beyond three are filled up with zeros.
        std::string ms = Pad(std::to_string(d.millisecond), 3);
        while (ms.size() < run) ms += '0';
        out += ms.substr(0, run);
        break;
      }
      case 't': out += std::string(d.hour < 12 ? "AM" : "PM").substr(0, run >= 2 ? 2 : 1); break;
      case '\\':
        // The next character is copied literally. The continue skips the advance by `run`, since
        // two characters have been used up here.
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        continue;
      case '\'':
      case '"': {
        size_t close = format.find(c, i + 1);
        // A quote that is never closed takes the rest of the format as literal text.
        if (close == std::string_view::npos) close = format.size();
        out += std::string(format.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
      default: out += std::string(run, c); break;
    }
    i += run;
  }
  return out;
}

std::string FormatSpan(const TimeSpan& span, std::string_view format) {
  int64_t total = span.milliseconds;
  bool negative = total < 0;
  // The parts are taken from the magnitude, because division and remainder of a negative number
  // would give each part its own minus.
  int64_t ms = negative ? -total : total;
  int64_t days = ms / 86400000;
  int hours = static_cast<int>(ms / 3600000 % 24);
  int minutes = static_cast<int>(ms / 60000 % 60);
  int seconds = static_cast<int>(ms / 1000 % 60);
  int millis = static_cast<int>(ms % 1000);
  // Traced for 90061500 ms: 1 day, 1 hour, 1 minute, 1 second and 500 ms give
  // "1.01:01:01.5000000". Days and fraction are left out when zero.
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    std::string out = negative ? "-" : "";
    if (days > 0) out += std::to_string(days) + ".";
    out += Two(hours);
    out += ':';
    out += Two(minutes);
    out += ':';
    out += Two(seconds);
    if (millis > 0) {
      out += '.';
      out += Pad(std::to_string(millis), 3);
      out += "0000";
    }
    return out;
  }
  // A custom pattern writes no sign: -90000 ms with "mm:ss" gives "01:30".
  std::string out;
  for (size_t i = 0; i < format.size();) {
    char c = format[i];
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'd': out += Pad(std::to_string(days), static_cast<int>(run)); break;
      case 'h': out += run >= 2 ? Two(hours) : std::to_string(hours); break;
      case 'm': out += run >= 2 ? Two(minutes) : std::to_string(minutes); break;
      case 's': out += run >= 2 ? Two(seconds) : std::to_string(seconds); break;
      // At most three digits come out, however long the run.
      case 'f': out += Pad(std::to_string(millis), 3).substr(0, std::min<size_t>(run, 3)); break;
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        continue;
      case '\'':
      case '"': {
        size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) close = format.size();
        out += std::string(format.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
      default: out += std::string(run, c); break;
    }
    i += run;
  }
  return out;
}

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
DateTime CivilFromMs(int64_t ms) {
  // Rounds down for negative times too, so `rest` stays within one day: -1 ms is day -1 with
  // 86399999 ms left, the last millisecond of 1969.
  int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  int64_t rest = ms - days * 86400000;
  // Moves day 0 to 1 March of year 0. Years that begin in March have the leap day at their end, so
  // the month lengths before it never vary.
  int64_t z = days + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. For 1970-01-01, doe is 135080 and yoe 369, so
  // y is 1969 and doy 306.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March = 0. With doy 306, mp is 10, which the next two lines turn into day 1
  // of month 1.
  int64_t mp = (5 * doy + 2) / 153;
  int64_t d = doy - (153 * mp + 2) / 5 + 1;
  int64_t m = mp < 10 ? mp + 3 : mp - 9;
  DateTime out;
  // January and February still belong to the March year before, so they get one added: 1969
  // becomes 1970.
  out.year = static_cast<int32_t>(y + (m <= 2 ? 1 : 0));
  out.month = static_cast<int32_t>(m);
  out.day = static_cast<int32_t>(d);
  out.hour = static_cast<int32_t>(rest / 3600000);
  out.minute = static_cast<int32_t>(rest / 60000 % 60);
  out.second = static_cast<int32_t>(rest / 1000 % 60);
  out.millisecond = static_cast<int32_t>(rest % 1000);
  return out;
}

}  // namespace

DateTime DateTime::FromUtcMs(int64_t utcMs) { return CivilFromMs(utcMs); }

// The inverse of CivilFromMs, by the same March-based years. Days and times are not range-checked
// but carry over: 32 January gives the same result as 1 February, and hour 24 is the next
// midnight.
int64_t DateTime::ToUtcMs() const {
  const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = month > 2 ? month - 3 : month + 9;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t days = era * 146097 + doe - 719468;
  return days * 86400000 + static_cast<int64_t>(hour) * 3600000 + static_cast<int64_t>(minute) * 60000 +
         static_cast<int64_t>(second) * 1000 + millisecond;
}
DateTime DateTime::FromUtcMsLocal(int64_t utcMs) {
  // The shift goes into the fields and is not remembered: with an offset of 60, ToUtcMs on the
  // result gives a time 3600000 ms later than `utcMs`.
  return CivilFromMs(utcMs + static_cast<int64_t>(localOffset()) * 60000);
}
void DateTime::SetLocalOffsetMinutes(int32_t minutes) { localOffset() = minutes; }
int32_t DateTime::LocalOffsetMinutes() { return localOffset(); }

int32_t DateTime::DayOfWeek() const {
  // Sakamoto's method: 0 = Sunday.
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before. For 2026-01-01, y is 2025 and the sum 2517,
  // which leaves 4, a Thursday.
  int y = year - (month < 3 ? 1 : 0);
  return (y + y / 4 - y / 100 + y / 400 + t[(month - 1) % 12] + day) % 7;
}

// Seven digits hide the float's conversion error: 0.1f widened to double is 0.10000000149..., yet
// prints as "0.1".
std::string FloatToString(float v) { return FormatReal(static_cast<double>(v), "", 7); }
std::string DoubleToString(double v) { return FormatReal(v, "", 15); }

std::string FormatArg::ToString(std::string_view format) const {
  // One overload for each type the argument can hold; bool and string ignore the format.
  struct Visitor {
    std::string_view format;
    std::string operator()(int64_t v) const {
      // Only these formats keep the integer path; others, such as "N0" or "000", go through
      // double, which holds integers exactly up to 2^53 in magnitude.
      if (format.empty() || format[0] == 'D' || format[0] == 'd' || format[0] == 'X' || format[0] == 'x')
        return FormatInteger(v, false, 0, format);
      return FormatReal(static_cast<double>(v), format, 15);
    }
    std::string operator()(uint64_t v) const {
      if (format.empty() || format[0] == 'D' || format[0] == 'd' || format[0] == 'X' || format[0] == 'x')
        return FormatInteger(0, true, v, format);
      return FormatReal(static_cast<double>(v), format, 15);
    }
    std::string operator()(float v) const { return FormatReal(static_cast<double>(v), format, 7); }
    std::string operator()(double v) const { return FormatReal(v, format, 15); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const DateTime& v) const { return FormatDate(v, format); }
    std::string operator()(const TimeSpan& v) const { return FormatSpan(v, format); }
  };
  return std::visit(Visitor{format}, value_);
}

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Doubled braces are checked before items, so "{{0}}" gives "{0}" and no argument is looked
    // up.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    size_t close = pattern.find('}', i);
    // An opening brace without a closing one is no error: the rest of the pattern is copied as
    // written.
    if (close == std::string_view::npos) {
      out += std::string(pattern.substr(i));
      break;
    }
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    std::string_view format;
    // The format is split off before the comma is looked for, so the comma in "{0:#,##0}" belongs
    // to the format and is not read as an alignment.
    size_t colon = item.find(':');
    if (colon != std::string_view::npos) {
      format = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int alignment = 0;
    size_t comma = item.find(',');
    bool bounded = IsBoundedFormat(format);
    if (comma != std::string_view::npos) {
      const auto parsed = ParseInteger<int>(Trim(item.substr(comma + 1)));
      // An alignment that is no number, as in "{0,x}", fails here as well and leaves the item as
      // written.
      bounded = bounded && parsed && *parsed >= -kMaxFormatNumber && *parsed <= kMaxFormatNumber;
      alignment = parsed.value_or(0);
      item = item.substr(0, comma);
    }
    if (!bounded) {  // kept as written, as an item without its argument is
      Log::Error("Format: the item " + std::string(pattern.substr(i, close - i + 1)) + " asks for more than " +
                 std::to_string(kMaxFormatNumber) + " places; it is left as written");
      out += std::string(pattern.substr(i, close - i + 1));
      i = close;
      continue;
    }
    const auto index = ParseInteger<size_t>(Trim(item));
    // A missing or unreadable index keeps the item visible in the output: "{3}" with two arguments
    // stays "{3}".
    if (!index || *index >= args.size()) {
      out += std::string(pattern.substr(i, close - i + 1));
      i = close;
      continue;
    }
    std::string text = args[*index].ToString(format);
    // Positive aligns right, negative left: 2.5 with "{0,-5:F1}" gives "2.5" and two spaces. The
    // limit checked above keeps the negation from overflowing.
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() < width) {
      if (alignment > 0)
        text.insert(0, width - text.size(), ' ');
      else
        text.append(width - text.size(), ' ');
    }
    out += text;
    // Leaves `i` on the closing brace; the loop's own increment steps past it.
    i = close;
  }
  return out;
}

}  // namespace Vantor::platform
