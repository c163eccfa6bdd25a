/*
 * Reads JSON members leniently: each getter looks its member up with JsonUtils::Find, converts by
 * the kind of value it meets and falls back to 0 or empty text. GetInt goes through ToInt, which
 * hands strings to ParseInt and everything else to JsonUtils::TryAs.
 */
#include "assets/JsonApi.h"

#include "platform/core/Text.h"
#include "platform/data/Json.h"

namespace Vantor {

using platform::JsonUtils;
using platform::ParseDouble;
using platform::ParseInteger;
using platform::Trim;

std::optional<int32_t> JsonApi::ParseInt(std::string_view text) { return ParseInteger<int32_t>(Trim(text)); }

std::optional<int32_t> JsonApi::ToInt(const nlohmann::json& value) {
  // A whole float counts (3.0 is 3; 3.5 is no integer), as its text would.
  if (value.is_string()) return ParseInt(value.get_ref<const std::string&>());
  return JsonUtils::TryAs<int32_t>(value);
}

int32_t JsonApi::GetInt(const nlohmann::json* token, std::string_view key) {
  if (!token) return 0;
  const auto* member = JsonUtils::Find(*token, key);
  return member ? ToInt(*member).value_or(0) : 0;
}

float JsonApi::GetFloat(const nlohmann::json& token, std::string_view key) {
  const auto* member = JsonUtils::Find(token, key);
  if (!member) return 0.0f;
  if (member->is_number()) return member->get<float>();
  if (member->is_string()) {
    // Text that does not parse falls through to the final 0.
    if (const auto value = ParseDouble(Trim(member->get_ref<const std::string&>()))) return static_cast<float>(*value);
  }
  return 0.0f;
}

std::string JsonApi::GetString(const nlohmann::json& token, std::string_view key) {
  const auto* member = JsonUtils::Find(token, key);
  if (!member) return {};
  if (member->is_string()) return member->get<std::string>();
  // The number is written back as JSON text, so 3 gives "3" and 3.0 gives "3.0".
  if (member->is_number()) return member->dump();
  return {};
}

}  // namespace Vantor
