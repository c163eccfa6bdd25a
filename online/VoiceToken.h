#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

/// The speech service's bearer token kept between runs in the file "voicetoken" of the persistent data: the
/// local date-time it was fetched ("yyyy-MM-dd HH:mm:ss"), "@", the token. A token less than 30 days old is
/// used again. The file is written owner-only, since whoever reads it can use the service as this player.
class VoiceToken {
 public:
  VoiceToken() = delete;

  static constexpr int64_t kMaxAgeMs = int64_t(30) * 24 * 60 * 60 * 1000;

  /// The file's text for a token fetched at `nowMs` (milliseconds since 1970 UTC, shown in local time).
  static std::string FileText(int64_t nowMs, std::string_view token);
  /// The token of a file's text when it is less than 30 days old at `nowMs`. A text that is not of the
  /// form above (no "@", a date-time that does not read, an empty token) gives none and sets `malformed`.
  static std::optional<std::string> ReadFresh(std::string_view text, int64_t nowMs, bool* malformed = nullptr);
  /// Writes the file owner-only (read and write for the owner, nothing for others) through the atomic
  /// writer; false with the reason in `error` when it cannot.
  static bool Save(const std::string& path, std::string_view text, std::string* error = nullptr);
};

}  // namespace Vantor
