#pragma once

// The userdata behind bound instances, and the Lua C functions that dispatch to their members.
// Internal to platform/script.

#include <string_view>

#include "platform/script/LuaApi.h"
#include "platform/script/ScriptTraits.h"

namespace Vantor::platform::script_detail {

/// Registry keys (their addresses are the keys).
extern const char kBoxMarker;    // in a class metatable: the class it boxes
extern const char kClassMarker;  // in a class table: the class it holds
extern const char kObjectCache;  // weak table: instance id -> the object's userdata

/// Pushes the instance metatable of cls (nil when the class is not installed in this state).
void PushMetatable(lua_State* L, const ScriptClassInfo& cls);

/// Instance metamethods; upvalues as the installer sets them.
int BoxIndex(lua_State* L);     // upvalues: methods table, getters table
int BoxNewIndex(lua_State* L);  // upvalues: setters table, class name
int BoxGc(lua_State* L);
int BoxEq(lua_State* L);
int BoxToString(lua_State* L);
/// Class-table metamethods.
int StaticIndex(lua_State* L);       // upvalue: static getters table
int StaticNewIndex(lua_State* L);    // upvalues: static setters table, class name
int StaticCall(lua_State* L);        // upvalues: constructor thunk (light userdata), class name
int ReadOnlyNewIndex(lua_State* L);  // upvalue: enum name (the values sit in the __index table)

/// Pushes text for an error about to be raised. Call it as its own statement, so that a temporary
/// std::string argument is gone before lua_error unwinds the frame.
void PushText(lua_State* L, std::string_view text);
/// Raises the text on top of the stack as an error, with the nearest script line in front.
int RaiseHere(lua_State* L);

}  // namespace Vantor::platform::script_detail
