#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// The text with the value of every member whose name ends in "token" replaced by "***": in plain JSON, in JSON
/// quoted inside a string (\"refresh_token\":\"...\") and in a query (refresh_token=...&), whether or not the
/// whole text parses. Every line of the client that may carry a request or an answer goes through here, so no
/// token reaches a log.
std::string MaskTokens(std::string_view text);

}  // namespace Vantor
