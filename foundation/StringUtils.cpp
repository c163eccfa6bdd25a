#include "foundation/StringUtils.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

const std::vector<std::string> StringUtils::SEP_comma{","};

std::vector<std::string> StringUtils::splitToStr(std::string_view data, const std::vector<std::string>& separators) {
  std::vector<std::string> pieces;
  size_t pieceStart = 0;
  size_t i = 0;
  while (i < data.size()) {
    size_t matched = 0;
    for (const std::string& sep : separators) {
      if (!sep.empty() && data.compare(i, sep.size(), sep) == 0) {
        matched = sep.size();
        break;
      }
    }
    if (matched == 0) {
      ++i;
      continue;
    }
    if (i > pieceStart) pieces.emplace_back(data.substr(pieceStart, i - pieceStart));
    i += matched;
    pieceStart = i;
  }
  if (data.size() > pieceStart) pieces.emplace_back(data.substr(pieceStart));
  return pieces;
}

bool StringUtils::TryParseInt(std::string_view text, int32_t& value) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  if (begin == end) return false;
  bool negative = false;
  if (text[begin] == '+' || text[begin] == '-') {
    negative = text[begin] == '-';
    ++begin;
  }
  if (begin == end) return false;
  int64_t magnitude = 0;
  for (size_t i = begin; i < end; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > int64_t{INT32_MAX} + 1) return false;
  }
  int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX || result < INT32_MIN) return false;
  value = static_cast<int32_t>(result);
  return true;
}

std::vector<int32_t> StringUtils::splitToInt(std::string_view data, const std::vector<std::string>& separators) {
  std::vector<int32_t> numbers;
  for (const std::string& piece : splitToStr(data, separators)) {
    int32_t value = 0;
    if (!TryParseInt(piece, value)) {
      platform::Log::Error(platform::Format("splitToInt: \"{0}\" in \"{1}\" is not an integer", piece, data));
      return {};
    }
    numbers.push_back(value);
  }
  return numbers;
}

}  // namespace Vantor
