/*
 * Cuts configuration text at separators and reads the pieces as integers; splitToInt chains the
 * other two functions.
 */
#include "foundation/StringUtils.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor {

const std::vector<std::string> StringUtils::SEP_comma{","};

std::vector<std::string> StringUtils::splitToStr(std::string_view data, const std::vector<std::string>& separators) {
  std::vector<std::string> pieces;
  size_t pieceStart = 0;
  size_t i = 0;
  while (i < data.size()) {
    size_t matched = 0;
    for (const std::string& sep : separators) {
      // The first listed separator that matches wins. An empty one would match everywhere with
      // length 0 and hide those listed after it.
      if (!sep.empty() && data.compare(i, sep.size(), sep) == 0) {
        matched = sep.size();
        break;
      }
    }
    if (matched == 0) {
      ++i;
      continue;
    }
    // In "1,,2" the second comma is met with i and pieceStart both 2, so no empty piece is added.
    if (i > pieceStart) pieces.emplace_back(data.substr(pieceStart, i - pieceStart));
    i += matched;
    pieceStart = i;
  }
  if (data.size() > pieceStart) pieces.emplace_back(data.substr(pieceStart));
  return pieces;
}

bool StringUtils::TryParseInt(std::string_view text, int32_t& value) {
  const auto parsed = platform::ParseInteger<int32_t>(platform::Trim(text));
  if (parsed) value = *parsed;
  return parsed.has_value();
}

std::vector<int32_t> StringUtils::splitToInt(std::string_view data, const std::vector<std::string>& separators) {
  std::vector<int32_t> numbers;
  for (const std::string& piece : splitToStr(data, separators)) {
    int32_t value = 0;
    if (!TryParseInt(piece, value)) {
      platform::Log::Error(platform::Format("splitToInt: \"{0}\" in \"{1}\" is not an integer", piece, data));
      // Numbers already read are dropped as well. Empty data also gives an empty list, but logs
      // nothing.
      return {};
    }
    numbers.push_back(value);
  }
  return numbers;
}

}  // namespace Vantor
