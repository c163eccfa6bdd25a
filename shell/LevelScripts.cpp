// The level editor bridge and the level data hooks as the scripts see them.
#include "shell/LevelScripts.h"

#include <string>

#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "shell/LuaLevelManagerBridge.h"
#include "shell/ScriptJson.h"

namespace Vantor {

namespace pf = platform;

namespace {

// A level name as the script gave it: a text as it stands, an integer as its digits; anything else is empty
// (and refused by the bridge).
std::string NameOf(const pf::ScriptValue& value) {
  if (value.type() == LUA_TSTRING) return value.To<std::string>().value_or(std::string());
  if (value.type() == LUA_TNUMBER)
    if (auto number = value.To<int64_t>()) return std::to_string(*number);
  return std::string();
}

nlohmann::json JsonOf(const pf::ScriptTable& table) {
  // An empty table is no table (a script passes {} for "none").
  if (!table.IsAlive() || table.Keys().empty()) return nlohmann::json();
  return ScriptTableToJson(table);
}

}  // namespace

void BindLevelScripts(pf::ScriptRegistry& registry) {
  registry.Class<LuaLevelManagerBridge>("LuaLevelManagerBridge")
      .Static("saveLevelData", [](pf::ScriptValue level, pf::ScriptTable items, pf::ScriptTable cells,
                                  int64_t packedSize, pf::ScriptTable table) {
        return LuaLevelManagerBridge::saveLevelData(NameOf(level), JsonOf(items), JsonOf(cells), packedSize,
                                                    JsonOf(table));
      });

}

}  // namespace Vantor
