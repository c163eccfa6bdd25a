/*
 * Copies a script table field by field into a LevelConfig, through two helpers that turn an absent
 * value into a default.
 */
#include "shell/LevelConfig.h"

#include <cstdint>
#include <string>

namespace Vantor {

namespace {

// A missing field and a stored 0 both come out as 0, so the caller cannot tell them apart.
int32_t Number(const platform::ScriptTable& table, const char* field) {
  return table.TryGet<int32_t>(field).value_or(0);
}

std::string Text(const platform::ScriptTable& table, const char* field) {
  return table.TryGet<std::string>(field).value_or(std::string());
}

}  // namespace

LevelConfig LevelConfigFromTable(const platform::ScriptTable& table) {
  LevelConfig config;
  config.id = Number(table, "id");
  config.type = Number(table, "type");
  config.difficulty_control = Number(table, "difficulty_control");
  config.difficulty = Number(table, "difficulty");
  config.step_fix = Text(table, "step_fix");
  config.step_fix_b = Text(table, "step_fix_b");
  return config;
}

}  // namespace Vantor
