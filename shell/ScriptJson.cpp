/*
 * Turns a live script table into JSON and builds a new script table from JSON, each way by
 * recursion. Going out, TableToJson chooses array or object from the keys, and ValueToJson and
 * Read convert the entries, calling TableToJson again for a nested table. Coming in, Fill walks an
 * array or object and SetValue stores each entry, calling Fill for a nested one. Both ways carry a
 * depth that is checked against kMaxDepth.
 */
#include "shell/ScriptJson.h"

#include <cmath>
#include <string>
#include <variant>

namespace Vantor {

namespace {

using nlohmann::json;
namespace pf = platform;

constexpr int kMaxDepth = 32;
// An array index past this makes an object instead (a sparse table must not make a huge array).
constexpr int64_t kMaxArrayIndex = 1 << 16;

json ValueToJson(const pf::ScriptTable& owner, const pf::ScriptKey& key, int depth);

json TableToJson(const pf::ScriptTable& table, int depth) {
  // The outer table has depth 0, so depth 32 is still converted and depth 33 gives null. This also
  // ends the recursion for a table that contains itself.
  if (depth > kMaxDepth || !table.IsAlive()) return nullptr;
  const std::vector<pf::ScriptKey> keys = table.Keys();
  // An empty table has no key 1, so it becomes an empty object and not an empty array.
  bool array = !keys.empty();
  int64_t last = 0;
  bool hasOne = false;
  for (const auto& key : keys) {
    const int64_t* index = std::get_if<int64_t>(&key);
    if (index == nullptr || *index < 1 || *index > kMaxArrayIndex) {
      array = false;
      break;
    }
    hasOne = hasOne || *index == 1;
    if (*index > last) last = *index;
  }
  if (array && hasOne) {
    json out = json::array();
    // The slots start as null because the keys need not come in order and may leave gaps: keys 1
    // and 3 give last = 3 and [a, null, c].
    for (int64_t i = 0; i < last; ++i) out.push_back(nullptr);
    for (const auto& key : keys) out[static_cast<size_t>(std::get<int64_t>(key) - 1)] = ValueToJson(table, key, depth);
    return out;
  }
  json out = json::object();
  for (const auto& key : keys) {
    const std::string name =
        std::holds_alternative<int64_t>(key) ? std::to_string(std::get<int64_t>(key)) : std::get<std::string>(key);
    out[name] = ValueToJson(table, key, depth);
  }
  return out;
}

template <typename K>
json Read(const pf::ScriptTable& owner, const K& key, int depth) {
  const auto value = owner.template TryGet<pf::ScriptValue>(key);
  if (!value) return nullptr;
  switch (value->type()) {
    case LUA_TBOOLEAN:
      return value->template To<bool>().value_or(false);
    case LUA_TSTRING:
      return value->template To<std::string>().value_or(std::string());
    case LUA_TNUMBER: {
      const double number = value->template To<double>().value_or(0.0);
      // Whole numbers below 9.0e15 are held exactly by a double, and the cast cannot overflow
      // there: 3.0 becomes 3, while 2.5 stays as it is.
      if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e15)
        return static_cast<int64_t>(number);
      return number;
    }
    case LUA_TTABLE:
      return TableToJson(owner.template Get<pf::ScriptTable>(key), depth + 1);
    default:
      return nullptr;
  }
}

json ValueToJson(const pf::ScriptTable& owner, const pf::ScriptKey& key, int depth) {
  return std::visit([&](const auto& k) { return Read(owner, k, depth); }, key);
}

void Fill(pf::ScriptState& state, const pf::ScriptTable& table, const json& value, int depth);

template <typename K>
void SetValue(pf::ScriptState& state, const pf::ScriptTable& table, const K& key, const json& value, int depth) {
  if (value.is_boolean()) {
    table.Set(key, value.get<bool>());
  } else if (value.is_number_integer()) {
    table.Set(key, value.get<int64_t>());
  } else if (value.is_number()) {
    table.Set(key, value.get<double>());
  } else if (value.is_string()) {
    table.Set(key, value.get<std::string>());
  } else if (value.is_structured() && depth < kMaxDepth) {
    // At depth 32 a nested value is left out, and a null matches no branch; either way the key
    // stays absent.
    pf::ScriptTable child = state.NewTable();
    Fill(state, child, value, depth + 1);
    table.Set(key, child);
  }
}

bool IsDigits(const std::string& text) {
  // Up to 15 digits fit int64_t, so stoll cannot throw. A leading zero keeps the key as text,
  // since 007 would turn into 7; a lone 0 passes.
  if (text.empty() || text.size() > 15 || (text.size() > 1 && text[0] == '0')) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void Fill(pf::ScriptState& state, const pf::ScriptTable& table, const json& value, int depth) {
  if (value.is_array()) {
    int64_t index = 1;
    // The index also moves past a null entry, so [a, null, c] fills keys 1 and 3.
    for (const auto& entry : value) SetValue(state, table, index++, entry, depth);
  } else if (value.is_object()) {
    for (const auto& [name, entry] : value.items()) {
      if (IsDigits(name))
        SetValue(state, table, static_cast<int64_t>(std::stoll(name)), entry, depth);
      else
        SetValue(state, table, name, entry, depth);
    }
  }
}

}  // namespace

json ScriptTableToJson(const pf::ScriptTable& table) { return TableToJson(table, 0); }

pf::ScriptTable JsonToScriptTable(pf::ScriptState& state, const json& value) {
  pf::ScriptTable table = state.NewTable();
  Fill(state, table, value, 0);
  return table;
}

}  // namespace Vantor
