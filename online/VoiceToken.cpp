/*
 * Turns a token and its fetch time into a single text and back, so that a later run can tell
 * whether the token is still young enough. FileText writes local time; ReadFresh cuts the text at
 * the "@", turns the date back into UTC milliseconds and compares that with the caller's clock.
 * Save writes whatever text it is given and knows nothing of the format.
 */
#include "online/VoiceToken.h"

#include <charconv>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace Vantor {
namespace {

constexpr std::string_view kDateFormat = "{0:yyyy-MM-dd HH:mm:ss}";
constexpr size_t kDateLength = 19;  // yyyy-MM-dd HH:mm:ss

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years run from March here, so a leap day falls at the end of its year. 1970-01-01 becomes year
  // 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The caller must have checked that `at + length` lies within the text. The digit scan comes first
// because from_chars alone would accept a minus sign or stop early at a stray letter.
bool ReadNumber(std::string_view text, size_t at, size_t length, int32_t& out) {
  const char* begin = text.data() + at;
  const char* end = begin + length;
  for (const char* c = begin; c != end; ++c)
    if (*c < '0' || *c > '9') return false;
  return std::from_chars(begin, end, out).ec == std::errc();
}

// "yyyy-MM-dd HH:mm:ss" in local time as milliseconds since 1970 UTC.
std::optional<int64_t> ReadLocalDate(std::string_view text) {
  // The length is tested first, so the fixed positions read here and below exist.
  if (text.size() != kDateLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
      !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
    return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day);
  const int64_t localMs = ((days * 24 + hour) * 60 + minute) * 60000 + int64_t(second) * 1000;
  // Local time is UTC plus the offset: at +120 minutes, 02:00 local becomes 00:00 UTC.
  return localMs - int64_t(platform::DateTime::LocalOffsetMinutes()) * 60000;
}

}  // namespace

std::string VoiceToken::FileText(int64_t nowMs, std::string_view token) {
  return platform::Format(kDateFormat, platform::DateTime::FromUtcMsLocal(nowMs)) + "@" + std::string(token);
}

std::optional<std::string> VoiceToken::ReadFresh(std::string_view text, int64_t nowMs, bool* malformed) {
  if (malformed != nullptr) *malformed = false;
  // The first "@" separates, so a token may itself contain one.
  const size_t at = text.find('@');
  const std::optional<int64_t> fetched =
      at == std::string_view::npos ? std::nullopt : ReadLocalDate(text.substr(0, at));
  const std::string_view token = at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
  if (!fetched || token.empty()) {
    if (malformed != nullptr) *malformed = true;
    return std::nullopt;
  }
  // A token of exactly 30 days is already too old. `malformed` stays false here, which lets the
  // caller tell an expired token from an unreadable text.
  if (nowMs - *fetched >= kMaxAgeMs) return std::nullopt;
  return std::string(token);
}

bool VoiceToken::Save(const std::string& path, std::string_view text, std::string* error) {
  platform::AtomicWriteOptions ownerOnly;
  ownerOnly.newFileMode = 0600;
  if (!platform::WriteFileAtomically(path, text, error, ownerOnly)) return false;
  // A file that was there before keeps its own permissions through the write: an older, wider one is narrowed.
  std::error_code failed;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, failed);
  // At this point the new text is already in place; false then means only that its permissions
  // could not be set.
  if (failed) {
    if (error != nullptr) *error = failed.message();
    return false;
  }
  return true;
}

}  // namespace Vantor
