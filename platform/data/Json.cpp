#include "platform/data/Json.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// The deepest nesting of arrays and objects, counted without parsing; stops once past `limit`.
int32_t NestingDepth(std::string_view text, int32_t limit) {
  int32_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) break;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

template <JsonDocument J>
std::optional<J> ParseAs(std::string_view text, std::string* error) {
  if (NestingDepth(text, JsonUtils::kMaxDepth) > JsonUtils::kMaxDepth) {
    if (error) *error = "nested deeper than " + std::to_string(JsonUtils::kMaxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

template <JsonDocument J>
std::optional<J> ParseLogged(std::string_view text, std::string_view what) {
  std::string error;
  auto parsed = ParseAs<J>(text, &error);
  if (!parsed) Log::Error(std::string(what) + ": JSON parse error: " + error);
  return parsed;
}

}  // namespace

std::optional<Json> JsonUtils::Parse(std::string_view text, std::string_view what) {
  return ParseLogged<Json>(text, what);
}

std::optional<OrderedJson> JsonUtils::ParseOrdered(std::string_view text, std::string_view what) {
  return ParseLogged<OrderedJson>(text, what);
}

std::optional<Json> JsonUtils::TryParse(std::string_view text, std::string* error) {
  return ParseAs<Json>(text, error);
}

std::optional<OrderedJson> JsonUtils::TryParseOrdered(std::string_view text, std::string* error) {
  return ParseAs<OrderedJson>(text, error);
}

void JsonUtils::LogWrongKind(std::string_view what, std::string_view expected, std::string_view found) {
  Log::Error("JSON \"" + std::string(what) + "\": expected " + std::string(expected) + ", found " + std::string(found));
}

}  // namespace Vantor::platform
