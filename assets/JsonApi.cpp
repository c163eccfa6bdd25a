#include "assets/JsonApi.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vantor {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

const nlohmann::json* Member(const nlohmann::json& token, std::string_view key) {
  if (!token.is_object()) return nullptr;
  auto it = token.find(key);
  return it == token.end() ? nullptr : &*it;
}

}  // namespace

std::optional<int32_t> JsonApi::ParseInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> JsonApi::ToInt(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto v = value.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
      return static_cast<int32_t>(v);
    }
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  if (value.is_number_float()) {
    // The text of 3.0 is "3", which is an integer; 3.5 is not.
    const double v = value.get<double>();
    if (std::isfinite(v) && v == std::trunc(v) && v >= std::numeric_limits<int32_t>::min() &&
        v <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(v);
    return std::nullopt;
  }
  if (value.is_string()) return ParseInt(value.get_ref<const std::string&>());
  return std::nullopt;
}

int32_t JsonApi::GetInt(const nlohmann::json* token, std::string_view key) {
  if (!token) return 0;
  const auto* member = Member(*token, key);
  return member ? ToInt(*member).value_or(0) : 0;
}

float JsonApi::GetFloat(const nlohmann::json& token, std::string_view key) {
  const auto* member = Member(token, key);
  if (!member) return 0.0f;
  if (member->is_number()) return member->get<float>();
  if (member->is_string()) {
    const auto text = Trim(member->get_ref<const std::string&>());
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
  }
  return 0.0f;
}

std::string JsonApi::GetString(const nlohmann::json& token, std::string_view key) {
  const auto* member = Member(token, key);
  if (!member) return {};
  if (member->is_string()) return member->get<std::string>();
  if (member->is_number()) return member->dump();
  return {};
}

}  // namespace Vantor
