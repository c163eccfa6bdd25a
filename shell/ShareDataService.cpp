/*
 * Asks the scripts' reader table for level data and turns the answer into C++ values. Both config
 * getters share ReadConfig and differ only in function name and argument type. A missing function
 * or a failed call gives nullopt there, and an empty string for the adjust id.
 */
#include "shell/ShareDataService.h"

#include "shell/LevelConfig.h"

namespace Vantor {

namespace {

template <typename A>
std::optional<LevelConfig> ReadConfig(const char* function, const A& argument) {
  // Looked up on every call, so a reader that was replaced in between takes effect at once.
  auto reader = ShareDataManager::luaConfigReader.TryGet<platform::ScriptFunction>(function);
  if (!reader || !reader->IsAlive()) return std::nullopt;
  auto result = reader->Call<platform::ScriptValue>(argument);
  if (!result || result.value.type() != LUA_TTABLE) return std::nullopt;
  auto table = result.value.template To<platform::ScriptTable>();
  if (!table) return std::nullopt;
  return LevelConfigFromTable(*table);
}

}  // namespace

std::optional<LevelConfig> ShareDataManager::GetLevelConfig(int32_t id) { return ReadConfig("getLevelConfig", id); }

std::optional<LevelConfig> ShareDataManager::GetSpecialConfig(const std::string& byteName) {
  return ReadConfig("getSpecialLevelConfig", byteName);
}

std::string ShareDataManager::GetLevelAdjustId(int32_t id) {
  auto reader = luaConfigReader.TryGet<platform::ScriptFunction>("getLevelAdjustId");
  if (!reader || !reader->IsAlive()) return {};
  auto result = reader->Call<std::optional<std::string>>(id);
  return result ? result.value.value_or(std::string()) : std::string();
}

}  // namespace Vantor
