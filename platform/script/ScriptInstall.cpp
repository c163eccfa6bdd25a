#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/script/ScriptBox.h"
#include "platform/script/ScriptCore.h"
#include "platform/script/ScriptRegistry.h"

namespace Vantor::platform {

namespace {

using script_detail::PushThunk;

using MemberList = std::vector<ScriptMember> ScriptClassInfo::*;

/// The class and its bases, the root first, so that a derived class's member replaces its base's.
std::vector<const ScriptClassInfo*> Chain(const ScriptClassInfo& cls) {
  std::vector<const ScriptClassInfo*> chain;
  for (const ScriptClassInfo* c = &cls; c != nullptr; c = c->base) chain.push_back(c);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

void SetField(lua_State* L, const std::string& name) {
  lua_pushlstring(L, name.data(), name.size());
  lua_insert(L, -2);
  lua_rawset(L, -3);
}

/// A table of name -> function over the chain's members of one list.
void PushMembers(lua_State* L, const std::vector<const ScriptClassInfo*>& chain, MemberList list) {
  lua_newtable(L);
  for (const ScriptClassInfo* c : chain) {
    for (const ScriptMember& member : c->*list) {
      PushThunk(L, *member.thunk);
      SetField(L, member.name);
    }
  }
}

/// Finds or makes the table at a dotted path under the globals and leaves it on the stack.
void PushPath(lua_State* L, const std::string& path) {
  lua_pushglobaltable(L);
  size_t start = 0;
  for (;;) {
    const size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    lua_pushlstring(L, part.data(), part.size());
    const int type = lua_rawget(L, -2);  // parent, child
    if (type == LUA_TNIL) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_pushlstring(L, part.data(), part.size());
      lua_pushvalue(L, -2);
      lua_rawset(L, -4);
    } else if (type != LUA_TTABLE) {
      lua_pop(L, 2);
      throw ArgumentError(Format(ScriptNames::kBoundTwice, path));
    }
    lua_remove(L, -2);
    if (dot == std::string::npos) return;
    start = dot + 1;
  }
}

void InstallClass(lua_State* L, const ScriptClassInfo& cls) {
  const std::vector<const ScriptClassInfo*> chain = Chain(cls);

  // The metatable of the instances.
  lua_newtable(L);
  lua_pushlightuserdata(L, const_cast<ScriptClassInfo*>(&cls));
  lua_rawsetp(L, -2, &script_detail::kBoxMarker);
  lua_pushlstring(L, cls.name.data(), cls.name.size());
  SetField(L, "__name");
  PushMembers(L, chain, &ScriptClassInfo::methods);
  PushMembers(L, chain, &ScriptClassInfo::getters);
  lua_pushcclosure(L, script_detail::BoxIndex, 2);
  SetField(L, "__index");
  PushMembers(L, chain, &ScriptClassInfo::setters);
  lua_pushlstring(L, cls.name.data(), cls.name.size());
  lua_pushcclosure(L, script_detail::BoxNewIndex, 2);
  SetField(L, "__newindex");
  lua_pushcfunction(L, script_detail::BoxGc);
  SetField(L, "__gc");
  lua_pushcfunction(L, script_detail::BoxEq);
  SetField(L, "__eq");
  lua_pushcfunction(L, script_detail::BoxToString);
  SetField(L, "__tostring");
  for (const ScriptClassInfo* c : chain) {
    for (const ScriptMember& meta : c->metas) {
      PushThunk(L, *meta.thunk);
      SetField(L, meta.name);
    }
  }
  lua_rawsetp(L, LUA_REGISTRYINDEX, &cls);

  // The class table: statics, static properties, the constructor, all behind its metatable, so that a
  // script cannot overwrite them by accident.
  PushPath(L, cls.name);
  lua_pushlightuserdata(L, const_cast<ScriptClassInfo*>(&cls));
  lua_rawsetp(L, -2, &script_detail::kClassMarker);
  const std::vector<const ScriptClassInfo*> self{&cls};
  lua_newtable(L);
  PushMembers(L, self, &ScriptClassInfo::statics);
  PushMembers(L, self, &ScriptClassInfo::staticGetters);
  lua_pushcclosure(L, script_detail::StaticIndex, 2);
  SetField(L, "__index");
  PushMembers(L, self, &ScriptClassInfo::staticSetters);
  lua_pushlstring(L, cls.name.data(), cls.name.size());
  lua_pushcclosure(L, script_detail::StaticNewIndex, 2);
  SetField(L, "__newindex");
  if (cls.constructor.thunk)
    PushThunk(L, *cls.constructor.thunk);
  else
    lua_pushnil(L);
  lua_pushlstring(L, cls.name.data(), cls.name.size());
  lua_pushcclosure(L, script_detail::StaticCall, 2);
  SetField(L, "__call");
  lua_setmetatable(L, -2);
  lua_pop(L, 1);
}

/// `pairs(Enum)` walks the values.
int EnumPairs(lua_State* L) {
  lua_getglobal(L, "next");
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushnil(L);
  return 3;
}

// The enum's table stays empty: its values are read through __index, so that every write reaches __newindex.
void InstallEnum(lua_State* L, const ScriptEnumInfo& info) {
  PushPath(L, info.name);
  lua_newtable(L);
  lua_newtable(L);
  for (const auto& [name, value] : info.values) {
    lua_pushinteger(L, value);
    SetField(L, name);
  }
  lua_pushvalue(L, -1);
  lua_pushcclosure(L, EnumPairs, 1);
  SetField(L, "__pairs");
  SetField(L, "__index");
  lua_pushlstring(L, info.name.data(), info.name.size());
  lua_pushcclosure(L, script_detail::ReadOnlyNewIndex, 1);
  SetField(L, "__newindex");
  lua_setmetatable(L, -2);
  lua_pop(L, 1);
}

}  // namespace

void InstallRegistry(lua_State* L, const ScriptRegistry& registry) {
  for (const auto& cls : registry.classes()) InstallClass(L, *cls);
  for (const auto& info : registry.enums()) InstallEnum(L, *info);
}

}  // namespace Vantor::platform
