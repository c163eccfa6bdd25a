#include "platform/data/Json.h"

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

template <JsonDocument J>
std::optional<J> ParseAs(std::string_view text, std::string_view what) {
  try {
    return J::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& error) {
    Log::Error(std::string(what) + ": JSON parse error: " + error.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<Json> JsonUtils::Parse(std::string_view text, std::string_view what) { return ParseAs<Json>(text, what); }

std::optional<OrderedJson> JsonUtils::ParseOrdered(std::string_view text, std::string_view what) {
  return ParseAs<OrderedJson>(text, what);
}

void JsonUtils::LogWrongKind(std::string_view what, std::string_view expected, std::string_view found) {
  Log::Error("JSON \"" + std::string(what) + "\": expected " + std::string(expected) + ", found " + std::string(found));
}

}  // namespace Vantor::platform
