// The level editor bridge and the level data hooks as the scripts see them.
#include "shell/LevelScripts.h"

#include <functional>
#include <string>

#include "platform/core/Vector.h"

#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "shell/LuaLevelManagerBridge.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/LuaUtilsLevel.h"
#include "shell/ScriptJson.h"

namespace Vantor {

namespace pf = platform;

namespace {

// A level name as the script gave it: a text as it stands, an integer as its digits; anything else is empty
// (and refused by the bridge).
std::string NameOf(const pf::ScriptValue& value) {
  // The type is tested before converting, so the text "007" keeps its zeros while the number 7
  // becomes "7".
  if (value.type() == LUA_TSTRING) return value.To<std::string>().value_or(std::string());
  // A number that does not convert to int64_t falls through to the empty name.
  if (value.type() == LUA_TNUMBER)
    if (auto number = value.To<int64_t>()) return std::to_string(*number);
  return std::string();
}

// Gives JSON null for both a dead and an empty table. IsAlive comes first in the test so that Keys
// is not asked of a dead table.
nlohmann::json JsonOf(const pf::ScriptTable& table) {
  // An empty table is no table (a script passes {} for "none").
  if (!table.IsAlive() || table.Keys().empty()) return nlohmann::json();
  return ScriptTableToJson(table);
}

}  // namespace

// Functions whose arguments already suit the scripts are bound directly; a lambda stands where a
// level name, a table, a callback or the runtime's state needs preparing first.
void BindLevelScripts(pf::ScriptRegistry& registry) {
  registry.Class<LuaLevelManagerBridge>("LuaLevelManagerBridge")
      .Static("saveLevelData", [](pf::ScriptValue level, pf::ScriptTable items, pf::ScriptTable cells,
                                  int64_t packedSize, pf::ScriptTable table) {
        // The three tables are converted separately, so each may be null on its own; packedSize
        // goes through unchanged.
        return LuaLevelManagerBridge::saveLevelData(NameOf(level), JsonOf(items), JsonOf(cells), packedSize,
                                                    JsonOf(table));
      });

  // The level family of LuaUtils.
  registry.Class<LuaUtils>("LuaUtils")
      .Static("getLevelData",
              [](pf::ScriptValue level, pf::ScriptFunction fun, pf::ScriptTable data) {
                LuaRuntime* runtime = LuaRuntime::Existing();
                // Without a runtime the && stops before state() is reached, and the script gets
                // false without `fun` being called.
                return runtime != nullptr &&
                       LuaUtilsLevel::getLevelData(runtime->state(), NameOf(level), fun, data);
              })
      .Static("getLevelTempData",
              [](pf::ScriptFunction fun, pf::ScriptTable data) {
                LuaRuntime* runtime = LuaRuntime::Existing();
                // Same rule as getLevelData: no runtime means false, and `fun` is not called.
                return runtime != nullptr && LuaUtilsLevel::getLevelTempData(runtime->state(), fun, data);
              })
      .Static("saveLevelData",
              [](pf::ScriptValue level, pf::ScriptTable data) {
                // Needs no runtime state. The name passes through NameOf as it does for reading,
                // so 12 and "12" save to and read from the same level.
                return LuaUtilsLevel::saveLevelData(NameOf(level), data);
              })
      .Static("GetRealLevel", &LuaUtilsLevel::GetRealLevel)
      .Static("SetSuperBallEnable", &LuaUtilsLevel::SetSuperBallEnable)
      .Static("IsSuperBallEnable", &LuaUtilsLevel::IsSuperBallEnable)
      .Static("SetSuperPlaneEnable", &LuaUtilsLevel::SetSuperPlaneEnable)
      .Static("IsSuperPlaneEnable", &LuaUtilsLevel::IsSuperPlaneEnable)
      .Static("SetShockBaseValue", &LuaUtilsLevel::SetShockBaseValue)
      .Static("SetTestAddRation", &LuaUtilsLevel::SetTestAddRation)
      .Static("GetTestAddRation",
              [] {
                // The pair reaches the script as one vector, the minimum in x and the maximum in
                // y.
                const auto [min, max] = LuaUtilsLevel::GetTestAddRation();
                return pf::Vector2Int(min, max);
              })
      .Static("SetGuideEnable", &LuaUtilsLevel::SetGuideEnable)
      .Static("IsShowGemDisplay", &LuaUtilsLevel::IsShowGemDisplay)
      .Static("CheckLvTarget", &LuaUtilsLevel::CheckLvTarget)
      .Static("SetCurrentKinsLevel", &LuaUtilsLevel::SetCurrentKinsLevel)
      .Static("SetLightingEventStartTime", &LuaUtilsLevel::SetLightingEventStartTime)
      .Static("AddItemUpdateDelegate", &LuaUtilsLevel::AddItemUpdateDelegate)
      .Static("AddUnlimitItemUpdateDelegate", &LuaUtilsLevel::AddUnlimitItemUpdateDelegate)
      .Static("CaptureLevelScreen",
              [](int32_t level, pf::ScriptFunction callback) {
                std::function<void()> done;
                // `done` stays empty when the script passes no live function. Otherwise it holds
                // its own copy of the function, because the capture may finish after this lambda
                // has returned.
                if (callback.IsAlive()) done = [callback] { callback.Call(); };
                LuaUtilsLevel::CaptureLevelScreen(level, std::move(done));
              })
      .Static("ShowRewardAd", &LuaUtilsLevel::ShowRewardAd);
}

}  // namespace Vantor
