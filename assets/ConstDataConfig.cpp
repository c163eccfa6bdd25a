/*
 * Loads two JSON tables into lookup maps and answers queries from them. The data table fills the
 * k1 and k2 maps; the level table fills the row lists and the maps from level to file and from
 * file to moves. Loading only adds entries and the first value for a key stays, so loading again
 * does not replace anything. Lookups made before loading get their fallback values.
 */
#include "assets/ConstDataConfig.h"

#include "assets/JsonApi.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

namespace {

using nlohmann::json;
using platform::Format;
using platform::Log;

// Brings ids to one key form: the number 12 and the string "12" both give the key 12. Strings are
// taken directly because dump would keep their quotes.
std::string TextOf(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump();
}

CommonLevelConfig ReadLevelRow(const json& row) {
  CommonLevelConfig config;
  config.id = JsonApi::GetInt(row, "id");
  config.bytes_name = JsonApi::GetInt(row, "bytes_name");
  config.type = JsonApi::GetInt(row, "type");
  config.step_max = JsonApi::GetInt(row, "step_max");
  config.difficulty_level = JsonApi::GetInt(row, "difficulty_level");
  config.step_fix = JsonApi::GetString(row, "step_fix");
  config.step_fix_b = JsonApi::GetString(row, "step_fix_b");
  config.gold_control = JsonApi::GetFloat(row, "gold_control");
  config.order = JsonApi::GetInt(row, "order");
  config.orderb = JsonApi::GetInt(row, "orderb");
  return config;
}

// The row number is the zero-based index in the array, counting rows that are not objects too.
void LogDuplicate(const char* member, int32_t value, int32_t row) {
  Log::Error(Format("common_level.json row {0} repeats {1} {2}: the first row keeps it, this entry is skipped", row,
                    member, value));
}

}  // namespace

void ConstDataConfig::Init(const ConfigTextSource& source) {
  // An empty source is tested first because calling an empty std::function throws.
  const auto text = source ? source(ConfigTable::DataConfigFile) : std::nullopt;
  if (text) SetDataConfigText(*text);
}

void ConstDataConfig::SetDataConfigText(const std::string& text) {
  const auto root = ParseConfigJson(text, ConfigTable::DataConfigFile);
  if (!root || !root->is_object()) return;
  const auto it = root->find(ConfigTable::DataConfig);
  if (it == root->end() || !it->is_array()) return;
  for (const auto& row : *it) {
    if (!row.is_object()) continue;
    const auto id = row.find("id");
    // Rows with no id and rows with a null id share one key, so only the first of them is kept.
    const std::string key = id == row.end() ? std::string() : TextOf(*id);
    k1Dict_.try_emplace(key, JsonApi::GetInt(row, "k1"));
    k2Dict_.try_emplace(key, JsonApi::GetInt(row, "k2"));
  }
}

bool ConstDataConfig::InitLevelConfig(const ConfigTextSource& source) {
  const auto text = source ? source(ConfigTable::CommonLevelFile) : std::nullopt;
  return text && SetCommonLevelText(*text);
}

// True means the row array was found, not that rows were stored: an empty array also gives true.
bool ConstDataConfig::SetCommonLevelText(const std::string& text) {
  const auto root = ParseConfigJson(text, ConfigTable::CommonLevelFile);
  if (!root || !root->is_object()) return false;
  const auto it = root->find(ConfigTable::CommonLevel);
  if (it == root->end() || !it->is_array()) return false;
  const json& rows = *it;

  // The rows by their places in the two sequences.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].is_object()) continue;
    const CommonLevelConfig config = ReadLevelRow(rows[i]);
    // With two rows of order 5, the first stays and the second is logged; the second can still
    // enter the group B list through its own orderb.
    if (config.order > 0 && !levelConfigList_.try_emplace(config.order, config).second)
      LogDuplicate("order", config.order, static_cast<int32_t>(i));
    if (config.orderb > 0 && !levelbConfigList_.try_emplace(config.orderb, config).second)
      LogDuplicate("orderb", config.orderb, static_cast<int32_t>(i));
  }
  // The level maps: order to file, orderb to file, file to moves.
  for (size_t i = 0; i < rows.size(); ++i) {
    const json& row = rows[i];
    if (!row.is_object()) continue;
    const int32_t name = JsonApi::GetInt(row, "bytes_name");
    // Unlike the row list above, this map takes order 0, so level 0 can have a file in group A
    // while GetLevelConfig finds no row for it.
    levelDict_.try_emplace(JsonApi::GetInt(row, "order"), name);  // the first row wins, order 0 included
    const int32_t orderb = JsonApi::GetInt(row, "orderb");
    if (orderb > 0) levelDictB_.try_emplace(orderb, name);  // a repeat was logged above
    // Moves belong to the file, not the level: if two rows name file 120 with 25 and 30 moves, 25
    // counts for both.
    if (!realMoveNum_.try_emplace(name, JsonApi::GetInt(row, "step_max")).second)
      LogDuplicate("bytes_name", name, static_cast<int32_t>(i));
  }
  return true;
}

int32_t ConstDataConfig::GetK1Value(const std::string& key, int32_t defaultValue) const {
  const auto it = k1Dict_.find(key);
  return it == k1Dict_.end() ? defaultValue : it->second;
}

int32_t ConstDataConfig::GetK2Value(const std::string& key, int32_t defaultValue) const {
  const auto it = k2Dict_.find(key);
  return it == k2Dict_.end() ? defaultValue : it->second;
}

int32_t ConstDataConfig::GetRealLevel(int32_t level) const {
  // The mode is asked for on each call, so a changed group takes effect at the next lookup.
  return GetRealLevel(level, abModeSource_ ? abModeSource_() : std::string());
}

int32_t ConstDataConfig::GetRealLevel(int32_t level, std::string_view abMode) const {
  const auto& dict = abMode == ConfigTable::GroupB ? levelDictB_ : levelDict_;
  const auto it = dict.find(level);
  // A level without an entry is taken as its own file number: an unlisted level 9000 gives 9000.
  return it == dict.end() ? level : it->second;
}

// Expects a file number, so translate a level with GetRealLevel first. An unknown file gives 0.
int32_t ConstDataConfig::GetRealMoveNum(int32_t fileNumber) const {
  const auto it = realMoveNum_.find(fileNumber);
  return it == realMoveNum_.end() ? 0 : it->second;
}

// The caller picks the group here; the mode source is not consulted. The pointer refers to the
// stored row, so it must not outlive this object, and it is null for an unlisted level.
const CommonLevelConfig* ConstDataConfig::GetLevelConfig(int32_t level, bool aUser) const {
  const auto& list = aUser ? levelConfigList_ : levelbConfigList_;
  const auto it = list.find(level);
  return it == list.end() ? nullptr : &it->second;
}

}  // namespace Vantor
