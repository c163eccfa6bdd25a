/*
 * Runs a Lua script that walks a table of class names and expected static members, looks each one
 * up among the runtime's globals and gathers the names that read nil. The script leaves its result
 * in the Lua global missingText, the one value the C++ side reads back. An empty text means that
 * the whole list was found, and otherwise the failure message itself names what is unreachable.
 */
#include <gtest/gtest.h>

#include <string>

#include "LuaFixture.h"

namespace Vantor::test {
namespace {

class ScriptSurfaceTest : public LuaTest {};

// The script-facing classes with the static members the scripts call on the class itself; every one must be
// reachable from a fresh runtime.
constexpr const char* kWalk = R"(
  local surface = {
    LuaUtils = {
      -- loading, settings, device, time
      "GetImagePath", "LoadJsonConfig", "OperationMusic", "GetMusicVol", "GetIntPreferences", "IsAndroid",
      "GetTimestamp", "GetTimeStampFromStr", "changeTimeScale", "SetGetWordFrom", "GetWordById",
      "RegisterLuaUpdateCallbacks", "LoadVideo", "BackToLogin",
      -- level data and board hooks
      "getLevelData", "getLevelTempData", "saveLevelData", "GetRealLevel", "SetSuperBallEnable",
      "IsSuperBallEnable", "SetSuperPlaneEnable", "IsSuperPlaneEnable", "SetShockBaseValue", "SetTestAddRation",
      "GetTestAddRation", "SetGuideEnable", "IsShowGemDisplay", "CheckLvTarget", "SetCurrentKinsLevel",
      "SetLightingEventStartTime", "AddItemUpdateDelegate", "AddUnlimitItemUpdateDelegate", "CaptureLevelScreen",
      "ShowRewardAd",
      -- scene, animation and visual helpers
      "ClearAllChild", "GetAllChildTrans", "setParent", "IsNull", "SetRectSize", "SetRectWidth", "SetRectHeight",
      "SetLocalScale", "UpdateChildrenOrder", "PlaySkeletonAnimation", "AddSkeletonAnimation",
      "PlaySkeletonAnimationByParam", "SetSkeletonAnimationComplete", "SetAnimatorIntTrigger", "PlayAnimatorState",
      "MoveCameraCenterTo", "SetOrthographicSize", "SetScreenBlur",
      "PutStringToBundle", "PutIntToBundle", "PutFloatToBundle", "PutBoolToBundle", "PutTableToBundle",
      "PutVectorToBundle", "PutFunctionToBundle", "GetStringFromBundle", "GetIntFromBundle", "GetFloatFromBundle",
      "GetBoolFromBundle", "GetTableFromBundle", "GetVectorFromBundle", "GetFunctionFromBundle",
    },
    LuaLevelManagerBridge = {"saveLevelData"},
    WindowsUtils = {"ShowWindow", "CloseViewByName", "CloseAll", "CloseAllPopup", "SetMainUIVisible",
      "GetWindowsCount", "GetMaxOrder", "IsLoadingWindow", "GetIsCanOpenTheWin", "GetWindowByName",
      "GetLastWindowByName", "GetTipsPopupWindow", "SetWindowDimissCallback"},
    ShareDataManager = {"SetLuaConfigReader", "GetLevelAdjustId"},
    NetLuaAdapter = {"registerNetEvent", "SendNetMsg"},
    LuaCallExtend = {"GetComponent"},
    LuaCallSDK = {"ShowRewardAd"},
    -- the scene singletons read nil until their scene makes them: the class alone is checked
    GemManager = {},
    CityManager = {},
    CityBackground = {},
    Bundle = {},
    LuaSubWindow = {},
    LuaVariables = {},
    InterfaceUtils = {},
    TimeText = {},
    DoBezierTween = {},
  }
  missing = {}
  for class, members in pairs(surface) do
    local bound = _G[class]
    if bound == nil then
      missing[#missing + 1] = class
    else
      for _, member in ipairs(members) do
        if bound[member] == nil then
          missing[#missing + 1] = class .. "." .. member
        end
      end
    end
  end
  table.sort(missing)
  missingText = table.concat(missing, " ")
)";

// A class that reads nil is reported by its bare name and its members are skipped, because
// indexing nil would raise and end the walk early. A nil member is reported with its class: if
// LuaCallSDK had no ShowRewardAd, the text would be "LuaCallSDK.ShowRewardAd". Only nil counts as
// missing, so the test proves that a name is bound, not that the call works. The sort keeps the
// text the same from run to run, since pairs visits the classes in no fixed order.
TEST_F(ScriptSurfaceTest, EveryListedClassAndMemberIsReachable) {
  Run(kWalk);
  // The script assigns missingText without "local", which is what makes it readable from here.
  // Joining an empty table gives "".
  EXPECT_EQ("", Lua().GetGlobal<std::string>("missingText"));
}

}  // namespace
}  // namespace Vantor::test
